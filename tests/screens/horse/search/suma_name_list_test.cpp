// Horse-name lists read into the horse search list: katakana runs and keys,
// the work data of each load setting, virtual owners, line numbers, the
// name-and-work lines of other screens, the age range and list files.
#include "screens/horse/search/suma_name_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "suma_records.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Converts table texts, which are held as pointers, to Shift-JIS when the test runs; literals
// written in place use SJ instead.
std::string S(const char8_t* text) { return detail::SjisFromU8(text); }

// Stored: 21100001 "ゼルクアローダンサ" (nine characters), 21100002
// "ゼルクスター", 21100003 "アドマイヤ", and 01100001 "ロウバ", aged 23,
// outside the default ages 2..11.
class SumaNameListTest : public test::VlmTest {
 protected:
  // The horses must be stored before a list is loaded, since the name and key lines are looked up
  // among these records. A failed store ends the set-up at once.
  void SetUp() override {
    const std::pair<const char*, const char8_t*> horses[] = {{"21100001", u8"ゼルクアローダンサ"},
                                                             {"21100002", u8"ゼルクスター"},
                                                             {"21100003", u8"アドマイヤ"},
                                                             {"01100001", u8"ロウバ"}};
    for (const auto& [key, name] : horses) {
      test::SumaHorse h;
      h.key = key;
      h.name = S(name);
      ASSERT_TRUE(Vlm().StoreUmaRecord(test::SumaUmRecord(h)));
    }
  }
  // The keys listed.
  static std::vector<std::string> Keys(const SumaList& list) {
    std::vector<std::string> keys;
    for (const TXuma& h : list.Horses) keys.emplace_back(h.UXCode.view());
    return keys;
  }
};

TEST_F(SumaNameListTest, LinesNameTheirHorseAndItsWorkData) {
  // The tag is the WorkDataKind of the load. Kind 0 keeps no work data, 1 the text behind the name
  // or key, 2 the whole line, 3 the line with the name or key taken out, and 4 the next comma
  // field without its quotes. The rows with a blank after the key show where 1 and 3 differ: in
  // "2021100002 abc" the scan for the key runs to the end of the line, so kind 1 has nothing left,
  // while kind 3 still finds "abc".
  const struct {
    const char8_t* line;
    int tag;
    const char* key;  // empty: no horse
    const char8_t* work;
  } cases[] = {
      // The only run is twelve characters: looked up by its first nine.
      {u8"  ゼルクアローダンサーズア 2勝", 1, "21100001", u8"2勝"},
      {u8"ア", 2, "", u8""},
      // The first run names no horse; the second does.
      {u8"ナイウマ ゼルクスター 牡3", 2, "21100002", u8"ナイウマ ゼルクスター 牡3"},
      {u8"ナイウマ ゼルクスター 牡3", 3, "21100002", u8"ナイウマ  牡3"},
      {u8"2021100002,abc", 4, "21100002", u8"abc"},
      {u8"2021100002,abc", 1, "21100002", u8",abc"},
      {u8"2021100002 abc", 1, "21100002", u8""},
      {u8"2021100002 abc", 3, "21100002", u8"abc"},
      {u8"UX2021100002,abc", 4, "21100002", u8"abc"},
      {u8"UX2021100002,abc", 1, "21100002", u8",abc"},
      {u8"ux2021100002 abc", 3, "21100002", u8"abc"},
      {u8"21100002 abc", 3, "21100002", u8"abc"},
      {u8"ゼルクスター, \"a,b\" ,c", 4, "21100002", u8"a,b"},
      {u8"ゼルクスター,x", 0, "21100002", u8""},
      {u8"　;アドマイヤ", 2, "", u8""},
      {u8";ゼルクスター", 2, "", u8""},
      {u8"21100009,abc", 1, "", u8""},
      {u8"ロウバ", 2, "", u8""},  // outside the default ages
  };
  for (const auto& c : cases) {
    // Each case takes a fresh list, because a load adds to what is already listed.
    SumaList list;
    list.WorkDataKind = c.tag;
    std::string said;
    // A load that finds no horse still returns true; false is kept for one that was stopped or a
    // file that could not be opened.
    EXPECT_TRUE(list.LoadNameList({S(c.line)}, {}, &said));
    const std::string key = c.key;
    SCOPED_TRACE(S(c.line) + " tag " + std::to_string(c.tag));
    if (key.empty()) {
      EXPECT_EQ(list.count(), 0);
      EXPECT_EQ(said, SJ(u8"見つかりませんでした"));
      continue;
    }
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.Horses[0].UXCode.view(), key);
    EXPECT_EQ(list.Horses[0].WorkData, S(c.work));
    EXPECT_EQ(said, SJ(u8"1 頭 読み込みました"));
  }
}

TEST_F(SumaNameListTest, KeysAndRunsAreCutAsTheLineWritesThem) {
  // Of ten digits the last eight make the key, which drops the century: 1234567890 gives 34567890.
  // The end is the offset of the comma, 10.
  const NameListKey k = ScanNameListKey(SJ(u8"1234567890,abc"));
  EXPECT_EQ(k.key, "34567890");
  EXPECT_EQ(k.end, 10u);
  EXPECT_EQ(ScanNameListKey("UX1234567890,abc").key, "34567890");
  // A blank does not end the scan as a comma does, so the end here is the full length of the line,
  // 14.
  EXPECT_EQ(ScanNameListKey("1234567890 abc").end, 14u);
  // Seven digits are enough for a key line, while three digits and a text are treated as a name
  // line. A line of blanks, full-width ones included, is skipped.
  EXPECT_EQ(NameListLineKindOf("0000123"), NameListLineKind::kKey);
  EXPECT_EQ(NameListLineKindOf("999 abc"), NameListLineKind::kName);
  EXPECT_EQ(NameListLineKindOf(SJ(u8"　 ")), NameListLineKind::kSkip);
  const std::string one = SJ(u8"ア");
  // One character is too short to be a name and two are enough. At the other end, nineteen
  // characters are refused outright and not cut down.
  EXPECT_TRUE(NameOfKatakanaRun(one).empty());
  EXPECT_EQ(NameOfKatakanaRun(SJ(u8"アイ")), SJ(u8"アイ"));
  EXPECT_TRUE(NameOfKatakanaRun(std::string(38, '\x83')).empty());  // nineteen characters
  // A run starts at a katakana lead byte: "ー" alone starts none.
  const std::string line = SJ(u8"ーーアイー漢ウ");
  // The position is moved on by each call, so repeated calls walk the line. The long-vowel mark
  // continues a run that has begun, which gives "アイー"; the kanji ends it and the next call finds
  // "ウ".
  size_t pos = 0, start = 0, length = 0;
  ASSERT_TRUE(NextKatakanaRun(line, pos, &start, &length));
  EXPECT_EQ(line.substr(start, length), SJ(u8"アイー"));
  ASSERT_TRUE(NextKatakanaRun(line, pos, &start, &length));
  EXPECT_EQ(line.substr(start, length), SJ(u8"ウ"));
  EXPECT_FALSE(NextKatakanaRun(line, pos, &start, &length));
  // The width follows the size of the whole list, not the number printed: up to 9999 lines take
  // four digits, 10000 take six.
  EXPECT_EQ(NameListLineNumber(3, 9999), "[0003] ");
  EXPECT_EQ(NameListLineNumber(3, 10000), "[000003] ");
}

TEST_F(SumaNameListTest, VirtualOwnersAndLineNumbers) {
  // This list is loaded without an owner text, to learn the owner the stored record itself gives;
  // the second line below must end up with the same one.
  SumaList plain;
  plain.LoadNameList({SJ(u8"ゼルクスター")}, {}, nullptr);
  ASSERT_EQ(plain.count(), 1);
  SumaList list;
  list.WorkDataKind = 1;
  list.WorkLineNo = true;
  // The mark is found in either case, after a blank or a comma. The first owner ends before the
  // blank and semicolon, the second is empty, and the third is longer than the owner field takes.
  const std::vector<std::string> lines = {SJ(u8"ゼルクスター po=オーナーＡ ; x"),
                                          SJ(u8"ゼルクスター,PO=, y"),
                                          SJ(u8"ゼルクスター ,PO=ナガイナマエノバヌシサンデス")};
  ASSERT_TRUE(list.LoadNameList(lines, {}, nullptr));
  // All three lines name the same horse, and each makes its own entry: duplicates are not merged
  // on loading.
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.Horses[0].OwnerName, SJ(u8"オーナーＡ"));
  EXPECT_EQ(list.Horses[1].OwnerName, plain.Horses[0].OwnerName);   // "PO=" alone keeps the owner
  EXPECT_EQ(list.Horses[2].OwnerName, SJ(u8"ナガイナマエノバヌ"));  // 18 bytes
  EXPECT_EQ(list.Horses[0].WorkData, SJ(u8"[0001] po=オーナーＡ ; x"));
  // Only the owner field is cut to nine characters; the work data keeps the text as the line wrote
  // it, the PO= part included.
  EXPECT_EQ(list.Horses[2].WorkData, SJ(u8"[0003] ,PO=ナガイナマエノバヌシサンデス"));
  // In a list of 10000 lines the numbers have six digits.
  std::vector<std::string> many(10000, "");
  // Index 2 is the third line. It is the only one with a horse, yet it gets number 3, so the
  // number counts lines and not horses found.
  many[2] = SJ(u8"ゼルクスター 3");
  SumaList wide;
  wide.WorkDataKind = 1;
  wide.WorkLineNo = true;
  wide.LoadNameList(many, {}, nullptr);
  ASSERT_EQ(wide.count(), 1);
  EXPECT_EQ(wide.Horses[0].WorkData, "[000003] 3");
}

TEST_F(SumaNameListTest, KeyLinesIncludeUnregisteredHorsesAndTheProgressSaysWhatIsSought) {
  SumaList list;
  std::vector<std::string> texts;
  // A name, a key and a one-character run, to show which lines are announced and how.
  const std::vector<std::string> lines = {SJ(u8"ゼルクスター"), "21100001", SJ(u8"ア")};
  EXPECT_TRUE(list.LoadNameList(
      lines,
      [&](std::string_view t) {
        // The callback gets the text before the horse is looked up. Returning false lets the load
        // go on; returning true stops it.
        texts.emplace_back(t);
        return false;
      },
      nullptr));
  ASSERT_EQ(texts.size(), 2u);  // a one-character run is never sought
  // The count is of horses already read, so it is 0 while the first is being sought and 1 at the
  // second.
  EXPECT_EQ(texts[0], SJ(u8"0 頭 読み込み済み   検索中 [ ゼルクスター ]"));
  EXPECT_EQ(texts[1], SJ(u8"1 頭 読み込み済み   検索中 [ UC:21100001 ]"));
  // The list began with its default setting; reading a key line has switched this on.
  EXPECT_EQ(list.IncludeUnregistered, 1);
  // Stopped at the first line: that line is still read, the rest not.
  SumaList stopped;
  EXPECT_FALSE(stopped.LoadNameList(
      lines, [](std::string_view) { return true; }, nullptr));
  EXPECT_EQ(Keys(stopped), std::vector<std::string>{"21100002"});
}

TEST_F(SumaNameListTest, AllAgesReachOlderHorses) {
  SumaList list;
  list.LoadNameList({SJ(u8"ロウバ")}, {}, nullptr);
  EXPECT_EQ(list.count(), 0);
  list.AllAges = true;
  // The first load added nothing, so the same list can be used again; only the age setting has
  // changed between the two.
  list.LoadNameList({SJ(u8"ロウバ")}, {}, nullptr);
  EXPECT_EQ(Keys(list), std::vector<std::string>{"01100001"});
}

TEST_F(SumaNameListTest, NameAndWorkLinesEndAtTheFirstEmptyLine) {
  SumaList list;
  std::string said;
  // The name or key may be quoted, may carry the UX prefix, and may be parted from its work data
  // by a comma or a tab. The key of zeros and the one with a letter are passed over without ending
  // the load; the empty line ends it, so the last line is not read.
  const std::vector<std::string> lines = {SJ(u8"ゼルクスター,一"),
                                          "UX2021100001\t" + SJ(u8"二"),
                                          "\"2021100003\"," + SJ(u8"三"),
                                          "00000000,x",
                                          "2110000A,x",
                                          "",
                                          SJ(u8"ロウバ,四")};
  EXPECT_TRUE(list.LoadFromStrings(lines, {}, &said));
  // The horses stand in the order of the lines, not in the order of their keys.
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"21100002", "21100001", "21100003"}));
  EXPECT_EQ(list.Horses[0].WorkData, SJ(u8"一"));
  EXPECT_EQ(list.Horses[1].WorkData, SJ(u8"二"));
  EXPECT_EQ(list.Horses[2].WorkData, SJ(u8"三"));
  EXPECT_EQ(list.IncludeUnregistered, 1);
  EXPECT_EQ(said, SJ(u8"3 頭 読み込みました"));
}

TEST_F(SumaNameListTest, ListFilesAndFilesThatCannotBeRead) {
  SumaList list;
  list.LoadNameList({SJ(u8"ゼルクスター")}, {}, nullptr);
  const std::string missing = PathToSjis(env_.dir() / "none.txt");
  // The dash is a marker: if it is still there after the failed load, the result text was not
  // touched.
  std::string said = "-";
  EXPECT_FALSE(list.LoadListFile(missing, {}, &said));
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル[") + missing + SJ(u8"]が開けません"));
  // The horse loaded before stays listed, so a file that cannot be opened does not cost the user
  // the current list.
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(said, "-");
  const auto file = env_.dir() / "list.txt";
  test::WriteAll(file, SJ(u8"; 注目馬\r\nアドマイヤ\r\n21100001\r\n"));
  EXPECT_TRUE(list.LoadListFile(PathToSjis(file), {}, &said));
  // The file's horses are added behind the one already listed, and the line beginning with a
  // semicolon is passed over.
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"21100002", "21100003", "21100001"}));
  // The message counts only what this load added, 2, although the list now holds 3.
  EXPECT_EQ(said, SJ(u8"2 頭 読み込みました"));
}

}  // namespace
}  // namespace zelq

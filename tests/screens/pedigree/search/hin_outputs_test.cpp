// The pedigree search's outputs and name lists: the grid CSV and the four
// tree texts against texts written from their formats, the check-type
// letters, the list cleaning, the list reading over breeding horses
// registered through the store, and the lists handed on.
#include "screens/pedigree/search/hin_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Literals are written in UTF-8 and turned into Shift_JIS bytes here, because the names and texts
// compared below are byte strings in that encoding.
std::string HK(const char8_t* s) { return detail::SjisFromU8(s); }

// Each line is closed with CR LF, the last one too, so the result can be compared byte for byte
// with a written tree file.
std::string Joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

class HinOutputsTest : public test::StoreFixture {
 protected:
  // Fills the fields the outputs print and leaves the rest (dam, coat, import kind, dates) at
  // their defaults. The ten zeros in kettoNo stand for a horse without a registration number: the
  // CSV prints an empty field for them and the hand-over to the horse search skips such a row. The
  // sire's name is emptied explicitly, so a test that wants one must set it.
  static THinData Row(int number, int kind, const std::string& name, int year, int sire = 0,
                      const char8_t* relation = u8"") {
    THinData r;
    r.number = number;
    r.kind = static_cast<uint8_t>(kind);
    r.name = name;
    r.birthYear = static_cast<uint16_t>(year);
    r.sire = sire;
    r.breed = '1';
    r.sireName.clear();
    r.relation = HK(relation);
    r.kettoNo = "0000000000";
    return r;
  }
  // アルファ's line: his son シータ and daughter ベータ, シータ's imported son デルタ.
  static HinSearch Line() {
    // The rows stand in list order, with ベータ second, while the tree puts シータ and his son before
    // her. A test that compares tree order with row order depends on this difference, so keep the
    // order when adding horses.
    HinSearch s;
    s.Rows = {Row(11000001, 1, HK(u8"アルファ"), 1990),
              Row(12000002, 2, HK(u8"ベータ"), 1998, 11000001, u8"父"),
              Row(11000003, 1, HK(u8"シータ"), 1999, 11000001, u8"父"),
              Row(11000004, 1, HK(u8"デルタ"), 2005, 11000003, u8"父父")};
    // Coat 3 prints as 鹿毛 and 1 as 栗毛. ベータ and デルタ keep the default coat, which covers the tree
    // texts without a coat.
    s.Rows[0].coat = 3;
    s.Rows[2].coat = 1;
    // Import kind 3 is what puts the "*" before デルタ's name in the tree texts.
    s.Rows[3].importKind = 3;
    s.Depth = 2;
    return s;
  }
  std::string Path(const char* name) const { return PathToSjis(env_.dir() / name); }
  // Stands in for the file chooser. A test sets onFile to answer with a path, a null onFile acts
  // as a cancelled dialog, and files keeps the requests made so that their titles can be checked.
  test::FakeCommonDialogs dialogs_;
};

// The letter is the character at 'A' plus the type: 65 + 25 = 90 is "Z", 65 + 26 = 91 is "[", and
// 65 + 61 = 126 is "~", the last printable ASCII character. Type 62 would be the control character
// 127, so from there on the text is empty, as it is for 999, the value CheckKettoType gives for a
// name that is not registered.
TEST_F(HinOutputsTest, TheCheckTypeLetterStopsAtTilde) {
  EXPECT_EQ(HinCheckTypeLetter(0), "A");
  EXPECT_EQ(HinCheckTypeLetter(25), "Z");
  EXPECT_EQ(HinCheckTypeLetter(26), "[");
  EXPECT_EQ(HinCheckTypeLetter(61), "~");
  EXPECT_EQ(HinCheckTypeLetter(62), "");
  EXPECT_EQ(HinCheckTypeLetter(98), "");
  EXPECT_EQ(HinCheckTypeLetter(999), "");
}

TEST_F(HinOutputsTest, TheGridCsvHasNineteenFieldsInDisplayOrder) {
  // Three registered types for the type columns: 0 prints "A", 26 prints "[", and 62 is registered
  // but past "~", so Wish has an empty type field.
  AddCheckKetto(HK(u8"サンデー"), 0);
  AddCheckKetto("Halo", 26);
  AddCheckKetto("Wish", 62);
  HinSearch s;
  THinData a = Row(11000001, 1, HK(u8"サンデー"), 1986);
  a.importKind = 3;
  a.coat = 3;
  a.origin = HK(u8"アメリカ　　　　　　");  // 20 bytes padded as stored
  a.sireName = "Halo";
  a.damName = HK(u8"ウィッシング");
  a.dam = 12000001;
  a.importYear = 1990;
  a.makeDate = "20240501";
  THinData b = Row(11000002, 1, "Wish", 0);
  // Breed '2' prints サラ系, while the '1' set by Row leaves the field empty.
  b.breed = '2';
  b.kettoNo = "2019100001";
  b.sire = 11000001;
  b.sireName = HK(u8"サンデー");
  b.makeDate = "20240502";
  s.Rows = {a, b};
  // Descending order is a matter of reading Rows from the end. The vector itself is not
  // rearranged, which is why Rows[0] is still サンデー further down.
  s.Ascending = false;  // shown Wish first
  const std::string header =
      HK(u8"馬名,タイプ名,品種,性別,繁殖持込区分,生年,年齢,毛色,産地,父名,父タイプ,母名,輸入年,"
         u8"血統登録番号,繁殖登録番号,父繁殖登録番号,母繁殖登録番号,データ作成日,関係\r\n");
  // Birth year 0 leaves both the year and the age empty, and the missing dam number is empty as
  // well. The single "0" is the import kind, which is printed even when zero, and an unset coat
  // prints 不明.
  const std::string wish =
      HK(u8"Wish,,サラ系,牡,0,,,不明,,サンデー,A,,,2019100001,11000002,11000001,,20240502,");
  // The age is 2024 - 1986 = 38, so the expected text depends on the fixture's clock standing in
  // 2024. The padding of the origin is dropped, the all-zero registration number is empty, and
  // Halo is printed with his type although the sire's number is 0.
  const std::string sunday =
      HK(u8"サンデー,A,,牡,3,1986,38,鹿毛,アメリカ,Halo,[,ウィッシング,1990,,11000001,,12000001,"
         u8"20240501,");
  dialogs_.onFile = [&](const FileChooserRequest&) { return Path("grid.csv"); };
  ASSERT_TRUE(WriteGridCsv(s));
  EXPECT_EQ(dialogs_.files.back().title, HK(u8"CSV形式出力ファイルの指定"));
  // The header text carries its own line end, so only the rows get one added here. The last row is
  // closed too.
  EXPECT_EQ(ReadAll(env_.dir() / "grid.csv"), header + wish + "\r\n" + sunday + "\r\n");
  // Expanded: the relation, "本馬" for a root.
  s.Depth = 1;
  // With Depth at 0 the nineteenth field was empty for both rows. Once Depth is above 0 it shows
  // the relation, and a row whose relation is empty counts as a root.
  s.Rows[1].relation = HK(u8"父");
  EXPECT_EQ(HinGridCsvLine(s, s.Rows[0]), sunday + HK(u8"本馬"));
  EXPECT_EQ(HinGridCsvLine(s, s.Rows[1]), wish + HK(u8"父"));
  // A cancelled file dialog writes nothing.
  dialogs_.onFile = nullptr;
  EXPECT_FALSE(WriteGridCsv(s));
}

// Form 0 indents by two full-width columns a level, form 1 by one and adds the sex, form 2 uses
// one comma a level, and form 3 uses one tab a level. The imported デルタ has a "*" in all four.
TEST_F(HinOutputsTest, TheFourTreeTextsDrawTheLineOfTheTree) {
  const HinSearch s = Line();
  HinLineTree tree;
  ASSERT_EQ(BuildHinLineTree(s, tree), HinTreeBuild::kBuilt);
  // In the tree's order: アルファ, シータ, デルタ, ベータ; シータ has a sister
  // after him, so デルタ's line continues at his level.
  EXPECT_EQ(HinTreeLines(tree, 0),
            (std::vector<std::string>{
                HK(u8"アルファ    (1990年 鹿毛)"), HK(u8"　　シータ    (1999年 栗毛)"),
                HK(u8"　　｜　*デルタ    (2005年)"), HK(u8"　　ベータ    (1998年)")}));
  // The vertical line takes the place of the indent column of シータ's level, so デルタ at level 2 has
  // one blank column, the line and then his name.
  EXPECT_EQ(HinTreeLines(tree, 1),
            (std::vector<std::string>{
                HK(u8"アルファ    (牡 1990年 鹿毛)"), HK(u8"　シータ    (牡 1999年 栗毛)"),
                HK(u8"　｜*デルタ    (牡 2005年)"), HK(u8"　ベータ    (牝 1998年)")}));
  // As CSV the vertical line is an ASCII "|" in a cell of its own. A missing coat still keeps its
  // comma, so the four fields after the indent stay aligned.
  EXPECT_EQ(
      HinTreeLines(tree, 2),
      (std::vector<std::string>{HK(u8"アルファ,牡,1990年,鹿毛"), HK(u8",シータ,牡,1999年,栗毛"),
                                HK(u8",|,*デルタ,牡,2005年,"), HK(u8",ベータ,牝,1998年,")}));
  // The tab form draws no connecting line: デルタ has two plain tabs. It also has wider gaps, five
  // spaces after the name and two before the coat.
  EXPECT_EQ(HinTreeLines(tree, 3),
            (std::vector<std::string>{
                HK(u8"アルファ     (1990年  鹿毛)"), HK(u8"\tシータ     (1999年  栗毛)"),
                HK(u8"\t\t*デルタ     (2005年)"), HK(u8"\tベータ     (1998年)")}));
  // One root alone: one line without a prefix in every form.
  HinSearch one;
  one.Rows = {Row(11000009, 1, HK(u8"ヒトリ"), 2001)};
  one.Depth = 1;
  HinLineTree single;
  ASSERT_EQ(BuildHinLineTree(one, single), HinTreeBuild::kBuilt);
  EXPECT_EQ(HinTreeLines(single, 0), std::vector<std::string>{HK(u8"ヒトリ    (2001年)")});
  EXPECT_EQ(HinTreeLines(single, 2), std::vector<std::string>{HK(u8"ヒトリ,牡,2001年,")});
}

TEST_F(HinOutputsTest, TreeFilesAreWrittenOnlyForAnExpandedSearch) {
  HinSearch s = Line();
  HinLineTree tree;
  ASSERT_EQ(BuildHinLineTree(s, tree), HinTreeBuild::kBuilt);
  // The tree is still built at this point. The refusal comes from the search's Depth alone, and it
  // comes before the file dialog, as the empty list of requests shows.
  s.Depth = 0;
  EXPECT_FALSE(WriteHinTree(s, tree, 1));
  EXPECT_EQ(messenger().texts().back(), HK(u8"系統図が作成されていません"));
  EXPECT_TRUE(dialogs_.files.empty());
  s.Depth = 2;
  dialogs_.onFile = [&](const FileChooserRequest&) { return Path("tree.txt"); };
  ASSERT_TRUE(WriteHinTree(s, tree, 1));
  EXPECT_EQ(dialogs_.files.back().title, HK(u8"系統図テキスト出力ファイルの指定"));
  EXPECT_EQ(ReadAll(env_.dir() / "tree.txt"), Joined(HinTreeLines(tree, 1)));
  // The tab form replaces the file without asking.
  const size_t asked = messenger().texts().size();
  ASSERT_TRUE(WriteHinTree(s, tree, 3));
  EXPECT_EQ(messenger().texts().size(), asked);
  EXPECT_EQ(ReadAll(env_.dir() / "tree.txt"), Joined(HinTreeLines(tree, 3)));
}

// Rows read from the end give デルタ, シータ, ベータ, アルファ, and the last name has a line end as well.
TEST_F(HinOutputsTest, AllNamesGoToTheClipboardInDisplayOrder) {
  HinSearch s = Line();
  s.Ascending = false;
  EXPECT_EQ(HinAllNamesText(s), HK(u8"デルタ\r\nシータ\r\nベータ\r\nアルファ\r\n"));
}

// Three lines survive. An unquoted line is trimmed but keeps what follows its comma, while a
// quoted one is cut to the text inside the quotes. Comments after ";", blank lines, lines of
// digits (full-width ones too) and a single character are dropped.
TEST_F(HinOutputsTest, ListCleaningKeepsTheLinesThatNameAHorse) {
  const std::vector<std::string> lines = {HK(u8"  サクラヒメ,2015 "),
                                          "\"Frankel\",GB,2008",
                                          "; comment",
                                          "",
                                          "   ",
                                          HK(u8"１２３"),
                                          HK(u8"ア"),
                                          HK(u8"母はサクラ")};
  EXPECT_EQ(CleanHinNameList(lines),
            (std::vector<std::string>{HK(u8"サクラヒメ,2015"), "Frankel", HK(u8"母はサクラ")}));
}

class HinListReadingTest : public HinOutputsTest {
 protected:
  // Kind 1 registers a sire and kind 2 a broodmare. サクラ is a sire whose name begins the list line
  // "サクラヒメ,2015", so the sire list test would list 11000005 if names were matched by their
  // beginning.
  void SetUp() override {
    for (const test::HnHorse& h : {test::HnHorse{11000001, 1, HK(u8"サンデーサイレンス"), 1986},
                                   test::HnHorse{11000003, 1, "Frankel", 2008},
                                   test::HnHorse{11000005, 1, HK(u8"サクラ"), 2001},
                                   test::HnHorse{12000001, 2, HK(u8"サクラヒメ"), 1995}}) {
      ASSERT_TRUE(vlm().EntJvHN(test::HnRecord(h)));
    }
  }
  // Left unsorted on purpose, since the order of the rows is part of what the list reading
  // promises.
  static std::vector<int> Numbers(const HinSearch& s) {
    std::vector<int> n;
    for (const THinData& r : s.Rows) n.push_back(r.number);
    return n;
  }
};

TEST_F(HinListReadingTest, ASireListAddsItsNamesInListOrder) {
  HinSearch s;
  s.MeasureSireFiles();
  std::string single;
  // Five lines, of which cleaning keeps three. "サクラヒメ,2015" is kept with its year and so equals no
  // registered name.
  const HinNameList list{
      {"\"Frankel\",GB", HK(u8"サクラヒメ,2015"), ";x", "", HK(u8"サンデーサイレンス")},
      HK(u8"種牡馬リスト(クリップボード)")};
  ASSERT_TRUE(ReadHinNameList(s, list, false, &single));
  EXPECT_EQ(Numbers(s), (std::vector<int>{11000003, 11000001}));  // the comma line added nothing
  // Column -1 means no sort, which keeps the rows in the order of the list instead of by name.
  EXPECT_EQ(s.SortColumn, -1);
  // A list of several names leaves this empty. A list of one name hands that name back here, as
  // the broodmare test shows.
  EXPECT_TRUE(single.empty());
  EXPECT_EQ(s.Caption, HK(u8"血統検索・種牡馬 [種牡馬リスト(クリップボード)]"));
  // Two rows listed: the clear question, and No keeps them.
  messenger().Script(Answer::kNo);
  EXPECT_FALSE(ReadHinNameList(s, list, false, &single));
  EXPECT_EQ(messenger().texts().back(), HK(u8"検索済みのデータがクリアされますがよろしいですか？"));
  EXPECT_EQ(s.count(), 2);
}

TEST_F(HinListReadingTest, ABroodmareNameAloneGoesToTheBroodmareHistory) {
  HinSearch s;
  std::string single;
  // The true selects broodmares. Because the list has a single name, the caption shows that name
  // and not the source "x", and the name enters the broodmares' history while the sires' stays
  // empty.
  ASSERT_TRUE(ReadHinNameList(s, {{HK(u8"サクラヒメ")}, "x"}, true, &single));
  EXPECT_EQ(Numbers(s), std::vector<int>{12000001});
  EXPECT_EQ(single, HK(u8"サクラヒメ"));
  EXPECT_EQ(s.Caption, HK(u8"血統検索・繁殖牝馬 [サクラヒメ]"));
  ASSERT_FALSE(vlm().KettoMHistory.items.empty());
  EXPECT_EQ(vlm().KettoMHistory.items.front(), HK(u8"サクラヒメ"));
  EXPECT_TRUE(vlm().KettoFHistory.items.empty());
}

TEST_F(HinListReadingTest, EmptyListsAndListsOfNoKnownNameSaySo) {
  HinSearch s;
  std::string single;
  EXPECT_FALSE(ReadHinNameList(s, {{}, "x"}, false, &single));
  EXPECT_EQ(messenger().texts().back(), HK(u8"種牡馬リストが空です"));
  // Both lines are dropped by the cleaning, which is a different outcome from a list without lines
  // and has its own message.
  EXPECT_FALSE(ReadHinNameList(s, {{";", "123"}, "x"}, true, &single));
  EXPECT_EQ(messenger().texts().back(), HK(u8"リスト内に有効な繁殖牝馬名がありません"));
  // This one returns true although nothing was found: the list had a usable name and was searched,
  // so the caller goes on with an empty result and a message.
  EXPECT_TRUE(ReadHinNameList(s, {{HK(u8"ナイナマエ")}, "x"}, false, &single));
  EXPECT_EQ(messenger().texts().back(), HK(u8"該当する種牡馬が１頭も見つかりませんでした"));
  EXPECT_EQ(s.count(), 0);
  // From a file: its name without the folder is the source.
  WriteAll(env_.dir() / "list.txt", "Frankel\r\n");
  dialogs_.onFile = [&](const FileChooserRequest&) { return Path("list.txt"); };
  const std::optional<HinNameList> file = HinNameListOf(0, false);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->lines, std::vector<std::string>{"Frankel"});
  EXPECT_EQ(file->source, HK(u8"種牡馬リストファイル(list.txt)"));
  EXPECT_EQ(dialogs_.files.back().title, HK(u8"種牡馬リストファイルからの読み込み"));
  dialogs_.onFile = nullptr;
  // With the dialog cancelled there is no list at all, which differs from a list that is empty.
  EXPECT_FALSE(HinNameListOf(0, true));
}

TEST_F(HinOutputsTest, TheListsHandedOn) {
  HinSearch s = Line();
  // All four rows carry ten zeros as registration number, so there is nothing to send and no
  // request is made.
  EXPECT_FALSE(HinSendToSumaRequest(s));
  EXPECT_EQ(messenger().texts().back(), HK(u8"血統登録番号のある馬がいません"));
  s.Rows[1].kettoNo = "2019100001";
  s.Rows[3].kettoNo = "2005100004";
  const std::optional<OpenRequest> suma = HinSendToSumaRequest(s);
  ASSERT_TRUE(suma);
  // Each key is the last eight digits of the ten: 2019100001 gives 19100001 and 2005100004 gives
  // 05100004. They are joined without a separator in row order, and the two rows without a number
  // are left out.
  EXPECT_EQ(suma->Get<SendToSumaReq>().keys, "1910000105100004");
  EXPECT_FALSE(suma->Get<SendToSumaReq>().includeUnregistered);

  // The horse number is the fourth field. The second entry has a further field "X", which does not
  // change the result.
  vlm().YoungSireList = {"0012,003,004,11000001,", "0005,001,002,11000007,X"};
  const std::optional<OpenRequest> recent = HinRecentSiresRequest();
  ASSERT_TRUE(recent);
  EXPECT_EQ(recent->Get<DispKettoSearchListReq>().numbers, "1100000111000007");
  EXPECT_EQ(recent->Get<DispKettoSearchListReq>().kind, 0);

  std::filesystem::create_directories(SjisToPath(vlm().ProgramDir));
  WriteAll(SjisToPath(vlm().ProgramDir + "VL_HCDF.LST"), "11000004,11000003\r\n11000002,1\r\n");
  WriteAll(SjisToPath(vlm().ProgramDir + "VL_HCDM.LST"), "12000002,12000009\r\n");
  const OpenRequest supplied = HinSuppliedParentsRequest();
  // Each line pairs a horse with a parent, and the first number is the one listed: 11000004 and
  // 11000002 from the sire file, then 12000002 from the dam file. The parent's number is not
  // listed, not even the short "1".
  EXPECT_EQ(supplied.Get<DispKettoSearchListReq>().numbers, "110000041100000212000002");
}

}  // namespace
}  // namespace zelq

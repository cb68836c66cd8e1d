// The check-horse side grid's cells and commands, with the horses stored
// through the store and the list read from its file.
#include "userdata/check_horse_commands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devtools/jv_record_builder.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_horse_grid.h"
#include "userdata/check_lists_state.h"
#include "userdata/check_lists_view.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

// Stands in for the side grid and records each index the commands ask to select, so a test can
// tell which entry was brought forward. These are list indexes from 0, not the grid's rows from 1.
class RecordingCheckView final : public CheckListView {
 public:
  void LayOut() override { ++layouts; }
  void Redraw() override {}
  void SelectRow(int index) override { selected.push_back(index); }
  int layouts = 0;
  std::vector<int> selected;
};

std::string FileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two horses are stored, 2021100001 and 2021100003; no record exists for 21100002, which the cases
// list as the unknown horse. A list key is the ten-digit number without its century, so 2021100001
// is listed as 21100001.
class CheckHorseCommandsTest : public test::UserDataTest {
 protected:
  CheckHorseCommandsTest() {
    Horse("2021100001", SJ(u8"テストホース"));
    Horse("2021100003", SJ(u8"クアイ"));
    CheckHorses().set_view(&view_);
  }
  // The list holds a bare pointer to view_, a member of this fixture, so it is detached before
  // view_ is destroyed.
  ~CheckHorseCommandsTest() override { CheckHorses().set_view(nullptr); }
  // A failed ASSERT leaves only this helper, not the constructor that calls it; googletest then
  // skips the test body because a fatal failure is already recorded.
  void Horse(const std::string& ketto, const std::string& name) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take()));
  }
  std::filesystem::path ListFile() const { return env_.dir() / "config" / "CHECKUMA.LST"; }
  void LoadList(const std::string& text) {
    std::filesystem::create_directories(ListFile().parent_path());
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the list is loaded from it.
    std::ofstream(ListFile(), std::ios::binary) << text;
    CheckHorses().LoadCheckHorseList();
  }
  std::string OutFile(const std::string& name) const { return (env_.dir() / name).string(); }
  int Notices() const {
    int n = 0;
    for (const test::Notice& x : log_.notices) n += x.code == kRefreshCheckUma;
    return n;
  }
  RecordingCheckView view_;
};

TEST_F(CheckHorseCommandsTest, OutputsEqualTheirFixtures) {
  // A line is read by position: key 21100001, date 240601, type 0, then the comment. In the second
  // line type A means 10, which is checked again after the CSV round trip.
  LoadList("21100001240601" "0good \"one\"\r\n21100002240602A\r\n");
  struct Case {
    int tag;
    const char* fixture;
  };
  for (const Case& c : {Case{0, "check_horses_text.txt"}, Case{1, "check_horses_csv.csv"}}) {
    dialogs_.files = {OutFile(c.fixture)};
    ASSERT_TRUE(ExportCheckHorses(c.tag));
    EXPECT_EQ(FileText(OutFile(c.fixture)),
              FileText(std::filesystem::path(ZELQ_USERDATA_FIXTURES) / c.fixture))
        << c.fixture;
  }
  // A comment with quotes reads back whole.
  const std::string csv = FileText(OutFile("check_horses_csv.csv"));
  CheckHorses().ClearCheckHorseList();
  EXPECT_EQ(ImportCheckHorseCsvText(csv), 2);
  ASSERT_EQ(CheckHorses().count(), 2);
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse("21100001")), "good \"one\"");
  EXPECT_EQ(CheckHorses().CheckHorseType("21100002"), 10);

  CheckHorses().ClearCheckHorseList();
  EXPECT_FALSE(ExportCheckHorses(0));
  EXPECT_EQ(messenger().texts().back(), SJ(u8"チェック馬のデータがありません"));
}

TEST_F(CheckHorseCommandsTest, CellsOfKnownUnknownAndUnnamedHorses) {
  devtools::JvRecordBuilder hn("HN");
  hn.Header('1', "20240101").Set("HansyokuNum", 12345678).Set("Bamei", SJ(u8"ハハウマ")).Set("SexCD", 2);
  ASSERT_EQ(vlm().DispatchRecord(hn.Take()), 1);
  devtools::JvRecordBuilder sk("SK");
  // Position 1 names the dam, 12345678, which ties the foal to the mare stored above. No birth
  // date is set, so the 23 in the foal's shown name comes from KettoNum 2023100123.
  sk.Header('1', "20240101").Set("KettoNum", 2023100123).Set("SexCD", 1).SetAt("HansyokuNum", 1, 12345678);
  ASSERT_EQ(vlm().DispatchRecord(sk.Take()), 1);
  LoadList("21100001240601" "0\r\n21100002240602" "1\r\n23100123240603" "2\r\n");
  // Types 0, 1 and 2 in ascending order put the stored horse in row 1, the one without a record in
  // row 2 and the foal in row 3.
  CheckHorses().SortCheckHorseList(4);
  const Color grid = 0xFFFFFF;
  const CheckHorseCell known = CheckHorseCellOf(1, 0, grid);
  EXPECT_EQ(known.text, " " + SJ(u8"テストホース"));
  EXPECT_EQ(known.fore, 0x000080u);
  EXPECT_EQ(CheckHorseCellOf(1, 1, grid).text, SJ(u8"未出走"));
  const CheckHorseCell unknown = CheckHorseCellOf(2, 0, grid);
  EXPECT_EQ(unknown.text, " " + SJ(u8"未登録(21100002)"));
  EXPECT_EQ(unknown.fore, 0x0000FFu);
  EXPECT_EQ(CheckHorseCellOf(2, 1, grid).text, SJ(u8"   未"));
  const CheckHorseCell foal = CheckHorseCellOf(3, 0, grid);
  EXPECT_EQ(foal.text, " " + SJ(u8"ﾊﾊｳﾏの23"));
  EXPECT_EQ(foal.fore, 0x008000u);
  const CheckHorseCell status = CheckHorseCellOf(3, 2, grid);
  EXPECT_EQ(status.text, SJ(u8"未登"));
  EXPECT_EQ(status.back, 0x80FFFFu);
  EXPECT_EQ(CheckHorseCellOf(1, 5, grid).text, "240601");
  EXPECT_EQ(CheckHorseCellOf(2, 4, grid).type, 1);
  EXPECT_EQ(CheckHorseCellOf(1, 7, grid).text, "21100001");
  // Six full-width characters take two bytes each in Shift-JIS, so the first 12 bytes are the
  // whole name.
  EXPECT_EQ(CheckHorseRowSummary(1).substr(0, 12), SJ(u8"テストホース"));
}

TEST_F(CheckHorseCommandsTest, DropsDeletesAndTypesTellTheScreens) {
  LoadList("21100001240601" "7\r\n");
  // A listed horse keeps its type; its row is selected and announced.
  EXPECT_EQ(DropCheckHorseName(SJ(u8"テストホース")), "21100001");
  EXPECT_EQ(CheckHorses().CheckHorseType("21100001"), 7);
  EXPECT_EQ(view_.selected, (std::vector<int>{0}));
  ASSERT_FALSE(log_.notices.empty());
  EXPECT_EQ(log_.notices.back().code, kRefreshCheckUma);
  EXPECT_EQ(log_.notices.back().param, 21100001);
  EXPECT_EQ(DropCheckHorseName(SJ(u8"馬名")), "");  // a column caption is no name

  SetCheckHorseRowType(1, 3);
  EXPECT_EQ(CheckHorses().CheckHorseType("21100001"), 3);
  EXPECT_EQ(log_.notices.back().param, 21100001);

  const int before = Notices();
  messenger().Script(Answer::kNo);
  EXPECT_FALSE(DeleteAllCheckHorses());
  EXPECT_EQ(Notices(), before);
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(DeleteAllCheckHorses());  // the re-confirmation setting is off
  EXPECT_EQ(CheckHorses().count(), 0);
  EXPECT_EQ(Notices(), before + 1);
  // A parameter of 0 names no single horse, whereas the drop and the type change above sent the
  // key as a number.
  EXPECT_EQ(log_.notices.back().param, 0);

  messenger().Script(Answer::kYes);
  // The delete emptied the list in memory; reverting brings back the one horse that LoadList wrote
  // to the file.
  EXPECT_TRUE(RevertCheckHorses());
  EXPECT_EQ(CheckHorses().count(), 1);
  EXPECT_EQ(Notices(), before + 2);
}

TEST_F(CheckHorseCommandsTest, CsvNamesWithoutTypeAskOnce) {
  dialogs_.texts = {"", "5"};  // an empty answer asks again
  // The fields are mark and name, type, date, key and comment. The first two rows find their horse
  // by name and both lack a type, so the one answer 5 serves both; "nobody" matches no horse and
  // "short" has too few fields, which leaves 2.
  EXPECT_EQ(ImportCheckHorseCsvText("; a comment\r\n"
                                    "x" + SJ(u8"テストホース") + ",,240601,\r\n"
                                    "$" + SJ(u8"クアイ") + ",,240602,,\"c\"\r\n"
                                    "nobody,,240603,\r\n"
                                    "short,1\r\n"),
            2);
  EXPECT_EQ(dialogs_.asked.size(), 4u);  // title and prompt, for two answers
  EXPECT_EQ(messenger().texts().size(), 1u);
  const int i = CheckHorses().FindCheckHorse("21100001");
  ASSERT_GE(i, 0);
  EXPECT_EQ(CheckHorses().entry(i).uma.UXMark, 'x');
  EXPECT_EQ(CheckHorses().CheckHorseType("21100001"), 5);
  EXPECT_EQ(CheckHorses().CheckHorseType("21100003"), 5);
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(CheckHorses().FindCheckHorse("21100003")), "c");
  EXPECT_EQ(Notices(), 1);  // once for the import
  // Keys with the century or "UX" in front; a short date is padded.
  EXPECT_EQ(ImportCheckHorseCsvText("a,2,601,UX2021100001,new\r\n"), 1);
  // The horse is already listed, so entry i is rewritten in place: UX2021100001 is cut to 21100001
  // and the date 601 becomes 000601.
  EXPECT_EQ(CheckHorses().GetCheckHorseDate(i), "000601");
  EXPECT_EQ(CheckHorses().GetCheckHorseComment(i), "new");
  EXPECT_EQ(CheckHorses().CheckHorseType("21100001"), 2);
}

TEST_F(CheckHorseCommandsTest, NameListImport) {
  // A name after a trail byte 0x83: only the real characters are read.
  const std::string trail = "\x88\x83N" + SJ(u8"アイ");
  EXPECT_EQ(ImportCheckHorseNameText(trail + "\r\n", 1), 0);
  EXPECT_EQ(ImportCheckHorseNameText(SJ(u8"　") + ";" + SJ(u8"クアイ") + "\r\n", 1), 0);
  EXPECT_EQ(ImportCheckHorseNameText("  1 " + SJ(u8"ア　クアイ　テストホース") + "\r\n", 4), 1);
  EXPECT_EQ(CheckHorses().CheckHorseType("21100003"), 4);
  EXPECT_EQ(CheckHorses().FindCheckHorse("21100001"), -1);  // the line ended at its first name
  // One notice for each of the three calls, including the two that imported nothing.
  EXPECT_EQ(Notices(), 3);
}

TEST_F(CheckHorseCommandsTest, NameListImportStopsAtTheLimit) {
  std::string text;
  for (int i = 0; i < CheckHorseList::kLimit - 1; ++i) {
    char line[32];
    // The keys run from 20000001, dated 240501 with type 0, so none collides with the stored
    // horses, whose keys begin with 21. One place stays free: クアイ takes it and テストホース is refused.
    std::snprintf(line, sizeof line, "20%06d2405010\r\n", i + 1);
    text += line;
  }
  LoadList(text);
  EXPECT_EQ(ImportCheckHorseNameText(SJ(u8"クアイ") + "\r\n" + SJ(u8"テストホース") + "\r\n", 0), 1);
  EXPECT_EQ(CheckHorses().count(), CheckHorseList::kLimit);
  EXPECT_EQ(CheckHorses().FindCheckHorse("21100001"), -1);
}

TEST_F(CheckHorseCommandsTest, ListingSelections) {
  LoadList("21100001240601" "0seen\r\n21100002240602" "1\r\n21100003240603" "1 \r\n");
  EXPECT_EQ(CheckHorseKeysOf(98, ""), "211000012110000221100003");
  // The third horse's comment is a lone blank; selection 99 returns only the horse commented
  // "seen".
  EXPECT_EQ(CheckHorseKeysOf(99, ""), "21100001");
  EXPECT_EQ(CheckHorseKeysOf(101, ""), "2110000221100003");
  EXPECT_EQ(CheckHorseKeysOf(201, ""), "2110000221100003");
  EXPECT_EQ(CheckHorseKeysOf(97, "SEE"), "21100001");
  EXPECT_FALSE(ListCheckHorses(135));
  EXPECT_EQ(messenger().texts().back(), SJ(u8"該当するチェック馬データがありません"));
  EXPECT_EQ(CheckHorseTypeItem(1), " 1 :" + SJ(u8"［") + CheckHorseList::CheckHorseTypeName(1) + SJ(u8"］"));
}

}  // namespace
}  // namespace zelq

// The day summary's formatted text lists and payout comparison tables over
// a day stored through the store's writers, the real-time odds files and the
// bet store, each compared byte for byte with a hand-written expected file.
#include "screens/daysummary/dsum_text_output.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "devtools/jv_record_builder.h"
#include "dsum_day_fixture.h"
#include "dsum_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "app/tvlm.h"
#include "foundation/output_files.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/race_keys.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_output.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_loader.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

using test::DsumRace;

using DsumTextOutputTest = test::DsumStoredDayTest;

// List `kind` of the races `d` shows.
std::string DsumListText(DaySummary& d, int kind) {
  std::string out;
  EXPECT_TRUE(WriteTextOutput(d, out, kind)) << kind;
  return out;
}

std::string DsumTextFixture(const std::string& name) {
  return test::ReadAll(std::string(ZELQ_DAYSUMMARY_FIXTURES) + "/" + name);
}

TEST_F(DsumTextOutputTest, EveryListEqualsItsFile) {
  struct Case {
    int kind;
    const char* main;   // main display item
    const char* extra;  // additional display item
    bool grouped;       // "金額項目を３桁ごとに区切る"
  };
  for (const Case c : {Case{0, "00", "00", false}, Case{1, "00", "00", false}, Case{2, "00", "00", false},
                       Case{3, "00", "00", false}, Case{4, "00", "00", false}, Case{5, "00", "00", false},
                       Case{40, "00", "00", true}, Case{6, "00", "00", false}, Case{7, "00", "00", false},
                       Case{8, "22", "02", false}, Case{9, "02", "00", false}}) {
    DaySummary d;
    d.LoadDay(day_);
    d.SortEntries(0);
    d.WindowFlag.SetSlice(dsum_flag::kDispItem, c.main);
    d.WindowFlag.SetSlice(dsum_flag::kFukaItem, c.extra);
    d.WindowFlag.SetOn(dsum_flag::kDiv3Keta, c.grouped);
    EXPECT_EQ(DsumListText(d, c.kind), DsumTextFixture("dsum_text_kind" + std::to_string(c.kind) + ".txt")) << "kind " << c.kind;
  }
  DaySummary d;
  std::string out;
  EXPECT_FALSE(WriteTextOutput(d, out, 41));
  EXPECT_TRUE(out.empty());
}

TEST_F(DsumTextOutputTest, ComparisonTablesEqualTheirFiles) {
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  std::string out;
  WritePayoutDataTable(d, out);
  EXPECT_EQ(out, DsumTextFixture("dsum_payout_data.txt"));
  out.clear();
  WriteWideUmarenTable(d, out);
  EXPECT_EQ(out, DsumTextFixture("dsum_wide_umaren.txt"));
  out.clear();
  WriteUmatanUmarenTable(d, out);
  EXPECT_EQ(out, DsumTextFixture("dsum_umatan_umaren.txt"));
}

TEST_F(DsumTextOutputTest, RacesWithoutResultsAndOtherOrders) {
  DaySummary d;
  d.LoadDay(day_);
  // Only the race without a result (東京 3R) shown: the result lists hold
  // their title and closing blocks, the exacta table its head.
  d.Filters.state = DsumFilters::kUnsettled;
  d.ApplyFilters();
  ASSERT_EQ(d.RowCount(), 1);
  const std::string title = SJ(u8"結果集計・配当一覧(2024年 6月 2日)\r\n") + std::string(79, '-') + "\r\n" +
                            SJ(u8"場所 Ｒ レース名        距離 頭数 Ｒ印 着順\r\n") + std::string(79, '-') + "\r\n";
  EXPECT_EQ(DsumListText(d, 0), title + std::string(79, '-') + "\r\n\r\n");
  std::string out;
  WriteUmatanUmarenTable(d, out);
  EXPECT_EQ(out, SJ(u8"\r\n2024年 6月 2日\r\n\r\n場Ｒ 頭  人気 単オッズ         馬単/      裏  推定値/裏推定値   連勝:  合成値\r\n\r\n"));

  // In time order the balance list has no rule line between the racecourses.
  DaySummary t;
  t.LoadDay(day_);
  t.SortEntries(0);
  const std::string placeOrder = DsumListText(t, 5);
  t.SortKind = 1;
  const std::string timeOrder = DsumListText(t, 5);
  const std::string rule = "\r\n" + std::string(92, '-') + "\r\n";
  EXPECT_EQ(timeOrder.size() + 94, placeOrder.size());
  EXPECT_NE(placeOrder.find(rule + SJ(u8"中山 1R")), std::string::npos);
  EXPECT_EQ(timeOrder.find(rule + SJ(u8"中山 1R")), std::string::npos);
}

TEST_F(DsumTextOutputTest, AllMarksOfFourSetsTakeNineBytes) {
  // Mark sets 2-4 switched on; 東京 1R's winner (horse 3) has marks in sets 1 and 3.
  for (const int flag : {43, 44, 78}) Shared().MainWindow.WindowFlag.SetOn(flag, true);
  const std::string key = RaceIdToRaceKey(test::DsumRaceId(1));
  ASSERT_TRUE(SetUmaMark(key + "03", SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetUmaMark(key + "03", SJ(u8"▲"), true, 3));
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  d.WindowFlag.SetSlice(dsum_flag::kDispItem, "04");
  d.WindowFlag.SetSlice(dsum_flag::kFukaItem, "14");
  const std::string out = DsumListText(d, 9);
  std::vector<std::string> lines;
  for (size_t at = 0; at < out.size();) {
    const size_t end = out.find("\r\n", at);
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_GE(lines.size(), 5u);
  // The title names the additional item with its slot; every header cell and
  // every race cell is 9 bytes and 2 more for the additional item.
  EXPECT_EQ(lines[0], SJ(u8"結果集計・馬番順 [ 全馬印+(外部指数順2) ] (2024年 6月 2日)"));
  std::string header = SJ(u8"場所 Ｒ レース名        距離 ");
  for (int n = 1; n <= 9; ++n) header += StrFormat(" %2d", n) + SJ(u8"番 ") + "   " + "  ";
  EXPECT_EQ(lines[2], header);
  const std::string none(11, ' ');
  EXPECT_EQ(lines[4], SJ(u8"東京 1R ゼルク特別    芝1600 ") + none + none + SJ(u8" ◎  ▲    ") + none + none + none +
                          none + none + none);
}

TEST_F(DsumTextOutputTest, TheOutputMenuWritesFilesAndTheClipboard) {
  DaySummary d;
  d.LoadDay(day_);
  d.SortEntries(0);
  test::FakeCommonDialogs dialogs;
  std::vector<bool> cursor;
  const DsumBusyCursor busy = [&](bool on) { cursor.push_back(on); };
  const std::string list = PathToSjis(env_.dir() / "list.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return list; };

  // A list into the file named in the text-output dialog, under the hourglass.
  DsumTextOutS(d, 5, busy);
  ASSERT_EQ(dialogs.files.size(), 1u);
  EXPECT_EQ(dialogs.files[0].title, SJ(u8"本日集計整形テキスト形式出力ファイル名の指定"));
  // The dialog offers the day's file in the text output folder.
  EXPECT_EQ(dialogs.files[0].initialName, AddBackslash(Vlm().TextOutDir) + "SK" + d.DayDate.substr(2) + ".TXT");
  EXPECT_EQ(test::ReadAll(env_.dir() / "list.txt"), DsumTextFixture("dsum_text_kind5.txt"));
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

  // A comparison table, asked with its own title.
  const std::string table = PathToSjis(env_.dir() / "table.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return table; };
  DsumOutText(d, 1, busy);
  ASSERT_EQ(dialogs.files.size(), 2u);
  EXPECT_EQ(dialogs.files[1].title, SJ(u8"ワイドと馬連オッズの対比表の出力ファイル名の指定"));
  EXPECT_EQ(dialogs.files[1].initialName, AddBackslash(Vlm().TextOutDir) + "ST" + d.DayDate.substr(2) + ".TXT");
  EXPECT_EQ(test::ReadAll(env_.dir() / "table.txt"), DsumTextFixture("dsum_wide_umaren.txt"));

  // A cancelled dialog writes nothing; the HTML lists offer their name too.
  dialogs.onFile = nullptr;
  DsumTextOutS(d, 10, busy);
  EXPECT_EQ(dialogs.files.back().initialName, AddBackslash(Vlm().TextOutDir) + "SK" + d.DayDate.substr(2) + ".HTM");
  DsumOutText(d, 2, busy);
  EXPECT_EQ(dialogs.files.size(), 4u);
  EXPECT_EQ(cursor.size(), 4u);

  // The clipboard's items ask nothing and leave no work file behind.
  DsumTextOutS(d, 100, busy);
  EXPECT_EQ(dialogs.files.size(), 4u);
  std::string clip;
  ClipboardText(&clip);
  EXPECT_EQ(clip, DsumTextFixture("dsum_text_kind0.txt"));
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(TempFileName1())));

  // A tag no menu holds writes and says nothing; with no race shown
  // nothing is asked.
  const size_t said = env_.messenger().texts().size();
  DsumTextOutS(d, 176, busy);
  EXPECT_EQ(env_.messenger().texts().size(), said);
  d.Filters.raceMarks = {false, true, false};
  d.ApplyFilters();
  ASSERT_EQ(d.RowCount(), 0);
  DsumTextOutS(d, 7, busy);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"データがありません"));
  EXPECT_EQ(dialogs.files.size(), 4u);
}

}  // namespace
}  // namespace zelq

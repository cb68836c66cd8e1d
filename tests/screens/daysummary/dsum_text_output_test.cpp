// The day summary's formatted text lists and payout comparison tables over
// a day stored through the store's writers, the real-time odds files and the
// bet store, each compared byte for byte with a hand-written expected file.
#include "screens/daysummary/dsum_text_output.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "devtools/jv_record_builder.h"
#include "dsum_fixture.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/race_keys.h"
#include "screens/daysummary/day_summary.h"
#include "screens/daysummary/dsum_output.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/raceday/race_day.h"
#include "screens/raceday/race_day_loader.h"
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

class DsumTextOutputTest : public test::VlmTest {
 protected:
  void SetUp() override {
    // 東京 1R: nine runners, 3-1-2, every bet type, the quinella and
    // reversed exacta odds held; a win bet of 1,000 yen on the winner.
    DsumRace r1{1, '7', 1600, 11, {120, 110, 115, 118, 120, 122, 121, 119}, {}, {}, {}};
    r1.runners = {{2, 0, 35, 2, 1346, 340, 2}, {3, 0, 120, 5, 1347, 345, 3}, {1, 0, 27, 1, 1345, 338, 1},
                  {4, 0, 60, 3, 1348, 350, 4}, {5, 0, 85, 4, 1349, 351, 5}, {6, 0, 150, 6, 1350, 352, 6},
                  {7, 0, 210, 7, 1351, 353, 7}, {8, 0, 330, 8, 1352, 354, 8}, {9, 0, 480, 9, 1353, 355, 9}};
    r1.win = {{3, 280}};
    r1.place = {{3, 130}, {1, 150}, {2, 290}};
    r1.pays = {{"PayWakurenKumi", 0, 13},        {"PayWakurenPay", 0, 560},    {"PayUmarenKumi", 0, 103},
               {"PayUmarenPay", 0, 540},         {"PayWideKumi", 0, 102},      {"PayWidePay", 0, 610},
               {"PayWideKumi", 1, 103},          {"PayWidePay", 1, 220},       {"PayWideKumi", 2, 203},
               {"PayWidePay", 2, 480},           {"PayUmatanKumi", 0, 301},    {"PayUmatanPay", 0, 830},
               {"PaySanrenpukuKumi", 0, 10203},  {"PaySanrenpukuPay", 0, 1850}, {"PaySanrentanKumi", 0, 30102},
               {"PaySanrentanPay", 0, 6420}};
    test::StoreDsumRace(r1);
    test::StoreDsumRtOdds(r1, {{103, 52}, {203, 115}, {102, 148}}, {{103, 96}});
    // 東京 2R: five runners, a dead heat for first (2 and 4).
    DsumRace r2{2, '7', 1200, 23, {120, 110, 115, 118, 121, 124}, {}, {}, {}};
    r2.runners = {{3, 0, 62, 3, 1123, 370, 3}, {1, 0, 31, 2, 1121, 365, 1}, {4, 0, 95, 4, 1125, 372, 4},
                  {1, 0, 25, 1, 1121, 366, 2}, {5, 0, 140, 5, 1127, 380, 5}};
    r2.win = {{2, 310}, {4, 250}};
    r2.place = {{2, 120}, {4, 110}};
    r2.pays = {{"PayUmarenKumi", 0, 204},       {"PayUmarenPay", 0, 420},      {"PayWideKumi", 0, 102},
               {"PayWidePay", 0, 300},          {"PayWideKumi", 1, 104},       {"PayWidePay", 1, 260},
               {"PayWideKumi", 2, 204},         {"PayWidePay", 2, 150},        {"PayUmatanKumi", 0, 204},
               {"PayUmatanPay", 0, 700},        {"PayUmatanKumi", 1, 402},     {"PayUmatanPay", 1, 650},
               {"PaySanrenpukuKumi", 0, 10204}, {"PaySanrenpukuPay", 0, 900},  {"PaySanrentanKumi", 0, 20401},
               {"PaySanrentanPay", 0, 3000},    {"PaySanrentanKumi", 1, 40201}, {"PaySanrentanPay", 1, 2800}};
    test::StoreDsumRace(r2);
    // 東京 3R: entries only; a bet of 200 yen on horse 1.
    DsumRace r3{3, '2', 1400, 11, {}, {{}, {}, {}}, {}, {}};
    test::StoreDsumRace(r3);
    // 中山 1R and 2R: three runners each; a win bet on each.
    DsumRace r4{1, '7', 1800, 11, {}, {}, {}, {}, 6};
    r4.runners = {{1, 0, 22, 1, 1490, 350, 1}, {3, 0, 70, 3, 1493, 355, 3}, {2, 0, 41, 2, 1491, 352, 2}};
    r4.win = {{1, 220}};
    r4.place = {{1, 110}, {3, 140}};
    r4.pays = {{"PayUmarenKumi", 0, 103}, {"PayUmarenPay", 0, 380}, {"PayUmatanKumi", 0, 103},
               {"PayUmatanPay", 0, 590}, {"PaySanrenpukuKumi", 0, 10203}, {"PaySanrenpukuPay", 0, 230}};
    test::StoreDsumRace(r4);
    DsumRace r5{2, '7', 2000, 11, {}, {}, {}, {}, 6};
    r5.runners = {{2, 0, 33, 2, 2001, 350, 2}, {1, 0, 18, 1, 2000, 349, 1}, {3, 0, 95, 3, 2004, 360, 3}};
    r5.win = {{2, 180}};
    r5.place = {{2, 110}, {1, 160}};
    test::StoreDsumRace(r5);
    test::StoreDsumBets(1, 9, {{3, 10}});
    test::StoreDsumBets(3, 3, {{1, 2}});
    test::StoreDsumBets(1, 3, {{1, 3}}, 6);
    test::StoreDsumBets(2, 3, {{1, 5}}, 6);
    ASSERT_TRUE(SetRaceMark(RaceIdToRaceKey(test::DsumRaceId(1)), "03" + SJ(u8"勝負"), 1, false));
    ASSERT_TRUE(SetRaceComment(RaceIdToRaceKey(test::DsumRaceId(1)), SJ(u8"直線で差し切る　 "), false));
    // Horse records of the first three of each race, with their sires and
    // dam sires (東京 1R's winner with a sire's name longer than 22 bytes).
    const char8_t* const sires[] = {u8"", u8"アルファ", u8"ベータ", u8"ガンマ", u8"デルタ"};
    const char8_t* const damSires[] = {u8"", u8"イプシロン", u8"ゼータ", u8"エータ", u8"シータ"};
    for (const auto& [course, raceNo, top] : {std::tuple{5, 1, std::array{3, 1, 2}}, std::tuple{5, 2, std::array{2, 4, 1}},
                                              std::tuple{6, 1, std::array{1, 3, 2}}, std::tuple{6, 2, std::array{2, 1, 3}}}) {
      for (const int h : top) {
        const bool longName = course == 5 && raceNo == 1 && h == 3;
        StoreHorse(2021100000LL + (course - 5) * 1000 + raceNo * 20 + h, SJ(u8"ゼルク") + ZenkakuDigits(h),
                   longName ? SJ(u8"ロングネームサイアーテスト") : detail::SjisFromU8(sires[h]),
                   detail::SjisFromU8(damSires[h]));
      }
    }
    ASSERT_TRUE(LoadRaceDayData(day_, test::kDsumDay6, {}));
    ASSERT_EQ(day_.RaceCount, 5);
  }

  static void StoreHorse(long long ketto, const std::string& name, const std::string& sire, const std::string& damSire) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', test::kDsumDay8).Set("KettoNum", ketto).Set("Bamei", name).Set("SexCD", 1);
    b.SetAt("Ketto3Bamei", 0, sire).SetAt("Ketto3Bamei", 4, damSire);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(Vlm().StoreUmaRecord(b.Take()));
  }

  RaceDay day_;
};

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
  EXPECT_FALSE(WriteTextOutput(d, out, 50));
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
  EXPECT_EQ(test::ReadAll(env_.dir() / "list.txt"), DsumTextFixture("dsum_text_kind5.txt"));
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

  // A comparison table, asked with its own title.
  const std::string table = PathToSjis(env_.dir() / "table.txt");
  dialogs.onFile = [&](const FileChooserRequest&) { return table; };
  DsumOutText(d, 1, busy);
  ASSERT_EQ(dialogs.files.size(), 2u);
  EXPECT_EQ(dialogs.files[1].title, SJ(u8"ワイドと馬連オッズの対比表の出力ファイル名の指定"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "table.txt"), DsumTextFixture("dsum_wide_umaren.txt"));

  // A cancelled dialog writes nothing.
  dialogs.onFile = nullptr;
  DsumTextOutS(d, 0, busy);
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

  // Kinds whose writers are not built say so; with no race shown nothing
  // is asked.
  const size_t said = env_.messenger().texts().size();
  DsumTextOutS(d, 50, busy);
  ASSERT_EQ(env_.messenger().texts().size(), said + 1);
  EXPECT_NE(env_.messenger().texts().back().find(SJ(u8"まだ作られていません")), std::string::npos);
  d.Filters.raceMarks = {false, true, false};
  d.ApplyFilters();
  ASSERT_EQ(d.RowCount(), 0);
  DsumTextOutS(d, 7, busy);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"データがありません"));
  EXPECT_EQ(dialogs.files.size(), 4u);
}

}  // namespace
}  // namespace zelq

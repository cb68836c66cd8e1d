// The race-day menu's time-series odds outputs over a generated day: the
// stored series of Tokyo 11R and 12R, the chosen-snapshot CSV under four
// conditions, the full series file and the regenerated real-time files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/progress.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "dden_odds_day_test_data.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_odds_series_files.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

constexpr const char* kRace11 = "2024060205030111";
constexpr const char* kRace12 = "2024060205030112";

// One win, place and bracket snapshot: data kind, announcement, win total
// and the win odds of horses 1 and 2.
std::string WinSnapshot(const char* raceId, char kind, const char* happyo, int total, int odds1, int odds2) {
  JvRecordBuilder b("O1");
  b.Header(kind, "20240602").SetRaceId(raceId).Set("HappyoTime", happyo);
  b.SetAt("OddsTansyoUmaban", 0, 1).SetAt("OddsTansyoOdds", 0, odds1);
  b.SetAt("OddsTansyoUmaban", 1, 2).SetAt("OddsTansyoOdds", 1, odds2);
  b.Set("TotalHyoTansyo", total);
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

// A win and place snapshot of horses 1 and 2: data kind, announcement, the
// win and place totals, and each horse's win, lowest and highest place odds.
struct SeriesHorseOdds {
  int win, low, high;
};
std::string WinPlaceSnapshot(const char* raceId, char kind, const char* happyo, int winTotal, int placeTotal,
                             SeriesHorseOdds h1, SeriesHorseOdds h2) {
  JvRecordBuilder b("O1");
  b.Header(kind, "20240602").SetRaceId(raceId).Set("HappyoTime", happyo);
  for (const auto& [i, h] : {std::pair{0, h1}, std::pair{1, h2}}) {
    b.SetAt("OddsTansyoUmaban", i, i + 1).SetAt("OddsTansyoOdds", i, h.win);
    b.SetAt("OddsFukusyoUmaban", i, i + 1).SetAt("OddsFukusyoOddsLow", i, h.low).SetAt("OddsFukusyoOddsHigh", i, h.high);
  }
  b.Set("TotalHyoTansyo", winTotal).Set("TotalHyoFukusyo", placeTotal);
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

// One quinella snapshot of Tokyo 12R with the odds of 1-2.
std::string QuinellaSnapshot(char kind, const char* happyo, int odds) {
  JvRecordBuilder b("O2");
  b.Header(kind, "20240602").SetRaceId(kRace12).Set("HappyoTime", happyo);
  b.SetAt("OddsUmarenKumi", 0, 102).SetAt("OddsUmarenOdds", 0, odds);
  EXPECT_TRUE(b.ok()) << b.error();
  std::string r = b.record();
  return r.substr(0, r.size() - 2);
}

// A reference file of this folder as the program writes it: kept readable
// (UTF-8, LF), compared as code page 932 with CR LF.
std::string SeriesFixture(const char* name) {
  std::ifstream in(std::string(ZELQ_RACEDAY_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream reference;
  reference << in.rdbuf();
  std::string expected;
  for (char c : Utf8ToSjis(reference.str())) {
    if (c == '\n') expected += '\r';
    expected += c;
  }
  EXPECT_FALSE(expected.empty()) << name;
  return expected;
}

// The card day of 2024-06-02 with ten runners a race; Tokyo 12R starts at
// 15:40 after a corrected race record.
class OddsSeriesFilesTest : public test::VlmTest {
 protected:
  OddsSeriesFilesTest() {
    Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3);
    test::StoreCardDay("20240602", 10);
    std::string corrected = test::DayRaRecord("20240602", {"05", 12, '2', 10}, '2', "20240601");
    corrected.replace(873, 4, "1540");
    EXPECT_EQ(Vlm().EntDenRA(corrected), 1);
    day_ = std::make_unique<TDden>(view_);
    EXPECT_TRUE(day_->OpenRaceDay(test::kCardDay6));
    // Series: 11R one snapshot at 14:00; 12R four and the final odds.
    race11_ = WinSnapshot(kRace11, '1', "06021400", 700, 20, 90);
    EXPECT_TRUE(SaveStringsToFile({race11_}, JiOddsFilePath(kRace11, 0)));
    race12_ = {WinSnapshot(kRace12, '1', "06021510", 1000, 25, 40), WinSnapshot(kRace12, '1', "06021520", 2000, 30, 45),
               WinSnapshot(kRace12, '1', "06021530", 3000, 35, 50), WinSnapshot(kRace12, '1', "06021535", 4000, 38, 52),
               WinSnapshot(kRace12, '5', "00000000", 5000, 41, 55)};
    EXPECT_TRUE(SaveStringsToFile(race12_, JiOddsFilePath(kRace12, 0)));
    auto& conditions = Vlm().OddsFile.JikeiCond;
    conditions[1] = "0300000100010010090001000012300";  // 10 minutes before post, the nearest
    conditions[2] = "0200000000010000";      // the last snapshot
    conditions[3] = "04000000000000001500";  // nearest to 15:00
    conditions[4] = "01000002";              // the second snapshot
    Vlm().OddsFile.OutCondCont = 1234;
    Vlm().OddsFile.OddsFileFlag.Set(17, '0');  // no title line
    SetRaceSelectionDialog([](TSelRaceCond&, TDden&, int) { return true; });
  }
  ~OddsSeriesFilesTest() override { SetRaceSelectionDialog(nullptr); }

  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  test::FakeDdenView view_;
  std::unique_ptr<TDden> day_;
  std::string race11_;
  std::vector<std::string> race12_;
};

TEST_F(OddsSeriesFilesTest, ChosenSnapshotsOfFourConditionsInOrder) {
  const int row = 11;  // Tokyo 12R
  ASSERT_EQ(day_->Day.RaceRows[row].RaceKey, "05243112");
  ASSERT_EQ(day_->Day.RaceRows[row].PostTime, "15:40");
  const std::string file = PathToSjis(env_.dir() / "win.csv");
  test::FakeCommonDialogs dialogs;
  std::string title;
  dialogs.onFile = [&](const FileChooserRequest& r) {
    title = r.title;
    return file;
  };
  Vlm().JikeiCondNo = 2;
  OutputDaySeriesOdds(*day_, 10);
  EXPECT_EQ(title, SJ(u8"指定時系列オッズCSV形式一括出力ファイル名の指定"));
  // 11R finds nothing at 14:50 (its only snapshot lies before it) and is
  // not counted, but gets its last snapshot; 15:00 also lies after all its
  // snapshots, so the third gives none. 12R's post at 15:40 aims at 15:30.
  EXPECT_EQ(test::ReadAll(env_.dir() / "win.csv"), SeriesFixture("series_win_1234.csv"));
  EXPECT_EQ(messages().back(), file + "\r\n\r\n" + SJ(u8"に、 23 レース中 1 レース出力しました．"));
  EXPECT_EQ(Vlm().JikeiCondNo, 2);  // the odds window's condition stays

  // A run stopped after both races had their lines leaves the file it
  // appends to as it was; a whole run appends after the old lines.
  const std::string before = test::ReadAll(env_.dir() / "win.csv");
  env_.messenger().Script(Answer::kAppend);
  Vlm().OddsFile.OddsFileFlag.Set(17, '1');  // the title line is held back too
  test::StopButton stop;
  stop.pressAt = row + 1;
  Vlm().set_progress(stop);
  OutputDaySeriesOdds(*day_, 10);
  Vlm().set_progress(env_.progress());
  EXPECT_EQ(test::ReadAll(env_.dir() / "win.csv"), before);
  EXPECT_EQ(messages().back(), SJ(u8"出力を中断しました") + "\r\n" + file + "\r\n\r\n" +
                                   SJ(u8"に、 12 レース中 1 レース出力しました．"));
  env_.messenger().Script(Answer::kAppend);
  Vlm().OddsFile.OutCondCont = 2;
  OutputDaySeriesOdds(*day_, 10);
  // The title line for 18 runners, then each race's last snapshot: the
  // first and third lines of the reference.
  const std::vector<std::string> reference = SplitTextLines(SeriesFixture("series_win_1234.csv"));
  EXPECT_EQ(test::ReadAll(env_.dir() / "win.csv"),
            before +
                SJ(u8"レースID,区分,月日時分,頭数,単勝票数, 1番, 2番, 3番, 4番, 5番, 6番, 7番, 8番, 9番,"
                   u8"10番,11番,12番,13番,14番,15番,16番,17番,18番\r\n") +
                reference[0] + "\r\n" + reference[2] + "\r\n");
}

// The same conditions in the data service's odds record form: each chosen
// snapshot is the stored record as it stands, one line per race and
// condition in the conditions' order, with no title line.
TEST_F(OddsSeriesFilesTest, ChosenSnapshotsAsDataServiceRecords) {
  const std::vector<std::string> quinella = {QuinellaSnapshot('1', "06021510", 120), QuinellaSnapshot('1', "06021520", 115),
                                             QuinellaSnapshot('1', "06021530", 110), QuinellaSnapshot('1', "06021535", 108),
                                             QuinellaSnapshot('5', "00000000", 105)};
  ASSERT_TRUE(SaveStringsToFile(quinella, JiOddsFilePath(kRace12, 1)));
  Vlm().OddsFile.OddsFileFlag.Set(17, '1');  // the title line applies to the CSV forms only
  test::FakeCommonDialogs dialogs;
  std::string title;
  std::string file;
  dialogs.onFile = [&](const FileChooserRequest& r) {
    title = r.title;
    return file;
  };
  const std::string crlf = "\r\n";
  struct Case {
    int kind;
    int conditions;
    std::string name;
    std::string expected;
    std::string count;
  } cases[] = {
      // 11R: only its last snapshot (PART 2). 12R: 15:30, the final odds,
      // the nearest to 15:00 (15:10) and the second (15:20).
      {50, 1234, SJ(u8"単複枠連"),
       race11_ + crlf + race12_[2] + crlf + race12_[4] + crlf + race12_[0] + crlf + race12_[1] + crlf,
       SJ(u8"に、 23 レース中 1 レース出力しました．")},
      // 12R's quinella: the final odds (PART 2), then the second (PART 4);
      // 11R has no quinella series.
      {55, 24, SJ(u8"馬連"), quinella[4] + crlf + quinella[1] + crlf, SJ(u8"に、 23 レース中 1 レース出力しました．")},
  };
  for (const Case& c : cases) {
    file = PathToSjis(env_.dir() / ("jv" + std::to_string(c.kind) + ".txt"));
    Vlm().OddsFile.OutCondCont = c.conditions;
    OutputDaySeriesOdds(*day_, c.kind);
    EXPECT_EQ(title, SJ(u8"JV-Dataオッズ仕様・") + c.name + SJ(u8"・指定時系列オッズ一括出力ファイル名の指定"));
    EXPECT_EQ(test::ReadAll(SjisToPath(file)), c.expected) << c.kind;
    EXPECT_EQ(messages().back(), file + "\r\n\r\n" + c.count) << c.kind;
  }
}

// The whole stored series of a race with the title line, byte by byte:
// every record in stored order except those of data kind 0 or 9.
TEST_F(OddsSeriesFilesTest, FullSeriesFileByteByByte) {
  ASSERT_TRUE(SaveStringsToFile({WinPlaceSnapshot(kRace11, '1', "06021400", 700, 300, {20, 11, 15}, {90, 25, 40}),
                                 WinPlaceSnapshot(kRace11, '9', "06021430", 800, 350, {30, 13, 17}, {70, 22, 33}),
                                 WinPlaceSnapshot(kRace11, '4', "00000000", 900, 400, {21, 12, 16}, {88, 26, 41})},
                                JiOddsFilePath(kRace11, 0)));
  std::filesystem::create_directories(env_.dir() / "series");
  Vlm().JikeiretsuOutputDir = PathToSjis(env_.dir() / "series");
  Vlm().OddsFile.OddsFileFlag.Set(17, '1');
  OutputDaySeriesOdds(*day_, 6);
  EXPECT_EQ(test::ReadAll(env_.dir() / "series" / "JD05243111.CSV"), SeriesFixture("series_full_win_place_05243111.csv"));
  EXPECT_EQ(messages().back(), SJ(u8" 23 レース中 2 レース出力しました．"));
}

TEST_F(OddsSeriesFilesTest, FullSeriesFileOfEachRace) {
  Vlm().JikeiretsuOutputDir = PathToSjis(env_.dir() / "series");
  env_.messenger().Script(Answer::kYes);  // create the folder
  OutputDaySeriesOdds(*day_, 0);
  const std::string text = test::ReadAll(env_.dir() / "series" / "JT05243112.CSV");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
  EXPECT_TRUE(std::filesystem::exists(env_.dir() / "series" / "JT05243111.CSV"));
  EXPECT_EQ(messages().back(), SJ(u8" 23 レース中 2 レース出力しました．"));

  Vlm().JikeiretsuOutputDir = " ";
  OutputDaySeriesOdds(*day_, 0);
  EXPECT_EQ(messages().back(),
            SJ(u8"単勝時系列オッズ(CSV形式)出力用のフォルダが指定されていません.環境設定で指定して下さい"));
}

TEST_F(OddsSeriesFilesTest, RealTimeFilesFromTheFirstCondition) {
  JvRecordBuilder q("O2");
  q.Header('1', "20240602").SetRaceId(kRace12).Set("HappyoTime", "06021530");
  ASSERT_TRUE(q.ok()) << q.error();
  const std::string quinella = q.record().substr(0, q.record().size() - 2);
  ASSERT_TRUE(SaveStringsToFile({quinella}, JiOddsFilePath(kRace12, 1)));

  struct Case {
    int kind;
    bool win, quinella;
    int count;
  } cases[] = {{70, true, false, 1}, {75, false, true, 1}, {77, true, true, 1}};
  for (const Case& c : cases) {
    std::filesystem::remove(SjisToPath(RtOddsFilePath(kRace12, 1)));
    std::filesystem::remove(SjisToPath(RtOddsFilePath(kRace12, 2)));
    env_.messenger().Script(Answer::kYes);
    OutputDaySeriesOdds(*day_, c.kind);
    std::string text;
    EXPECT_EQ(LoadTextFile(RtOddsFilePath(kRace12, 1), &text), c.win) << c.kind;
    if (c.win) {
      EXPECT_EQ(text, race12_[2] + "\r\n");  // the 15:30 snapshot
    }
    EXPECT_EQ(LoadTextFile(RtOddsFilePath(kRace12, 2), &text), c.quinella) << c.kind;
    if (c.quinella) {
      EXPECT_EQ(text, quinella + "\r\n");
    }
    EXPECT_EQ(messages().back(), SJ(u8" 23 レース中 1 レース出力しました．")) << c.kind;
  }
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(RtOddsFilePath(kRace11, 1))));

  // A file of the race and kind is replaced.
  ASSERT_TRUE(SaveTextFile(RtOddsFilePath(kRace12, 1), "old"));
  env_.messenger().Script(Answer::kYes);
  OutputDaySeriesOdds(*day_, 70);
  std::string replaced;
  EXPECT_TRUE(LoadTextFile(RtOddsFilePath(kRace12, 1), &replaced));
  EXPECT_EQ(replaced, race12_[2] + "\r\n");

  // No: nothing is made.
  std::filesystem::remove(SjisToPath(RtOddsFilePath(kRace12, 1)));
  env_.messenger().Script(Answer::kNo);
  OutputDaySeriesOdds(*day_, 70);
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(RtOddsFilePath(kRace12, 1))));
}

}  // namespace
}  // namespace zelq

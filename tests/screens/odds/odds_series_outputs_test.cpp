// The odds window's time-series views and outputs over a stored JT file of
// a three-runner race: the HTML pages and the CSV equal hand-written
// files, an output without snapshots keeps an existing file, and the
// cells of the time-series and made-bet views.
#include "screens/odds/odds_series_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/cp932.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_series_cells.h"
#include "screens/odds/odds_settings.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Characters 4 to 7 are the same 0601 that SetUp puts into RaceMonthDay and that starts each
// HappyoTime, so screen and stored records speak of one race day.
constexpr const char* kSeriesOutRaceId = "2024060105030811";

std::string SeriesOutFixture(const char* name) { return test::ReadAll(std::string(ZELQ_ODDS_FIXTURES) + "/" + name); }

// One O1 line: win odds of horses 1-3, high place odds 1.5, 2.0, 3.0 (low
// 0.5 below).
std::string SeriesOutLine(char kind, const char* happyo, int total, int placeTotal, int odds12) {
  // Builds a full record through the field names of the record builder, so the test does not
  // depend on byte offsets. Odds are given in tenths: 20 stands for 2.0.
  devtools::JvRecordBuilder b("O1");
  b.Header(kind, "20240601").SetRaceId(kSeriesOutRaceId).Set("HappyoTime", happyo);
  // Horse 3 gets win odds 0 while its place odds are present. The tests use this to check a horse
  // that has a row or column but no win odds to show.
  const int win[3] = {odds12, odds12, 0}, high[3] = {15, 20, 30};
  for (int i = 0; i < 3; ++i) {
    b.SetAt("OddsTansyoUmaban", i, i + 1).SetAt("OddsTansyoOdds", i, win[i]);
    b.SetAt("OddsFukusyoUmaban", i, i + 1).SetAt("OddsFukusyoOddsLow", i, high[i] - 5);
    b.SetAt("OddsFukusyoOddsHigh", i, high[i]);
  }
  b.Set("TotalHyoTansyo", total).Set("TotalHyoFukusyo", placeTotal);
  std::string r = b.record();
  // The last two bytes are the record's line end. SaveStringsToFile adds CR LF to each string
  // itself, so keeping them would put an empty line after each snapshot.
  return r.substr(0, r.size() - 2);
}

// Each test starts from a screen that shows the race and a stored file with three snapshots, then
// changes only the mode digits or settings it is about.
class OddsSeriesOutputsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    // Votes (80 %): 09:00 390 each of horses 1 and 2; 10:00 1000 each;
    // final 2000 each. Horse 3 never has win odds.
    ASSERT_TRUE(SaveStringsToFile({SeriesOutLine('1', "06010900", 1000, 500, 20), SeriesOutLine('1', "06011000", 2000, 1000, 16),
                                   SeriesOutLine('5', "06011545", 4000, 2000, 16)},
                                  JiOddsFilePath(kSeriesOutRaceId, 0)));
    OddsScreen& s = w_.screen;
    test::ShowRaceOnScreen(s, test::ThreeRunnerRace(), RaceIdToRaceKey(kSeriesOutRaceId));
    s.RaceMonthDay = "0601";
    // The title holds <, > and &, which have a meaning of their own in HTML, so the page
    // comparison also covers how the title is written.
    s.RaceTitle = SJ(u8"東京<特別>&杯");
    // Cumulative, oldest first, no names, no colour options, no criteria.
    s.WindowMode.SetSlice(odds_mode::kJikeiLayout, "11100000000000");
    s.TimeSeriesMode = 0;
    s.TimeSeriesStep = 1;
    out_ = env_.dir().path().string() + "/out.html";
    // The save dialog is answered with out_ at once, and its title is kept so that a test can
    // check both the wording and how often the dialog was opened.
    dialogs_.onFile = [this](const FileChooserRequest& r) {
      titles_.push_back(r.title);
      return out_;
    };
  }
  std::string WrittenPage() {
    JikeiHtmlOut(w_.screen, kind_);
    return test::ReadAll(out_);
  }
  // A new painter is made for each call, so a cell reflects the screen as it is now. Tests rely on
  // this when they change WindowMode or TimeSeries between two checks. The column comes first,
  // then the row.
  OddsCell CellAt(int col, int row) const { return OddsCellPainter(w_.screen).Cell(col, row); }

  test::RecordingOddsView w_;
  test::FakeCommonDialogs dialogs_;
  std::vector<std::string> titles_;
  std::string out_;
  // Passed to JikeiHtmlOut: 0 writes the win and place page and leaves the screen at view 19, 1
  // writes the win page and leaves it at view 20.
  int kind_ = 0;
};

TEST_F(OddsSeriesOutputsTest, HtmlPagesEqualTheHandWrittenFiles) {
  w_.screen.TimeSeriesStep = 2;
  EXPECT_EQ(WrittenPage(), SeriesOutFixture("series_tanfuku_cumulative_odds.html"));
  ASSERT_EQ(titles_.size(), 1u);
  EXPECT_EQ(titles_[0], SJ(u8"単複時系列オッズHTML形式出力ファイル名の指定"));
  EXPECT_EQ(w_.screen.CurrentView, 19);

  // The first page must go before the second output. Otherwise a second call that wrote nothing
  // would be compared with the old page instead of failing on a missing one.
  std::filesystem::remove(out_);
  w_.screen.WindowMode.SetSlice(odds_mode::kCumulative, "0");
  w_.screen.TimeSeriesMode = 1;
  w_.screen.TimeSeriesStep = 1;
  kind_ = 1;
  EXPECT_EQ(WrittenPage(), SeriesOutFixture("series_tan_interval_sales.html"));
  EXPECT_EQ(w_.screen.CurrentView, 20);
  // The layout digit set in SetUp is still 1, so the outputs leave the user's layout choice as it
  // was.
  EXPECT_TRUE(w_.screen.WindowMode.Digit(odds_mode::kJikeiLayout) == 1);
}

TEST_F(OddsSeriesOutputsTest, HtmlWithoutSnapshotsKeepsTheFile) {
  ASSERT_TRUE(SaveStringsToFile({"old"}, out_));
  // Without its stored file the race has no snapshots. The output must then stop before it opens
  // the target for writing, or the old text would be lost.
  std::filesystem::remove(SjisToPath(JiOddsFilePath(kSeriesOutRaceId, 0)));
  JikeiHtmlOut(w_.screen, 0);
  EXPECT_EQ(test::ReadAll(out_), "old\r\n");
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"データが取得されていません"));
}

TEST_F(OddsSeriesOutputsTest, CsvWithTheAutomaticName) {
  SharedState& sh = Shared();
  sh.JikeiretsuOutputDir = "";
  OddsJikeiCsvOut(w_.screen, 0);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"単勝時系列オッズCSV形式出力用のフォルダが指定されていません") +
                                                   "\r\n\r\n" + SJ(u8"環境設定で指定して下さい"));
  const std::string folder = env_.dir().path().string() + "/series/";
  sh.JikeiretsuOutputDir = folder;
  // The scripted answer serves the question whether to make the missing folder. After No, neither
  // the folder nor a file may appear; the next call runs without a script.
  env_.messenger().Script(Answer::kNo);
  OddsJikeiCsvOut(w_.screen, 0);
  EXPECT_FALSE(FolderExists(folder));
  OddsJikeiCsvOut(w_.screen, 0);  // Yes: the folder is made
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"単勝時系列オッズCSV形式 の出力が終了しました"));
  EXPECT_EQ(test::ReadAll(folder + "JT" + w_.screen.RaceKey + ".CSV"), SeriesOutFixture("series_tan.csv"));
}

TEST_F(OddsSeriesOutputsTest, CsvAsksTheNameInTheTextFolder) {
  // With this flag at '0' the output asks for a file name instead of using the automatic one.
  Shared().OddsFile.OddsFileFlag.Set(18, '0');
  // The folder does not exist, yet no question about it may come up: the suggested name lies in
  // TextOutDir and the message list stays empty.
  Shared().JikeiretsuOutputDir = env_.dir().path().string() + "/missing/";
  dialogs_.onFile = [this](const FileChooserRequest& r) {
    titles_.push_back(r.title);
    EXPECT_EQ(r.initialName, AddBackslash(Shared().TextOutDir) + "JW" + w_.screen.RaceKey + ".CSV");
    // An empty name means that the dialog was cancelled. The output then ends without any message.
    return std::string();
  };
  OddsJikeiCsvOut(w_.screen, 3);
  ASSERT_EQ(titles_.size(), 1u);
  EXPECT_EQ(titles_[0], SJ(u8"枠連時系列オッズCSV形式出力ファイル名の指定(上書きのみ)"));
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(OddsSeriesOutputsTest, SeriesCellsOfTheVerticalViews) {
  OddsScreen& s = w_.screen;
  s.ShowView(20);
  ASSERT_EQ(s.TimeSeries.size(), 3u);
  // Five rows: the heading, the final odds in row 1, then the three snapshots from the oldest in
  // row 2 to the final one in row 4.
  EXPECT_EQ(s.frame().rows, 5);
  EXPECT_EQ(CellAt(0, 1).text, SJ(u8"確15:45"));
  EXPECT_EQ(CellAt(2, 1).text, "   1.6");
  EXPECT_EQ(CellAt(2, 1).back, vga::kYellow);
  EXPECT_EQ(CellAt(0, 2).text, "  09:00");
  // Interval odds of horse 1 from 10:00 to the final: 0.8 x 2000 / 1000 +
  // 0.1; a rise of votes beyond the pool's never goes below 1.0.
  s.WindowMode.SetSlice(odds_mode::kCumulative, "0");
  EXPECT_EQ(CellAt(0, 3).text, SJ(u8"10:00～"));
  EXPECT_EQ(CellAt(2, 3).text, "   1.7");
  EXPECT_EQ(CellAt(2, 3).font, vga::kRed);
  // TimeSeries runs oldest first, so index 2 is the final snapshot and index 1 is 10:00. The
  // formula gives 0.8 x 2000 / 100000 + 0.1 = 0.116, which is lifted to 1.0.
  s.TimeSeries[2].votes[1] = s.TimeSeries[1].votes[1] + 100000;
  EXPECT_EQ(CellAt(2, 3).text, "   1.0");
  // The last snapshot has no later one to subtract from, so its interval cell is empty.
  EXPECT_TRUE(CellAt(2, 4).text.empty());
}

TEST_F(OddsSeriesOutputsTest, HorizontalViewAndNames) {
  OddsScreen& s = w_.screen;
  s.WindowMode.SetSlice(odds_mode::kJikeiLayout, "0");
  s.ShowView(20);
  ASSERT_EQ(s.frame().columns, 8);  // five horse columns and the three snapshots, newest first
  EXPECT_EQ(CellAt(2, 0).text, SJ(u8" 馬名"));
  EXPECT_EQ(CellAt(5, 0).text, SJ(u8"確15:45"));
  EXPECT_EQ(CellAt(7, 0).text, " 09:00");
  EXPECT_EQ(CellAt(5, 1).text, "   1.6");
  EXPECT_EQ(CellAt(7, 1).text, "   2.0");
  // Horse 3 has no win odds; its cell is drawn in silver but can still be selected.
  EXPECT_EQ(CellAt(7, 3).font, vga::kSilver);
  EXPECT_TRUE(CellAt(7, 3).selectable);
  // "単複時系列" with "馬名を表示する": the first row names the horses, the
  // first 8 bytes right-aligned in the win column.
  s.WindowMode.SetSlice(odds_mode::kJikeiBamei, "1");
  s.ShowView(19);
  EXPECT_EQ(CellAt(4, 0).text, SJ(u8" 単１"));
  EXPECT_EQ(CellAt(4, 1).text, SJ(u8"   ウマ1"));
  EXPECT_EQ(CellAt(5, 1).text, "");
  EXPECT_EQ(CellAt(4, 2).text, "   2.0");
  // The name replaces only the win cells of row 1; this column keeps its figure. Place sales are
  // half the win sales in each snapshot, as in 2000 / 4000.
  EXPECT_EQ(CellAt(3, 1).text, " 50.0%");
}

TEST_F(OddsSeriesOutputsTest, MadePairsHaveBracketColumnsFromNineRunners) {
  OddsScreen& s = w_.screen;
  test::ShowRaceOnScreen(s, test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey);
  s.MadeBets = {"0102"};
  s.ShowView(24);
  EXPECT_EQ(CellAt(1, 1).text, " 1- 2");
  EXPECT_EQ(CellAt(9, 1).text, "1-1");
  TOddsData eight = test::EighteenRunnerRace();
  // Only the runner count changes, the odds stay those of eighteen runners. So the empty bracket
  // cells below come from the count and not from missing odds.
  eight.RunnerCount = 8;
  test::ShowRaceOnScreen(s, eight, test::kEighteenRunnerRaceKey);
  s.ShowView(24);
  EXPECT_TRUE(CellAt(9, 1).text.empty());
  EXPECT_TRUE(CellAt(10, 1).text.empty());
  // The row itself is still there, which shows that the two empty cells are not just a list
  // without bets.
  EXPECT_EQ(CellAt(0, 1).text, "  1");
}

TEST(OddsMakeTypesTest, MakeTypesOfTheMadeBetViews) {
  // The current choice is kept as long as it is a valid index of the view's list, else it falls
  // back to 0: for view 26 with nine names, 8 stays 8 and 9 becomes 0.
  struct Case {
    int view, current, count, index, columns;
  } cases[] = {{24, 1, 2, 1, 1}, {24, 3, 2, 0, 1}, {25, 3, 4, 3, 2}, {26, 8, 9, 8, 3}, {26, 9, 9, 0, 3}};
  for (const Case& c : cases) {
    const MakeTypeChoice m = FillMakeTypes(c.view, c.current);
    EXPECT_EQ(static_cast<int>(m.names.size()), c.count) << c.view;
    EXPECT_EQ(m.index, c.index) << c.view << " " << c.current;
    EXPECT_EQ(m.columns, c.columns) << c.view;
  }
  EXPECT_EQ(FillMakeTypes(26, 0).names[8], SJ(u8"ABCマルチ"));
}

}  // namespace
}  // namespace zelq

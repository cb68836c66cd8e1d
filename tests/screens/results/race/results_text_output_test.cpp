// The formatted text outputs and the dispatcher of the results window: the
// margin and position bars, the frames and laps block of a vote output on
// another tab, and the modes that only switch an option or write nothing.
#include "screens/results/race/results_text_output.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_grid_image_writer.h"
#include "screens/results/race/results_output_dispatch.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_tabs.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the output texts down to single blanks and line ends. The two bar builders are called
// directly with tables of values, while the other tests pass a numeric mode and a FakeOutputHost
// to ResultsOutputText or OutputRaces. That host joins a real ResultsScreen with a grid that
// answers little more than the race data, and records the option's state whenever it is told of a
// change. StoreRace has to run first, since it enters the records and opens the race in host_.
TEST(ResultsMarginBar, RunnersAgainstTheFirstRowTime) {
  const std::string diamond = SJ(u8"◆");
  struct Case {
    int time;
    std::string bar;
  };
  // The diamond moves one place per tenth of a second, within 0 to 23. For 1351 the gap is 1351 -
  // 1346 = 5, so 5 blanks precede it and 23 - 5 = 18 signs follow; a gap of 30 or 100 stops at 23,
  // and a negative one at 0.
  const Case cases[] = {
      {1346, diamond + std::string(23, '=')},                     // the first row itself
      {1376, std::string(23, ' ') + diamond},                     // 3.0 s behind
      {1446, std::string(23, ' ') + diamond},                     // far behind: same edge
      {1351, std::string(5, ' ') + diamond + std::string(18, '=')},  // 0.5 s behind
      {1300, diamond + std::string(23, '=')},                     // faster than the first row
  };
  for (const Case& c : cases) EXPECT_EQ(MarginBarText(1346, c.time), c.bar) << c.time;
}

TEST(ResultsMarginBar, PositionBarByTheGapAtThreeFurlongs) {
  S_SD sd;
  SU_SD r;
  r.RaceTime = 1346;
  r.Ninki = 3;
  const std::string pop = SJ(u8"３"), diamond = SJ(u8"◆");
  struct Case {
    int gap;
    std::string bar;
  };
  // Up to a gap of 16 the diamond starts at the byte equal to the gap. At 14 the two-byte
  // popularity still fits behind it; at 15 it moves in front, so 13 signs + 2 bytes put the
  // diamond at byte 15. At 17 the diamond is dropped, and -1 means no gap is known, which leaves
  // blanks.
  const Case cases[] = {
      {-1, std::string(16, ' ') + pop},
      {0, diamond + pop},
      {14, std::string(14, '=') + diamond + pop},
      {15, std::string(13, '=') + pop + diamond},
      {16, std::string(14, '=') + pop + diamond},
      {17, std::string(16, '=') + pop},
  };
  for (const Case& c : cases) {
    r.GapAt3F = c.gap;
    EXPECT_EQ(PositionBarText(sd, r), c.bar) << c.gap;
  }
  // Popularity 0 is written as two hyphens, keeping the two bytes of a full-width digit.
  r.Ninki = 0;
  r.GapAt3F = 2;
  EXPECT_EQ(PositionBarText(sd, r), "==" + diamond + "--");
  sd.TrackFlags = 2;  // a jump race
  // The gap is still 2 here, but the jump flag makes the bar look as it does for an unknown gap.
  EXPECT_EQ(PositionBarText(sd, r), std::string(16, ' ') + "--");
}

// A grid that only answers the race data, and counts what it was asked.
class RaceDataGrid : public GridImageSource {
 public:
  int TabCount() override { return 21; }
  void SelectTab(int) override {}
  int CurrentTab() override { return 0; }
  int RowCount() override { return 1; }
  int ColCount() override { return 1; }
  int ItemOfColumn(int) override { return 0; }
  int RunnerOfRow(int) override { return 0; }
  int RunnerOfFinishRow(int) override { return 0; }
  // Mode 0 answers N and other modes V, so an output shows which kinds of race data were requested
  // and in what order.
  std::string RaceCsv(int mode, char) override { return mode == 0 ? "N" : "V"; }
  std::string HeaderTitle(int) override { return {}; }
  std::string HeaderAttributes(int) override { return {}; }
  std::string HtmlCellOf(int, int) override { return {}; }
  std::string CsvFieldsOf(int, int, char) override { return {}; }
};

class FakeOutputHost : public ResultsOutputHost {
 public:
  ResultsScreen& screen() override { return screen_; }
  std::vector<int> ResortAgari() override { return SortRunnersByItem(screen_.sd(), 0); }
  int ShowVoteCounts() override {
    ResultVotes& v = screen_.votes();
    // The votes are loaded on the first call only; later calls just select the tab that the test
    // put in voteTab.
    if (!v.loaded()) v.LoadHyosu(screen_.sd(), false);
    v.tab = voteTab;
    return voteTab;
  }
  GridImageSource* GridImage() override { return &grid_; }
  // What "無効項目の表示を抑制する" was at each change ('1' switched off).
  void OptionsChanged() override {
    invalidShown += ResultsSettings().IsOn(results_flag::kShowInvalidItems) ? '1' : '0';
  }

  ResultsScreen screen_{nullptr};
  RaceDataGrid grid_;
  int voteTab = 0;
  std::string invalidShown;
};

class ResultsOutputTest : public test::VlmTest {
 protected:
  // 東京 2024-06-08 1R, three runners, the winner in 1:36.0, horse 3 in 1:39.0.
  void StoreRace() {
    TVLM& v = Vlm();
    // StoreResultRace is not used here, so the data folder it would create must be made before the
    // first record is entered.
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    devtools::JvRecordBuilder ra = test::ResultRa(kId, '7', 3);
    ra.Set("YoubiCD", 1);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
    for (int h = 1; h <= 3; ++h) {
      devtools::JvRecordBuilder se = test::ResultSe(kId, '7', h);
      // The record packs minute, seconds and tenths as digits: horse 2 gets 1361, or 1:36.1. Horse
      // 3's 1390 is 30 tenths behind the winner, more than the 23 places of the margin bar.
      se.Set("Time", h == 3 ? 1390 : 1360 + h - 1);
      ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    }
    devtools::JvRecordBuilder hr = test::ResultHr(kId, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false));
    // Opening comes last because the screen loads from the records entered above.
    ASSERT_TRUE(host_.screen_.OpenRace("05242301"));
  }
  static constexpr std::string_view kId = "2024060805020301";
  FakeOutputHost host_;
};

TEST_F(ResultsOutputTest, VotesOnAnotherTabWriteOnlyTheFramesAndTheLaps) {
  StoreRace();
  host_.voteTab = 3;  // 馬連
  // The whole text is compared with the stored file, so a changed blank or line end fails too.
  EXPECT_EQ(ResultsOutputText(host_, 200),
            test::ReadAll(std::string(ZELQ_RESULTS_FIXTURES) + "/votes_text_other_tab.txt"));
}

TEST_F(ResultsOutputTest, MarginChartPutsTheSlowRunnerAtTheRightEdge) {
  StoreRace();
  const std::string text = ResultsOutputText(host_, 1);
  const std::string diamond = SJ(u8"◆");
  EXPECT_NE(text.find("\r\n 1" + diamond + std::string(23, '=') + SJ(u8"１ ")), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n 3" + std::string(23, ' ') + diamond + SJ(u8"３ ")), std::string::npos) << text;
  EXPECT_NE(text.find(SJ(u8"番 着差                    着  馬名              タイム 上り G前3F位置/人気")),
            std::string::npos);
}

TEST_F(ResultsOutputTest, InvalidItemModesSwitchTheOptionAroundTheOutput) {
  StoreRace();
  // SetOn takes a number one higher than IsOn does for the same option. Starting from off makes
  // both the switch and its undoing visible.
  ResultsSettings().WindowFlag.SetOn(results_flag::kShowInvalidItems + 1, false);
  struct Case {
    int mode;
    std::string out;
  };
  // 801 and 859 write nothing yet still switch the option; 800 also writes the race data.
  const Case cases[] = {{801, ""}, {859, ""}, {800, "N\r\nV\r\n"}};
  for (const Case& c : cases) {
    host_.invalidShown.clear();
    EXPECT_EQ(ResultsOutputText(host_, c.mode), c.out) << c.mode;
    // One change to on, then one back to off: the user's setting must survive the output.
    EXPECT_EQ(host_.invalidShown, "10") << c.mode;
    EXPECT_FALSE(ResultsSettings().IsOn(results_flag::kShowInvalidItems)) << c.mode;
  }
  // Other codes write nothing and switch nothing.
  for (const int mode : {3, 250, 500, 701, 900, 1000, -1}) {
    host_.invalidShown.clear();
    EXPECT_EQ(ResultsOutputText(host_, mode), "") << mode;
    EXPECT_EQ(host_.invalidShown, "") << mode;
  }
}

TEST_F(ResultsOutputTest, ARaceThatFailedToLoadWritesNothing) {
  StoreRace();
  // StoreRace has already opened a race in host_, so a host of its own leaves the failed open no
  // earlier race to fall back on.
  FakeOutputHost fresh;  // no race loaded
  EXPECT_FALSE(fresh.screen_.OpenRace("05242399"));
  for (const int mode : {0, 200, 300, 320, 400, 700, 800}) EXPECT_EQ(ResultsOutputText(fresh, mode), "") << mode;
}

TEST_F(ResultsOutputTest, ABatchSkipsTheRacesThatDoNotLoad) {
  StoreRace();
  const std::string name = Vlm().VelmorDir + "batch.csv";
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, 0));
  // A race without a result before and between the stored one.
  EXPECT_EQ(OutputRaces(host_, file, {"05242399", "05242301", "05242302", "05242301"}, 800), 2);
  // The file is closed before it is read back, so that all its text is on disk.
  ASSERT_TRUE(file.Close());
  // The key given twice is written twice, and the skipped races leave no blank line.
  EXPECT_EQ(test::ReadAll(SjisToPath(name)), "N\r\nV\r\nN\r\nV\r\n");
}

TEST_F(ResultsOutputTest, TextModesFrameTheirBodyWithTheHeaderAndLaps) {
  StoreRace();
  const std::string rule(78, '-');
  for (const int mode : {0, 1, 2, 100}) {
    const std::string text = ResultsOutputText(host_, mode);
    // 78 hyphens and the line end make the 80 characters compared.
    EXPECT_EQ(text.substr(0, 80), rule + "\r\n") << mode;
    EXPECT_NE(text.find("\r\n" + rule + "\r\nLAP :"), std::string::npos) << mode;
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n") << mode;
  }
  // The results table: the ranking of three runners without ratings.
  const std::string ranking = ResultsOutputText(host_, 2);
  // Without ratings both figures become hyphens, but the lines keep their layout.
  EXPECT_NE(ranking.find("-- (--)\r\n"), std::string::npos);
  EXPECT_NE(ranking.find(SJ(u8"--位　１着 ( 1人)  \r\n--位　２着 ( 2人)  \r\n--位　３着 ( 3人)\r\n")),
            std::string::npos)
      << ranking;
  const std::string comments = ResultsOutputText(host_, 100);
  // The name takes 8 bytes in Shift-JIS and is followed by 14 blanks; a runner without a comment
  // leaves its line empty.
  EXPECT_NE(comments.find(SJ(u8"【１着】   ゼルク１") + std::string(14, ' ') + SJ(u8" 1番人気  (1.0)") + "\r\n\r\n\r\n"),
            std::string::npos)
      << comments;
}

TEST_F(ResultsOutputTest, ABatchStopsAtAFullDiskAndNamesTheFile) {
  StoreRace();
  test::FaultyFileSystem faulty;
  // One race is "N\r\nV\r\n", 6 bytes, so a budget of 5 fails within the first race.
  faulty.writeBudget = 5;  // less than one race
  env_.vlm().set_files(&faulty);
  const std::string name = Vlm().VelmorDir + "batch.csv";
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, 0));
  // The race that was cut short is not counted.
  EXPECT_EQ(OutputRaces(host_, file, {"05242301", "05242301"}, 800), 0);
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"ファイル[") + name + SJ(u8"]の保存ができませんでした"));
  // The faulty file system is local to this test and is destroyed before env_, so the pointer to
  // it has to be taken back.
  env_.vlm().set_files(nullptr);
  // The partly written file must not stay behind.
  EXPECT_FALSE(std::filesystem::exists(SjisToPath(name)));
}

}  // namespace
}  // namespace zelq

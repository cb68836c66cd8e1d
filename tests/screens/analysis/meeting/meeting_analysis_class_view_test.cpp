// The race-class and runner-class views of the meeting analysis: band
// titles, cell texts and colours, the summary modes, the bars and the
// runner-class rows, over class tallies set by hand.
#include "screens/analysis/meeting/meeting_analysis_class_view.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(DrnkClassViewTest, BandTitlesOfWinAndTrifecta) {
  struct Case {
    int tag;
    std::vector<std::string> titles;  // columns 3 to 8
  };
  const Case cases[] = {
      {drnk_bet::kWin,
       {SJ(u8"100～"), SJ(u8"500～"), SJ(u8"1000～"), SJ(u8"2000～"), SJ(u8"5000～"),
        SJ(u8"1万～")}},
      {drnk_bet::kTrifecta,
       {SJ(u8"100～"), SJ(u8"1万～"), SJ(u8"5万～"), SJ(u8"10万～"), SJ(u8"50万～"),
        SJ(u8"100万～")}},
  };
  for (const Case& c : cases) {
    for (int col = 3; col <= 8; ++col) {
      // The bands start at column 3, so column 3 reads title 0 and column 8 reads title 5.
      EXPECT_EQ(BandTitle(c.tag, col), c.titles[static_cast<size_t>(col - 3)])
          << c.tag << " " << col;
    }
    // Columns 0, 2 and 9 lie outside the bands, and their titles are the same for both bets.
    EXPECT_EQ(BandTitle(c.tag, 0), SJ(u8"条件"));
    EXPECT_EQ(BandTitle(c.tag, 2), SJ(u8"ﾚｰｽ数"));
    EXPECT_EQ(BandTitle(c.tag, 9), SJ(u8" 平均配当"));
  }
}

TEST(DrnkClassViewTest, TheBandTableOfEachBetView) {
  // The view tags have gaps and do not follow the table numbers, so each pair is spelled out
  // instead of being computed from the tag.
  const std::pair<int, int> cases[] = {{0, drnk_band::kWin},     {1, drnk_band::kQuinella},
                                       {5, drnk_band::kWide},    {6, drnk_band::kExacta},
                                       {7, drnk_band::kTrio},    {8, drnk_band::kTrifecta},
                                       {10, drnk_band::kBracket}};
  for (const auto& [tag, table] : cases) EXPECT_EQ(BandTableOfView(tag), table) << tag;
}

// Twelve races with 9 in band 0 and 3 in band 2, so the bands add up to the race count. The payout
// sum is a multiple of 12 and gives an exact average of 1234.
KaisaiClassTally WinTally() {
  KaisaiClassTally t;
  t.key = "050160002";
  t.races = 12;
  t.winSum = 12 * 1234;
  t.c[drnk_class::kWinBands + 2] = 3;
  t.c[drnk_class::kWinBands + 0] = 9;
  return t;
}

TEST(DrnkClassViewTest, CellTextsOfABandInShareAndCountModes) {
  DrnkClassView v;
  const KaisaiClassTally t = WinTally();
  struct Case {
    bool counts, bare;
    int column;
    const char* text;
  };
  // Column 5 is band 2, so its share is 3 / 12 = 25.0%. The normal texts are padded to a fixed
  // width, 7 characters for a band and 5 for the race count; bare drops the padding and the
  // percent sign as well.
  const Case cases[] = {
      {false, false, 5, "  25.0%"}, {false, true, 5, "25.0"},   {true, false, 5, "      3"},
      {true, true, 5, "3"},         {false, false, 2, "   12"}, {false, false, 9, ""},
  };
  for (const Case& c : cases) {
    v.counts = c.counts;
    const DrnkClassCellText cell = ClassCellText(v, t, c.column, c.bare);
    // The average ends in a Japanese character and needs the SJ conversion, which the plain char
    // pointers of the table cannot carry, so it is compared apart from the table.
    if (c.column == 9) {
      EXPECT_EQ(cell.text, SJ(u8"   1234円"));
    } else {
      EXPECT_EQ(cell.text, c.text) << c.counts << c.bare << c.column;
    }
  }
  // The fraction (and so the bars) stays the share with "数".
  v.counts = true;
  // Still 3 / 12 although the cell text now shows the count 3. Index 2 of the band fractions is
  // the same band as column 5.
  EXPECT_DOUBLE_EQ(ClassCellText(v, t, 5, false).fraction, 0.25);
  EXPECT_DOUBLE_EQ(ClassBandFractions(v, t)[2], 0.25);
  // Without payouts: 7 blanks for a band, 9 for the average.
  v.counts = false;
  v.betTag = drnk_bet::kExacta;
  EXPECT_EQ(ClassCellText(v, t, 4, false).text, "       ");
  EXPECT_EQ(ClassCellText(v, t, 9, false).text, "         ");
  EXPECT_EQ(ClassCellText(v, t, 4, false).fraction, 0);
}

// A race can have several wide payouts, so this view counts by its own slots: the sum at offset 0,
// the bands from 1, the races at 7 and the payouts at 8. Column 2 therefore shows 2 and not the 5
// races of the tally, band 0 is 6 / 6 = 100.0%, and the average is 2400 / 6 = 400.
TEST(DrnkClassViewTest, TheWideViewTakesSharesOverPayouts) {
  DrnkClassView v;
  v.betTag = drnk_bet::kWide;
  KaisaiClassTally t;
  t.races = 5;
  t.c[drnk_class::kWideSum] = 6 * 400;
  t.c[drnk_class::kWideSum + 1] = 6;  // band 0
  t.c[drnk_class::kWideSum + 7] = 2;  // races with a wide payout
  t.c[drnk_class::kWideSum + 8] = 6;  // payouts
  EXPECT_EQ(ClassCellText(v, t, 2, false).text, "    2");
  EXPECT_EQ(ClassCellText(v, t, 3, false).text, " 100.0%");
  EXPECT_EQ(ClassCellText(v, t, 9, false).text, SJ(u8"    400円"));
}

// The two views divide by different totals. Popularity divides by races, 3 / 4 = 75.0%, while
// running style divides by the two leading places of each race, 2 / (4 × 2) = 25.0%. The font
// follows the share: red for 75%, blue for 25%, silver for a column with nothing in it.
TEST(DrnkClassViewTest, PopularityStyleAndFrameShares) {
  DrnkClassView v;
  KaisaiClassTally t;
  t.races = 4;
  t.c[drnk_class::kPopularity] = 3;  // favourite in the first two in 3 of 4
  t.c[drnk_class::kRunStyle] = 2;    // 2 of 8 first-two places led
  v.betTag = drnk_bet::kPopularity;
  EXPECT_EQ(ClassCellText(v, t, 3, false).text, "  75.0%");
  EXPECT_EQ(ClassCellText(v, t, 3, false).font, vga::kRed);
  EXPECT_EQ(ClassCellText(v, t, 4, false).font, vga::kSilver);
  EXPECT_EQ(ClassHeaderText(v, 3), SJ(u8"１人気"));
  EXPECT_EQ(ClassHeaderText(v, 10), SJ(u8"８人気～"));
  v.betTag = drnk_bet::kRunStyle;
  EXPECT_EQ(ClassCellText(v, t, 3, false).text, "  25.0%");
  EXPECT_EQ(ClassCellText(v, t, 3, false).font, vga::kBlue);
  EXPECT_EQ(ClassHeaderText(v, 7), SJ(u8"マクリ"));
  v.betTag = drnk_bet::kFrame;
  EXPECT_EQ(ClassHeaderText(v, 3), SJ(u8"  １枠"));
  v.counts = true;
  v.betTag = drnk_bet::kPopularity;
  // Counts are padded to 6 characters here, one fewer than in the payout bands.
  EXPECT_EQ(ClassCellText(v, t, 3, false).text, "     3");
}

TEST(DrnkClassViewTest, BandColours) {
  // Both limits belong to the higher colour: 0.5 is already red and 0.25 already blue. A share
  // above zero stays black however small it is, and only zero turns silver.
  const std::pair<double, Color> cases[] = {{0.5, vga::kRed},    {0.499, vga::kBlue},
                                            {0.25, vga::kBlue},  {0.249, vga::kBlack},
                                            {0.01, vga::kBlack}, {0, vga::kSilver}};
  for (const auto& [f, c] : cases) EXPECT_EQ(BandColor(f), c) << f;
}

TEST(DrnkClassViewTest, ColumnLayoutsOfTheBetViews) {
  DrnkClassView v;
  // Turns pixel widths back into digit units by taking off the 4 pixels of padding and dividing by
  // the digit width of 10 passed to the layout. It captures v by reference, so each call measures
  // the view as it is set at that moment.
  const auto units = [&] {
    std::vector<int> u;
    for (const int w : LayoutClassGrid(v, 10, 0)) u.push_back((w - 4) / 10);
    return u;
  };
  EXPECT_EQ(units(), (std::vector<int>{13, 13, 6, 7, 7, 7, 7, 7, 7, 9}));
  v.graph = true;
  // With the graph on, one column of 50 units replaces the six band columns of 7, so the average
  // moves from column 9 to column 4.
  EXPECT_EQ(units(), (std::vector<int>{13, 13, 6, 50, 9}));
  EXPECT_EQ(ClassHeaderText(v, 4), SJ(u8" 平均配当"));
  v.betTag = drnk_bet::kPopularity;
  // Eight share columns follow the three leading ones, and there is no average column even though
  // graph is still set.
  EXPECT_EQ(units(), (std::vector<int>{13, 13, 6, 7, 7, 7, 7, 7, 7, 7, 7}));
  v.betTag = drnk_bet::kRunStyle;
  EXPECT_EQ(units().size(), 8u);
}

TEST(DrnkClassViewTest, SummaryModesAndTheirRowTexts) {
  MeetingAnalysisTallies t;
  // A key is the place (2 digits), the surface (1), the distance in tens of metres (3) and the
  // condition (3): "050160013" is place 05, turf, 1600 m, condition 013. The keys are listed out
  // of order so that the sorting shows.
  for (const char* key : {"051160002", "050160013", "050160001", "050200002"}) {
    KaisaiClassTally k;
    k.key = key;
    k.races = 1;
    t.classes.push_back(k);
  }
  DrnkClassView v;
  ApplySumMode(t, v);
  std::vector<std::string> keys;
  for (const KaisaiClassTally* k : v.rows) keys.push_back(k->key);
  // By course the rows follow the whole key, so both 1600 m turf classes stand together ahead of
  // 2000 m and dirt.
  EXPECT_EQ(keys, (std::vector<std::string>{"050160001", "050160013", "050200002", "051160002"}));
  EXPECT_EQ(ClassConditionText(v, "050160013"), SJ(u8"３歳･1000万"));
  bool turf = false;
  EXPECT_EQ(ClassCourseText(v, "050160013", &turf), SJ(u8"東京･芝1600m"));
  EXPECT_TRUE(turf);
  // turf is still true from the call above, so the check below also proves that the function
  // writes false for dirt.
  EXPECT_EQ(ClassCourseText(v, "051160002", &turf), SJ(u8"東京･ダ1600m"));
  EXPECT_FALSE(turf);

  v.sumMode = drnk_sum::kByCondition;
  ApplySumMode(t, v);
  keys.clear();
  for (const KaisaiClassTally* k : v.rows) keys.push_back(k->key);
  // The condition digits lead here: 001, 002, 002, 013. The two rows of condition 002 are then
  // ordered by course, 050200 before 051160.
  EXPECT_EQ(keys, (std::vector<std::string>{"050160001", "050200002", "051160002", "050160013"}));

  // "コース別集計": column 0 empty, every condition of a course summed.
  v.sumMode = drnk_sum::kCourseTotals;
  ApplySumMode(t, v);
  // Four classes fall on three courses; the first row joins conditions 001 and 013 of course
  // 050160, which makes its two races.
  ASSERT_EQ(v.rows.size(), 3u);
  EXPECT_EQ(v.rows[0]->races, 2);
  EXPECT_EQ(ClassConditionText(v, v.rows[0]->key), "");
  // "条件別集計": column 1 empty.
  v.sumMode = drnk_sum::kConditionTotals;
  ApplySumMode(t, v);
  // Three rows again, this time because condition 002 is shared by two courses.
  EXPECT_EQ(v.rows.size(), 3u);
  EXPECT_EQ(ClassCourseText(v, v.rows[0]->key, &turf), "");
}

TEST(DrnkClassViewTest, BarsFromTheLeftWithTheLastReachingTheRightEdge) {
  {
    // Six shares over 100 pixels. The second comes to 0.005 pixel and is dropped, and the two zero
    // shares draw nothing, which leaves three bars.
    const std::vector<DrnkBarSegment> bars = BarSegments(100, {0.25, 0.00005, 0.333, 0, 0, 0.2});
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].left, 0);
    EXPECT_EQ(bars[0].width, 25);
    EXPECT_EQ(bars[0].color, BandBarColors()[0]);
    EXPECT_EQ(bars[1].left, 25);
    EXPECT_EQ(bars[1].width, 33);  // 33.3 + 0.5, the tiny band 1 not drawn
    EXPECT_EQ(bars[1].color, BandBarColors()[2]);
    EXPECT_EQ(bars[2].left, 58);
    // The last bar takes what is left, 100 − 58 = 42 pixels, and not the 20 its share would give.
    EXPECT_EQ(bars[2].width, 42);
    EXPECT_FALSE(bars[2].rowColour);
  }
  // Nothing before the last band, or a last band of nothing: the row colour.
  for (const std::array<double, 6>& f :
       {std::array<double, 6>{0, 0, 0, 0, 0, 1}, std::array<double, 6>{1, 0, 0, 0, 0, 0}}) {
    // In both cases the last bar must end at pixel 80, whichever band holds the whole share.
    const std::vector<DrnkBarSegment> bars = BarSegments(80, f);
    EXPECT_TRUE(bars.back().rowColour);
    EXPECT_EQ(bars.back().left + bars.back().width, 80);
  }
}

TEST(DrnkClassViewTest, RunnerClassRowsWithNoMeetingRead) {
  MeetingAnalysisTallies t;
  const DrnkRunnerLayout sexAge = LayoutRunnerClassGrid(t, 0, 10, 0, 4, 0);
  ASSERT_EQ(sexAge.rows.size(), 15u);
  EXPECT_TRUE(sexAge.rows[0].header);
  EXPECT_EQ(sexAge.rows[1].label, SJ(u8"全"));
  EXPECT_EQ(sexAge.rows[2].label, SJ(u8"牡･セン"));
  EXPECT_TRUE(sexAge.rows[4].header);
  // Header rows take up a row but no block, so a row index is not a block number: row 7 has
  // headers at rows 0 and 4 above it and reads block 5.
  EXPECT_EQ(sexAge.rows[7].block, 5);
  EXPECT_EQ(sexAge.rows[14].label, SJ(u8"７歳～"));
  EXPECT_EQ(sexAge.columnWidths.size(), 7u);
  // With no runs the placing text is still printed, but the rate and payout cells checked here are
  // blank, as there is nothing to divide by.
  const DosuTally empty{};
  EXPECT_EQ(RunnerCellText(empty, 1, 4, sexAge.digitWidth).text,
            DosuText(empty.places, 4, sexAge.digitWidth));
  EXPECT_EQ(RunnerCellText(empty, 2, 4, 1).text, "");
  EXPECT_EQ(RunnerCellText(empty, 5, 4, 1).text, "");

  const DrnkRunnerLayout weights = LayoutRunnerClassGrid(t, 1, 10, 0, 4, 0);
  ASSERT_EQ(weights.rows.size(), 16u);
  EXPECT_EQ(weights.rows[8].label, SJ(u8"牝馬+2kg"));
  EXPECT_TRUE(weights.rows[8].header);
  EXPECT_EQ(weights.rows[9].block, 19);
  EXPECT_EQ(LayoutRunnerClassGrid(t, 2, 10, 0, 4, 0).rows.size(), 10u);
}

TEST(DrnkClassViewTest, RunnerCellsOfABlock) {
  DosuTally b{};
  // Four runs: one first, one second and two in the last slot. That makes 1 / 4 = 25.0% for column
  // 2 and 2 / 4 = 50.0% for column 3.
  b.places = {1, 1, 0, 0, 0, 2};
  b.winPay = 350;
  b.placePay = 150 + 210;
  EXPECT_EQ(RunnerCellText(b, 2, 4, 1).text, " 25.0%");
  EXPECT_EQ(RunnerCellText(b, 3, 4, 1).text, " 50.0%");
  // The payouts are averaged over all four runs and cut to whole numbers: 350 / 4 = 87.5 shows 87,
  // and 360 / 4 shows 90.
  EXPECT_EQ(RunnerCellText(b, 5, 4, 1).text, "     87");
  EXPECT_EQ(RunnerCellText(b, 6, 4, 1).text, "     90");
}

// The race key texts read the shared state.
class DrnkRaceListTextTest : public test::VlmTest {};

TEST_F(DrnkRaceListTextTest, BlankLinesOnlyWhenFewKeysChangeDay) {
  // Two days of six races: one change in eleven pairs.
  const std::vector<std::string> keys = {"05243101", "05243102", "05243103", "05243104",
                                         "05243105", "05243106", "05243201", "05243202",
                                         "05243203", "05243204", "05243205", "05243206"};
  const std::string few = RaceListDumpText(keys);
  EXPECT_NE(few.find("\r\n\r\n"), std::string::npos);
  // Every key on another day: no blank lines.
  const std::string many = RaceListDumpText({"05243101", "05243201", "05243301"});
  EXPECT_EQ(many.find("\r\n\r\n"), std::string::npos);
}

}  // namespace
}  // namespace zelq

// The totals under the race list: one row added to a totals record, and
// the panel over the aggregation range.
#include "screens/racelist/dlog_list_totals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

OS_UD Row(int place, int ninki, double odds) {
  OS_UD r;
  r.OSKakutei = static_cast<uint8_t>(place);
  // Both orders get the same place; a test that needs them to differ overwrites one.
  r.OSNyusen = static_cast<uint8_t>(place);
  r.OSNinki = static_cast<uint8_t>(ninki);
  r.OSTanOdds = odds;
  r.OSTorokuTosu = 16;
  r.OSKyori = 1600;
  r.OSTime = 950;
  return r;
}

TEST(ListTotalsTest, AddRowToSumCountsOneRow) {
  OS_UD r = Row(1, 2, 4.5);
  r.OSPayTan = 450;
  r.OSPayFuku = 160;
  r.OSHonsho = 1000;
  r.OSFuka = 250;
  r.OSRowFlag = kRowFlagMarked;
  TDLDosu t;
  AddRowToSum(t, r, {true, true, false});
  EXPECT_EQ(t.place[0], 1);
  EXPECT_EQ(t.ninki[1], 1);  // popularity 2
  EXPECT_EQ(t.payTan, 450);
  EXPECT_EQ(t.payFuku, 160);
  EXPECT_EQ(t.prize, 1002);  // 2.5 rounds to the even 2
  EXPECT_EQ(t.posSum, 1);
  EXPECT_EQ(t.ninkiSum, 2);
  EXPECT_EQ(t.marked, 1);
  EXPECT_EQ(t.tanRuns, 1);
  EXPECT_EQ(t.fukuRuns, 1);
  // Odds are summed as whole tenths, 4.5 as 45, while the inverse sum divides 100 by the odds
  // themselves.
  EXPECT_EQ(t.oddsSum, 45);
  EXPECT_DOUBLE_EQ(t.invOddsSum, 100 / 4.5);
  EXPECT_EQ(t.fieldSum, 16);
  EXPECT_EQ(t.distSum, 1600);
  EXPECT_EQ(t.timeSum, 950);
  EXPECT_EQ(t.timedRuns, 1);
  EXPECT_EQ(t.timedDist, 1600);
  // OSFuka counts in hundredths of the prize unit. The same record is used again, so 1000 + 4
  // joins the 1002 already there.
  r.OSFuka = 350;
  AddRowToSum(t, r, {true, true, false});
  EXPECT_EQ(t.prize, 2006);  // 3.5 rounds to 4
}

TEST(ListTotalsTest, AddRowToSumEdges) {
  struct Case {
    const char* what;
    OS_UD row;
    int runs, odds10, popularityRows, positionSum;
  };
  OS_UD scratched = Row(0, 3, 5.0);
  scratched.OSIjyo = 2;
  OS_UD noPlace = Row(0, 6, 2.0);
  noPlace.OSKakutei = 0;
  noPlace.OSNyusen = 3;
  // The numbers follow the field order: rows counted, odds in tenths, popularity counters added
  // up, positions summed. Odds below 1.0 leave the odds sum alone although the row itself still
  // counts.
  const Case cases[] = {
      {"abnormality 2 adds nothing", scratched, 0, 0, 0, 0},
      {"odds 0.99 count the row, not the odds", Row(2, 1, 0.99), 1, 0, 1, 2},
      {"odds 1.0 count", Row(2, 1, 1.0), 1, 10, 1, 2},
      {"popularity 0 no counter", Row(7, 0, 30.0), 1, 300, 0, 7},
      {"popularity 9 the sixth counter", Row(4, 9, 30.0), 1, 300, 1, 4},
      {"no confirmed position: the runner count", noPlace, 1, 20, 1, 16},
  };
  for (const Case& c : cases) {
    TDLDosu t;
    AddRowToSum(t, c.row, {true, false, false});
    EXPECT_EQ(t.Runs(), c.runs) << c.what;
    EXPECT_EQ(t.oddsSum, c.odds10) << c.what;
    EXPECT_EQ(SumDosu(t.ninki), c.popularityRows) << c.what;
    EXPECT_EQ(t.posSum, c.positionSum) << c.what;
  }
  // The order past the post when the aggregation counts it.
  TDLDosu t;
  // With the first flag false the row is placed by its OSNyusen of 3, index 2. With it true, in
  // the loop above, the missing OSKakutei made the position 16.
  AddRowToSum(t, noPlace, {false, false, false});
  EXPECT_EQ(t.place[2], 1);
}

TEST(ListTotalsTest, ShowListTotalsOverTheRange) {
  test::TestVlm env;
  std::vector<OS_UD> rows = {Row(1, 1, 2.0), Row(3, 2, 5.0), Row(6, 3, 9.0), Row(1, 1, 2.0)};
  rows[0].OSHonsho = 1000;
  rows[0].OSPayTan = 200;
  rows[0].OSSexCD = 2;
  rows[1].OSHonsho = 300;
  rows[1].OSCourseFlags = kCourseDirt;
  rows[2].OSGrade = 'A';
  rows[3].OSHonsho = 1000;
  rows[3].OSRepeat = 1;  // the same run again
  // Row 3 is a repeat and adds no run, win or prize, giving 3 runs and 1300 rather than 4 and
  // 2300. The prize per row still divides by the whole range, 1300 / 4 = 325, and the 2 days
  // passed in give 650.
  const ListTotalsPanel p = ShowListTotals(rows, 0, 3, 2, {true, false, false});
  EXPECT_EQ(p.totalRuns, 3);
  EXPECT_EQ(p.totalWins, 1);
  EXPECT_EQ(p.totalTop3, 2);
  EXPECT_EQ(p.totalPrize, 1300);
  EXPECT_EQ(p.prizeSum, SJ(u8"    1300万円"));
  EXPECT_EQ(p.prizePerRow, SJ(u8"     325万円"));  // four rows of the range
  EXPECT_EQ(p.prizePerDay, SJ(u8"     650万円"));
  // The 1st, 3rd and 6th places fill the first, third and sixth counters. The win payout of 200
  // over 3 runs is 66.67, cut to 66.
  EXPECT_EQ(p.lines[0], SJ(u8"    1-    0-    1-    0-    0-    1/    3( 33.3%/ 33.3%/ 66.7%)    66円 /    0円"));
  EXPECT_EQ(p.lines[1].substr(0, 24), "    1-    0-    0-    0-");  // turf: rows 0 and 2
  EXPECT_EQ(p.lines[2].substr(0, 6), "    0-");
  // The grade A row came 6th, so only the last counter is set.
  EXPECT_EQ(p.lines[3].substr(0, 36), "    0-    0-    0-    0-    0-    1/");
  EXPECT_EQ(p.lines[5].substr(0, 6), "    1-");
  ASSERT_TRUE(p.in3.has_value());
  // Two of the three counted runs finished in the first three.
  EXPECT_EQ(*p.in3, " 66.7%");
  EXPECT_EQ(*p.in3Ninki, "100.0%");
  // Trust: popularity 1 won (2), 2 came 3rd (1), 3 came 6th (0): 3 x 50 / 3.
  EXPECT_EQ(*p.trust, " 50.0%");
  // The substring counts bytes: one for the space and two for each of the two characters in code
  // page 932.
  EXPECT_EQ(ListTotalsHeader().substr(0, 5), SJ(u8" １着"));
}

TEST(ListTotalsTest, AnEmptyRangeShowsZeroPrizesAndKeepsTheRates) {
  const ListTotalsPanel p = ShowListTotals({}, -1, -1, 0, {true, false, false});
  // No rows and no days must give zero, not a division by zero.
  for (const std::string* s : {&p.prizeSum, &p.prizePerRow, &p.prizePerDay}) {
    EXPECT_EQ(*s, SJ(u8"       0万円"));
  }
  EXPECT_FALSE(p.in3.has_value());
  EXPECT_FALSE(p.in3Ninki.has_value());
  EXPECT_FALSE(p.trust.has_value());
  // With no runs the line ends after the counters, without percentages or payouts.
  EXPECT_EQ(p.lines[0], "    0-    0-    0-    0-    0-    0/    0");
}

}  // namespace
}  // namespace zelq

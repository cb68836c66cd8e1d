// The summary tabs of a simulation's rows: the distribution's buckets and
// labels, the popularity rows with their opportunities and sort, the
// streaks, the categories, the trifecta patterns and the cells' texts.
#include "screens/simulation/simx_sums.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks how the summary tabs turn races into counted records, and the records into cell texts and
// colours. A test fills rows_, hands List() to a Build function, which leaves its result in sums_,
// and reads that back through Row, Counted or SumCell. Within one test sums_ and sw_ live on from
// build to build, so a switch set once stays set and each build has to replace the result of the
// one before. SumCell counts rows from 1, so row 1 shows the first record, and labels are compared
// as padded Shift-JIS bytes.
std::string SumsSj(const char8_t* s) { return detail::SjisFromU8(s); }

// Holds the rows, the sums and the switches of one test. Race gives a complete race that the tests
// change in a field or two, so a failure points at the changed field.
class SimxSumsTest : public test::VlmTest {
 protected:
  // A central race of 2024 with 16 starters on turf, going 1.
  TSimxData Race(const char* date6 = "240505", const char* place = "05", const char* no = "11") {
    // date6 is cut by position as yymmdd, so it needs all six digits with leading zeros. No payout
    // is set here: a test that counts payouts has to store its own.
    TSimxData r;
    r.Place = place;
    r.Year = std::string(date6).substr(0, 2);
    r.Month = std::string(date6).substr(2, 2);
    r.Day = std::string(date6).substr(4, 2);
    r.KaiCode = '2';
    r.NichiCode = '4';
    r.RaceNo = no;
    r.Tosu = r.Shusso = 16;
    r.Baba = 1;
    r.TicketCount = 6;
    r.ChakuNinki = {1, 2, 3, 4, 5};
    r.ChakuUmaban = {3, 7, 12, 1, 2};
    return r;
  }
  SimxRowList List() {
    // The list points into rows_ and owns nothing. Adding to rows_ can move the rows, so the tests
    // make a new list for each build.
    SimxRowList l;
    for (const TSimxData& r : rows_) l.push_back(&r);
    return l;
  }
  const THSumData& Row(std::string_view label) {
    const int at = FindSumRow(sums_, label);
    EXPECT_GE(at, 0) << label;
    // A missing label fails the test but still returns a zeroed record, so the following
    // expectations can run without reading outside the vector. A found record is a reference into
    // sums_.rows and lasts only until the next build.
    static const THSumData none;
    return at < 0 ? none : sums_.rows[static_cast<size_t>(at)];
  }
  // The labels of the rows that counted the race.
  std::vector<std::string> Counted() {
    std::vector<std::string> out;
    // The labels keep the order of the table, so comparing the result checks the row order as
    // well. A record that only has hit races, as the second pair of a dead heat has, does not
    // appear.
    for (const THSumData& r : sums_.rows) {
      if (r.Races > 0) out.push_back(r.Key);
    }
    return out;
  }

  std::vector<TSimxData> rows_;
  SimxSums sums_;
  SimxSumSwitches sw_;
};

TEST_F(SimxSumsTest, PayoutsCountInOneBucketOfEachSectionThatHasOne) {
  const struct {
    int pay;
    std::vector<int> buckets;
  } cases[] = {
      {100, {0, 67, 74, 95}},         {99, {}},
      {1250, {11, 19, 69, 79, 96}},   {1999, {18, 19, 69, 79, 96}},
      {150000, {52, 57, 73, 89, 98}}, {12345678, {66, 73, 94, 100}},
  };
  // One payout lands in several sections at once. 1250 falls into bucket 11 by its hundreds, (1250
  // - 100) / 100, and into bucket 96 by its four digits; 1999 shares all but the first of its
  // buckets. 99 yen is below the lowest range and lands nowhere.
  for (const auto& c : cases) EXPECT_EQ(DistBucketsOf(c.pay), c.buckets) << c.pay;
  EXPECT_EQ(DistLabel(0), SumsSj(u8"   100～   199"));
  EXPECT_EQ(DistLabel(66), SumsSj(u8"1000000～     "));
  EXPECT_EQ(DistLabel(73), SumsSj(u8"100000～      "));
  EXPECT_EQ(DistLabel(100), SumsSj(u8" 千万円台(8桁)"));
  EXPECT_EQ(DistLabel(0).size(), 14u);

  // Every stored place payout of the rows, or the hit tickets only.
  rows_.push_back(Race());
  // Of the three place payouts the 99 is dropped, so the total is 2, with one each in buckets 67
  // (100 yen) and 69 (1250 yen).
  rows_[0].Pay[simx_pay::Place] = 100;
  rows_[0].Pay[simx_pay::Place + 1] = 1250;
  rows_[0].Pay[simx_pay::Place + 2] = 99;
  rows_[0].Tickets = {{1, 3, 0, 0, 100}, {1, 9, 0, 0, 0}};
  BuildDistribution(sums_, List(), kSimxPlace, 0, false);
  EXPECT_EQ(sums_.DistTotal, 2);
  EXPECT_EQ(sums_.DistCount[67], 1);
  EXPECT_EQ(sums_.DistCount[69], 1);
  EXPECT_EQ(sums_.DistMax, 1);
  // The last argument turns from the stored payouts to the tickets: the one that paid 100 counts,
  // the one with 0 does not. A total of 1 also shows that the build clears the earlier counts.
  BuildDistribution(sums_, List(), kSimxPlace, 0, true);
  EXPECT_EQ(sums_.DistTotal, 1);
  EXPECT_EQ(sums_.DistCount[0], 1);
  EXPECT_EQ(SumCell(sums_, kSumDist, 1, 2).text, "100.0%");
  // The largest count fills the column less 2 pixels, 102 - 2 = 100, and an empty bucket gets no
  // bar.
  EXPECT_EQ(DistBarWidth(sums_, 1, 102), 100);
  EXPECT_EQ(DistBarWidth(sums_, 2, 102), 0);
}

TEST_F(SimxSumsTest, QuinellaRowsFallBackToTheBracketWhereNoQuinellaWasSold) {
  // Before 2005 with 8 starters: no quinella; the bracket quinella paid.
  TSimxData r = Race("040505");
  r.Tosu = r.Shusso = 8;
  // The only payout stored is the bracket's, so the 640 in the quinella row can come from nowhere
  // else. The row label is still made from the popularities of the first two, 1 and 2.
  r.Pay[simx_pay::Bracket] = 640;
  r.PayNinki[5] = 3;
  rows_.push_back(r);
  BuildPopularitySum(sums_, List(), 1, sw_);
  ASSERT_EQ(sums_.rows.size(), 1u);
  EXPECT_EQ(sums_.rows[0].Key, " 1- 2");
  EXPECT_EQ(sums_.rows[0].PaySum, 640);
  // Label 1 files the payout under its own popularity, the 3 stored in PayNinki[5], instead of
  // under the runners' popularities.
  sw_.label = 1;
  BuildPopularitySum(sums_, List(), 1, sw_);
  EXPECT_EQ(Row(SumsSj(u8"   3人気")).PaySum, 640);
  BuildDistribution(sums_, List(), kSimxQuinella, 0, false);
  // 640 yen belongs to the range from 600 to 699: (640 - 100) / 100 = 5.
  EXPECT_EQ(sums_.DistCount[5], 1);
}

TEST_F(SimxSumsTest, ADeadHeatForSecondCountsBothPairsWithTheirOwnPayouts) {
  TSimxData r = Race();
  r.Douchaku[1] = true;  // places 2 and 3
  // The two payouts stand in the order of the pairs: the winner with the runner of popularity 2
  // paid 800, with that of popularity 3 it paid 1500. PayNinki[8] and [9] hold their popularities
  // in the same order.
  r.Pay[simx_pay::Quinella] = 800;
  r.Pay[simx_pay::Quinella + 1] = 1500;
  r.PayNinki[8] = 2;
  r.PayNinki[9] = 5;
  rows_.push_back(r);
  BuildPopularitySum(sums_, List(), 1, sw_);
  EXPECT_EQ(Row(" 1- 2").PaySum, 800);
  EXPECT_EQ(Row(" 1- 2").Races, 1);
  EXPECT_EQ(Row(" 1- 3").PaySum, 1500);
  EXPECT_EQ(Row(" 1- 3").Races, 0);  // a race counts once, for its first payout
  EXPECT_EQ(Row(" 1- 3").HitRaces, 1);
  sw_.label = 1;
  BuildPopularitySum(sums_, List(), 1, sw_);
  EXPECT_EQ(Row(SumsSj(u8"   2人気")).PaySum, 800);
  EXPECT_EQ(Row(SumsSj(u8"   5人気")).PaySum, 1500);
}

TEST_F(SimxSumsTest, ATrifectaOfPopularitiesOneThreeTwoHasTheRacesOfThreeStartersAsChances) {
  for (int n : {2, 3, 10}) {
    TSimxData r = Race();
    r.Tosu = r.Shusso = static_cast<uint8_t>(n);
    r.ChakuNinki = {1, 3, 2, 0, 0};
    r.Pay[simx_pay::Trifecta] = n == 2 ? 0 : 1000;
    rows_.push_back(r);
  }
  // The race of two starters paid nothing: counted only with the check box.
  sw_.noPayData = true;
  BuildPopularitySum(sums_, List(), 4, sw_);
  ASSERT_EQ(FindSumRow(sums_, " 1- 3- 2"), 0);
  EXPECT_EQ(sums_.rows[0].Races, 3);
  // Index k counts the races with at least k + 1 starters, so index 2 holds the fields of 3 and 10
  // but not that of 2. The row therefore shows 3 races over 2 chances, a count above its chances.
  EXPECT_EQ(sums_.StartersAtLeast[2], 2);
  EXPECT_EQ(OpportunityCount(sums_, sums_.rows[0]), 2);
  EXPECT_EQ(SumCell(sums_, kSumTrifectaPop, 1, 2).text, "   3/    2");
  // 1050 yen over 2 chances makes 2100, which is 100 more than the two stored payouts of 1000.
  EXPECT_EQ(SumCell(sums_, kSumTrifectaPop, 1, 4).text, SumsSj(u8"    1050円"));
}

TEST_F(SimxSumsTest, LeastRunnersAreTheFieldsThatHoldThatManyCombinations) {
  const struct {
    int kind, rank, runners;
  } cases[] = {{1, 0, 0}, {1, 1, 2}, {1, 136, 17}, {1, 137, 18}, {1, 999, 18},
               {2, 2, 2}, {2, 3, 3}, {3, 1, 3},    {3, 2, 4},    {3, 816, 18},
               {4, 6, 3}, {4, 7, 4}, {4, 4896, 18}};
  // Kinds 1 and 3 count combinations, kinds 2 and 4 ordered results. 17 runners make 17 x 16 / 2 =
  // 136 pairs, so rank 136 needs 17 and rank 137 needs 18. For the trifecta 3 runners make 6
  // orders, so rank 7 needs a fourth. Ranks beyond the largest field stay at 18, and rank 0 needs
  // no runner.
  for (const auto& c : cases)
    EXPECT_EQ(LeastRunners(c.kind, c.rank), c.runners) << c.kind << " " << c.rank;
}

TEST_F(SimxSumsTest, SortingByTheRateOfChancesPutsTheRowsWithoutChancesFirst) {
  sums_.popKind = 1;
  sums_.StartersAtLeast = {};
  sums_.StartersAtLeast[1] = 10;  // two starters
  sums_.rows = {THSumData{" 1- 2", 2}, THSumData{"zz-zz", 1}, THSumData{" 1- 2x", 5}};
  sums_.rows[1].Key = "xx";  // no number: no chances
  // Sorting again by the current column does nothing, so the mark is moved off the columns to make
  // the next call really sort.
  sums_.SortColumn = -1;
  // Column 3 sorts by races over chances, highest first: 5 / 10 stands before 2 / 10. The record
  // without chances has no rate and leads both.
  SortSumRows(sums_, 3);
  EXPECT_EQ(sums_.rows[0].Key, "xx");
  EXPECT_EQ(sums_.rows[1].Races, 5);
  EXPECT_EQ(sums_.rows[2].Races, 2);
  // Column 1 ascending by label; a second click on it changes nothing.
  SortSumRows(sums_, 0);
  EXPECT_EQ(sums_.rows[0].Key, " 1- 2");
  EXPECT_EQ(sums_.SortColumn, 1);
  // The swap breaks the order on purpose: the repeated click leaves it broken, while ResortSumRows
  // sorts by the current column regardless.
  std::swap(sums_.rows[0], sums_.rows[2]);
  SortSumRows(sums_, 1);
  EXPECT_EQ(sums_.rows[0].Key, "xx");
  ResortSumRows(sums_);
  EXPECT_EQ(sums_.rows[0].Key, " 1- 2");
}

TEST_F(SimxSumsTest, StreaksLongerThanOneAreFiledUnderTheirEarliestRace) {
  // Display order, newest first: H H M H M M M H H H (open at the end).
  const char* pattern = "HHMHMMMHHH";
  // Even positions are run at 05 and odd ones at 06, and the race number is 10 plus the position,
  // so a key such as 2405050619 can be traced back to row 9.
  for (int i = 0; i < 10; ++i) {
    TSimxData r = Race("240505", i % 2 == 0 ? "05" : "06");
    r.RaceNo = std::to_string(10 + i);
    r.HitPay = pattern[i] == 'H' ? 500 : 0;
    rows_.push_back(r);
  }
  BuildRuns(sums_, List(), true, 0);
  // The single hit at position 3 makes no run. The others come longest first: positions 7 to 9,
  // then 0 and 1. As the list is newest first, the earliest race of a run is its last position.
  ASSERT_EQ(sums_.runs.size(), 2u);
  EXPECT_EQ(sums_.runs[0].RunLength, 3);
  EXPECT_EQ(sums_.runs[0].RunRaces, "2405050619");  // the open run's last row
  EXPECT_EQ(sums_.runs[1].RunLength, 2);
  EXPECT_EQ(sums_.runs[1].RunRaces, "2405050611");
  BuildRuns(sums_, List(), false, 0);
  ASSERT_EQ(sums_.runs.size(), 1u);
  EXPECT_EQ(sums_.runs[0].RunLength, 3);
  EXPECT_EQ(sums_.runs[0].RunCount, 1);
  // Racecourse by racecourse: "05" holds H M M M H, "06" H H M H H.
  BuildRuns(sums_, List(), true, 1);
  ASSERT_EQ(sums_.runs.size(), 1u);
  EXPECT_EQ(sums_.runs[0].RunLength, 2);
  // Both runs of two belong to 06 and share one record, as records are kept by length. Its cell
  // starts with race 19, the earliest race of the run at positions 7 and 9.
  EXPECT_EQ(sums_.runs[0].RunCount, 2);
  const std::string cell = SumCell(sums_, kSumHitRuns, 1, 2).text;
  EXPECT_EQ(cell.substr(0, 20), SumsSj(u8"◆2024. 5. 5中山19R "));
}

TEST_F(SimxSumsTest, EachPlaceRunsAloneWhenTheOtherRacecourseBreaksIt) {
  // 05 hit, 06 miss, 05 hit: one run of two at 05 racecourse by racecourse.
  for (const auto& [place, pay] : {std::pair{"05", 100}, {"06", 0}, {"05", 100}}) {
    rows_.push_back(Race("240505", place));
    rows_.back().HitPay = pay;
  }
  // Taken together, the miss at 06 stands between the two hits and leaves two single hits, which
  // are no run.
  BuildRuns(sums_, List(), true, 0);
  EXPECT_TRUE(sums_.runs.empty());
  BuildRuns(sums_, List(), true, 1);
  ASSERT_EQ(sums_.runs.size(), 1u);
  EXPECT_EQ(sums_.runs[0].RunLength, 2);
}

TEST_F(SimxSumsTest, CategoryRowsCountARaceInEveryRowItBelongsTo) {
  const auto counted = [&](TSimxData r, int tab) {
    rows_ = {std::move(r)};
    // Going through the tab change instead of a Build function also checks that each tab number
    // reaches its own table.
    tcSimxChange(sums_, tab, List(), kSimxQuinella, 0, sw_);
    return Counted();
  };
  TSimxData r = Race();
  EXPECT_EQ(counted(r, kSumSize),
            (std::vector<std::string>{SumsSj(u8"15～　"), SumsSj(u8" 16頭立")}));
  // A field of 4 has no row of its own size and counts only in the range up to 5.
  r.Shusso = 4;
  EXPECT_EQ(counted(r, kSumSize), (std::vector<std::string>{SumsSj(u8"  ～ 5頭")}));
  r = Race("240505", "01");
  EXPECT_EQ(counted(r, kSumPlace),
            (std::vector<std::string>{SumsSj(u8"　札幌　"), SumsSj(u8"ローカル")}));
  r = Race("240505", "05");
  EXPECT_EQ(counted(r, kSumPlace),
            (std::vector<std::string>{SumsSj(u8"　東京　"), SumsSj(u8" 東開催　"),
                                      SumsSj(u8"中央開催")}));
  r = Race();
  r.RaceClass = 179;
  r.Grade = 'B';
  EXPECT_EQ(counted(r, kSumClass),
            (std::vector<std::string>{SumsSj(u8"  Ｇ２"), SumsSj(u8"  重賞"), SumsSj(u8"  特別")}));
  r.Course = kCourseDirt;
  r.Baba = 3;
  EXPECT_EQ(
      counted(r, kSumBaba),
      (std::vector<std::string>{SumsSj(u8"ダ・重　"), SumsSj(u8"ダート　"), SumsSj(u8"全　　　")}));
  r = Race();
  // Odds are stored in tenths, so 15 is 1.5. The upper limits are cumulative: the race counts in
  // every row whose limit lies above 1.5.
  r.NinkiOdds[0] = 15;
  EXPECT_EQ(
      counted(r, kSumFavOdds),
      (std::vector<std::string>{SumsSj(u8"1.5～1.9"), SumsSj(u8"   ～1.9"), SumsSj(u8"   ～2.9"),
                                SumsSj(u8"   ～3.9"), SumsSj(u8"1.5～")}));
  // The winner was less popular than the second, 3 against 1, which makes a reversed order. The
  // narrower rows for a winner of popularity 3 and for a second of popularity 1 hold as well.
  r.ChakuNinki = {3, 1, 2, 4, 5};
  EXPECT_EQ(counted(r, kSumOrder),
            (std::vector<std::string>{SumsSj(u8"逆順"), SumsSj(u8"3人気から逆順"),
                                      SumsSj(u8"2着1人気で逆順")}));
  // A winner of unknown popularity belongs to no order row.
  r.ChakuNinki = {0, 3, 2, 4, 5};
  EXPECT_TRUE(counted(r, kSumOrder).empty());
  // Filtered out by the track filter: nothing counted.
  sw_.track = 2;
  EXPECT_TRUE(counted(Race(), kSumSize).empty());
}

TEST_F(SimxSumsTest, TheTrackAndGoingFilters) {
  TSimxData r = Race();
  // Track 1 takes flat turf and track 2 flat dirt, so a jump race over dirt fails track 2. Track 3
  // takes jump races and also those without a course code. A nonzero going has to equal Baba, so
  // an unset Baba of 0 fails going 1.
  const struct {
    CourseFlags course;
    int baba, track, going;
    bool passes;
  } cases[] = {{0, 1, 1, 0, true},
               {kCourseDirt, 1, 1, 0, false},
               {kCourseDirt, 1, 2, 0, true},
               {kCourseDirt | kCourseJump, 1, 2, 0, false},
               {kCourseNoCode, 1, 3, 0, true},
               {kCourseJump, 2, 3, 2, true},
               {0, 0, 0, 1, false},
               {0, 4, 0, 4, true}};
  for (const auto& c : cases) {
    r.Course = c.course;
    r.Baba = static_cast<uint8_t>(c.baba);
    EXPECT_EQ(PassesSumFilter(r, c.track, c.going), c.passes) << int(c.course) << " " << c.track;
  }
}

TEST_F(SimxSumsTest, TheMonthsSpanTheFirstRowToTheLastEvenThroughAnEmptyYear) {
  rows_ = {Race("240205"), Race("221105")};
  rows_[0].HitPay = 700;
  BuildMonthSum(sums_, List(), sw_);
  // Three years, then 24.2 back to 22.11: 16 months.
  ASSERT_EQ(sums_.rows.size(), 3u + 16u);
  EXPECT_EQ(sums_.rows[0].Key, SumsSj(u8"2024年"));
  EXPECT_EQ(sums_.rows[1].Key, SumsSj(u8"2023年"));
  EXPECT_EQ(sums_.rows[1].Races, 0);
  EXPECT_EQ(sums_.rows[3].Key, SumsSj(u8"2024年 2月"));
  EXPECT_EQ(sums_.rows[3].HitRaces, 1);
  EXPECT_EQ(sums_.rows.back().Key, SumsSj(u8"2022年11月"));
  EXPECT_EQ(sums_.rows.back().Races, 1);
  EXPECT_EQ(Row(SumsSj(u8"2023年 6月")).Races, 0);
  // Year rows have their own background: cell row 2 is the year 2023, cell row 4 the first month.
  EXPECT_EQ(SumCell(sums_, kSumMonth, 2, 0).back, 0xFFFF80u);
  EXPECT_NE(SumCell(sums_, kSumMonth, 4, 0).back, 0xFFFF80u);
}

TEST_F(SimxSumsTest, WeeksGoToTheSundayOfTheirRacingWeek) {
  // 2024-05-04 is a Saturday, 05-05 its Sunday, 05-06 the Monday after.
  rows_ = {Race("240506"), Race("240505"), Race("240504")};
  BuildWeekSum(sums_, List(), sw_);
  // Saturday moves forward to the Sunday and Monday back to it, so all three dates share one row.
  ASSERT_EQ(sums_.rows.size(), 1u);
  EXPECT_EQ(sums_.rows[0].Key, SumsSj(u8"2024. 5. 5週"));
  EXPECT_EQ(sums_.rows[0].Races, 3);
  EXPECT_EQ(SumCell(sums_, kSumWeek, 1, 0).font, 0x800000u);  // odd month: navy
}

TEST_F(SimxSumsTest, ATrifectaFromTheFavouriteToTheThirdAndNinthCountsInTwoAxisRows) {
  TSimxData r = Race();
  r.ChakuNinki = {1, 3, 9, 2, 4};
  r.Pay[simx_pay::Trifecta] = 25000;
  rows_.push_back(r);
  BuildTrifectaAxisSum(sums_, List(), sw_);
  ASSERT_EQ(sums_.rows.size(), 35u);
  EXPECT_EQ(Counted(), (std::vector<std::string>{SumsSj(u8"1→全"), SumsSj(u8"1→2～9")}));
  // The second row needs 9 starters for its partners 2 to 9 to exist, and costs 8 x 7 = 56
  // tickets.
  EXPECT_EQ(sums_.rows[1].Extra1, 9);
  EXPECT_EQ(sums_.rows[1].Extra2, 56);
  EXPECT_EQ(sums_.rows[34].Extra1, 5);
  EXPECT_EQ(sums_.TicketSpaceSum, 15.0 * 14);
  // "1→全": 1 race of 16 starters, 25000 over 210 tickets.
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAxis, 1, 1).text, "210.0");
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAxis, 1, 4).text, SumsSj(u8"     119円"));
  // The same 25000 yen spread over 56 tickets gives 446, against 119 over the 210 tickets of the
  // row with all partners.
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAxis, 2, 4).text, SumsSj(u8"     446円"));
  // Column 10 counts payouts of 100,000 yen and more and stays blank at zero; column 8 counts this
  // one as above 10,000.
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAxis, 2, 10).text, "");
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAxis, 2, 8).text, "     1");
}

TEST_F(SimxSumsTest, TheTrifectaAnalysisComparesWithTheTrioAndTheWinOdds) {
  const auto counted = [&](int trio, int trifecta, std::array<int32_t, 5> odds) {
    TSimxData r = Race();
    r.ChakuNinki = {2, 1, 3, 4, 5};
    r.Pay[simx_pay::Trio] = trio;
    r.Pay[simx_pay::Trifecta] = trifecta;
    r.ChakuOdds = odds;
    rows_ = {r};
    BuildTrifectaAnalysis(sums_, List(), sw_);
    return Counted();
  };
  // 5990 is 5.99 times the trio and stays below the limit, while 6000 is exactly 6 times and
  // belongs to the upper row. Without odds there is no estimate, so no row of that comparison
  // counts.
  EXPECT_EQ(counted(1000, 5990, {}),
            (std::vector<std::string>{SumsSj(u8"B→A→C"), SumsSj(u8"3複6倍未満")}));
  EXPECT_EQ(counted(1000, 6000, {}),
            (std::vector<std::string>{SumsSj(u8"B→A→C"), SumsSj(u8"3複6倍以上")}));
  // Odds 5.0 each: the estimate is 6,000 yen, half the trifecta.
  EXPECT_EQ(
      counted(1000, 12000, {50, 50, 50, 0, 0}),
      (std::vector<std::string>{SumsSj(u8"B→A→C"), SumsSj(u8"3複6倍以上"), SumsSj(u8"0.7未満★☆"),
                                SumsSj(u8"0.8未満★☆△"), SumsSj(u8"1.0未満")}));
  // Extra1 holds the ratio to the trio in hundredths, 12000 / 1000 x 100 = 1200, which the cell
  // shows as 12.00.
  EXPECT_EQ(Row(SumsSj(u8"B→A→C")).Extra1, 1200);
  EXPECT_EQ(Row(SumsSj(u8"B→A→C")).Extra3, 1000);
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAnalysis, 3, 3).text, SumsSj(u8" 12.00倍"));
  EXPECT_EQ(SumCell(sums_, kSumTrifectaAnalysis, 3, 12).text, SumsSj(u8"    1000円"));
  // Two placed runners of one popularity join no order row.
  TSimxData r = Race();
  r.ChakuNinki = {2, 2, 3, 4, 5};
  r.Pay[simx_pay::Trifecta] = 3000;
  rows_ = {r};
  BuildTrifectaAnalysis(sums_, List(), sw_);
  EXPECT_TRUE(Counted().empty());
  // The race still counts among those with a trifecta payout, the number the pattern rates are
  // divided by.
  EXPECT_EQ(sums_.SumPayCount, 1);
}

TEST_F(SimxSumsTest, ASumAboveTwoToTheThirtyFirstShowsTheRightAverage) {
  SimxSums s;
  THSumData d{"x"};
  d.Races = 1000;
  d.HitRaces = 1000;
  d.Tickets = 1000;
  // A signed 32-bit sum ends at 2147483647. The average is 3,000,000,000 / 1000 hits, and the
  // return divides the sum by a stake of 1000 x 100 yen, giving 30000 times or 3000000.0%.
  d.PaySum = 3'000'000'000LL;
  s.rows = {d};
  EXPECT_EQ(SumCell(s, kSumSize, 1, 8).text, SumsSj(u8" 3000000円"));
  EXPECT_EQ(SumCell(s, kSumSize, 1, 7).text, "3000000.0%");
  s.TicketSpaceSum = 1000;
  s.rows[0].Extra2 = 6;
  EXPECT_EQ(SumCell(s, kSumTrifectaAnalysis, 1, 5).text, SumsSj(u8" 3000000円"));
  // No record: an empty cell.
  EXPECT_EQ(SumCell(s, kSumSize, 2, 0).text, "");
}

TEST_F(SimxSumsTest, TheHeadersAndControlsFollowTheTab) {
  sw_.label = 2;
  EXPECT_EQ(SumHeader(sums_, kSumTrioPop, 1, sw_).text, SumsSj(u8"出目"));
  // Colours carry blue in the high byte, as the navy 0x800000 of the week rows shows, so 0xFFFF00
  // is cyan and 0xFF0000 is blue.
  EXPECT_EQ(SumHeader(sums_, kSumTrioPop, 3, sw_).back, 0xFFFF00u);  // the sort column
  EXPECT_EQ(SumHeader(sums_, kSumTrioPop, 4, sw_).back, 0xFF0000u);
  EXPECT_EQ(SumHeader(sums_, kSumSize, 0, sw_).text, SumsSj(u8"集計項目"));
  EXPECT_EQ(SumColumnUnits(kSumWeek)[0], 12);
  EXPECT_EQ(SumColumnUnits(kSumTrifectaAnalysis).size(), 13u);
  EXPECT_EQ(SumHelpContext(kSumTrifectaPop), 27510);
  EXPECT_EQ(SumHelpContext(kSumMissRuns), 27506);
  EXPECT_EQ(SumHelpContext(kSumFavOdds), 27501);
  EXPECT_TRUE(SumControlsOf(kSumTrifectaAxis).noPayBox);
  EXPECT_FALSE(SumControlsOf(kSumQuinellaPop).noPayBox);
  EXPECT_TRUE(SumControlsOf(kSumQuinellaPop).labels);
  EXPECT_FALSE(SumControlsOf(kSumTrifectaAxis).filters);
  EXPECT_TRUE(SumControlsOf(kSumOrder).filters);
}

}  // namespace
}  // namespace zelq

// The class averages of the time analysis over the fixture meeting's turf
// 1600 m rows: the records a row goes to, the rows left out, the divisors
// of the lap and last-3F averages, the empty classes and the class columns.
#include "screens/analysis/time/tana_class.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

struct ClassRecordCase {
  int cls, type, record, age;
};

TEST(TanaClassRecordTest, RowsGoToTheirClassAndAgeGroupRecords) {
  const std::vector<ClassRecordCase> cases = {
      {4, 11, 1, 4},    {4, 12, 6, 10},   {4, 13, -1, 15},  {8, 11, 0, 4},    {12, 12, 5, 10},
      {16, 11, 2, 4},   {20, 12, 7, 10},  {20, 13, 11, 15}, {36, 12, 8, 10},  {40, 14, 12, 15},
      {56, 13, 13, 15}, {64, 13, 13, 15}, {128, 11, 3, 4},  {195, 12, 9, 10}, {131, 13, 14, 15},
      {24, 13, -1, 15}, {8, 13, -1, 15},
  };
  for (const ClassRecordCase& c : cases) {
    TanaRec r;
    r.Class = static_cast<ClassCode>(c.cls);
    r.RaceType = static_cast<uint8_t>(c.type);
    EXPECT_EQ(TanaClassRecordOf(r), c.record) << c.cls << " " << c.type;
    EXPECT_EQ(TanaAgeRecordOf(r), c.age) << c.cls << " " << c.type;
  }
  const TanaClassTable t = ResetTanaClasses();
  EXPECT_EQ(t[0].AgeKey, 11);
  EXPECT_EQ(t[0].ClassKey, 12);
  EXPECT_EQ(t[16].AgeKey, 99);
  EXPECT_EQ(t[16].ClassKey, 252);
  EXPECT_EQ(t[16].BestAgari, 999);
}

TEST(TanaClassRecordTest, ClassColumnsFollowTheListColumns) {
  test::TestVlm env;
  const TanaColumns race = BuildTanaColumns(0, {});
  EXPECT_EQ(BuildClassColumns(race),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 26, 19, 20, 25}));
  EXPECT_EQ(TanaClassItemOfListItem(49), 38);
  EXPECT_EQ(TanaClassItemOfListItem(52), 41);
  EXPECT_EQ(TanaClassItemOfListItem(98), 75);
  EXPECT_EQ(TanaClassItemOfListItem(8), -1);
  EXPECT_EQ(TanaClassItemTitle(38), SJ(u8"1-3着/逃先差追"));
  EXPECT_EQ(TanaClassItemWidth(25, 47), 47);
}

class TanaClassTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreTanaMeeting();
    ASSERT_TRUE(rows.LoadMeeting(test::kTanaMeetingDay));
    rows.FillDistanceChooser();
    ASSERT_TRUE(rows.SelectDistance(1600, 0));
    ASSERT_EQ(rows.ShownRows.size(), 11u);
    // Three-year-olds and up, 未勝利: no class record of their own.
    for (TanaRec* r : rows.ShownRows) r->Class = 4;
    list.Resort();
  }
  TanaRec& Row(int day, int race) {
    for (TanaRec* r : rows.ShownRows) {
      if (r->RaceKey == test::TanaRaceKey(day, race)) return *r;
    }
    ADD_FAILURE() << day << " " << race;
    return *rows.ShownRows[0];
  }
  std::string Text(const TanaClassTable& t, int record, int item) {
    return TanaClassCellOf(t[record], record, item, 0, ctx).text;
  }

  TanaRows rows;
  TanaList list{rows};
  TanaCellContext ctx;
};

TEST_F(TanaClassTest, A3YearOldAndUpMaidenRaceLandsOnlyInItsAgeGroupAndTheTotal) {
  TanaClassTable t = BuildClassAverages(rows, list, false);
  for (int i = 0; i < kTanaClassRecords; ++i)
    EXPECT_EQ(t[i].Races, i == 15 || i == 16 ? 11 : 0) << i;
  // Excluded rows and rows without a winning time go nowhere.
  TanaRows::MarkRow(Row(2, 3), 0);
  Row(2, 5).Time1 = 0;
  t = BuildClassAverages(rows, list, false);
  EXPECT_EQ(t[15].Races, 9);
  EXPECT_EQ(t[16].Races, 9);
  // An empty class shows its age, its class and the count only.
  EXPECT_EQ(Text(t, 0, 0), SJ(u8"２歳"));
  EXPECT_EQ(Text(t, 0, 1), SJ(u8" 新馬"));
  EXPECT_EQ(Text(t, 0, 2), "     0");
  for (int item = 3; item < kTanaClassItemCount; ++item) EXPECT_EQ(Text(t, 0, item), "") << item;
  EXPECT_EQ(Text(t, 15, 1), SJ(u8"平均等"));
  EXPECT_EQ(Text(t, 16, 0), SJ(u8"全"));
  EXPECT_EQ(TanaClassCellOf(t[16], 16, 2, 0, ctx).back, 0xC0FFC0u);
  EXPECT_EQ(TanaClassCellOf(t[15], 15, 2, 0, ctx).back, 0xFFFFC0u);
}

TEST_F(TanaClassTest, ARowWithoutLapsCountsInRacesButNotInTheLapAverages) {
  const TanaClassTable t = BuildClassAverages(rows, list, false);
  const TanaClassRec& all = t[16];
  EXPECT_EQ(all.Races, 11);
  EXPECT_EQ(all.LapRaces, 10);  // (1, 9) has no laps
  EXPECT_EQ(Text(t, 16, 17), "35.50");
  EXPECT_EQ(Text(t, 16, 18), "34.50");
  EXPECT_EQ(Text(t, 16, 21), "12.00");
  EXPECT_EQ(Text(t, 16, 61), "12.00");
  EXPECT_EQ(Text(t, 16, 72), "11.50");
  const TanaClassCell laps = TanaClassCellOf(all, 16, 25, 0, ctx);
  ASSERT_EQ(laps.pieces.size(), 15u);
  EXPECT_EQ(laps.pieces[0].text, "12.00");
  EXPECT_EQ(laps.pieces[0].font, 0xFF0000u);  // 12.x blue
  EXPECT_EQ(laps.pieces[4].font, 0x0000FFu);  // 11.x red
  // The PCI of the first three over the rows with laps.
  double pci = 0;
  for (const TanaRec* r : rows.ShownRows) pci += r->First3F > 0 ? r->Pci3 : 0;
  EXPECT_EQ(Text(t, 16, 27), StrFormat("%5.2f", pci / 10 / 10));
}

TEST_F(TanaClassTest, AWinnersLast3FOf999ChangesNoLast3FOrPaceAverage) {
  const TanaClassTable t = BuildClassAverages(rows, list, false);
  const TanaClassRec& all = t[16];
  EXPECT_EQ(all.AgariRaces, 10);
  EXPECT_EQ(all.AgariCount[1], 10);
  // 343 for the dead heat's winner, 341 for the other nine.
  EXPECT_EQ(Text(t, 16, 5), "34.12");
  double pace = 0;
  int count = 0;
  for (const TanaRec* r : rows.ShownRows) {
    if (r->Agari1 == 999) continue;
    pace += (r->Time1 - r->Agari1) * 60.0 / 1000;
    ++count;
  }
  EXPECT_EQ(count, 10);
  EXPECT_EQ(Text(t, 16, 55), StrFormat("%6.2f", pace / count));
  EXPECT_EQ(all.BestAgari, 341);
  EXPECT_EQ(Text(t, 16, 26), "34.1");
  // The gap over the rows that have one: the last three laps 3 x 11.5 less
  // the winner's last 3F, 34.5 - 34.3 for the dead heat, 34.5 - 34.1 for
  // the other eight.
  EXPECT_EQ(all.GapRaces, 9);  // neither (1, 9) without laps nor (1, 10)
  EXPECT_EQ(all.SumAgariGap, 2 + 8 * 4);
}

TEST_F(TanaClassTest, CountsTimesAndStyles) {
  const TanaClassTable t = BuildClassAverages(rows, list, false);
  const TanaClassRec& all = t[16];
  EXPECT_EQ(Text(t, 16, 2), "    11");
  EXPECT_EQ(Text(t, 16, 3), StrFormat("%4.1f", (10 * 8 + 20) / 11.0));
  EXPECT_EQ(Text(t, 16, 34), "1600");
  EXPECT_EQ(Text(t, 16, 37), "99");
  // Every winner leads at every corner: 11 x 逃げ for slot 1.
  EXPECT_EQ(all.StyleCount[1][0], 11);
  EXPECT_EQ(Text(t, 16, 39).substr(0, 3), " 11");
  double time1 = 0;
  for (const TanaRec* r : rows.ShownRows) time1 += r->Time1;
  EXPECT_EQ(Text(t, 16, 4), FormatTime100(0, time1 / 11));
  EXPECT_EQ(TanaClassCellOf(all, 16, 4, 0, ctx).font, 0x0000FFu);
}

}  // namespace
}  // namespace zelq

// The time analysis rows over the stored meeting of
// tests/support/tana_meeting_fixture.h: which races give rows, the arrival
// slots, splits and paces of a row, the distance chooser, the shown rows,
// the marks and the clearing.
#include "screens/analysis/time/tana_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/pace_index.h"
#include "foundation/sjis_literal.h"
#include "store/race_fixtures.h"
#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class TanaRowsTest : public test::VlmTest {
 protected:
  void SetUp() override { test::StoreTanaMeeting(); }
  void Load() {
    ASSERT_TRUE(t.LoadMeeting(test::kTanaMeetingDay));
    t.FillDistanceChooser();
    t.SelectShownRows();
  }
  const TanaRec* Row(int day, int race) const {
    for (const auto& r : t.AllRows) {
      if (r->RaceKey == test::TanaRaceKey(day, race)) return r.get();
    }
    return nullptr;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TanaDistance& d : t.Distances)
      texts.push_back(d.text + "=" + std::to_string(d.object));
    return texts;
  }

  TanaRows t;
};

TEST_F(TanaRowsTest, AMeetingGivesARowPerFlatRaceOfFinalResults) {
  Load();
  // 24 races but the jump race and the preliminary one.
  EXPECT_EQ(t.AllRows.size(), 22u);
  EXPECT_EQ(t.MeetingList, std::vector<std::string>{"24042"});
  EXPECT_EQ(Row(1, 6), nullptr);
  EXPECT_EQ(Row(1, 8), nullptr);
  // A race list takes the preliminary race, never the jump race.
  EXPECT_TRUE(t.AddRaceByKey(test::TanaRaceKey(1, 8)));
  EXPECT_FALSE(t.AddRaceByKey(test::TanaRaceKey(1, 6)));
  ASSERT_NE(Row(1, 8), nullptr);
  EXPECT_EQ(t.AllRows.size(), 23u);
  // An invalid meeting key says so and adds nothing.
  EXPECT_FALSE(t.LoadMeeting("04X"));
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"不正な開催IDです[04X]"));
  EXPECT_EQ(t.MeetingList.size(), 1u);
}

TEST_F(TanaRowsTest, ADeadHeatForFirstMovesTheHigherNumberToSlotTwo) {
  Load();
  const TanaRec* r = Row(1, 1);
  ASSERT_NE(r, nullptr);
  const int base = test::TanaBaseTime(1, 1);
  EXPECT_EQ(r->TopUmaban[1], 3);
  EXPECT_EQ(r->TopUmaban[2], 5);
  EXPECT_EQ(r->TopUmaban[3], 7);
  EXPECT_EQ(r->Time1, base);
  EXPECT_EQ(r->Time2, base);
  EXPECT_EQ(r->Time3, base + 4);
  EXPECT_EQ(r->Diff12, 0);
  EXPECT_EQ(r->Diff23, 4);
  EXPECT_EQ(r->Ninki[1], 3);
  EXPECT_EQ(r->Ninki[2], 5);
  EXPECT_EQ(r->Ninki[3], 7);
  EXPECT_EQ(r->Agari1, 343);
  EXPECT_EQ(r->Agari3, 347);
  EXPECT_EQ(r->WinnerKey, test::HorseKeyOf(test::TanaRaceId(1, 1), 3));
  EXPECT_EQ(r->Corner[2][0], 1);
  EXPECT_EQ(r->Corner[3][3], 3);
}

struct SplitCase {
  int day, race;
  int first3, first4, first5, last3, last4, last5;
};

TEST_F(TanaRowsTest, SplitTimesComeFromTheLaps) {
  Load();
  const std::vector<SplitCase> cases = {
      // 1700 m: a first lap of 100 m, half of the next lap counts (62.5 to 62).
      {1, 3, 362, 485, 605, 350, 470, 590},
      // 1600 m: 120 120 115 ...
      {1, 1, 355, 470, 585, 345, 460, 575},
      // 1150 m: a first lap of 150 m, a quarter of the next.
      {1, 2, 60 + 120 + 115 + 29, 60 + 120 + 115 + 115 + 29, 60 + 120 + 115 + 115 + 115 + 29, 345,
       460, 580},
      // No laps.
      {1, 9, 0, 0, 0, 0, 0, 0},
  };
  for (const SplitCase& c : cases) {
    const TanaRec* r = Row(c.day, c.race);
    ASSERT_NE(r, nullptr) << c.race;
    EXPECT_EQ(r->First3F, c.first3) << c.race;
    EXPECT_EQ(r->First4F, c.first4) << c.race;
    EXPECT_EQ(r->First5F, c.first5) << c.race;
    EXPECT_EQ(r->Last3F, c.last3) << c.race;
    EXPECT_EQ(r->Last4F, c.last4) << c.race;
    EXPECT_EQ(r->Last5F, c.last5) << c.race;
    EXPECT_EQ(r->RPci, CalcPci(r->Time1, r->Last3F, r->Kyori)) << c.race;
  }
  const TanaRec* none = Row(1, 9);
  EXPECT_EQ(none->AgariGap, -1);
  EXPECT_DOUBLE_EQ(none->Ave3F, none->Time1 * 60.0 / 1000);
  const TanaRec* r = Row(1, 3);
  EXPECT_EQ(r->AgariGap, 350 - 341);
  EXPECT_EQ(r->Lap[0], 70);
  EXPECT_EQ(r->Lap[9], 0);
}

TEST_F(TanaRowsTest, LastThreeFurlongsOf999AndOf150) {
  Load();
  // The winner's 999: kept as stored, in no average and no gap.
  const TanaRec* r = Row(1, 10);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Agari1, 999);
  EXPECT_EQ(r->AgariGap, -1);
  EXPECT_EQ(r->BestAgari, 342);
  EXPECT_DOUBLE_EQ(r->AgariAve3, (342 + 343) / 2.0 / 10);
  EXPECT_DOUBLE_EQ(r->AgariAveAll, (342 + 343 + 344 + 345 + 346 + 347 + 348) / 7.0 / 10);
  // 150 is 75.0 s in the paces of the runner.
  const TanaRec* s = Row(1, 11);
  ASSERT_NE(s, nullptr);
  const int base = test::TanaBaseTime(1, 11);
  const double p1 = (base - 341) * 60.0 / 1000, p2 = (base + 2 - 750) * 60.0 / 1000,
               p3 = (base + 4 - 343) * 60.0 / 1000;
  EXPECT_DOUBLE_EQ(s->Ave3FTop3, (p1 + p2 + p3) / 3);
  EXPECT_EQ(s->Agari2, 150);
  EXPECT_EQ(s->BestAgari, 341);
  EXPECT_EQ(s->Pci3, static_cast<int>(
                         std::nearbyint((CalcPci(base, 341, 1600) + CalcPci(base + 2, 750, 1600) +
                                         CalcPci(base + 4, 343, 1600)) /
                                        3.0)));
}

TEST_F(TanaRowsTest, TwentyRunnersAndTheStraightCourse) {
  Load();
  const TanaRec* r = Row(1, 7);
  ASSERT_NE(r, nullptr);
  const int base = test::TanaBaseTime(1, 7);
  EXPECT_EQ(r->Tosu, 20);
  // Horse 20 arrived 99th: past the 30 slots it enters none, but its pace
  // (base + 196 - 360 before the last 600 m) counts over all runners.
  EXPECT_DOUBLE_EQ(r->AveAll, base + 18);
  EXPECT_NEAR(r->Ave3FAll, (20.0 * base - 6472) / 20 * 60 / 1000, 1e-9);
  EXPECT_DOUBLE_EQ(r->Ave12, base + 1);
  EXPECT_DOUBLE_EQ(r->Ave15, base + 4);
  EXPECT_DOUBLE_EQ(r->Ave25, base + 5);
  EXPECT_DOUBLE_EQ(r->Ave2Q, base + 6);  // slots 2 to (20 + 2) / 4 + 1 = 6
  // The straight 1000 m has no corners: the fourth is the place 600 m out.
  const TanaRec* s = Row(1, 5);
  ASSERT_NE(s, nullptr);
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(s->Corner[slot][0], 0) << slot;
    EXPECT_EQ(s->Corner[slot][3], slot) << slot;
  }
}

TEST_F(TanaRowsTest, TheDistanceChooserAndTheShownRows) {
  EXPECT_EQ(t.RowCountText(), SJ(u8" 当距離 0 件 / 全 0 レース"));
  Load();
  EXPECT_EQ(Texts(), (std::vector<std::string>{SJ(u8"芝1000m/内=1000"), SJ(u8"芝1600m/内=1600"),
                                               SJ(u8"芝1600m外=1608"), SJ(u8"芝1700m/内=1700"),
                                               SJ(u8"ダ1150m=1151"), SJ(u8"ダ1200m=1201")}));
  EXPECT_EQ(t.DistanceIndex, 0);
  ASSERT_TRUE(t.SelectDistance(1600, 0));
  EXPECT_EQ(t.ShownRows.size(), 11u);
  EXPECT_EQ(t.RowCountText(), SJ(u8" 当距離 11 件 / 全 22 レース"));
  EXPECT_EQ(t.ShownLapCount(), 8);
  ASSERT_TRUE(t.SelectDistance(1150, 1));
  ASSERT_EQ(t.ShownRows.size(), 1u);
  EXPECT_EQ(t.ShownRows[0]->RaceKey, test::TanaRaceKey(1, 2));
  EXPECT_FALSE(t.SelectDistance(2400, 0));
  // Without the inner and outer division the outer loop joins 1600 m.
  t.SelInOut = false;
  t.FillDistanceChooser();
  EXPECT_EQ(Texts(), (std::vector<std::string>{SJ(u8"芝1000m=1000"), SJ(u8"芝1600m=1600"),
                                               SJ(u8"芝1700m=1700"), SJ(u8"ダ1150m=1151"),
                                               SJ(u8"ダ1200m=1201")}));
  ASSERT_TRUE(t.SelectDistance(1600, 0));
  EXPECT_EQ(t.ShownRows.size(), 12u);
  // Another racecourse: nothing.
  t.PlaceIndex = 5;
  t.SelectShownRows();
  EXPECT_TRUE(t.ShownRows.empty());
  t.PlaceIndex = 4;
  t.SelectShownRows();
  EXPECT_EQ(t.ShownRows.size(), 12u);
}

TEST_F(TanaRowsTest, MarksByGoingAndWeatherAndTheClearing) {
  Load();
  ASSERT_TRUE(t.SelectDistance(1200, 1));
  ASSERT_EQ(t.ShownRows.size(), 7u);
  t.MarkByCondition(0, false);
  EXPECT_TRUE(Row(1, 12)->Excluded());
  t.MarkByCondition(1, false);
  EXPECT_TRUE(Row(2, 2)->Excluded());
  // The rain race runs on turf: only the all-distance command reaches it.
  t.MarkByCondition(2, false);
  EXPECT_FALSE(Row(2, 1)->Excluded());
  t.MarkByCondition(2, true);
  EXPECT_TRUE(Row(2, 1)->Excluded());
  // Rows of the list: set, clear and invert.
  t.MarkShown(2, 3, 0);
  EXPECT_TRUE(t.ShownRows[2]->Excluded());
  EXPECT_TRUE(t.ShownRows[3]->Excluded());
  t.MarkShown(3, 3, 1);
  EXPECT_FALSE(t.ShownRows[3]->Excluded());
  t.MarkShown(2, 3, 2);
  EXPECT_FALSE(t.ShownRows[2]->Excluded());
  EXPECT_TRUE(t.ShownRows[3]->Excluded());
  // Clearing the marked rows takes them from every distance.
  EXPECT_EQ(t.ClearMarkedRows(), 4);
  EXPECT_EQ(t.AllRows.size(), 18u);
  EXPECT_EQ(Row(2, 1), nullptr);
  EXPECT_EQ(t.ShownRows.size(), 4u);
  t.ClearAllRows();
  EXPECT_TRUE(t.AllRows.empty());
  EXPECT_TRUE(t.MeetingList.empty());
  EXPECT_TRUE(t.Distances.empty());
  EXPECT_EQ(t.RowCountText(), SJ(u8" 当距離 0 件 / 全 0 レース"));
}

TEST_F(TanaRowsTest, AddingStopsAt3000Meetings) {
  t.MeetingList.assign(2999, "23051");
  EXPECT_TRUE(t.AddMeetings({"24042", "24051"}));
  EXPECT_EQ(t.MeetingList.size(), 3000u);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"これ以上加算できません"));
  const size_t rows = t.AllRows.size();
  EXPECT_FALSE(t.AddMeetings({"24042"}));
  EXPECT_EQ(t.AllRows.size(), rows);
}

TEST_F(TanaRowsTest, StandardTimesAnewForTheChangedRaceOnly) {
  Load();
  ASSERT_TRUE(t.SelectDistance(1600, 0));
  for (TanaRec* r : t.ShownRows) r->StdTime = -5;
  EXPECT_EQ(t.RefreshStdTimes(test::TanaRaceKey(1, 7)), 1);
  for (TanaRec* r : t.ShownRows) {
    EXPECT_EQ(r->StdTime, r->RaceKey == test::TanaRaceKey(1, 7) ? Vlm().GetRaceStx(r->RaceKey) : -5)
        << r->RaceKey;
  }
  EXPECT_EQ(t.RefreshStdTimes(""), 11);
}

}  // namespace
}  // namespace zelq

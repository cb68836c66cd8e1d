// Per-runner data loaded on demand: the runs before the race, read once.
#include "screens/results/race/results_horse_data.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class WeeksBetweenRuns : public test::VlmTest {};

TEST_F(WeeksBetweenRuns, RestIntervals) {
  EXPECT_EQ(WeeksBetween("240605", "240608"), -1);  // 3 days: less than a week
  EXPECT_EQ(WeeksBetween("240601", "240608"), 1);
  EXPECT_EQ(WeeksBetween("240525", "240608"), 2);
  EXPECT_EQ(WeeksBetween("231230", "240106"), 1);
}

class ResultsHorseDataTest : public test::VlmTest {};

TEST_F(ResultsHorseDataTest, PreviousRunsCareerAndIntervalReadOnce) {
  // The same three horses run on 1 June and on 8 June.
  test::StoreResultRace("2024060105020101", '7', 3);
  test::StoreResultRace("2024060805020201", '7', 3);
  ResultsScreen first(nullptr);
  ASSERT_TRUE(first.OpenRace("05242101"));
  first.PrepareItem(1, 109);
  EXPECT_EQ(first.sd().Runners[0].Prev.Career, 0);  // none before: "初走"
  EXPECT_EQ(first.sd().Runners[0].Prev.Interval, 0);
  EXPECT_EQ(first.sd().Runners[0].Prev.PrevId, "");

  ResultsScreen second(nullptr);
  ASSERT_TRUE(second.OpenRace("05242201"));
  second.PrepareItem(2, 61);
  const SU_SD& r = second.sd().Runners[1];
  EXPECT_EQ(r.Prev.Career, 1);
  EXPECT_EQ(r.Prev.PrevId, "202406010502010102");
  EXPECT_EQ(r.Prev.Interval, 1);
  EXPECT_EQ(r.ExtraFlags & kExtraPrevSummary, kExtraPrevSummary);
  // Loaded once: a run stored later is not seen until the race is loaded again.
  test::StoreResultRace("2024060405020301", '7', 3);
  second.PrepareItem(2, 109);
  EXPECT_EQ(second.sd().Runners[1].Prev.Career, 1);
  ASSERT_TRUE(second.OpenRaceAlt("05242201"));
  second.PrepareItem(2, 109);
  EXPECT_EQ(second.sd().Runners[1].Prev.Career, 2);
  EXPECT_EQ(second.sd().Runners[1].Prev.Interval, -1);  // 4 days before
  // A horse the store does not hold: the master data stays empty, once.
  second.PrepareItem(3, 29);
  EXPECT_EQ(second.sd().Runners[2].ExtraFlags & kExtraMaster, kExtraMaster);
  EXPECT_EQ(second.sd().Runners[2].Master.FName, "");
  EXPECT_EQ(second.sd().Runners[2].Master.Status, 0);
}

TEST_F(ResultsHorseDataTest, OwnerFromTheHorseRecordOnlyWhenTheRaceNamesNone) {
  TVLM& v = Vlm();
  test::StoreResultRace("2024060805020201", '7', 2);
  // Horse 2's race record names its owner; horse 1's does not.
  devtools::JvRecordBuilder se = test::ResultSe("2024060805020201", '7', 2);
  se.Header('7', "20240611").Set("BanusiCode", 111111).Set("BanusiName", SJ(u8"レース馬主"));
  ASSERT_TRUE(v.EntJvSE(test::Body(se)));
  for (const long long ketto : {2021100001LL, 2021100002LL}) {
    devtools::JvRecordBuilder um("UM");
    um.Header('1', "20240415").Set("KettoNum", ketto).Set("DelKubun", 0).Set("RegDate", "20230601");
    um.Set("BirthDate", "20210412").Set("Bamei", SJ(u8"ゼルク")).Set("SexCD", 1).Set("KeiroCD", 3);
    um.Set("BanusiCode", 654321).Set("BanusiName", SJ(u8"馬の記録の馬主"));
    ASSERT_TRUE(v.StoreUmaRecord(test::Body(um)));
  }
  devtools::JvRecordBuilder bn("BN");
  bn.Header('1', "20240415").Set("BanusiCode", 654321).Set("BanusiName", SJ(u8"ゼルク　商事"));
  ASSERT_TRUE(v.EntJvBN(test::Body(bn)));
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  s.PrepareItem(1, 27);
  s.PrepareItem(2, 27);
  EXPECT_EQ(s.sd().Runners[0].OwnerName, SJ(u8"ゼルク商事"));  // the owner file's name
  EXPECT_EQ(s.sd().Runners[0].OwnerCode, 654321);
  EXPECT_EQ(s.sd().Runners[0].Master.Keiro, 3);
  EXPECT_EQ(s.sd().Runners[1].OwnerName, SJ(u8"レース馬主"));
}

}  // namespace
}  // namespace zelq

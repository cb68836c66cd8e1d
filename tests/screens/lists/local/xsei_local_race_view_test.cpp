// One local race put into the results record: the rows of a field with a
// dead heat, scratched runners and a runner without a place; prizes, the
// time before the last three furlongs, weights, jockeys found by name, and
// the guide labels and caption.
#include "screens/lists/local/xsei_local_race_view.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "xsei_local_race_fixture.h"
#include "store/kc_fixtures.h"

namespace zelq {
namespace local_race_view_test {
namespace {

using test::LocalRaceSpec;
using test::LocalRunnerSpec;

constexpr const char* kId = "2023050344030211";

class LocalRaceViewTest : public test::KCTest {
 protected:
  // A field of 12: horses 3 and 4 dead-heat for third, horse 5 arrives
  // fourth, horses 11 and 12 are scratched, horse 10 has neither an arrival
  // nor an abnormality code.
  void StoreField() {
    test::StoreLocalRace(vlm(), {.id = kId, .name = SJ(u8"羽田盃"), .prize1 = 5000});
    const int arrival[13] = {0, 1, 2, 3, 3, 4, 6, 7, 8, 9, 0, 0, 0};
    for (int h = 1; h <= 12; ++h) {
      LocalRunnerSpec r{.id = kId, .umaban = h, .ketto = "20191000" + StrTwo(h)};
      r.nyusen = r.kakutei = arrival[h];
      if (h >= 11) r.ijo = 1;
      if (h == 1) {
        r.time = "1402";  // 100.2 s, last 3F 38.0: 62.2 before it
        r.last3f = 380;
        r.futan = 545;
      }
      if (h == 2) {
        r.time = "1405";  // 63.5 before the last 3F
        r.last3f = 370;
        r.futan = 520;
        r.minarai = 3;
        r.prize = 2000;
      }
      if (h == 3) r.time = "1410";  // no last 3F
      test::StoreLocalRunner(vlm(), r);
    }
  }
  static std::string StrTwo(int n) {
    return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
  }
};

TEST_F(LocalRaceViewTest, RowsFollowTheArrivalOrder) {
  StoreField();
  LocalRaceView view;
  ASSERT_TRUE(view.ShowRace(kId));
  EXPECT_EQ(view.HeadCount(), 12);
  const int rows[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 12, 11};  // by horse
  for (int h = 1; h <= 12; ++h) {
    EXPECT_EQ(view.sd().Runners[h - 1].RowPos, rows[h]) << "horse " << h;
    if (rows[h] > 0) EXPECT_EQ(view.RowHorse(rows[h]), h) << "horse " << h;
  }
  EXPECT_EQ(view.RowHorse(10), 0);
  EXPECT_EQ(view.RunnerAt(10), nullptr);
  // Position 3 is marked shifted, and 4 which horse 5 passed; 5 is not.
  EXPECT_EQ(view.sd().DeadHeat[3], 1);
  EXPECT_EQ(view.sd().DeadHeat[4], 1);
  EXPECT_EQ(view.sd().DeadHeat[5], 0);
  EXPECT_EQ(view.sd().ArrivalOrder[5], 5);
  EXPECT_EQ(view.sd().TimeByArrival[1], 1002);
}

// Counts and arrival orders in a line reach 99; the view's tables stop at
// 28 slots and 30 rows.
TEST_F(LocalRaceViewTest, CountsAndOrdersPastTheTablesIndexNothingOutside) {
  test::StoreLocalRace(vlm(), {.id = kId, .toroku = 40, .syusso = 40});
  test::StoreLocalRunner(vlm(), {.id = kId, .umaban = 1, .nyusen = 35, .kakutei = 35});
  test::StoreLocalRunner(
      vlm(), {.id = kId, .umaban = 2, .ketto = "2019100002", .nyusen = 28, .kakutei = 28});
  LocalRaceView view;
  ASSERT_TRUE(view.ShowRace(kId));
  EXPECT_EQ(view.HeadCount(), 28);
  EXPECT_EQ(view.sd().Runners[0].RowPos, 0);
  EXPECT_EQ(view.RowHorse(28), 2);
  EXPECT_EQ(view.RunnerAt(29), nullptr);
  EXPECT_EQ(view.RowHorse(31), 0);
}

TEST_F(LocalRaceViewTest, PrizesTimesAndWeights) {
  StoreField();
  LocalRaceView view;
  ASSERT_TRUE(view.ShowRace(kId));
  const S_SD& sd = view.sd();
  // The winner's line has no prize: the race's first prize.
  EXPECT_EQ(sd.Runners[0].EarnedPrize, 5000);
  EXPECT_EQ(sd.Runners[1].EarnedPrize, 2000);
  EXPECT_EQ(view.Cell(15, 1, {}, false).text, " 5000");
  // Before the last three furlongs, against the field's best.
  EXPECT_EQ(sd.Runners[0].GapAt3F, 0);
  EXPECT_EQ(sd.Runners[1].GapAt3F, 13);
  EXPECT_EQ(sd.Runners[2].GapAt3F, -1);  // no last 3F
  EXPECT_EQ(view.Cell(6, 1, {}, false).text, "54.5");
  EXPECT_EQ(view.Cell(6, 2, {}, false).text, SJ(u8"52▲"));
  EXPECT_EQ(view.Cell(6, 3, {}, false).text, SJ(u8"56　"));

  // Without a runner that has both times every runner has none.
  test::StoreLocalRace(vlm(), {.id = "2023050344030212"});
  test::StoreLocalRunner(vlm(),
                         {.id = "2023050344030212", .umaban = 1, .kakutei = 1, .time = "1402"});
  ASSERT_TRUE(view.ShowRace("2023050344030212"));
  EXPECT_EQ(view.sd().Runners[0].GapAt3F, -1);
  EXPECT_FALSE(view.ShowRace("2023050344030201"));
}

TEST_F(LocalRaceViewTest, JockeysByCodeOrNameAndAMarkedHorse) {
  test::KCPerson hamada;
  hamada.code = 5;
  hamada.shortName = SJ(u8"浜田達");
  ASSERT_TRUE(vlm().EntJvKS(test::KSRecord(hamada)));
  vlm().LoadKisiTable();
  test::StoreLocalRace(vlm(), {.id = kId});
  // A local jockey code the master lacks: the old kanji of the name.
  test::StoreLocalRunner(
      vlm(), {.id = kId, .umaban = 1, .kakutei = 1, .kisiCode = 31234, .kisiName = SJ(u8"濱田達")});
  test::StoreLocalRunner(vlm(), {.id = kId,
                                 .umaban = 2,
                                 .ketto = "2019100002",
                                 .kakutei = 2,
                                 .kisiCode = 31235,
                                 .kisiName = SJ(u8"山田太")});
  LocalRaceView view;
  ASSERT_TRUE(view.ShowRace(kId));
  EXPECT_EQ(view.sd().Runners[0].Kisi.KCCode, 5);
  EXPECT_EQ(view.Cell(7, 1, {}, false).text, SJ(u8"浜田達　"));
  EXPECT_EQ(view.Cell(7, 2, {}, false).text, SJ(u8"山田太　"));
  // The opener's horse: lime in columns 1 to 5.
  const std::vector<std::string> marked = {"19100002"};
  EXPECT_EQ(view.Cell(2, 2, marked, false).back, 0x00FF00u);
  EXPECT_TRUE(view.Cell(2, 1, marked, false).plainBack);
  EXPECT_EQ(view.DragText(7, 2), SJ(u8"山田太　"));
  EXPECT_EQ(view.DragText(8, 2), "");
}

TEST_F(LocalRaceViewTest, LabelsAndCaption) {
  test::StoreLocalRace(vlm(), {.id = kId,
                               .name = SJ(u8"羽田盃"),
                               .sub = SJ(u8"中央交流"),
                               .joken = SJ(u8"ＯＰＥＮ　一般"),
                               .nkai = 5,
                               .toroku = 14});
  LocalRaceView view;
  ASSERT_TRUE(view.ShowRace(kId));
  const LocalRaceLabels& l = view.labels();
  EXPECT_EQ(l.date, SJ(u8"2023年 5月 3日"));
  EXPECT_EQ(l.kaisai, SJ(u8"3回大井2日目"));
  EXPECT_EQ(l.raceNo, SJ(u8"１１Ｒ"));
  EXPECT_EQ(l.klass, SJ(u8"オープン 一般 【中央交流】"));
  EXPECT_EQ(l.tousu, SJ(u8" 14頭立 "));
  EXPECT_EQ(l.caption, SJ(u8"2023年3大井2/11R 羽田盃"));
  EXPECT_EQ(l.title, SJ(u8" 第5回羽田盃 "));
  EXPECT_EQ(l.guideHint, "|4423030211");
  EXPECT_EQ(view.HeadCount(), 14);
}

}  // namespace
}  // namespace local_race_view_test
}  // namespace zelq

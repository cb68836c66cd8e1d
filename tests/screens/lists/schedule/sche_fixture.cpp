/*
 * Builds schedule, race, horse and jockey records with JvRecordBuilder and hands them to the
 * shared store returned by Vlm(). The storing helpers create the data directory first, then write
 * through the store's own entry calls. Their ASSERT checks leave only the helper itself, so after
 * a failed store the calling test is marked failed but carries on.
 */
#include "sche_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

std::string ScheduleLine(std::string_view dayId, const std::vector<ScheFixtureRace>& races,
                         char kind, int youbi) {
  JvRecordBuilder b("YS");
  b.Header(kind, "20231220").SetRaceId(dayId).Set("YoubiCD", youbi);
  for (size_t i = 0; i < races.size(); ++i) {
    const ScheFixtureRace& r = races[i];
    const int e = static_cast<int>(i);
    b.SetAt("JyusyoTokuNum", e, r.specialNo)
        .SetAt("JyusyoHondai", e, r.name)
        .SetAt("JyusyoNkai", e, r.edition);
    b.SetAt("JyusyoGradeCD", e, std::string(1, r.grade)).SetAt("JyusyoSyubetuCD", e, r.raceType);
    b.SetAt("JyusyoKigoCD", e, r.symbol).SetAt("JyusyoJyuryoCD", e, r.weightType);
    b.SetAt("JyusyoKyori", e, r.distance).SetAt("JyusyoTrackCD", e, r.trackCode);
    if (!r.abbrev.empty()) b.SetAt("JyusyoRyakusyo10", e, r.abbrev);
  }
  // An ASSERT needs a function returning void, so a builder error is reported with EXPECT and the
  // line is returned all the same.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

void StoreScheduleLines(const std::vector<std::string>& lines) {
  std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
  ASSERT_TRUE(Vlm().EntJvYS(lines));
}

void StoreGradedResult(std::string_view raceId, int specialNo, int runners,
                       const std::string& winnerName, int horseBase) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  JvRecordBuilder ra = ResultRa(raceId, '7', runners);
  ra.Set("TokuNum", specialNo);
  ASSERT_EQ(v.EntJvRA(Body(ra)), 1) << raceId;
  for (int h = 1; h <= runners; ++h) {
    JvRecordBuilder se = ResultSe(raceId, '7', h);
    // With horseBase 100, runner 1 gets 2021100101. The winner's UM record below must use this
    // same number, or the name would belong to no runner.
    se.Set("KettoNum", 2021100000LL + horseBase + h);
    ASSERT_TRUE(v.EntJvSE(Body(se))) << raceId;
  }
  JvRecordBuilder hr = ResultHr(raceId, '2');
  ASSERT_TRUE(v.EntJvHR(Body(hr), false)) << raceId;
  // Without a name no horse record is written, which gives tests a winner missing from the horse
  // index.
  if (winnerName.empty()) return;
  JvRecordBuilder um("UM");
  um.Header('1', "20240101")
      .Set("KettoNum", 2021100001LL + horseBase)
      .Set("Bamei", winnerName)
      .Set("SexCD", 1);
  ASSERT_TRUE(um.ok()) << um.error();
  ASSERT_TRUE(v.StoreUmaRecord(um.Take()));
}

void StoreJockey(int code, const std::string& shortName) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  JvRecordBuilder b("KS");
  b.Header('1', "20240101")
      .Set("KisyuCode", code)
      .Set("IssueDate", "20100301")
      .Set("BirthDate", "19900415")
      .Set("KisyuName", shortName)
      .Set("KisyuRyakusyo", shortName)
      .Set("SexCD", 1)
      .Set("TozaiCD", 1);
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(v.EntJvKS(b.record()));
  v.LoadKisiTable();
}

}  // namespace zelq::test

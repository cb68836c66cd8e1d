/*
 * Builds race, horse and master records in code and puts them into the test store through the
 * store's own writers. The two key helpers belong together: a race goes in under the 16-digit id,
 * and its meeting day is named by the short key. Horses, jockeys and trainers are stored by
 * separate calls, apart from the races that refer to them. An ASSERT that fails in a store helper
 * ends just that helper, so the calling test runs on.
 */
#include "meeting_analysis_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/str_format.h"

namespace zelq::test {

using devtools::JvRecordBuilder;

// The date stays 0601 whatever the day, and kaiji must be one digit, as its leading 0 is in the
// format: (1, 2, 3) gives 2024060105010203.
std::string DrnkRaceId(int kaiji, int day, int race) {
  return StrFormat("20240601050%d%2.2d%2.2d", kaiji, day, race);
}

std::string DrnkMeetingKey(int kaiji, int day) { return StrFormat("0524%d%d", kaiji, day); }

void MeetingAnalysisTest::StoreRace(const std::string& raceId, int runners,
                                    const RecordEdit& raEdit, const RecordEdit& hrEdit,
                                    const RunnerEdit& seEdit, char kind, char hrKind) {
  TVLM& v = Vlm();
  std::filesystem::create_directories(SjisToPath(v.VelmorDir));
  JvRecordBuilder ra = ResultRa(raceId, kind, runners);
  // The edit runs after the defaults are set, so it can replace them.
  if (raEdit) raEdit(ra);
  ASSERT_EQ(v.EntJvRA(Body(ra)), 1) << raceId;
  for (int h = 1; h <= runners; ++h) {
    JvRecordBuilder se = ResultSe(raceId, kind, h);
    if (seEdit) seEdit(h, se);
    ASSERT_TRUE(v.EntJvSE(Body(se))) << raceId;
  }
  JvRecordBuilder hr = ResultHr(raceId, hrKind);
  if (hrEdit) hrEdit(hr);
  ASSERT_TRUE(v.EntJvHR(Body(hr), false)) << raceId;
}

void MeetingAnalysisTest::StoreHorse(const std::string& horseKey10, int sire) {
  JvRecordBuilder um("UM");
  um.Header('1', "20240101")
      .Set("KettoNum", horseKey10)
      .Set("SexCD", 1)
      .Set("BirthDate", "20210405");
  um.SetAt("Ketto3HansyokuNum", 0, sire);
  ASSERT_TRUE(um.ok()) << um.error();
  ASSERT_TRUE(Vlm().StoreUmaRecord(um.Take()));
}

namespace {

std::string MasterRecord(std::string_view kind, const MeetingAnalysisTest::Person& p) {
  const bool jockey = kind == "KS";
  JvRecordBuilder b(kind);
  b.Header('1', "20240501")
      .Set(jockey ? "KisyuCode" : "ChokyosiCode", p.code)
      .Set("DelKubun", p.retired ? 1 : 0)
      .Set("IssueDate", p.issueDate)
      .Set("BirthDate", "19900101")
      .Set(jockey ? "KisyuRyakusyo" : "ChokyosiRyakusyo", p.name)
      .Set("SexCD", 1)
      .Set("TozaiCD", p.area);
  b.SetAt("SetYear", 0, 2024).SetAt("SetYear", 1, 2023);
  // The career counts go to row 2, while SetYear is filled for rows 0 and 1.
  for (int j = 0; j < 4; ++j) b.SetAt("ChakuHeichi", 2, j, p.career[static_cast<size_t>(j)]);
  // ASSERT needs a void function, so a bad field is reported here and the record is still
  // returned.
  EXPECT_TRUE(b.ok()) << b.error();
  return b.record();
}

}  // namespace

void MeetingAnalysisTest::StoreJockey(const Person& p) {
  std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
  ASSERT_TRUE(Vlm().EntJvKS(MasterRecord("KS", p)));
}

void MeetingAnalysisTest::StoreTrainer(const Person& p) {
  std::filesystem::create_directories(SjisToPath(Vlm().VelmorDir));
  ASSERT_TRUE(Vlm().EntJvCH(MasterRecord("CH", p)));
}

const KAKC_RD& MeetingAnalysisTest::Find(const DrnkPersonList& list, int code) {
  if (const KAKC_RD* p = list.Find(code)) return *p;
  ADD_FAILURE() << "no tally of " << code;
  // Static, so that the returned reference stays valid after the call.
  static const KAKC_RD kNone{};
  return kNone;
}

}  // namespace zelq::test

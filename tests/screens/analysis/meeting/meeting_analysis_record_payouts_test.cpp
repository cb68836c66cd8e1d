// The meeting analysis over many generated seasons whose trifectas all pay a
// record 29,983,110 yen: the totals equal the sums taken here in 64 bits
// straight from the stored payout records, though the trifecta sum passes
// 2^32 many times over.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "app/tvlm.h"
#include "devtools/season_span.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "screens/analysis/meeting/meeting_analysis_tallies.h"
#include "support/batched_records.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace Hr = jv::Hr;
namespace Ra = jv::Ra;

constexpr int kRecordTrifecta = 29983110;
// Small seasons (two weekends at two racecourses); trifectas are sold from
// 2004, so twenty of the thirty seasons carry record payouts.
constexpr int kFirstSeason = 1994;
constexpr int kLastSeason = 2023;

struct PayoutSums {
  int64_t sum = 0;
  int64_t payouts = 0;
};

void AddPayouts(PayoutSums& s, const jv::HrView& hr, const jv::Field<jv::HrKind>& pay,
                int entries) {
  for (int i = 0; i < entries; ++i) {
    const int64_t p = hr.Int(pay, i);
    if (p <= 0) continue;
    s.sum += p;
    ++s.payouts;
  }
}

using MeetingAnalysisRecordPayoutsTest = test::VlmTest;

TEST_F(MeetingAnalysisRecordPayoutsTest, ThirtySeasonsOfRecordTrifectasSumIn64Bits) {
  env_.vlm().UpdateToday();
  std::map<std::string, std::string> races, payouts;  // by race id, as stored last
  std::set<std::string> meetingKeys;
  {
    devtools::SeasonSpan span(kFirstSeason, kLastSeason, devtools::SeasonOptions{.small = true});
    test::BatchedRecords batched(env_.vlm());
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      ASSERT_EQ(season.problem, "");
      for (const devtools::JvDataFile& f : season.files) {
        if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
        devtools::ForEachRecord(f, [&](std::string_view r) {
          std::string record(r);
          const std::string id = record.substr(11, 16);
          if (f.kind == "HR") {
            for (int i = 0; i < 6; ++i) {
              if (jv::HrView(record).Int(Hr::PaySanrentanPay, i) > 0)
                jv::PutField(record, Hr::PaySanrentanPay, StrFormat("%9.9d", kRecordTrifecta), i);
            }
            payouts[id] = record;
          } else if (f.kind == "RA") {
            races[id] = record;
            meetingKeys.insert(StrFormat("%s%s%d1", id.substr(8, 2).c_str(),
                                         id.substr(2, 2).c_str(), StrToIntZ(id.substr(10, 2))));
          }
          ASSERT_GE(batched.Dispatch(record), 1) << f.name;
        });
      }
    }
  }
  env_.vlm().CloseStoreFiles();

  // The independent sums: every race with a final result and its payouts;
  // the totals hold the races of a class.
  int64_t talliedRaces = 0;
  PayoutSums trifecta, trio;
  for (const auto& [id, hrText] : payouts) {
    const auto ra = races.find(id);
    if (ra == races.end()) continue;
    const jv::RaView raView(ra->second);
    if (raView.Char(Ra::DataKubun) != '7' || raView.Int(Ra::TorokuTosu) <= 0) continue;
    ++talliedRaces;
    if (MeetingAnalysisTallies::ClassKeyOfRace(ra->second).empty()) continue;
    const jv::HrView hr(hrText);
    AddPayouts(trifecta, hr, Hr::PaySanrentanPay, 6);
    AddPayouts(trio, hr, Hr::PaySanrenpukuPay, 3);
  }
  // A 32-bit sum would have wrapped: the figures are worth checking.
  ASSERT_GT(trifecta.sum, int64_t{4} * UINT32_MAX);
  ASSERT_GT(trio.payouts, 0);

  MeetingAnalysisTallies t;
  t.options.highSpeed = true;
  for (const std::string& key : meetingKeys) t.ReadMeeting(key);

  using namespace drnk_class;
  EXPECT_EQ(t.races, talliedRaces);
  EXPECT_EQ(t.totalAll.c[kTrifectaSum], trifecta.sum);
  EXPECT_EQ(t.totalAll.c[kTrifectaSum + 8], trifecta.payouts);
  EXPECT_EQ(t.totalAll.c[kTrioSum], trio.sum);
  EXPECT_EQ(t.totalAll.c[kTrioSum + 8], trio.payouts);
  // "3連単 平均配当": every trifecta paid the record.
  ASSERT_GT(t.totalAll.c[kTrifectaSum + 8], 0);
  EXPECT_EQ(t.totalAll.c[kTrifectaSum] / t.totalAll.c[kTrifectaSum + 8], kRecordTrifecta);
  // The class tallies and the turf and dirt totals add up to the same.
  int64_t byClass = 0;
  for (const KaisaiClassTally& c : t.classes) byClass += c.c[kTrifectaSum];
  EXPECT_EQ(byClass, trifecta.sum);
  EXPECT_EQ(t.totalTurf.c[kTrifectaSum] + t.totalDirt.c[kTrifectaSum], trifecta.sum);
}

}  // namespace
}  // namespace zelq

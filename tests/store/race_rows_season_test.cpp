// Every runner of a generated season's races, loaded from the index entries
// and from the full records: the two rows agree, and their time differences,
// last three furlongs, corners, pace index and payouts are the values the
// generator wrote into the runner and payout records.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "race_row_fixtures.h"
#include "store/race_rows_part.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

int Num(std::string_view r, int pos1, int len) { return StrToIntZ(FieldView(r, pos1 - 1, len)); }

int TimeOf(std::string_view se) {
  const std::string_view t = FieldView(se, 338, 4);
  return (t[0] - '0') * 600 + Num(se, 340, 3);
}

// The pace index by its default formula: the time before the last three
// furlongs per 600 m against the last three furlongs, 50.0 for an even pace.
int Pci(int time, int last, int distance) {
  if (last <= 250 || time <= 0 || distance <= 600) return 0;
  const double v = std::nearbyint((time - last) * 60.0 / (distance - 600) / last * 10000) - 500;
  return static_cast<int>(std::clamp(v, 0.0, 999.0));
}

class RaceRowsSeasonTest : public test::VlmTest {
 protected:
  void SetUp() override { Store().LoadStxTables(); }
};

TEST_F(RaceRowsSeasonTest, EveryRunnerOfAGeneratedSeasonDecodesTheSameBothWays) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  ASSERT_EQ(season.problem, "");
  std::map<std::string, std::string> races, payouts;
  std::vector<std::string> runners;
  for (const devtools::JvDataFile& f : season.files) {
    if (f.kind != "RA" && f.kind != "SE" && f.kind != "HR") continue;
    devtools::ForEachRecord(f, [&](std::string_view r) {
      ASSERT_GE(env_.vlm().DispatchRecord(r), 1);
      const std::string id(r.substr(11, 16));
      if (f.kind == "RA") races[id] = r;
      if (f.kind == "HR") payouts[id] = r;
      if (f.kind == "SE") runners.emplace_back(r);
    });
  }
  ASSERT_GT(runners.size(), 1000u);
  int checked = 0;
  for (const std::string& se : runners) {
    const std::string raceId = se.substr(11, 16);
    const std::string& ra = races[raceId];
    const std::string& hr = payouts[raceId];
    const int umaban = Num(se, 29, 2);
    const int registered = Num(ra, 882, 2);
    if (registered < 2) continue;
    SCOPED_TRACE(raceId + " horse " + std::to_string(umaban));
    OS_UD idx = MakeRunOfRunnerId(raceId + se.substr(28, 2));
    OS_UD full = idx;
    ASSERT_EQ(Store().LoadRaceRow(idx, ""), 1);
    ASSERT_EQ(Store().LoadRaceRowJra(full), 1);
    ASSERT_EQ(full.OSStatus, kRunLoaded);
    test::ExpectSameRow(idx, full);

    const bool jumps = (MakeCourseFlags(static_cast<uint8_t>(Num(ra, 706, 2)), ra[616]) & 2) != 0;
    const int stored = Num(se, 391, 3);
    const int last = stored == 999 ? 0 : (!jumps && stored >= 1 && stored <= 249 ? stored + 600 : stored);
    EXPECT_EQ(full.OSAgari, last);
    const std::string_view diff = FieldView(se, 531, 4);
    if (StrToIntZ(diff.substr(1)) < 999) { EXPECT_EQ(full.OSTimeSa, StrToIntZ(diff)); }
    EXPECT_EQ(full.OSCorner1, Num(se, 352, 2));
    EXPECT_EQ(full.OSCorner2, Num(se, 354, 2));
    EXPECT_EQ(full.OSCorner3, Num(se, 356, 2));
    if (Num(ra, 698, 4) != 1000 || ra.substr(19, 2) != "04") {
      EXPECT_EQ(full.OSCorner4, Num(se, 358, 2));
    }
    EXPECT_EQ(full.OSPci, Pci(TimeOf(se), last, Num(ra, 698, 4)));

    // The generator pays places 1 to 3 in order, one combination per bet type.
    const int order = Num(se, 335, 2);
    auto pay = [&](int pos1) { return Num(hr, pos1, 9); };
    EXPECT_EQ(full.OSPayTan, order == 1 ? pay(105) : 0);
    EXPECT_EQ(full.OSPayFuku, order >= 1 && order <= 3 ? pay(144 + 13 * (order - 1)) : 0);
    EXPECT_EQ(full.OSPayWaku, registered >= 9 && order >= 1 && order <= 2 ? pay(209) : 0);
    EXPECT_EQ(full.OSPayUmaren, order >= 1 && order <= 2 ? pay(250) : 0);
    EXPECT_EQ(full.OSPayUmatan, order >= 1 && order <= 2 ? pay(458) : 0);
    EXPECT_EQ(full.OSPaySanfuku, order >= 1 && order <= 3 ? pay(556) : 0);
    EXPECT_EQ(full.OSPaySantan, order >= 1 && order <= 3 ? pay(610) : 0);
    EXPECT_EQ(full.OSPayFlags, 0);
    ++checked;
  }
  EXPECT_GT(checked, 1000);
}

}  // namespace
}  // namespace zelq

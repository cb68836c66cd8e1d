// Closing everything the store holds for a run: a run that ends early leaves
// the calendar and the horses' race histories agreeing with the races stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/race_keys.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

// The race, runner and payout lines of a small season, without line ends.
std::vector<std::string> CloseSeasonLines() {
  std::vector<std::string> lines;
  const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
  for (const auto& file : season.files) {
    if (file.kind != "RA" && file.kind != "SE" && file.kind != "HR") continue;
    devtools::ForEachRecord(file, [&](std::string_view r) {
      lines.emplace_back(r.substr(0, r.size() - 2));
    });
  }
  return lines;
}

// A final result of one of the ten central racecourses.
bool IsCentralFinal(const std::string& line) {
  const int place = std::stoi(line.substr(19, 2));
  return line[2] == '7' && place >= 1 && place <= 10;
}

class StoreCloseTest : public test::VlmTest {
 protected:
  StoreCloseTest() {
    env_.clock().Set(kSeasonEnd);
    env_.vlm().UpdateToday();
  }
};

// A run stopped part way (here: handed the first part of the season) closes
// the store's files on its way out; the next start finds every meeting day
// and every run of the races it stored, and nothing else.
TEST_F(StoreCloseTest, ARunEndedPartWayLeavesCalendarAndHistoriesAgreeing) {
  const std::vector<std::string> all = CloseSeasonLines();
  ASSERT_GT(all.size(), 100u);
  const std::vector<std::string> part(all.begin(), all.begin() + all.size() / 3);
  ASSERT_EQ(env_.vlm().RegisterFromFile(part), static_cast<int>(part.size()));
  const std::filesystem::path calendar = SjisToPath(env_.vlm().VelmorDir + "CALENDAR.DAT");
  ASSERT_TRUE(std::filesystem::exists(calendar));

  test::TestVlm next;
  next.clock().Set(kSeasonEnd);
  next.vlm().UpdateToday();
  next.vlm().InitPlaces(PathToSjis(env_.dir() / "config"), PathToSjis(env_.dir() / "DATA"));
  TVLM& v = next.vlm();
  v.LoadCalendar();
  std::set<std::string> stored;  // "yymmdd" + meeting-day key of each final race
  int runs = 0;
  for (const std::string& line : part) {
    const std::string raceId = line.substr(11, 16);
    const std::string key = RaceIdToRaceKey(raceId);
    if (line.starts_with("RA") && IsCentralFinal(line)) {
      EXPECT_EQ(v.GetKaisaiDate(key), raceId.substr(2, 6)) << raceId;
      stored.insert(raceId.substr(2, 6) + key.substr(0, 6));
    }
    if (line.starts_with("SE") && IsCentralFinal(line)) {
      std::string ids;
      v.GetUmaRaceKeys(line.substr(32, 8), ids);
      EXPECT_NE(ids.find(raceId + line.substr(28, 2)), std::string::npos) << raceId;
      ++runs;
    }
  }
  ASSERT_FALSE(stored.empty());
  EXPECT_GT(runs, 0);
  // No meeting day of the season's unregistered part reached the calendar.
  for (size_t i = part.size(); i < all.size(); ++i) {
    const std::string& line = all[i];
    if (!line.starts_with("RA") || !IsCentralFinal(line)) continue;
    const std::string raceId = line.substr(11, 16);
    const std::string day = raceId.substr(2, 6) + RaceIdToRaceKey(raceId).substr(0, 6);
    if (stored.count(day) == 0) { EXPECT_EQ(v.GetKaisaiDate(RaceIdToRaceKey(raceId)), "") << raceId; }
  }
  EXPECT_TRUE(next.messenger().texts().empty());
}

}  // namespace
}  // namespace zelq

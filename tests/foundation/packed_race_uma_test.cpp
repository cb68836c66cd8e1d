#include "foundation/packed_race_uma.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "foundation/race_keys.h"
#include "foundation/record_fields.h"

namespace zelq {
namespace {

std::string RoundTrip(const std::string& id) {
  PackedRaceUmaKey packed{};
  if (!PackRaceUmaId(id, packed)) return "refused";
  return UnpackRaceUmaId(packed);
}

TEST(PackRaceUmaId, EveryFittingRunnerOfANumericCourseComesBack) {
  // All field values that fit, over the modern years, courses and numbers.
  int checked = 0;
  for (int year : {1972, 1985, 2024, 2099}) {
    for (int course : {1, 5, 10, 30, 44, 65, 99}) {
      for (int meeting : {0, 1, 12, 63}) {
        for (int day : {0, 1, 8, 15}) {
          for (int race = 0; race <= 15; ++race) {
            for (int horse : {0, 1, 18, 28, 63}) {
              char id[32];
              std::snprintf(id, sizeof id, "%4.4d%2.2d%2.2d%2.2d%2.2d%2.2d%2.2d%2.2d", year,
                            (race % 12) + 1, ((horse + day) % 31) + 1, course, meeting, day,
                            race, horse);
              ASSERT_TRUE(IsRaceId(id)) << id;
              ASSERT_EQ(RoundTrip(id), id);
              ++checked;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(PackRaceUmaId, EveryCourseKindAndEra) {
  struct Case {
    const char* id;
    const char* want;
  } cases[] = {
      // central and local racecourses from 1972
      {"202405250502120118", "202405250502120118"},
      {"197201010101010101", "197201010101010101"},
      {"209912311012120901", "209912311012120901"},
      {"202405253001011206", "202405253001011206"},
      // lettered courses from 1972: race numbers beyond 15 are kept
      {"20241006K600009912", "20241006K600009912"},
      {"20241006A000000001", "20241006A000000001"},
      {"20241006a300004001", "20241006a300004001"},
      // before 1972: numeric codes 01-13 and lettered codes
      {"197005250503041201", "197005250503041201"},
      {"184401010101010101", "184401010101010101"},
      {"197112311302020202", "197112311302020202"},
      {"19700525B703041201", "19700525B703041201"},
      {"19700525z903041201", "19700525Z903041201"},  // letters come back upper-case
      // shorter ids come back with zero race and horse numbers
      {"2024052505021201", "202405250502120100"},
      {"20240525050212", "202405250502120000"},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundTrip(c.id), c.want) << c.id;
}

TEST(PackRaceUmaId, OldFormKindAndDigit) {
  PackedRaceUmaKey packed{};
  ASSERT_TRUE(PackRaceUmaId("197005250503041201", packed));
  EXPECT_EQ(packed[2], 1);
  EXPECT_EQ(GetUInt24(packed.data() + 3) >> 20, 4u);
  EXPECT_EQ(packed[1] >> 1, 1);  // 1971 - 1970
  EXPECT_EQ(packed[1] & 1, 0);   // May
  EXPECT_EQ(packed[0], (5 << 5) | 25);
  ASSERT_TRUE(PackRaceUmaId("19700525B703041201", packed));
  EXPECT_EQ(packed[2], 3);
  ASSERT_TRUE(PackRaceUmaId("202412250502120118", packed));
  EXPECT_EQ(packed[2], '0');
  EXPECT_EQ(packed[1], ((2024 - 1972) << 1) | 1);  // December sets the month's bit 3
  EXPECT_EQ(packed[0], (4 << 5) | 25);
}

TEST(PackRaceUmaId, RefusesWhatDoesNotFit) {
  const char* ids[] = {
      "not an id",
      "202413250502120118",  // month 13: not a race id
      "184312310502120118",  // before 1844
      "210001010502120118",  // after 2099
      "197005251403041201",  // numeric code 14 before 1972
      "197005250003041201",  // numeric code 00 before 1972
      // numbers beyond their fields would come back as another runner
      "202405250564120118",  // meeting 64
      "202405250502160118",  // day 16
      "202405250502121618",  // race 16
      "202405250502120164",  // horse 64
      "19700525A564120118",  // meeting 64, old lettered form
      "20241006K600019912",  // day 1 at a lettered course is not kept
  };
  for (const char* id : ids) {
    PackedRaceUmaKey packed{};
    EXPECT_FALSE(PackRaceUmaId(id, packed)) << id;
  }
}

TEST(UnpackRaceUmaId, EmptyForWhatIsNoRaceId) {
  const PackedRaceUmaKey zero{};
  EXPECT_EQ(UnpackRaceUmaId(zero), "");
  PackedRaceUmaKey packed{};
  ASSERT_TRUE(PackRaceUmaId("202405250502120118", packed));
  PackedRaceUmaKey bad = packed;
  bad[0] = 0;  // month 0 of day 0
  EXPECT_EQ(UnpackRaceUmaId(bad), "");
  bad = packed;
  bad[2] = '-';
  EXPECT_EQ(UnpackRaceUmaId(bad), "");
  bad = packed;
  PutUInt24(15u << 20, bad.data() + 3);  // racecourse digit 15: two digits
  EXPECT_EQ(UnpackRaceUmaId(bad), "");
}

}  // namespace
}  // namespace zelq

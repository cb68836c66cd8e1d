#include "foundation/packed_race_uma.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <random>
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

// The id a packed key stands for, from the layout of packed_race_uma.h (a
// race number over 99 keeps its last two digits); empty when it is not a
// race id.
std::string IdOfLayout(const PackedRaceUmaKey& p) {
  const uint32_t v = GetUInt24(p.data() + 3);
  const uint8_t kind = p[2];
  const bool old = kind >= 1 && kind <= 27;
  const bool lettered = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
  const int offset = p[1] >> 1;
  const int digit = static_cast<int>(v >> 20);
  char course[3] = {};
  if (kind == 1) {
    std::snprintf(course, sizeof course, "%02d", digit + 1);
  } else {
    if (digit > 9) return "";
    course[0] = old ? static_cast<char>('A' + kind - 2) : static_cast<char>(kind);
    course[1] = static_cast<char>('0' + digit);
  }
  char id[40];
  std::snprintf(id, sizeof id, "%04d%02d%02d%s%02d%02d%02d%02d", old ? 1971 - offset : 1972 + offset,
                ((p[1] & 1) << 3) | (p[0] >> 5), p[0] & 31, course,
                static_cast<int>((v >> 14) & 63), lettered ? 0 : static_cast<int>((v >> 10) & 15),
                static_cast<int>(lettered ? ((v >> 6) & 255) % 100 : (v >> 6) & 15),
                static_cast<int>(v & 63));
  return std::string_view(id).size() == 18 && IsRaceId(id) ? id : "";
}

// Keys of every racecourse kind with random dates and numbers unpack to the
// id of the layout; and the race histories keep a stored key as it is only
// when packing its id gives the same bytes, which the unpacking tells.
TEST(UnpackRaceUmaId, GivesTheIdOfTheLayoutAndTellsWhetherItPacksBack) {
  std::mt19937 random(56);
  const uint8_t kinds[] = {1, 2, 14, 27, '0', '5', '9', 'A', 'K', 'Z', 'a', 'z', 0, 28, '-'};
  int exact = 0, inexact = 0;
  for (int i = 0; i < 300000; ++i) {
    PackedRaceUmaKey packed;
    for (auto& b : packed) b = static_cast<uint8_t>(random());
    packed[2] = kinds[static_cast<size_t>(i) % std::size(kinds)];
    char id[18];
    bool isExact = false;
    const bool unpacked = UnpackRaceUmaId(packed, id, &isExact);
    ASSERT_EQ(unpacked ? std::string(id, sizeof id) : "", IdOfLayout(packed));
    if (!unpacked) continue;
    PackedRaceUmaKey again{};
    const bool packsBack = PackRaceUmaId(std::string_view(id, sizeof id), again) && again == packed;
    ASSERT_EQ(isExact, packsBack) << std::string(id, sizeof id);
    ++(isExact ? exact : inexact);
  }
  EXPECT_GT(exact, 10000);
  EXPECT_GT(inexact, 1000);
}

}  // namespace
}  // namespace zelq

/*
 * Checks the weight a horse carries for its age, as CalcBareiKinryo works it out from the age,
 * sex, birth, race date, distance, class and kind of race. The tables of cases change one or two
 * of these at a time, so neighbouring rows show what each one does. Weight and SouthernWeight ask
 * about the same race for a horse born in Japan in April and one born abroad in September, and so
 * bring out the further allowance of the second. A result of 0 means that no weight can be given.
 */
#include "foundation/weight_for_age.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr ClassCode kOpen = 131;
constexpr ClassCode k1000 = 43;

// In the cases flags 0 is a flat race, and 2 or 3 a jump race. Kind 11 goes with two-year-olds, 12
// with three-year-olds, 13 with races for three-year-olds and up, 14 with horses of four and more,
// and 18 and 19 with jumps.
struct WeightRace {
  int age, sex, flags;
  const char* date;
  int distance;
  ClassCode cls;
  int kind;
};

class WeightForAgeTest : public test::VlmTest {
 protected:
  // A horse born in Japan in spring.
  static int Weight(const WeightRace& r) {
    return CalcBareiKinryo(r.age, r.sex, static_cast<CourseFlags>(r.flags), "0410", SJ(u8"日高"),
                           r.date, r.distance, r.cls, r.kind);
  }
  // Differs from Weight only in the birthday and birthplace, so any difference in the result comes
  // from those.
  static int SouthernWeight(const WeightRace& r) {
    return CalcBareiKinryo(r.age, r.sex, static_cast<CourseFlags>(r.flags), "0915", SJ(u8"豪"),
                           r.date, r.distance, r.cls, r.kind);
  }
};

// The full weight is 57, or 55 for sex 2, and the allowance comes off it: 54 for a three-year-old
// at 2400 in September is 57 less 3. Below open that 3 stays, so the result is again 54. A
// four-year-old's last kilogram goes later the longer the race: by February at 1600, by March at
// 1800, by April at 2400.
TEST_F(WeightForAgeTest, FlatRacesForOlderHorses) {
  struct Case {
    WeightRace race;
    int weight;
  } cases[] = {
      // Three-year-olds in open races for three-year-olds and up.
      {{3, 1, 0, "240915", 2400, kOpen, 13}, 54},
      {{3, 1, 0, "240915", 1200, kOpen, 13}, 55},
      {{3, 2, 0, "240915", 2400, kOpen, 13}, 52},
      {{3, 2, 0, "240915", 1200, kOpen, 13}, 53},
      {{3, 3, 0, "240915", 1800, kOpen, 13}, 54},
      // The table rows at both ends of the year.
      {{3, 1, 0, "240120", 2400, kOpen, 13}, 47},
      {{3, 1, 0, "241220", 2400, kOpen, 13}, 55},
      {{3, 1, 0, "240120", 2000, kOpen, 13}, 48},
      {{3, 1, 0, "241220", 2000, kOpen, 13}, 56},
      {{3, 1, 0, "240120", 1600, kOpen, 13}, 49},
      {{3, 1, 0, "241220", 1600, kOpen, 13}, 56},
      // Below open an allowance of 4 or more is one less.
      {{3, 1, 0, "240120", 2200, k1000, 13}, 48},
      {{3, 1, 0, "240715", 2200, k1000, 13}, 54},
      {{3, 1, 0, "240915", 2400, k1000, 13}, 54},
      // Four-year-olds early in the year.
      {{4, 1, 0, "240315", 2400, kOpen, 14}, 56},
      {{4, 1, 0, "240415", 2400, kOpen, 14}, 57},
      {{4, 1, 0, "240215", 1800, kOpen, 14}, 56},
      {{4, 1, 0, "240315", 1800, kOpen, 14}, 57},
      {{4, 1, 0, "240115", 1600, kOpen, 14}, 56},
      {{4, 1, 0, "240215", 1600, kOpen, 14}, 57},
      {{4, 2, 0, "240115", 1600, kOpen, 14}, 54},
      {{5, 1, 0, "240115", 1600, kOpen, 14}, 57},
      {{7, 2, 0, "240615", 2000, kOpen, 14}, 55},
  };
  for (const auto& c : cases) {
    const WeightRace& r = c.race;
    EXPECT_EQ(Weight(r), c.weight) << r.age << " " << r.sex << " " << r.date << " " << r.distance;
  }
}

// The step up comes in October for both ages. Sex 2 takes off one kilogram at two years but two at
// three years.
TEST_F(WeightForAgeTest, RacesForYoungHorsesAndJumps) {
  struct Case {
    WeightRace race;
    int weight;
  } cases[] = {
      {{2, 1, 0, "240915", 1600, 15, 11}, 54},
      {{2, 1, 0, "241015", 1600, 15, 11}, 55},
      {{2, 3, 0, "241015", 1600, 15, 11}, 55},
      {{2, 2, 0, "241015", 1600, 15, 11}, 54},
      {{3, 1, 0, "240515", 2400, kOpen, 12}, 56},
      {{3, 1, 0, "241015", 2400, kOpen, 12}, 57},
      {{3, 2, 0, "240515", 2400, kOpen, 12}, 54},
      {{3, 2, 0, "241015", 2400, kOpen, 12}, 55},
      // A two-year-old counts as one wherever it runs.
      {{2, 1, 0, "241015", 1600, kOpen, 13}, 55},
      // Jumps: no sex allowance.
      {{3, 1, 2, "240615", 3000, kOpen, 18}, 58},
      {{4, 1, 3, "240515", 3000, kOpen, 19}, 59},
      {{4, 2, 2, "240615", 3000, kOpen, 19}, 60},
      {{6, 2, 2, "240115", 3000, kOpen, 19}, 60},
  };
  for (const auto& c : cases) {
    const WeightRace& r = c.race;
    EXPECT_EQ(Weight(r), c.weight) << r.age << " " << r.sex << " " << r.date << " " << r.kind;
  }
}

TEST_F(WeightForAgeTest, SundayTheFirstCountsAsTheMonthBefore) {
  // 2024-09-01 and 2023-01-01 are Sundays, 2024-06-01 a Saturday.
  EXPECT_EQ(Weight({3, 1, 0, "240901", 2400, kOpen, 13}), 53);
  EXPECT_EQ(Weight({3, 1, 0, "240902", 2400, kOpen, 13}), 54);
  // This Sunday counts as December, so the horse carries 55 as at the year's end, not the 47 of
  // January.
  EXPECT_EQ(Weight({3, 1, 0, "230101", 2400, kOpen, 13}), 55);
  EXPECT_EQ(Weight({3, 1, 0, "231001", 2400, kOpen, 12}), 56);
  EXPECT_EQ(Weight({3, 1, 0, "231002", 2400, kOpen, 12}), 57);
  // A first of the month that is a Saturday stays in its own month.
  EXPECT_EQ(Weight({3, 1, 0, "240601", 2400, kOpen, 13}), 52);
}

// In June at 2400 a three-year-old gets 49 where one born in Japan gets 52. The four-year-old's
// kilogram also lasts longer: through June at 1600, July at 1800 and August at 2400. At five
// nothing is left of it.
TEST_F(WeightForAgeTest, SouthernHemisphereAllowance) {
  struct Case {
    WeightRace race;
    int weight;
  } cases[] = {
      {{3, 1, 0, "240615", 2400, kOpen, 13}, 49},
      {{3, 1, 0, "240715", 2400, kOpen, 13}, 51},
      {{3, 1, 0, "240915", 1800, kOpen, 13}, 52},
      {{3, 1, 0, "240915", 1600, kOpen, 13}, 53},
      {{3, 1, 0, "241015", 1600, kOpen, 13}, 54},
      {{3, 1, 0, "240915", 2000, kOpen, 12}, 54},
      {{2, 1, 0, "240915", 2000, 15, 11}, 51},
      {{2, 1, 0, "240915", 2200, 15, 11}, 50},
      {{4, 1, 0, "240615", 1600, kOpen, 14}, 56},
      {{4, 1, 0, "240715", 1600, kOpen, 14}, 57},
      {{4, 1, 0, "240715", 1800, kOpen, 14}, 56},
      {{4, 1, 0, "240815", 1800, kOpen, 14}, 57},
      {{4, 1, 0, "240815", 2400, kOpen, 14}, 56},
      {{4, 1, 0, "240915", 2400, kOpen, 14}, 57},
      {{5, 1, 0, "240115", 2400, kOpen, 14}, 57},
      // Jump weights are final.
      {{3, 1, 2, "240615", 3000, kOpen, 18}, 58},
  };
  for (const auto& c : cases) {
    const WeightRace& r = c.race;
    EXPECT_EQ(SouthernWeight(r), c.weight)
        << r.age << " " << r.date << " " << r.distance << " " << r.kind;
  }
}

// Both birthday and place decide. Mid-July is late enough and mid-June is not, and a missing
// birthday doesn't count. The place must match as a whole once blanks, full-width ones too, are
// trimmed: "豪" does and "豪州" does not. An empty or blank place leaves it to the birthday.
TEST_F(WeightForAgeTest, WhoCountsAsSouthernBorn) {
  const WeightRace r{3, 1, 0, "240615", 2400, kOpen, 13};  // 52 kg, 49 southern-born
  struct Case {
    const char* birth;
    std::string place;
    int weight;
  } cases[] = {
      {"0915", SJ(u8"新"), 49},   {"0915", SJ(u8"亜"), 49},    {"1215", SJ(u8"智"), 49},
      {"0715", SJ(u8"伯"), 49},   {"0915", SJ(u8"　豪 "), 49}, {"0915", "", 49},
      {"0915", "   ", 49},        {"0615", SJ(u8"豪"), 52},    {"0915", SJ(u8"米"), 52},
      {"0915", SJ(u8"豪州"), 52}, {"", SJ(u8"豪"), 52},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcBareiKinryo(r.age, r.sex, 0, c.birth, c.place, r.date, r.distance, r.cls, r.kind),
              c.weight)
        << c.birth;
  }
}

// Each row spoils one input: month 13, a date too short or holding a blank, age, sex or distance
// 0, and kinds 0 and 21.
TEST_F(WeightForAgeTest, UndeterminedGivesZero) {
  const WeightRace cases[] = {
      {3, 1, 0, "241315", 2400, kOpen, 13}, {3, 1, 0, "2409", 2400, kOpen, 13},
      {3, 1, 0, " 40915", 2400, kOpen, 13}, {0, 1, 0, "240915", 2400, kOpen, 13},
      {3, 0, 0, "240915", 2400, kOpen, 13}, {3, 1, 0, "240915", 0, kOpen, 13},
      {3, 1, 0, "240915", 2400, kOpen, 0},  {3, 1, 0, "240915", 2400, kOpen, 21},
  };
  for (const auto& r : cases) {
    EXPECT_EQ(Weight(r), 0) << r.age << " " << r.sex << " " << r.date << " " << r.kind;
  }
}

}  // namespace
}  // namespace zelq

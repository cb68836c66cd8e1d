// The meeting calendar of a generated season.
#include <array>
#include <vector>

#include "devtools/season_steps.h"
#include "foundation/date_math.h"

namespace zelq::devtools {

namespace {

// Thirteen blocks of four racing weekends; each racecourse of a block holds
// one meeting of eight days. 10 blocks x 3 + 3 blocks x 2 = 36 meetings.
constexpr int kWeekendsPerBlock = 4;
// Racecourse numbers of each block in season order; a course's position in its block also picks
// its share of the jockeys.
const std::vector<std::vector<int>> kBlocks = {
    {6, 8, 7},  {5, 8, 10}, {6, 9, 7},  {6, 9, 3},  {5, 8, 4}, {5, 9, 2}, {3, 7, 2},
    {4, 10, 1}, {4, 1},     {6, 9},     {5, 8, 3},  {5, 8, 10}, {6, 9},
};

// Returns 1 for the first share, 2 for the next, and one past the list for what is left. With {60,
// 25, 10} a roll of 70 fails 60, becomes 10, is below 25 and gives 2; rolls from 95 give 4.
int Weighted(SeasonRandom& rng, std::initializer_list<int> percents) {
  int roll = rng.Below(100);
  int value = 1;
  for (int p : percents) {
    if (roll < p) return value;
    roll -= p;
    ++value;
  }
  return value;
}

// yyyymmdd of a day count since 1970-01-01.
int DateOf(int64_t days) {
  int y = 0, m = 0, d = 0;
  DaysToCivil(days, &y, &m, &d);
  return y * 10000 + m * 100 + d;
}

}  // namespace

// Needs w.year and w.jockeys filled. Appends days in date order with one date's courses side by
// side, which the file writer relies on to group them.
void BuildCalendar(SeasonWorld& w, bool small, bool holidayMonday, SeasonRandom& rng) {
  // Day of week counts from Sunday as 0, so a year starting on Monday adds 5 and begins on 6
  // January.
  int64_t firstSaturday = CivilToDays(w.year, 1, 1) + (6 - DayOfWeek(w.year, 1, 1));
  std::array<int, 11> meetings{};
  const size_t blocks = small ? 1 : kBlocks.size();
  for (size_t b = 0; b < blocks; ++b) {
    const std::vector<int> courses(kBlocks[b].begin(),
                                   kBlocks[b].begin() + (small ? 2 : kBlocks[b].size()));
    std::vector<int> kaiji;
    // Numbered once per block, so all days of a meeting share the number; the first meeting at a
    // course is 1.
    for (int jyo : courses) kaiji.push_back(++meetings[static_cast<size_t>(jyo)]);
    const int weekends = small ? 2 : kWeekendsPerBlock;
    for (int k = 0; k < weekends; ++k) {
      const int week = static_cast<int>(b) * kWeekendsPerBlock + k;
      // Saturday, Sunday and a holiday Monday (0, 1, 2).
      const int racingDays = holidayMonday && b == 0 && k == weekends - 1 ? 3 : 2;
      for (int weekday = 0; weekday < racingDays; ++weekday) {
        const int64_t serial = firstSaturday + 7 * week + weekday;
        const int date = DateOf(serial);
        // Jockeys ride at one racecourse a day.
        std::vector<int> jockeys;
        for (size_t i = 0; i < w.jockeys.size(); ++i) {
          const Person& j = w.jockeys[i];
          if (j.active && j.issueDate <= date) jockeys.push_back(static_cast<int>(i));
        }
        rng.Shuffle(jockeys);
        for (size_t c = 0; c < courses.size(); ++c) {
          CourseDay d;
          d.serial = static_cast<int>(serial);
          d.date = date;
          d.jyo = courses[c];
          d.kaiji = kaiji[c];
          // The fourth weekend (k = 3) gives days 7 and 8, and a holiday Monday 9.
          d.nichiji = 2 * k + weekday + 1;
          d.youbi = weekday + 1;
          d.week = week;
          d.makeDate = DateOf(serial + (weekday != 0 ? 1 : 2));  // Monday, or Tuesday
          d.tenko = Weighted(rng, {60, 25, 10});
          d.shiba = Weighted(rng, {70, 15, 10});
          d.dirt = Weighted(rng, {65, 15, 12});
          // Dealing in strides keeps the courses' shares apart: with three courses, the first
          // takes entries 0, 3, 6 and so on.
          for (size_t i = c; i < jockeys.size(); i += courses.size())
            d.jockeys.push_back(jockeys[i]);
          w.days.push_back(std::move(d));
        }
      }
    }
  }
}

}  // namespace zelq::devtools

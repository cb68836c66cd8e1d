/*
 * Averages winning times per course and gives each race the mean of its own course. Add gathers
 * two maps under the same race id, courses from RA files and times from SE files; Times joins them
 * afterwards, so the files may come in any order.
 */
#include "devtools/season_standard_times.h"

#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"

namespace zelq::devtools {

void StandardTimeTally::Add(const GeneratedSeason& season) {
  for (const JvDataFile& f : season.files) {
    if (f.kind == "RA") {
      ForEachRecord(f, [&](std::string_view r) {
        const jv::RaView ra(r);
        // Central courses only: an overseas race has no standard time.
        const int place = ra.Int(jv::Ra::JyoCD);
        if (place < 1 || place > 10) return;
        courseOfRace_[std::string(ra.Span(jv::Ra::Year, jv::Ra::RaceNum))] = {
            std::string(ra[jv::Ra::JyoCD]), std::string(ra[jv::Ra::TrackCD]),
            ra.Int(jv::Ra::Kyori)};
      });
    } else if (f.kind == "SE") {
      ForEachRecord(f, [&](std::string_view r) {
        const jv::SeView se(r);
        const int time = ParseTimeCode4(se[jv::Se::Time]);
        if (se.Int(jv::Se::KakuteiJyuni) == 1 && time > 0) {
          // A dead heat writes the same key twice, so the race still counts once.
          winnerTime_[std::string(se.Span(jv::Se::Year, jv::Se::RaceNum))] = time;
        }
      });
    }
  }
}

std::map<std::string, int> StandardTimeTally::Times() const {
  std::map<Course, std::pair<long long, int>> sums;  // course -> total, races
  for (const auto& [id, time] : winnerTime_) {
    const auto course = courseOfRace_.find(id);
    // Winners of races left out by Add, such as overseas ones, have no course here.
    if (course == courseOfRace_.end()) continue;
    auto& [total, races] = sums[course->second];
    total += time;
    ++races;
  }
  std::map<std::string, int> times;
  for (const auto& [id, course] : courseOfRace_) {
    const auto sum = sums.find(course);
    if (sum == sums.end()) continue;
    const auto& [total, races] = sum->second;
    // Adding half the count rounds to the nearest tenth: 942 and 943 give (1885 + 1) / 2 = 943.
    times[RaceIdToRaceKey(id)] = static_cast<int>((total + races / 2) / races);
  }
  return times;
}

}  // namespace zelq::devtools

/*
 * Splits the day's race lines into rows and meeting columns and answers lookups by race index,
 * race id or racecourse and number. SplitMeetings must run after RaceLines is filled and before
 * RunnerLines is, since it clears the latter and sets each row's FirstRunner, on which
 * GetRunnerLine relies.
 */
#include "screens/raceday/dden_race_day.h"

#include <algorithm>

#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/text_trim.h"

namespace zelq {

std::string RaceDay::GetRaceLine(int index) const {
  if (!ValidIndex(index) || static_cast<size_t>(index) >= RaceLines.size()) return {};
  return RaceLines[index];
}

std::string RaceDay::GetRunnerLine(int index, int n) const {
  if (!ValidIndex(index)) return {};
  // The limits are those of the whole day's list, so n must stay within the race's EntryCount or
  // it reaches a neighbouring race's runners.
  const long pos = static_cast<long>(RaceRows[index].FirstRunner) + n - 1;
  if (pos < 0 || pos >= static_cast<long>(RunnerLines.size())) return {};
  return RunnerLines[pos];
}

int RaceDay::FindRaceIndex(std::string_view raceId) const {
  for (int i = 0; i < RaceCount; ++i) {
    if (RaceRows[i].RaceId() == raceId) return i;
  }
  return -1;
}

int RaceDay::FindRaceByNo(int place, int raceNo) const {
  for (int i = 0; i < RaceCount; ++i) {
    if (RaceRows[i].PlaceCode == place && RaceRows[i].RaceNo == raceNo) return i;
  }
  return -1;
}

int RaceDay::ColumnOf(int index) const {
  if (!ValidIndex(index)) return -1;
  for (int c = 0; c < MeetingCount; ++c) {
    // Columns follow each other without gaps, so the first one ending past the index holds it:
    // with 12 races each, index 13 fails 13 < 12 and passes 13 < 24, giving column 1.
    if (index < MeetingFirstRace[c] + MeetingRaceCount[c]) return c;
  }
  return -1;
}

void RaceDay::ClearRaceRows() {
  RaceRows.clear();
  RaceCount = 0;
}

void RaceDay::SplitMeetings() {
  ClearRaceRows();
  MeetingCount = 0;
  MeetingFirstRace.fill(0);
  MeetingRaceCount.fill(0);
  MeetingCourse.fill(std::string());
  MeetingKeys.clear();
  int runners = 0;
  std::array<bool, kMaxDayMeetings> courseTaken{};
  const size_t lines = std::min(RaceLines.size(), static_cast<size_t>(kMaxDayRaces));
  for (size_t i = 0; i < lines; ++i) {
    RaceTable row;
    BuildRaceRow(RaceLines[i], row);
    const RaceTable* prev = RaceRows.empty() ? nullptr : &RaceRows.back();
    if (prev == nullptr || row.RaceNo <= prev->RaceNo || row.PlaceCode != prev->PlaceCode) {
      // Stops before the row is stored, so the counts below cover only kept races.
      if (MeetingCount == kMaxDayMeetings) break;
      MeetingFirstRace[MeetingCount] = static_cast<int>(i);
      MeetingKeys += PartText(row.RaceKey, race_key::Meeting);
      ++MeetingCount;
    }
    const int column = MeetingCount - 1;
    // A running sum: races of 12 and 14 runners start at 0 and 12, and the third at 26.
    row.FirstRunner = static_cast<std::uint16_t>(runners);
    row.DayIndex = static_cast<std::uint8_t>(i);
    runners += row.EntryCount;
    ++MeetingRaceCount[column];
    // The meeting's course is taken from its first race that is neither dirt nor jump; without one
    // it stays empty.
    if (!courseTaken[column] && (row.CourseFlags & (kCourseDirt | kCourseJump)) == 0) {
      courseTaken[column] = true;
      MeetingCourse[column] = std::string(TrimView(jv::RaView(RaceLines[i])[jv::Ra::CourseKubunCD]));
    }
    RaceRows.push_back(std::move(row));
  }
  // Lines without a row are not races of the day.
  RaceLines.resize(RaceRows.size());
  RaceCount = static_cast<int>(RaceRows.size());
  DayRunnerCount = runners;
  RunnerLines.clear();
}

}  // namespace zelq

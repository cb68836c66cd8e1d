#pragma once
// The day collections of the race-day menu: every race of one racing day at
// the central racecourses (up to three meetings of up to twelve races), as
// race lines, rows and card runner lines (dden_race_table.h gives the layouts).
// Everything the menu, its views and the race cards opened from it know
// about the day comes from here; a new load replaces it all.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/raceday/dden_race_table.h"

namespace zelq {

inline constexpr int kMaxDayRaces = 36;
inline constexpr int kMaxDayMeetings = 3;

struct RaceDay {
  std::string DayDate;                  // "yyyymmdd"; empty before the first load
  std::vector<std::string> RaceLines;   // one per race, in race-id order
  std::vector<RaceTable> RaceRows;      // same order; position = race index
  std::vector<std::string> RunnerLines; // card runner lines in race order
  int MeetingCount = 0;
  std::array<int, kMaxDayMeetings> MeetingFirstRace{};
  std::array<int, kMaxDayMeetings> MeetingRaceCount{};
  std::array<std::string, kMaxDayMeetings> MeetingCourse;
  std::string MeetingKeys;              // 6-character meeting keys, column order
  int RaceCount = 0;
  int DayRunnerCount = 0;
  int UnfixedRaceCount = 0;
  int ExcludedCount = 0;
  std::string NoticeText;               // lines ending with CR LF
  int CheckHorseCount = 0;
  std::vector<int> CheckHorseRows;      // race index * 100 + runner position
  bool LoadedFromResults = false;

  bool ValidIndex(int index) const { return index >= 0 && index < RaceCount; }
  // The race line of a race index; empty out of range.
  std::string GetRaceLine(int index) const;
  // The n-th (1-based) card runner line of a race: line FirstRunner + n - 1;
  // empty out of range.
  std::string GetRunnerLine(int index, int n) const;
  // The first race whose race id equals the 16-character id; -1 when none.
  int FindRaceIndex(std::string_view raceId) const;
  // The first race with that racecourse code and race number; -1 when none.
  int FindRaceByNo(int place, int raceNo) const;
  // The meeting column (0-2) of a race index; -1 out of range.
  int ColumnOf(int index) const;

  // Disposes of every row.
  void ClearRaceRows();
  // Builds the rows of RaceLines and splits them into meeting columns: a
  // column starts at a race number not above the previous one or at another
  // racecourse; lines that would start a fourth column, or beyond 36 races,
  // are dropped with their rows, so RaceCount is the number of rows kept.
  // Clears RunnerLines.
  void SplitMeetings();
};

}  // namespace zelq

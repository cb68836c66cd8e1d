#pragma once
// Pieces shared by the race-row decoders (race_rows.h): the race part of a
// run and the access to one runner's values.

#include <string>
#include <string_view>

#include "foundation/number_parse.h"
#include "store/os_ud.h"
#include "store/race_row_fields.h"

namespace zelq::race_row {

enum class RaceSource { kJra, kLocal, kKaigai };

inline int IntAt(std::string_view rec, int offset, int length) {
  return StrToIntZ(Field(rec, offset, length));
}

// Runner n (1-based) of a text of runners of `unit` bytes each; empty when
// the text does not reach it.
std::string_view RunnerAt(std::string_view all, size_t unit, int n);

// The race part of a run: date, runners, course, class, name (central races),
// going, weather, distance and start time; OSStatus 1. Local and overseas
// races take the grade from the name when the grade code is blank and get
// their short name from DecodeLocalName.
void DecodeRacePart(std::string_view ra, OS_UD& run, RaceSource source);

// True for a jumps race by the run's course flags.
inline bool IsJumps(const OS_UD& run) { return (run.OSCourseFlags & 0x02) != 0; }

// The 18-character runner id of the run (race id and horse number).
std::string RunRunnerId(const OS_UD& run);

// The race's added money for confirmed orders 1-3, else 0.
int AddedMoney(std::string_view ra, int order);

}  // namespace zelq::race_row

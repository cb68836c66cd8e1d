#pragma once
// Shorthands for writing the layout tables (private to devtools).

#include <string>

#include "devtools/jv_layout.h"

namespace zelq::devtools::layout {

constexpr JvFieldType N = JvFieldType::Number;
constexpr JvFieldType H = JvFieldType::Half;
constexpr JvFieldType W = JvFieldType::Wide;

// A layout with the common header: RecordSpec 1, DataKubun 3, MakeDate 4.
JvLayout Begin(const char* kind, int length);

// Year, MonthDay, JyoCD, Kaiji, Nichiji and (withRace) RaceNum from `pos` on.
void AddRaceId(JvLayout& l, int pos, bool withRace = true);

// Weekday, special race number and the race names up to the grade code
// (28-615), the same in RA and TK.
void AddRaceNames(JvLayout& l);

// The six placing counts (1st to 5th, unplaced) of `width` digits each, as a
// field of six elements, repeated `count` times `step` bytes apart.
void AddPlacings(JvLayout& l, const std::string& name, int pos, int width, int count = 1,
                 int step = 0);

}  // namespace zelq::devtools::layout

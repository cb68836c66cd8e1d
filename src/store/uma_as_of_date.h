#pragma once
// A horse read from the store as it was on a date, and the class-drop run
// test built on it: a run in a lower class after the horse's class earnings
// were halved by the age rule of June 2006 (a four-year-old from the summer
// series on, a five-year-old until March).
//
// The loaders of horses and runs come from `rows` (HorseRowSource).

#include <string_view>

#include "store/horse_row_source.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

// Fills the horse (its OUIndex.UXCode set) from its stored horse record when
// the horse is found, and rolls its tallies and runs back to `date8`
// ("yyyymmdd"): recounting from the oldest run (young horses, horses with
// most runs after the date, horses deregistered at four in May or June) or
// taking the runs after the date away (the others, and always for horses of
// the symbol codes 5, 9-12, 21-27, 40 and 41). A horse that is not found is
// rolled back as it was given; an empty run list gets its end entry.
void LoadUmaAsOfDate(O_UD& horse, std::string_view date8, HorseRowSource& rows);

// The roll-back of LoadUmaAsOfDate on a horse already loaded: the mode
// chosen (0 trimmed, 1 and 2 recounted, 3 trimmed with no run on or after
// the date, 4 trimmed by its symbol or its overseas runs), -1 when `date8`
// is no date (nothing done).
int RollUmaBackToDate(O_UD& horse, std::string_view date8, HorseRowSource& rows);

// True when the horse of `horseKey` (8 characters) ran the race of
// `runnerKey` (a race key of 10 characters, with the horse number) as a
// class-drop run; false for any other key and for a race that is not stored.
bool LoadUmaRaceRecord(std::string_view horseKey, std::string_view runnerKey, HorseRowSource& rows);

// The walk over a horse's runs (newest first, loaded on the way) since its
// class earnings were last halved: true at a run at two or three, or at
// four before the summer series; false at a win, at a second place in a
// class of 144 or above, at a run at five after March or at another age;
// `atEnd` when the runs end first.
bool NoClassEarnedSinceHalving(O_UD& horse, HorseRowSource& rows, bool atEnd);

// True when the loaded run was a class-drop run: a flat race below open
// class from June 2006 on, the horse four in the summer series or later or
// five until March, its earnings as of the race within the class's range,
// and no win or graded second place at four or five before the race since
// its last run at two or three (or since June of four).
bool IsClassDropRun(const OS_UD& run, HorseRowSource& rows);

}  // namespace zelq

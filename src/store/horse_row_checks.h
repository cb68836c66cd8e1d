#pragma once
// Checks on a decoded horse of a race card (an O_UD with its runs, newest
// first): the one-character name mark, and whether the jockey, the trainer
// or the sex changed since the horse's latest run. The race day is "yymmdd";
// a run counts as the latest only when it lies before that day.

#include <string_view>

#include "store/o_ud.h"

namespace zelq {

// Sets OUMark: "$" for a foreign-bred symbol code, "*" when the sire's name
// begins with a Latin letter, else a blank. (The dam is not looked at here.)
void SetUmaNameMark(O_UD& horse);

// The entry's jockey is another person than the latest run's. Two short names
// that agree in three of their four two-byte pairs count as the same person
// when the latest run has no jockey code.
bool IsJockeyChanged(const O_UD& horse, std::string_view raceDate6);
// The same for the trainer; equal short names never count as a change.
bool IsTrainerChanged(const O_UD& horse, std::string_view raceDate6);
// The horse is a gelding now and was not one in its latest run.
bool IsNewlyGelded(const O_UD& horse, std::string_view raceDate6);

}  // namespace zelq

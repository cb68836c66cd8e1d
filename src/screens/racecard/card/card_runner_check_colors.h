#pragma once
// The check colours a runner's name, sire and owner take wherever the
// screens show them (the race card's grid, the result-and-payout window),
// and whether the name carries text beyond its first 18 bytes, which the
// screens draw in the narrower UI font.

#include <string_view>

#include "foundation/color.h"

namespace zelq {

struct O_UD;
struct KCRecord;

// Pale aqua for a check horse while the check-horse colouring is on,
// else `back`.
Color CheckHorseNameBack(const O_UD& runner, Color back);
// The same for a horse key (8 characters).
Color CheckHorseKeyBack(std::string_view horseKey, Color back);
// True when the runner's name continues past its first 18 bytes.
bool HasAdditionalName(const O_UD& runner);
// The additional name text, blanks trimmed (empty when none).
std::string_view AdditionalNameText(const O_UD& runner);
// In developer mode a jockey whose record carries the female flag is drawn
// white on dark red in the result lists; false outside it.
inline constexpr Color kFlaggedJockeyFont = 0xFFFFFF;
inline constexpr Color kFlaggedJockeyBack = 0x0000C0;
bool IsMarkedFlaggedJockey(const KCRecord& jockey);
// A sire's or owner's check colour (name blanks trimmed), else `back`.
Color CheckSireBack(std::string_view sire, Color back);
Color CheckOwnerBack(std::string_view owner, Color back);

}  // namespace zelq

#pragma once
// Race names. The data service's names are long (an unnamed race has a name
// field beginning with three blanks, full-width or half-width); lists have
// room for 8 or 12 bytes. These routines shorten and pad them; every cut
// falls on a character boundary, so a short name never ends in half a
// double-byte character. Texts are code page 932.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

// The short name of at most 12 bytes that runs and race lists show: the
// abbreviated name (8 bytes in the short form, with handicap, class, jump and
// grade marks; 12 bytes as it is in the long form), or for an unnamed race a
// name made from the class and the race conditions. `restrictWeight` is the
// EncodeRaceSymbolWeight byte (weight type 1 in the high bits: handicap).
std::string RaceShortName(std::string_view name, std::string_view raceSymbol, CourseFlags flags,
                          bool longForm, std::uint8_t raceKind, std::uint8_t restrictWeight,
                          ClassCode cls);

// Long standard words replaced by short forms ("ステークス" → "Ｓ"), counters
// and brackets dropped; mode 1 adds the rules for particular races. Names of
// 7 bytes or fewer come back unchanged.
std::string AbbrevRaceName(std::string_view name, std::uint8_t mode);

// The trimmed name padded to exactly `width` bytes (full-width blanks first,
// then half-width ones); a name at least that long comes back trimmed.
std::string PadNameWidth(std::string_view name, int width);

// The horse name cut to 18 bytes when that display option is on.
std::string FitUmaName18(std::string_view name);

}  // namespace zelq

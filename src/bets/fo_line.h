#pragma once
// A ticket import line: the fixed-width line every ticket importer (bet
// text, bet CSV, WARS, phone vote) makes of one ticket of one race: the
// race key, the month and day, the area letter and the bet type, then the
// ticket; a multi ticket (type 9) carries its own bet type, points and spec
// after the odds.

#include "bets/fo_data.h"
#include "foundation/record_fields.h"

namespace zelq::fo_line {

inline constexpr TextPart RaceKey{0, 8};
inline constexpr TextPart MonthDay{8, 4};
inline constexpr TextPart Area{12, 1};
inline constexpr TextPart Type{13, 1};
inline constexpr TextPart Horse1{14, 2}, Horse2{16, 2}, Horse3{18, 2};
inline constexpr TextPart Amount{20, 10};  // yen
inline constexpr TextPart Mark{30, 2};
inline constexpr TextPart Odds10{32, 7};
inline constexpr TextPart MultiType{39, 2};
inline constexpr TextPart MultiPoints{41, 4};
inline constexpr TextPart MultiSpec{45, kMultiSpecFull};

}  // namespace zelq::fo_line

#pragma once
// Two-digit years. A two-digit year yy is widened with the current year of
// the application state (Shared().CurYear, today's year): it means 20yy when
// 20yy is at most the current year + 10, else 19yy. Every two-digit year of
// the system goes through FullYear.

#include <string>
#include <string_view>

namespace zelq {

// The four-digit year of the two-digit year at the start of `text`
// (StrToIntZ of its first two bytes). REQUIRES: Shared() is set.
int FullYear(std::string_view text);

// "%4d" of FullYear.
std::string FullYearStr(std::string_view text);

// "yymmdd" to "yyyymmdd": FullYearStr of the first two bytes followed by
// bytes 3 to 6 (as far as present); empty for an empty text.
std::string Date6To8(std::string_view date6);
// A date of either form as "yyyymmdd": a 6-byte text widened, any other as it is.
std::string AnyDateTo8(std::string_view date);

// A stored date or id split into a year text and the rest. Mode 6: the
// first two bytes of the year text and the rest, cut to 12 bytes; any other
// mode: FullYearStr of the year text and the whole rest.
std::string JoinRaceIdText(std::string_view yearText, std::string_view rest, int mode);

}  // namespace zelq

#pragma once
// Ages. A horse's age counts calendar years from the two-digit birth year that
// begins its horse key; the older counting (before 2001) added one. A
// person's age counts full years between two "yyyymmdd" dates.

#include <string>
#include <string_view>

namespace zelq {

// This year minus the key's birth year; 0 for a key shorter than 2 characters
// or not beginning with a digit.
int UmaAgeNow(std::string_view horseKey);
// The two-digit year `yy` minus the key's birth year (across the century).
int UmaAgeAtYear(std::string_view horseKey, std::string_view yy);
// The same in the older counting (one more).
int UmaAgeNowOld(std::string_view horseKey);
int UmaAgeAtYearOld(std::string_view horseKey, std::string_view yy);

// Full years from `birth8` to `date8`; -1 when either is no date or the
// result would be negative.
int AgeInYears(std::string_view birth8, std::string_view date8);
// "%3d歳" (" ----" when unknown) and "(n歳)" ("(----)"); an empty date means
// today.
std::string PersonAgeText(std::string_view birth8, std::string_view date8);
std::string PersonAgeParenText(std::string_view birth8, std::string_view date8);

}  // namespace zelq

#pragma once
// The monthly rating of a horse, read from the rating files the rating
// screen and the data download write under the text output folder:
// "VLRD/yymm/VLR_A3U.TXT" (else "VLR_A3.TXT" or "VLR_A4U.TXT"), lines of 40
// bytes: the horse name (18 bytes, full-width blanks after it), then four
// two-character ratings at bytes 22, 25, 28 and 31 (turf up to the distance
// limit, turf above it, dirt up to it, dirt above it).

#include <string>
#include <string_view>

namespace zelq {

struct MonthlyRatingQuery {
  std::string_view name;    // the horse name
  std::string_view date8;   // the race date, "yyyymmdd"
  int distance = 0;         // metres
  int classCode = 0;        // the race's class byte
  int courseFlags = 0;      // bit 0 dirt, bit 1 jump
  int ageOld = 0;           // the age in the old counting (one more)
  int weekdayCode = 0;      // 2 = Sunday
  int placeCode = 0;        // the racecourse code
};

// "yymm" of the month whose ratings stand for the race: the month before,
// or two months before for a race before the 12th or on a Sunday the 12th.
std::string MonthlyRatingMonth(std::string_view date8, int weekdayCode);
// The rating column 0..3 of a race.
int MonthlyRatingColumn(int distance, int courseFlags, int placeCode);

// The horse's rating, 0 when none: no file, no line of the horse, a class
// below 16, a jump race, an age below 3 or a name under 4 bytes.
// REQUIRES: the shared state (Shared()) is set.
int LookupMonthlyRating(const MonthlyRatingQuery& q);

}  // namespace zelq

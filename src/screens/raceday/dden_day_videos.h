#pragma once
// The training videos of a racing day's runners: the entries of the monthly
// training-video lists (CvDataPath: "yyyymmdd" training date + 10-digit
// pedigree number, 18 characters a line) dated within the w weeks before
// the race day or on it, each with the runner it belongs to.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// One listed video: the list entry and the runner (race index * 100 +
// position in its race).
struct DayVideoLine {
  std::string entry;
  int runner = 0;
};

// The weeks searched: 1 to 4; anything else counts as 2.
int CorrectVideoWeeks(int weeks);

// The months ("yyyymm") whose list files hold the range of the "yyyymmdd"
// race day: its own month, and the month before (December of the year
// before for January) when the day of the month is below 7 * weeks + 1.
std::vector<std::string> VideoMonthsToRead(std::string_view day8, int weeks);

// Whether an entry's training date lies within the 7 * weeks days before the
// race day or on it.
bool VideoEntryInRange(std::string_view entry, std::string_view day8, int weeks);

}  // namespace zelq

#pragma once
// WIN5 combinations read from CSV lines: each line names one horse per leg
// and becomes a ten-digit row ("%2.2d" of legs 1 to 5).

#include <string>
#include <vector>

namespace zelq {

// A header line holding "目1" to "目5" (digits in either width) names the
// legs' columns; otherwise legs 1 to 5 are the first five fields. Lines that
// are blank, begin with ";" or have fewer than five fields are skipped, and
// so is a line whose five fields are not all numbers 1 to 18. Rows are
// appended to `rows`; true when at least one was.
bool ParseW5CsvCombinations(const std::vector<std::string>& lines, std::vector<std::string>& rows);

}  // namespace zelq

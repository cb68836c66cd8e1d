#pragma once
// The output menu's own steps that need no window: the grid image and the
// race data written to a file the user names, and the head-count limit
// asked for in an input box.

#include <string>
#include <string_view>

namespace zelq {

class GridImageSource;

// Asks for an HTML (codes 3xx/4xx) or CSV file, then writes the grid image
// of `code` into it (an HTML page titled `caption` around the table).
// False when cancelled or not written (the failure was shown).
bool WriteGridImageFile(GridImageSource& grid, int code, const std::string& caption);

// The name a results output offers first, as the race-day menu's outputs
// name theirs: the text output folder, "SE", the race's yymmdd, its
// racecourse and race number, and `extension` (".TXT", ".HTM", ".CSV").
// Empty when no race is shown.
std::string ResultsOutputName(std::string_view date6, std::string_view raceKey,
                              std::string_view extension);

// "最多出力頭数の設定": the limit typed (0 to 28; not a number 0) stored in
// the results window's flags; Cancel keeps it. True when confirmed.
bool AskOutputLimit();

}  // namespace zelq

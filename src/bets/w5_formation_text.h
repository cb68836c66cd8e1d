#pragma once
// A WIN5 formation found in free text (a forum post, a memo, a pasted
// ticket list): which horses of the five legs it names.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// `raceKeys` holds the five legs' race keys joined (40 characters). On
// success `result` holds 90 characters '0'/'1' (leg 1 horses 1..18 first)
// and the answer is true; otherwise `result` is all '0'. The lines are read
// either by racecourse (when every leg's racecourse letter occurs in the
// text) or in order (when none does); a line that names at least one horse,
// or "全"/"ALL", fills its leg.
bool ParseW5FormationText(std::string_view raceKeys, const std::vector<std::string>& lines,
                          std::string& result);

}  // namespace zelq

#pragma once
// Small texts of the results window beside its grids: the race comment bar
// under the header and the status-bar hint of a runner on the check-horse
// list.

#include <string>
#include <string_view>

#include "screens/results/race/results_s_sd.h"

namespace zelq {

// The bar of the race's comment: the stored comment trimmed (empty hides the
// bar) and its hint ("|" made safe for a hint).
struct RaceCommentBar {
  std::string text, hint;
};
RaceCommentBar RaceCommentBarOf(std::string_view raceKey);

// Edits the race comment under the title `caption` + " のレースコメント";
// true when it was stored or deleted.
bool EditRaceCommentOf(std::string_view raceKey, std::string_view caption);

// "|" + the check date in Japanese + " / " + the check comment of a runner
// whose horse is on the check-horse list; empty for any other.
std::string CheckHorseHint(const SU_SD& runner);

}  // namespace zelq

#pragma once
// The long names of the runner items (0 to 248) and past-run items (0 to 102)
// that the layout dialogs and questions show, from the item catalogues
// (card_items.h and card_past_run_items.h).

#include <string>
#include <vector>

namespace zelq {

inline constexpr int kLastRunnerItem = 248;
inline constexpr int kLastPastRunItem = 102;

const std::vector<std::string>& RunnerItemLongNames();
const std::vector<std::string>& PastRunItemLongNames();

}  // namespace zelq

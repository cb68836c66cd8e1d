#pragma once
// The long names of the runner items (0 to 248) and past-run items (0 to 102)
// that the layout dialogs and questions show. They come from the item
// catalogues; until the runner-item catalogue is in the tree this is the one
// place that answers for it (with empty names, which the dialogs show as
// blank lines). The past-run names come from past_run_items.h.
// catalogues (the runner items' from card_items.h; the past-run items' stay
// empty, shown as blank lines, until their catalogue is in the tree).

#include <string>
#include <vector>

namespace zelq {

inline constexpr int kLastRunnerItem = 248;
inline constexpr int kLastPastRunItem = 102;

const std::vector<std::string>& RunnerItemLongNames();
const std::vector<std::string>& PastRunItemLongNames();

}  // namespace zelq

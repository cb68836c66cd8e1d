/*
 * Fills two name tables from the item catalogues on first use and keeps them for the life of the
 * program, with the item code as the index.
 */
#include "screens/racecard/card/card_layout_item_names.h"

#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_past_run_items.h"

namespace zelq {

const std::vector<std::string>& RunnerItemLongNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v(kLastRunnerItem + 1);
    for (int code = 0; code <= kLastRunnerItem; ++code) v[static_cast<size_t>(code)] = RunnerItemName(code);
    return v;
  }();
  return names;
}

// Names are appended from code 0 upwards without a gap, which keeps position and code equal.
const std::vector<std::string>& PastRunItemLongNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int i = 0; i <= kLastPastRunItem; ++i) n.push_back(PastRunItemName(i));
    return n;
  }();
  return names;
}

}  // namespace zelq

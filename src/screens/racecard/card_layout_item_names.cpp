/*
 * Hands out tables of empty names, one per item code, so the last code is a valid index.
 */
#include "screens/racecard/card_layout_item_names.h"

namespace zelq {

const std::vector<std::string>& RunnerItemLongNames() {
  static const std::vector<std::string> names(kLastRunnerItem + 1);
  return names;
}

const std::vector<std::string>& PastRunItemLongNames() {
  static const std::vector<std::string> names(kLastPastRunItem + 1);
  return names;
}

}  // namespace zelq

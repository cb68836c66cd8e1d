/*
 * Turns one sort text per entry into a list of entry indexes in row order. Begin decides whether
 * sorting is needed, Set sorts, and RowToIndex reads the result.
 */
#include "userdata/check_lists_order.h"

#include <algorithm>

#include "foundation/text_case.h"

namespace zelq {

bool DisplayOrder::Begin(int& mode, int count) {
  if (mode < 0) mode = 0;
  if (count == 0) {
    order_.clear();
    return false;
  }
  if (mode == mode_) return false;
  mode_ = mode;
  return true;
}

void DisplayOrder::Set(const std::vector<std::string>& sortTexts) {
  order_.resize(sortTexts.size());
  for (size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    return CompareTextCI(sortTexts[a], sortTexts[b]) < 0;
  });
}

int DisplayOrder::RowToIndex(int row, int count) const {
  if (row <= 0 || row > count) return -1;
  // An empty order means list order, so row 1 is entry 0.
  return order_.empty() ? row - 1 : order_[row - 1];
}

}  // namespace zelq

#pragma once
// The display order of a check list's grid: entry indexes in row order
// (empty: list order) and the column it is sorted by. It holds every entry
// exactly once: an entry added between sorts is shown last.

#include <string>
#include <vector>

namespace zelq {

class DisplayOrder {
 public:
  explicit DisplayOrder(int mode) : mode_(mode) {}

  // Takes a sort by `mode` (a negative one counts as 0). False, with nothing
  // to do, when the list is empty (the order is then emptied) or already
  // sorted by that mode; true when the caller is to sort (Set).
  bool Begin(int& mode, int count);
  // The order from one sort text per entry: ascending by the code page 932
  // comparator, equal texts in list order.
  void Set(const std::vector<std::string>& sortTexts);
  // Sorts again by the current mode through `sort` (the list's own sort).
  template <class Sort>
  void Again(Sort sort) {
    const int mode = mode_ < 0 ? 0 : mode_;
    mode_ = -1;
    sort(mode);
    if (mode_ < 0) mode_ = mode;
  }
  // The entry of grid row `row` (1-based); -1 outside 1..count.
  int RowToIndex(int row, int count) const;
  void Added(int index) {
    if (!order_.empty()) order_.push_back(index);
  }
  void Clear() { order_.clear(); }

  int mode() const { return mode_; }
  void set_mode(int mode) { mode_ = mode; }
  const std::vector<int>& rows() const { return order_; }

 private:
  std::vector<int> order_;
  int mode_;
};

}  // namespace zelq

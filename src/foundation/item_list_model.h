#pragma once
// The lines of the two shared item dialogs as the user changes them: ticks,
// order, items added from the master list and removed, and the default
// order restored. Fixed lines stay ticked and in the list. The Qt dialogs
// (foundation/ui/item_dialogs.h) show a model and act through it.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/item_set_dialogs.h"

namespace zelq {

class ItemListModel {
 public:
  explicit ItemListModel(std::vector<ItemLine> lines) : lines_(std::move(lines)) {}

  const std::vector<ItemLine>& lines() const { return lines_; }
  // False (nothing changes) for a fixed line or an index outside the list.
  bool SetTicked(size_t index, bool ticked);
  // Swaps the line with its neighbour; false at the ends.
  bool MoveUp(size_t index);
  bool MoveDown(size_t index);
  // Appends the item ticked; false when it is in the list already.
  bool Add(const ItemLine& item);
  // False for a fixed line.
  bool Remove(size_t index);
  // The three-state form: makes a line fixed (on and locked) or frees it.
  bool SetFixed(size_t index, bool fixed);
  // The lines of an item string with the names (item number -> name),
  // states "1" ticked, "2" ticked and fixed, "0" off.
  void Restore(std::string_view itemString, const std::vector<std::string>& names);

 private:
  std::vector<ItemLine> lines_;
};

}  // namespace zelq

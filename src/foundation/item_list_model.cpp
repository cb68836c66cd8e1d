/*
 * Keeps the lines in one vector whose order is the display order, and applies each edit to it by
 * index. An edit that is refused returns false and leaves the vector as it was. A fixed line can
 * still be moved or freed, but not unticked or removed.
 */
#include "foundation/item_list_model.h"

#include <algorithm>
#include <utility>

#include "foundation/item_strings.h"

namespace zelq {

bool ItemListModel::SetTicked(size_t index, bool ticked) {
  if (index >= lines_.size() || lines_[index].fixed) return false;
  lines_[index].ticked = ticked;
  return true;
}

bool ItemListModel::MoveUp(size_t index) {
  if (index == 0 || index >= lines_.size()) return false;
  std::swap(lines_[index - 1], lines_[index]);
  return true;
}

bool ItemListModel::MoveDown(size_t index) {
  // Written as index + 1 because size() - 1 would wrap round for an empty list.
  if (index + 1 >= lines_.size()) return false;
  std::swap(lines_[index], lines_[index + 1]);
  return true;
}

bool ItemListModel::Add(const ItemLine& item) {
  // Compared by item number alone, so a different text or state does not make a second entry.
  if (std::any_of(lines_.begin(), lines_.end(),
                  [&](const ItemLine& l) { return l.item == item.item; })) {
    return false;
  }
  ItemLine line = item;
  line.ticked = true;
  line.fixed = false;
  lines_.push_back(std::move(line));
  return true;
}

bool ItemListModel::Remove(size_t index) {
  if (index >= lines_.size() || lines_[index].fixed) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool ItemListModel::SetFixed(size_t index, bool fixed) {
  if (index >= lines_.size()) return false;
  lines_[index].fixed = fixed;
  // Freeing a line leaves its tick on.
  if (fixed) lines_[index].ticked = true;
  return true;
}

void ItemListModel::Restore(std::string_view itemString, const std::vector<std::string>& names) {
  lines_.clear();
  for (const ItemEntry& e : ParseItemString(itemString)) {
    const std::string name =
        e.item >= 0 && static_cast<size_t>(e.item) < names.size() ? names[e.item] : std::string();
    lines_.push_back({e.item, name, e.state != '0', e.state == '2'});
  }
}

}  // namespace zelq

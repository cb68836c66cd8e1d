#pragma once
// Item strings: the stored form of every user-chosen item list (which items
// a grid shows or an output writes, and in which order). Three characters
// per item, in display order: the state ("1" on, "0" off, and in the
// three-state lists also "2" on and fixed), then the item number as
// IntToCode2 writes it ("%2.2d" below 100, from 100 on a code character and
// a digit: 100 is "A0"). "116117" is item 16 on, then item 17 on.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

struct ItemEntry {
  char state = '1';
  int item = 0;
  bool operator==(const ItemEntry&) const = default;
};

// The whole entries of an item string (a last entry cut short is left out).
std::vector<ItemEntry> ParseItemString(std::string_view itemString);
// The item string of the entries.
std::string ItemStringOf(const std::vector<ItemEntry>& entries);

// Switches off the first entry of `item`; false when there is none.
bool HideFirstItemEntry(std::string& itemString, int item);

// The numbers of the items whose state is "1", in order, among the first
// `maxEntries` entries.
std::vector<int> ItemsOn(std::string_view itemString, int maxEntries);

}  // namespace zelq

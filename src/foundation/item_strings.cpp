/*
 * Converts item strings to entries and back; the lookup and the edit go through the same parse, so
 * they agree on where an entry begins.
 */
#include "foundation/item_strings.h"

#include "foundation/code_chars.h"

namespace zelq {

std::vector<ItemEntry> ParseItemString(std::string_view itemString) {
  std::vector<ItemEntry> out;
  out.reserve(itemString.size() / 3);
  for (size_t i = 0; i + 3 <= itemString.size(); i += 3) {
    out.push_back({itemString[i], Code2ToInt(itemString.substr(i + 1, 2))});
  }
  return out;
}

std::string ItemStringOf(const std::vector<ItemEntry>& entries) {
  std::string out;
  out.reserve(entries.size() * 3);
  for (const ItemEntry& e : entries) {
    out.push_back(e.state);
    out += IntToCode2(e.item);
  }
  return out;
}

std::vector<int> ItemsOn(std::string_view itemString, int maxEntries) {
  std::vector<int> out;
  int seen = 0;
  for (const ItemEntry& e : ParseItemString(itemString)) {
    // The limit counts entries whether on or off: "016117118" with a limit of 2 gives only 17.
    if (seen++ >= maxEntries) break;
    if (e.state == '1') out.push_back(e.item);
  }
  return out;
}

bool HideFirstItemEntry(std::string& itemString, int item) {
  std::vector<ItemEntry> entries = ParseItemString(itemString);
  for (ItemEntry& e : entries) {
    if (e.item != item) continue;
    e.state = '0';
    // Rebuilding from whole entries also drops a tail cut short, which stays when no entry
    // matches.
    itemString = ItemStringOf(entries);
    return true;
  }
  return false;
}

}  // namespace zelq

/*
 * Turns stored item strings or text lists into dialog lines, runs the dialogs in use on them and
 * writes the lines back. Each routine fills a request that the dialog edits in place, and rebuilds
 * the caller's value from it only after a true result, so a cancel loses nothing. The routines
 * differ in which entries they show, how a state maps to tick and lock, and whether two or three
 * states are written.
 */
#include "foundation/item_settings.h"

#include <algorithm>

#include "foundation/item_set_dialogs.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

std::string NameOf(std::span<const std::string> names, int item) {
  if (item < 0 || static_cast<size_t>(item) >= names.size()) return {};
  return std::string(TrimView(names[static_cast<size_t>(item)]));
}

// The names of items 0 .. namesLast (as far as the table reaches).
std::span<const std::string> FirstNames(std::span<const std::string> names, int namesLast) {
  // namesLast is an index, not a count: 4 gives five names, -1 gives none.
  const size_t n = static_cast<size_t>(std::max(namesLast + 1, 0));
  return names.first(std::min(n, names.size()));
}

// A fixed line is written as on even if it comes back unticked.
char TwoState(const ItemLine& line) { return (line.ticked || line.fixed) ? '1' : '0'; }
char ThreeState(const ItemLine& line) { return line.fixed ? '2' : (line.ticked ? '1' : '0'); }

std::string Rebuild(const std::vector<ItemLine>& lines, char (*state)(const ItemLine&)) {
  std::vector<ItemEntry> entries;
  entries.reserve(lines.size());
  for (const ItemLine& line : lines) entries.push_back({state(line), line.item});
  return ItemStringOf(entries);
}

ItemSelectionDialogRequest SelectionRequest(std::span<const int> masterOrder, int masterLast,
                                            std::string_view title,
                                            std::string_view defaultString,
                                            std::span<const std::string> names) {
  ItemSelectionDialogRequest r;
  r.caption = title;
  r.defaultString = defaultString;
  for (const std::string& n : names) r.names.emplace_back(TrimView(n));
  const size_t last = static_cast<size_t>(std::max(masterLast + 1, 0));
  // Cut to the length of the order table: a masterLast of 9 over six items offers six.
  for (const int item : masterOrder.first(std::min(last, masterOrder.size()))) {
    r.master.push_back({item, NameOf(names, item), false, false});
  }
  return r;
}

}  // namespace

bool EditItemSettings(std::string& itemString, std::span<const std::string> names,
                      std::string_view guide, int fixedCount) {
  if (itemString.empty()) return false;
  ItemSettingsDialogRequest r;
  r.guide = guide;
  int index = 0;
  for (const ItemEntry& e : ParseItemString(itemString)) {
    // Locking goes by position, not by item: with fixedCount 1, "016117" shows 16 ticked and
    // locked, and confirming writes it back as "116".
    const bool fixed = index++ < fixedCount;
    // Only "1" ticks a line here, unlike in the selection dialogs, where anything but "0" does.
    r.lines.push_back({e.item, NameOf(names, e.item), fixed || e.state == '1', fixed});
  }
  if (!ItemDialogs().EditItemLines(r)) return false;
  itemString = Rebuild(r.lines, TwoState);
  return true;
}

bool EditItemSettingsDef(std::string& itemString, std::span<const std::string> names,
                         int fixedCount) {
  return EditItemSettings(itemString, names, {}, fixedCount);
}

bool SelectListLines(std::vector<std::string>& list, std::string_view guide) {
  if (list.empty()) return false;
  ItemSettingsDialogRequest r;
  r.caption = SJ(u8"馬印の確認");
  r.guide = guide;
  for (const std::string& line : list) r.lines.push_back({-1, line, true, false});
  if (!ItemDialogs().EditItemLines(r)) return false;
  // The old lines go only after the confirmation; confirmed with nothing ticked, the list ends up
  // empty and the result is still true.
  list.clear();
  for (const ItemLine& line : r.lines) {
    if (line.ticked || line.fixed) list.push_back(line.text);
  }
  return true;
}

// An empty string still opens this dialog, since items can be added from the master list.
bool SelectItemSet(std::string& itemString, std::span<const int> masterOrder, int masterLast,
                   int fixedCount, std::string_view title, std::string_view defaultString,
                   int namesLast, std::span<const std::string> names) {
  const std::span<const std::string> shown = FirstNames(names, namesLast);
  ItemSelectionDialogRequest r =
      SelectionRequest(masterOrder, masterLast, title, defaultString, shown);
  int index = 0;
  for (const ItemEntry& e : ParseItemString(itemString)) {
    const bool fixed = index++ < fixedCount;  // counted before the filter
    // With fixedCount 2 and namesLast 20, "130116117" drops 30, which has used up one fixed place,
    // so 16 is locked and 17 is not.
    if (e.item > namesLast) continue;
    r.chosen.push_back({e.item, NameOf(shown, e.item), fixed || e.state != '0', fixed});
  }
  if (!ItemDialogs().SelectItems(r)) return false;
  itemString = Rebuild(r.chosen, TwoState);
  return true;
}

bool SelectItemSet3(std::string& itemString, std::span<const int> masterOrder, int masterLast,
                    std::string_view title, std::string_view defaultString, int namesLast,
                    std::span<const std::string> names) {
  const std::span<const std::string> shown = FirstNames(names, namesLast);
  ItemSelectionDialogRequest r =
      SelectionRequest(masterOrder, masterLast, title, defaultString, shown);
  r.threeState = true;
  for (const ItemEntry& e : ParseItemString(itemString)) {
    // No filter by namesLast here: an item above it stays as a line with an empty name, so
    // confirming does not lose it.
    r.chosen.push_back({e.item, NameOf(shown, e.item), e.state != '0', e.state == '2'});
  }
  if (!ItemDialogs().SelectItems(r)) return false;
  itemString = Rebuild(r.chosen, ThreeState);
  return true;
}

}  // namespace zelq

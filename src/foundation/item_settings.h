#pragma once
// The routines that edit item strings (item_strings.h) through the two
// shared item dialogs (item_set_dialogs.h). `names` is an item set's name
// table, indexed by item number; the dialogs show the names trimmed, and an
// item beyond the table shows an empty name. Every routine changes its
// string or list only when the user confirmed, and returns whether he did.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The item-settings dialog over the entries of the string, in its order:
// ticked when the state is "1"; the first `fixedCount` lines ticked and
// locked. A non-empty `guide` replaces the dialog's guide text. Confirmed:
// the string rebuilt from the lines in their new order ("1" ticked, "0" not).
// An empty string opens nothing and gives false.
bool EditItemSettings(std::string& itemString, std::span<const std::string> names,
                      std::string_view guide, int fixedCount);
bool EditItemSettingsDef(std::string& itemString, std::span<const std::string> names,
                         int fixedCount);

// The same dialog titled "馬印の確認" with every line of the list ticked;
// confirmed, the list becomes the ticked lines in the dialog's order. An
// empty list opens nothing and gives false.
bool SelectListLines(std::vector<std::string>& list, std::string_view guide);

// The item-selection dialog. Chosen list: the entries of the string whose
// number is at most `namesLast` (the others are dropped), ticked unless the
// state is "0"; the first `fixedCount` entries of the string (counted over
// the whole string) ticked and locked. Master list: the items
// masterOrder[0..masterLast]. `title` is the caption (empty: the dialog's
// own); `defaultString` is what the restore button offers. Confirmed: the
// string rebuilt from the chosen list as in EditItemSettings.
bool SelectItemSet(std::string& itemString, std::span<const int> masterOrder, int masterLast,
                   int fixedCount, std::string_view title, std::string_view defaultString,
                   int namesLast, std::span<const std::string> names);

// The three-state form: every entry is shown, ticked unless its state is
// "0" and locked when it is "2". Confirmed: each entry written "0" (off),
// "1" (on) or "2" (on and locked).
bool SelectItemSet3(std::string& itemString, std::span<const int> masterOrder, int masterLast,
                    std::string_view title, std::string_view defaultString, int namesLast,
                    std::span<const std::string> names);

}  // namespace zelq

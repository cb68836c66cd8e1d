#pragma once
// The built-in item layouts of the race card: the default item lists of the
// user tabs (content kinds 18 to 42), the default past-run item sets A to J,
// the items offered in the two item dialogs, and the items whose column width
// the user may keep. Item lists are item strings (foundation/item_strings.h)
// over runner item codes; sets are item strings over past-run item codes.

#include <span>
#include <string>

namespace zelq {

// Runner item codes with a layout meaning.
inline constexpr int kItemSplitLine = 185;  // end of the fixed left part
inline constexpr int kItemHiddenPopularity = 212;  // copied as item 10

// The default item list of a user tab (kind 18 to 42); empty otherwise.
const std::string& DefaultUserItemList(int kind);
// The default past-run item set 1 to 10 (A to J); empty otherwise.
const std::string& DefaultPastRunSet(int set);

// The 220 runner items offered for user tabs and the 98 past-run items
// offered for the sets, in dialog order.
std::span<const int> UserTabMasterList();
std::span<const int> PastRunMasterList();

// The past-run set 1 to 10 that a runner item repeats (93-142 and 165-184),
// else 0.
int PastRunSetOfItem(int code);

// Whether a column's stored width is kept: runner item codes, or 1000 + a
// past-run item code.
bool IsKeptWidthItem(int itemId);

}  // namespace zelq

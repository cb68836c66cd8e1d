#pragma once
// The catalogue of the card analysis's items (codes 0-224): each item's
// column title, its title in the CSV title line, its long name (the sort
// text and the layout dialog), its default width in characters (the items
// whose width the user may keep are in aden_settings.h); the items that write
// several fields in the text outputs; and the mapping between comment
// items, comment kinds and extraction conditions. Texts are code page 932.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr int kAdenItemCount = 225;

bool IsAdenItem(int item);  // 0..224
// Empty for a code that is no item.
const std::string& AdenItemTitle(int item);
// The CSV title: the item's own, else its title trimmed.
std::string AdenCsvItemTitle(int item);
const std::string& AdenItemLongName(int item);
int AdenItemWidth(int item);  // 0 for a code that is no item
// Items writing several fields in the CSV and tab-separated forms, and
// how many (1 for every other item).
bool IsAdenMultiFieldItem(int item);
int AdenItemFieldCount(int item);
// The comment items whose texts go to a row of their own under the runner
// in the HTML output with that option.
bool IsAdenSeparateRowItem(int item);

// Direction 1: an extraction condition to its comment kind (1..19);
// direction 2: a comment item to the condition picking runners with that
// comment; direction 3: ... to the condition searching it for a word.
// 0 for every other input.
int AdenMapCommentItem(int code, int direction);

}  // namespace zelq

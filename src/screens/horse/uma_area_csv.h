#pragma once
// The horse data area as CSV fields: the user's choice among the 121 items
// ([UMA_DATA] "UmaFieldFlag"; empty means items 0 and 1) as an item-name
// line and a value line. Card items (the horse's values in the race of the
// card it was opened from) are empty fields outside card mode, so that a
// line keeps its field count.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kUmaAreaCsvItems = 121;

// The title of item 0..120 in the item-name line (empty for other codes).
std::string UmaAreaCsvTitle(int item);
// The item names of the chosen `items`, joined by ","; items with several
// fields give a name each; a code above 120 an empty field.
std::string UmaAreaCsvNames(const std::vector<int>& items, std::string_view surfaceLetter);

// The lines of the developer's view "CSV馬データ": per position present in
// both lines, Format("%-33s") of the name, a tab, "[", the value and "]".
// Both lines are split at commas and blanks outside quotes.
std::string UmaAreaCsvViewText(std::string_view names, std::string_view values);
// "CSV馬データ [" + name + "]" with the name cut so that the title before the
// bracket is at most 31 bytes.
std::string UmaAreaCsvViewTitle(std::string_view horseName);

}  // namespace zelq

#pragma once
// The columns of the bet-ticket HTML table, chosen by the user and kept in
// [PMEM] OutFieldFlag as an item string (foundation/item_strings.h): three
// characters per column, "1" shown or "0" not, then the two-digit column
// code 00-20. Empty until the user has chosen, which means no columns.

#include <span>
#include <string>
#include <vector>

namespace zelq {

inline constexpr int kPmemHtmlColumnCount = 21;
// At most this many entries of the setting are read.
inline constexpr int kPmemHtmlMaxItems = 255;

// The header texts of columns 0-20 ("No.", "エリア", ..., "指数和").
std::span<const std::string> PmemHtmlItemNames();

// The item string the chooser starts from when nothing is stored: every
// column shown, "目人気" (18) between "馬印組合せ" (11) and "買い目S" (12).
const std::string& PmemHtmlItemsDefault();

// The column chooser "買い目HTML形式出力項目の設定" over the stored choice
// (or the default); the choice is stored only when the user confirmed.
bool SelectPmemHtmlItems();

// The codes of the shown columns, in stored order; the count.
int GetPmemHtmlItems(std::vector<int>& items);

}  // namespace zelq

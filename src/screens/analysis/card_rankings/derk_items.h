#pragma once
// The item catalogue of the race-card rankings "出馬表その他ランキング":
// 202 items, each with its title-row header, its long title (the item
// dialog, and the sort-state text when the item has no sort-state title of
// its own), its sort-state title, its screen-image CSV titles (empty: the
// long title) and its width in grid characters. Item 181 is no column: a
// layout entry of 181 draws a boundary line before the next item.

#include <span>
#include <string>

namespace zelq {

inline constexpr int kDerkItemCount = 202;
inline constexpr int kDerkBoundary = 181;  // "|(境界線)"
inline constexpr int kDerkEndOfList = 255;

struct DerkItem {
  std::string header, longTitle, sortTitle, csvTitles;
  int width = 0;
};

// Item `code` (0 to 201); any other code reads as an empty item of width 0.
// Item 21 carries the name of the card's first external-index slot once
// SetDerkExtIndexName gave one.
const DerkItem& DerkItemAt(int code);
bool IsDerkItem(int code);
// The name of the card's external-index slot 1 becomes the header and long
// title of item 21 until the program ends (the first card that has one
// names it); an empty name changes nothing.
void SetDerkExtIndexName(const std::string& name);

// The order in which the item dialog of the user tabs offers all 202 items.
std::span<const int> DerkDialogOrder();

}  // namespace zelq

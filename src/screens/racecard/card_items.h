#pragma once
// The catalogue of the race card's runner items (codes 0 to 248): each
// code's header caption, its long name (the name the layout dialogs offer)
// and its default column width in characters of the grid font. A code is
// stable: layout strings, saved column widths and output item lists store
// it. Codes 185 (split) and 255 (no item) are layout markers and never
// become columns.
//
// A grid column carries a column code: past-run number * 1000 + item code;
// past-run number 0 is a runner item, -1 no column.

#include <cstdint>
#include <string>

namespace zelq {

inline constexpr int kRunnerItemCount = 249;
inline constexpr int kItemSplit = 185;
inline constexpr int kItemNone = 255;

// Output kinds of the item texts: 0 the screen, 1 CSV, 2 HTML, 3 and above
// formatted text.
inline constexpr int kOutScreen = 0;
inline constexpr int kOutCsv = 1;
inline constexpr int kOutHtml = 2;
inline constexpr int kOutText = 3;

bool IsRunnerItem(int code);
// The catalogue caption (code page 932); empty for a code outside 0 to 248.
// ItemCaption (card_items_caption.h) adds the rules that depend on the card.
std::string RunnerItemCatalogCaption(int code);
// The long name; empty outside 0 to 248.
std::string RunnerItemName(int code);
// Default width in characters; 0 outside 0 to 248.
int RunnerItemWidth(int code);
// The width of the item on a card of `cardKind`: item 0 is one character
// wider on an entry-list card.
int RunnerItemWidthOnCard(int code, uint8_t cardKind);
// A width the user saved replaces the default only for these items.
bool RunnerItemTakesUserWidth(int code);
// Items whose CSV text passes through QuoteCsvField.
bool IsCsvQuotedRunnerItem(int code);

// Horse mark slot 1 to 8 of a mark item (2, 57, 58, 213 to 217); 0 else.
int UmaMarkSlotOfItem(int code);
bool IsMarkItem(int code);
// The comment items (37 to 54, 65 to 72).
bool IsCommentItem(int code);
// Placeholders of past-run sets (93 to 142, 165 to 184) and of the 60-run
// views (200 to 202).
bool IsPastRunPlaceholder(int code);
// Set 1 to 10 (A to J) of a placeholder, 11 to 13 for 200 to 202; 0 else.
int PastRunSetOfPlaceholder(int code);

}  // namespace zelq

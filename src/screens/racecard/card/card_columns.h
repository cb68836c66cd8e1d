#pragma once
// The column table of a race card: the current tab's item list turned into
// grid columns. Items that the settings or the data make pointless are
// dropped, the split marker (185) sets the number of columns of the left
// grid, and each past-run set placeholder repeats the items of its set once
// per past run, with column code run * 1000 + past-run item. At most 3000
// columns.
//
// Built-in tabs (kinds 0 to 17) have fixed item lists; user tabs (18 to 42)
// and the past-run sets read layout strings of three characters per entry:
// a visibility character ("0" hidden), then the item code as two code
// characters (Code2ToInt).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racecard/card/card_tabs.h"

namespace zelq {

class RaceCard;

inline constexpr int kMaxCardColumns = 3000;
inline constexpr int kMaxTabItems = 255;

struct CardColumns {
  // Column codes; 32 bits, since 60-run views reach run 60 * 1000.
  std::vector<int32_t> codes = std::vector<int32_t>(kMaxCardColumns, -1);
  std::vector<uint8_t> sourceItem = std::vector<uint8_t>(kMaxCardColumns, 0);
  std::vector<uint8_t> sourcePos = std::vector<uint8_t>(kMaxCardColumns, 255);
  std::vector<uint8_t> tabItems;  // visible items of the tab, without markers
  int splitCount = 0;             // columns of the left grid; 0 no split
  int count = 0;                  // columns made
};

// Rebuilds card.columns for the card's shown content (card.layout.tabs).
void BuildColumns(RaceCard& card);

// The built-in item list of tab kind 0 to 17; empty for other kinds.
std::vector<uint8_t> BuiltInTabItems(int tabKind);

// Appends the default items of user tab `userTab` (tab kind - 17) to its
// layout string when the string lacks them; true when it appended.
bool AddDefaultTabItems(std::string& layout, int userTab);

// True when some entry of the layout string (visible or hidden) has the code.
bool ItemListHas(int code, std::string_view layout);

// Visible item codes of a layout string, at most 255 entries; with
// `hiddenAs255` a hidden entry gives 255 instead of being skipped.
std::vector<uint8_t> LayoutItems(std::string_view layout, bool hiddenAs255);

// Column code of a column index; -1 for an index outside the table.
int ColumnCodeAt(const CardColumns& columns, int index);
// The past-run set that made a column: 1 to 10 (A to J), 11 to 13 (60-run
// views); 0 for a runner column or an index outside 0 to 2999.
int PastRunSetOfColumn(const CardColumns& columns, int index);

// Appends the columns of past-run set placeholder `placeholder` (entry
// `pos` of the tab's list) with `nRuns` runs for a "1-n走" set (others have
// their fixed runs): a count below 0 or above 60 is taken as 1, 0 makes no
// columns. `setLayout` is the set's layout string, `rota` the rotation
// display choice. Stops at the 3000-column limit.
void AppendPastRunColumns(CardColumns& columns, int placeholder, int pos, int nRuns,
                          std::string_view setLayout, int rota);

// The rotation item (58, 59 or 60) of the rotation display choice.
int RotationWidthItem(int choice);

// The computed width when it reaches `minimum`; otherwise the default width
// of the column's item: W * charWidth + cellSize + 4.
int MinStretchWidth(const RaceCard& card, int width, int minimum, int column, int charWidth,
                    int cellSize);

}  // namespace zelq

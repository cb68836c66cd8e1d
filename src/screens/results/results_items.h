#pragma once
// The results grid's item catalogue: items 0 to 219, each with its header
// title (drawn in row 0, leading blanks kept), its default width in
// half-width characters and its name in the item-layout dialog, and the
// item families the grid, its outputs and the window's commands use.
// Item 189 is no column: it marks a boundary line before the next one.

#include <string>

namespace zelq {

inline constexpr int kResultItemCount = 220;
inline constexpr int kResultBoundaryItem = 189;
inline constexpr int kResultNoItem = 255;  // an empty entry of the column map

// Empty texts and width 0 outside 0..219.
std::string ResultItemTitle(int item);
int ResultItemWidth(int item);
std::string ResultItemName(int item);

// Horse mark 1..8 of an item (3, 96, 97, 139-143 this race; 194-201 the
// previous run), else 0.
int HorseMarkOfItem(int item);
// Race mark 1..3 of the previous (100, 146, 147) or next run (101, 148,
// 149), else 0.
int RaceMarkOfItem(int item);
// External-index slot 0..3 of an item (23, 106, 127, 128 with their rank;
// 183-186 the value alone), else -1.
int ExtIndexSlotOfItem(int item);
// The long comment columns (36-41) that take the free width.
bool IsStretchItem(int item);
// Items whose width the user's drags store.
bool HasStoredWidth(int item);

}  // namespace zelq

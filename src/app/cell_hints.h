#pragma once
// The hint of the cell under the mouse: the main window asks a grid for the
// hint of that cell with the request text "コメント" (a grid that has no hint
// answers an empty text) and shows a non-empty answer on a pale cyan ground
// 10 pixels right of and 8 pixels below the cell's lower left corner; a
// list shows the item under the mouse. WindowFlag character 110 is the
// size: 0 small, 1 medium, 2 larger, 3 large, 4 no hints. No hint shows
// while a free-standing window (the browser) is active.

#include <string>

#include "foundation/color.h"

namespace zelq {

const std::string& CellHintRequest();  // "コメント"
inline constexpr Color kCellHintColor = 0xFFFFC0;  // $BBGGRR
inline constexpr int kCellHintDx = 10;
inline constexpr int kCellHintDy = 8;

// The hint font's size in points for a setting digit; 0 for no hints.
int CellHintPointSize(int setting);
// The point size of the running state's setting, 0 when no hint may show now.
int CurrentCellHintPointSize();

}  // namespace zelq

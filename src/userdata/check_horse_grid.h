#pragma once
// The check-horse side grid ("チェック馬") without widgets: its columns, the
// text and colours of each cell, the summary of the current row and what a
// double click does. Rows are 1-based grid rows in the list's display order.

#include <string>

#include "foundation/color.h"

namespace zelq {

inline constexpr int kCheckHorseColumns = 8;

// Width in characters and header title of a column (0 name, 1 class
// earnings, 2 status, 3 sex and age, 4 type, 5 date, 6 comment, 7 key).
int CheckHorseColumnChars(int column);
std::string CheckHorseColumnTitle(int column);

struct CheckHorseCell {
  std::string text;
  Color back = 0;
  Color fore = 0;
  int type = -1;          // column 4: the type whose label is drawn
  bool commentFont = false;  // the comment font option ("MS UI Gothic")
};
// A data cell; `gridColour` is the grid's background.
CheckHorseCell CheckHorseCellOf(int row, int column, Color gridColour);
// The current row's line: the name without blanks (18 bytes) + " 【" + type
// title + "】 " + the date as "%4d年%2d月%2d日" + " : " + comment.
std::string CheckHorseRowSummary(int row);
// The text a dragged cell gives: the comment of column 6, else empty.
std::string CheckHorseDragText(int row, int column);
// Column 5 asks the date, column 6 edits the comment, any other opens the
// horse (horse data, or offspring data when it is not in the horse data).
void CheckHorseDoubleClick(int row, int column);
// The caption of a type item: "%2d :［%2s］".
std::string CheckHorseTypeItem(int type);

}  // namespace zelq

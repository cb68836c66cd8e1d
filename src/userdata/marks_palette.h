#pragma once
// The palettes the mark menus are built from, and the index and sort key of
// race marks. A horse-mark palette is a text of 2-byte cells built from the
// [MARK] settings UmaMarks, UmaMarks2 and UmaMarks3 by the set's palette
// choice (MAIN_WINDOW WindowFlag characters 47-49 for sets 1-3, 88-92 for
// sets 4-8): 0 UmaMarks, 1 UmaMarks2, 2 UmaMarks3, 3 UmaMarks + UmaMarks2,
// 4 UmaMarks + UmaMarks3, 5 UmaMarks2 + UmaMarks3, 6 all three; any other
// choice UmaMarks. Race marks are picked from RaceMarks (4-byte cells) with
// one colour character each from RaceMarkColors ("0" where it is short).

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The set's palette; empty for a set outside 1-8.
std::string GetUmaMarkChars(int set);
// Horse-mark sets 2 to 8 are in use when the main window shows them
// ([MAIN_WINDOW] WindowFlag 43, 44 and 78 to 82); set 1 always is.
bool UmaMarkSetInUse(int set);
// The number of 2-byte cells of the set's palette.
int UmaMarkCount(int set);
// The palette index of a mark (an empty or blank mark is two blanks; the
// rest is compared exactly); 999 when the palette has no such cell.
int UmaMarkIndex(std::string_view mark, int set);
// The palette cell of an index (empty beyond the palette); -1 asks the user
// ("馬印の直接入力") and gives the answer made 2 bytes, or empty when
// cancelled; below -1 two blanks (the clear item).
std::string UmaMarkText(int set, int index);

// The marks of a set's pop-up, at most `limit`: the cell, its index, and
// whether it starts a new menu column (marks 15, 31, 47, ...).
struct UmaMarkPaletteItem {
  std::string caption;
  int tag = 0;
  bool newColumn = false;
};
std::vector<UmaMarkPaletteItem> UmaMarkPaletteItems(int set, int limit = 1000);

// The RaceMarks entry of a 6-byte race mark whose text and colour both
// match: 9999 for a mark that is not 6 bytes or is blank, 9998 when no entry
// matches (or the list is empty).
int RaceMarkIndex(std::string_view mark);
// The key that sorts races by mark: "9999999" for no mark; otherwise "1" +
// the text + "0" and the colour, led by the RaceMarks index as "%4.4d" when
// the race-mark order switch (WindowFlag character 53) is on.
std::string RaceMarkSortKey(std::string_view mark);

}  // namespace zelq

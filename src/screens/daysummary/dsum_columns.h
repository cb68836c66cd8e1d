#pragma once
// The columns of the day summary's grid: the common left items and the
// columns of each of the 15 tabs, with their titles and widths in
// characters. Widths with a second value take it while money amounts are
// grouped by three digits.

#include <string>
#include <vector>

namespace zelq {

class DaySummary;

// Title and width (characters) of left item `code` 0-13.
std::string DsumLeftTitle(int code);
int DsumLeftWidth(int code);

// Caption and help context of tab 0-14.
std::string DsumTabCaption(int tab);
int DsumTabHelp(int tab);

// Widths in characters of the tab's columns (one per column); tab 9's one
// column is given 60 and sized by the window.
std::vector<int> DsumTabWidths(const DaySummary& d, int tab);
// The title of column `col` (1-based) of a tab.
std::string DsumTabTitle(const DaySummary& d, int tab, int col);

// The balance grid under the main grid shows on tabs 7 (number tallies) and
// 8 (the balance) only.
inline bool DsumShowsBalanceGrid(int tab) { return tab == 7 || tab == 8; }

// Horse mark sets 2 to 4 that are in use (the marks columns of tab 2).
int DsumMarkSets2To4();

}  // namespace zelq

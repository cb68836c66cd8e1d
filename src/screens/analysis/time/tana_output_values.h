#pragma once
// What the screen-image writers of the race list share (tana_output_items.cpp
// and tana_output_html.cpp): values of a row's items beside the screen's own.

#include <string>

#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq::tana_values {

inline constexpr int kExtShown = -999996;  // values at or below this are none

// The cell text of the item, its pieces joined.
std::string OutScreenText(const TanaRec& r, int item, const TanaCellContext& ctx);
// yymmdd of the race, and its race id.
std::string Date6(const TanaRec& r);
std::string RaceIdOf(const TanaRec& r);
// An external index is loaded and the row has a value for the item (81-83).
bool ExtShown(const TanaRec& r, int item, const TanaCellContext& ctx);
// The race mark's text part (characters 3-6) of items 32, 66 and 67, empty
// when no mark is set; `code` gets its colour code.
std::string RaceMarkPart(const TanaRec& r, int item, int* code = nullptr);
// The value items 33-37, 74, 75, 78-80 and 96-98 write when above 0.
double PositiveValue(const TanaRec& r, int item);
// The running style of arrival slot 1-3 and its font ("red", "blue" or none).
int StyleOf(const TanaRec& r, int slot);
const char* StyleFont(int style);
// Items 20-27, 30, 59 and 60 (splits: "%3.1f", none outside 1..998) and
// items 33-37, 74, 75, 78-80 and 96-98 ("%4.2f" when above 0).
bool SplitItem(int item);
bool PositiveItem(int item);
// A time in tenths that is known (1 to 998), and "%3.1f" of it in seconds.
bool KnownTenths(int tenths);
std::string Tenths31(int tenths);
// The empty position of the corner and popularity cells: a full-width blank
// with the Excel-safe setting, else two blanks.
std::string EmptyPosition();
// The value text of items 81 (the value), 82 (the rank) and 83 (the
// difference) in `width`.
std::string ExtText(const TanaRec& r, int item, const TanaCellContext& ctx, int width);

}  // namespace zelq::tana_values

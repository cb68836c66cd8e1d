#pragma once
// The grid of the profit-and-loss search without the painting: the 19
// columns' headers and widths, and each cell's text and colours for the
// bet-type choice, the border rate and the race-limit filter.

#include <string>

#include "bets/plsearch/plog_screen.h"
#include "bets/summary/psum_cells.h"
#include "foundation/grid_cell.h"

namespace zelq {

namespace plog_color {
inline constexpr Color kLightOrange = 0x80C0FF;  // refunds: red 255, green 192, blue 128
inline constexpr Color kLightCyan = 0xFFFFC0;    // won races: red 192, green 255, blue 255
}  // namespace plog_color

inline constexpr int kPlogWinnerColumn = 7;  // drawn in "MS UI Gothic"

std::string PlogColumnTitle(int column);
// The column's width in characters of the grid font.
int PlogColumnChars(int column);
// The header cell: black on aqua for the sort column, else white on blue.
PsumCell PlogTitleCell(const PlogScreen& s, int column);
// A data cell of a row; the text is silver for a row that fails the filter.
PsumCell PlogCellOf(const PlogScreen& s, const TPlogData& row, int column);

// The shown rows as the grid shows them: each text 2 pixels down, the
// winner's column in "MS UI Gothic".
class PlogGrid : public GridSource {
 public:
  explicit PlogGrid(const PlogScreen& s) : s_(s) {}
  int RowCount() const override { return static_cast<int>(s_.Shown.size()); }
  int ColumnCount() const override;
  std::optional<GridCell> TitleCell(int column) const override {
    return PlainBackCell(PlogTitleCell(s_, column));
  }
  GridCell Cell(int row, int column) const override;

 private:
  const PlogScreen& s_;
};

}  // namespace zelq

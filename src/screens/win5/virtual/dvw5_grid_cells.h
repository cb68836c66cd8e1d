#pragma once
// The cells of the virtual WIN5 screen's runner grid (the current leg's
// runners), selection grid (the five legs side by side) and all-races grid
// (every runner of the five legs), and what they read of the race day's
// runner list. Colours are $BBGGRR; the grids only paint them.

#include <functional>
#include <string>

#include "foundation/grid_cell.h"
#include "screens/win5/virtual/dvw5_values.h"

namespace zelq {

class Dvw5Screen;

inline constexpr uint32_t kDvw5CurrentLegBack = 0x80C0FF;

// The rank highlight of rank n (light shades for 1 to 3), else `back`
// (-1 the grid's own).
int64_t Dvw5RankBack(int rank, int64_t back);

// The runner line of a leg's horse in the race day's runner list; empty
// when the day has none for it.
std::string Dvw5RunnerLine(const Dvw5Screen& s, int leg, int horse);
// The horse's name with its spaces removed (at most 36 bytes); empty when
// the runner is not found.
std::string Dvw5HorseName(const Dvw5Screen& s, int leg, int horse);

// The runner grid: header of an item, cell of horse `horse` (1-based) of
// the current leg.
std::string Dvw5BameiHeader(int item);
Dvw5Text Dvw5BameiCell(const Dvw5Screen& s, int item, int horse);

// What the selection grid's buttons choose.
struct Dvw5MarkRView {
  bool share = false;  // "シェア" down, else "オッズ"
  enum Order { kUmaban, kNinki, kOther, kChaku } order = kNinki;
  int markSet = 1;  // the set of "→" (cbxSelDispMarkItem)
};
inline constexpr int kDvw5MarkRRows = 21;
inline constexpr int kDvw5MarkRColumns = 11;
// The selection grid's header of column c (0..10) and its cell of row
// 1..20 (horses 1..18, "計" and "±").
Dvw5Text Dvw5MarkRHeader(const Dvw5Screen& s, int column);
Dvw5Text Dvw5MarkRCell(const Dvw5Screen& s, const Dvw5MarkRView& view, int column, int row);

// The all-races grid: header of an item (the sort item's on aqua) and the
// cell of list position `row` (0-based).
Dvw5Text Dvw5MarkGHeader(const Dvw5Screen& s, int item);
Dvw5Text Dvw5MarkGCell(const Dvw5Screen& s, int item, int row);
// A line goes under list position `row`: the list is in leg order and the
// next entry is of another leg.
bool Dvw5MarkGLegBreak(const Dvw5Screen& s, int row);

// The race grid's header cells: white on navy, the sales' items on blue.
Dvw5Text Dvw5RaceHeaderCell(int item);
// The combination grid's cells as drawn (centred items and the lines at
// the left of item groups) and its header cells (the sort item on aqua).
Dvw5Text Dvw5OddsGridCell(const Dvw5Screen& s, int item, int row);
Dvw5Text Dvw5OddsHeader(const Dvw5Screen& s, int item);

// A cell as the one grid model shows it: the text, its colour (always
// given), the background unless the grid's own, centred, the font's
// switches. The halves of a split cell and the lines stay in the Dvw5Text
// that the window's delegate reads.
GridCell Dvw5GridCell(const Dvw5Text& t);

// One of the screen's grids: its rows, columns and titles, and the cells
// once the screen fills them (without them the grid shows its rows and
// columns only). A cell is computed each time it is asked for.
class Dvw5GridSource : public GridSource {
 public:
  void SetShape(std::function<int()> rows, std::function<int()> columns,
                std::function<std::string(int column)> title) {
    rows_ = std::move(rows);
    columns_ = std::move(columns);
    title_ = std::move(title);
  }
  void SetRows(std::function<int()> rows) { rows_ = std::move(rows); }
  void SetCells(std::function<Dvw5Text(int column, int row)> cell) { cell_ = std::move(cell); }
  // Title cells with their own colours rather than a plain title.
  void SetTitleCells(std::function<Dvw5Text(int column)> title) {
    titleCell_ = std::move(title);
  }
  bool HasCells() const { return static_cast<bool>(cell_); }
  Dvw5Text Text(int row, int column) const { return cell_ ? cell_(column, row) : Dvw5Text{}; }

  int RowCount() const override { return rows_ ? rows_() : 0; }
  int ColumnCount() const override { return columns_ ? columns_() : 0; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

 private:
  std::function<int()> rows_, columns_;
  std::function<std::string(int)> title_;
  std::function<Dvw5Text(int, int)> cell_;
  std::function<Dvw5Text(int)> titleCell_;
};

}  // namespace zelq

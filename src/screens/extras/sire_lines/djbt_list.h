#pragma once
// The list of the data service's sire lines without its window: the row
// order and its sorting, each cell's text and colours, the text a cell gives
// to hints and drags, the fit of the explanation column and the checks made
// before the sire-line data is fetched again. Colours are 0xBBGGRR.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"

namespace zelq {

// A cell's text, colours and font: "MS UI Gothic" where uiGothic is set.
using DjbtCell = GridCell;

inline constexpr int kDjbtColumns = 5;
// The columns, by their titles.
enum DjbtColumn : int {
  kDjbtColNo = 0, kDjbtColLine = 1, kDjbtColSire = 2, kDjbtColBirthYear = 3, kDjbtColNote = 4,
};
// Column widths in characters; column 4's is also its width in a window too
// narrow to fit it.
inline constexpr int kDjbtColumnChars[kDjbtColumns] = {4, 19, 20, 6, 60};

class DjbtList {
 public:
  // Loads the shared sire-line list (once) and shows its lines in file order.
  void ReloadLines();
  int count() const { return static_cast<int>(order_.size()); }
  // The index into the shared list of grid row `row` (1 = the first data
  // row); -1 outside the rows.
  int RowToLine(int row) const;
  // A header click: the same column twice flips the direction.
  void SortByColumn(int column);
  int sortColumn() const { return sortColumn_; }
  bool ascending() const { return ascending_; }

  // "上位系統" down: column 4 shows the chain of upper lines.
  bool upperLines() const { return upperLines_; }
  void set_upper_lines(bool on) { upperLines_ = on; }
  // "解説全文のヒント表示をする".
  bool fullHint() const { return fullHint_; }
  void set_full_hint(bool on) { fullHint_ = on; }

  // The header of a column; column 4 reads "上位系統" with that button down.
  std::string ColumnTitle(int column) const;
  DjbtCell TitleCell(int column) const;
  // A data row's cell on the grid colour `background`; `proportional` the
  // setting that draws the explanation in "MS UI Gothic".
  DjbtCell CellOf(int row, int column, Color background, bool proportional) const;
  // The text of a cell: `hint` when the main window asks for its hint (only
  // column 4 answers), else the drag text of columns 1 and 2.
  std::string EditText(int row, int column, bool hint) const;

  // The founding sire's breeding number of a row; 0 outside the rows.
  int BreedingNumber(int row) const;
  std::string SireName(int row) const;

 private:
  const std::string* LineOf(int row) const;
  std::string SortKey(int line, int column) const;

  std::vector<int> order_;
  int sortColumn_ = 0;
  bool ascending_ = true;
  bool upperLines_ = false;
  bool fullHint_ = true;
};

// The explanation of a line's file: the text after "】", trimmed; false when
// the file is missing.
bool DjbtExplanationText(int breedingNumber, std::string* text);

// Column 4's width: what the other columns and the scroll bar leave of the
// grid when that is at least 80 pixels, else `defaultWidth`.
int DjbtFitColumn4(int gridWidth, int otherColumnsWidth, int scrollBarSize, int defaultWidth);

// The registration window's mode of the fetch: 6 before April 2010, else 5.
int DjbtRebuildMode(int year, int month);

// The list as its grid shows it: on the grid colour, the explanation in
// "MS UI Gothic" when the main window's setting says so, each text 2 pixels
// down, column 4's hint the explanation.
class DjbtGrid : public GridSource {
 public:
  explicit DjbtGrid(const DjbtList& list) : list_(list) {}
  int RowCount() const override;
  int ColumnCount() const override { return kDjbtColumns; }
  std::optional<GridCell> TitleCell(int column) const override { return list_.TitleCell(column); }
  GridCell Cell(int row, int column) const override;
  std::string Hint(int row, int column) const override;

 private:
  const DjbtList& list_;
};

}  // namespace zelq

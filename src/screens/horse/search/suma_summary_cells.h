#pragma once
// What the two grids of the summary view show: titles, cell texts and
// colours of the head-count table (dgAuma) and of the category rows
// (dgAuma2), and the row labels the outputs share. Colours are 0xBBGGRR;
// texts code page 932.

#include <string>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/horse/search/suma_summary.h"

namespace zelq {

// "頭数分布", "調教師", ... of tcAuma's tabs 0..15.
const std::string& AumaTabTitle(int tab);
// Head-count column titles 0..13 ("所属区分", "   牡", ...) and row titles
// 0..33 (" 全体", ..., "20歳～").
const std::string& AumaColumnTitle(int column);
const std::string& AumaRowTitle(int row);
// The category grid's short titles of columns 0..15 ("順", "集計項目名", ...)
// and their long titles ("順位", ...); the text widths of the outputs.
const std::string& Auma2ShortTitle(int column);
const std::string& Auma2LongTitle(int column);
int Auma2TextWidth(int column);
// Column 1's header on a category tab ("調教師", ..., "年齢(生年)", "ワークデータ").
const std::string& Auma2CategoryTitle(int tab);
// Width in characters of a column (column 1 by the tab).
int Auma2ColumnChars(int column, int tab);

struct AumaCell {
  std::string text;
  Color color = 0x000000;
  Color background = 0xFFFFFF;
  bool narrow = false;    // "MS UI Gothic"
  bool leftRule = false;  // a black rule on the left edge, text a pixel right
  bool centred = false;   // header texts
};

// dgAuma: grid row 0 is the header, column 0 the row titles.
AumaCell HeadCountCell(const SumaSummary& s, int gridRow, int column);
// dgAuma2 on tab `tab`: grid row 0 the header (sort column on aqua).
AumaCell CategoryCell(const SumaSummary& s, int tab, int gridRow, int column);

// One of the two grids over the cells above; grid row 0 is the title row,
// so source row r is grid row r + 1.
class AumaGridCells : public GridSource {
 public:
  // `headCounts`: dgAuma, else dgAuma2 on tab `tab`.
  AumaGridCells(const SumaSummary& summary, bool headCounts) : s_(summary), headCounts_(headCounts) {}
  int RowCount() const override { return headCounts_ ? kAumaRows : s_.rowCount(); }
  int ColumnCount() const override { return headCounts_ ? s_.headColumns() : kAuma2Columns; }
  std::optional<GridCell> TitleCell(int column) const override {
    if (column < 0 || column >= ColumnCount()) return GridCell{};
    return OfCell(CellAt(0, column));
  }
  GridCell Cell(int row, int column) const override {
    if (row >= RowCount() || column >= ColumnCount()) return {};
    return OfCell(CellAt(row + 1, column));
  }
  AumaCell CellAt(int gridRow, int column) const {
    return headCounts_ ? HeadCountCell(s_, gridRow, column) : CategoryCell(s_, tab, gridRow, column);
  }
  int tab = 1;

 private:
  static GridCell OfCell(const AumaCell& c) { return ColouredCell(c.text, c.color, c.background); }
  const SumaSummary& s_;
  bool headCounts_;
};

// The label of a category row (column 1): with `mark` the trainer's
// affiliation mark in front (the grid), without it as the outputs write it.
AumaCell CategoryLabel(const TAumaRec& row, int tab, bool mark);

// Rounded to the nearest whole number, halves to even.
long long RoundHalfEven(double value);

}  // namespace zelq

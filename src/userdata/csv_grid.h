#pragma once
// The CSV viewer's grid over a CsvView: the title row navy with white text,
// column 0 silver, the data black on the grid colour. The titles and the
// numbers of an unlabelled column 0 are centred, the rest sit left.

#include "foundation/grid_cell.h"
#include "foundation/vga_colors.h"
#include "userdata/csv_view.h"

namespace zelq {

class CsvGrid : public GridSource {
 public:
  explicit CsvGrid(const CsvView& view) : view_(view) {}
  int RowCount() const override { return rows; }
  int ColumnCount() const override { return columns; }
  GridCell Cell(int row, int column) const override {
    const Color fill = row == 0 ? vga::kNavy : column == 0 ? vga::kSilver : back;
    GridCell c = ColouredCell(view_.CellText(row, column), row == 0 ? vga::kWhite : vga::kBlack, fill);
    c.align = row == 0 || (column == 0 && view_.RowLabels.empty()) ? GridAlign::kCenter : GridAlign::kLeft;
    return c;
  }

  // The counts the grid shows (none while there is no data).
  int rows = 0, columns = 0;
  Color back = 0xFFFFFF;  // the data cells' background

 private:
  const CsvView& view_;
};

}  // namespace zelq

#pragma once
// What a cell of the horse-name search's grid shows: the title row and the
// 15 columns of a row (text, text and background colours, narrow font, the
// check-horse badge), and the text a cell gives to drags, copies and links.
// Colours are 0xBBGGRR.

#include <string>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/horse/namesearch/duma_search.h"

namespace zelq {

struct DumaCell {
  std::string text;
  Color color = 0x000000;
  Color background = 0xFFFFFF;
  bool narrow = false;  // "MS UI Gothic" instead of the window's font
  int badgeType = -1;   // column 1: the check-horse type drawn as a badge
};

// Black on lime for the sort column, else white on green.
DumaCell DumaTitleCell(int column, int sortColumn);

// The cell of a row on a background (GridBgColor of the row); completes the
// row first. `checkHorseColor`: the option that colours the name cell of
// check horses.
DumaCell DumaCellOf(DumaSearch& search, DumaRow& row, int column, Color background, bool checkHorseColor);

// The full name in column 0, the trainer's short name in column 4, the sire,
// dam, owner and breeder names in columns 9 to 12; empty elsewhere.
std::string DumaCellText(const DumaRow& row, int column);

// The search as its grid shows it: one found horse a row, striped on the
// even display rows; nothing while rows are being deleted.
class DumaGrid : public GridSource {
 public:
  explicit DumaGrid(DumaSearch& search) : search_(search) {}
  int RowCount() const override { return deleting ? 0 : search_.count(); }
  int ColumnCount() const override { return kDumaColumns; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;
  // The horse of a 0-based row; null outside the list or while deleting.
  DumaRow* RowAt(int row) const { return deleting ? nullptr : search_.RowAt(row + 1); }
  // The cell as the core gives it, on the row's background.
  DumaCell CellOf(int row, int column) const;

  bool stripes = false;
  bool checkHorseColor = false;
  bool deleting = false;

 private:
  DumaSearch& search_;
};

}  // namespace zelq

#pragma once
// What the offspring list's grid shows of a DsnkList: the six tabs' column
// items, each item's title and width, the cell texts and colours (cells
// complete their rows when they need to), the sort keys, the fitting of the
// wide comment columns and the text a copy or a drag takes from a cell.

#include <string>
#include <string_view>
#include <vector>

#include "screens/lists/overseas_results/kaigai_list.h"
#include "screens/pedigree/offspring/dsnk_list.h"

namespace zelq {

// The column items by the codes that stored tab layouts use (0..35), named
// after their titles.
// clang-format off
enum DsnkItem : int {
  kDsnkItemMark = 0, kDsnkItemState = 1, kDsnkItemHorseName = 2, kDsnkItemCheckHorseMark = 3,
  kDsnkItemSexAge = 4, kDsnkItemColour = 5, kDsnkItemSire = 6, kDsnkItemDam = 7,
  kDsnkItemDamSire = 8, kDsnkItemBreeder = 9, kDsnkItemBirthPlace = 10, kDsnkItemBirthday = 11,
  kDsnkItemTrainer = 12, kDsnkItemMarketPrice = 13, kDsnkItemKettoNum = 14,
  kDsnkItemUpdatedDate = 15, kDsnkItemNumber = 16, kDsnkItemSireCode = 17, kDsnkItemDamCode = 18,
  kDsnkItemDamSireCode = 19, kDsnkItemBreederCode = 20, kDsnkItemCheckDate = 21,
  kDsnkItemCheckHorseComment = 22, kDsnkItemHorseComment = 23, kDsnkItemNameMeaning = 24,
  kDsnkItemSibling1 = 25, kDsnkItemSibling2 = 26, kDsnkItemSibling3 = 27, kDsnkItemSibling4 = 28,
  kDsnkItemSibling5 = 29, kDsnkItemSiblingsPrizeSum = 30, kDsnkItemSiblingsPrizeAverage = 31,
  kDsnkItemDamAge = 32, kDsnkItemSireAge = 33, kDsnkItemMeaningUpdatedDate = 34,
  kDsnkItemSaleName = 35,
};
// clang-format on


std::string DsnkTabCaption(int tab);
std::string DsnkItemTitle(int item);
// Width in character units.
int DsnkItemUnits(int item);
// Items 22, 23 and 24 take the width the other columns leave.
bool DsnkWideItem(int item);
// The font "MS UI Gothic" of an item's cells.
bool DsnkUiGothicItem(int item);

// Options of the main window that the cells read.
struct DsnkCellOptions {
  bool checkHorseBack = false;  // names of check horses on light blue
  bool checkMares = false;      // check-sire colours for dams too
  bool uiGothicComments = false;
  bool matchCase = false, regex = false;  // the comment word's match
  bool useStripe = false;
};
DsnkCellOptions CurrentDsnkCellOptions(bool useStripe);

// The cell of grid column `column` and grid row `gridRow` (1-based).
KaigaiCell DsnkCellOf(DsnkList& list, int column, int gridRow, const DsnkCellOptions& o);

// The widths (pixels) of the columns with the wide items fitted into a grid
// `gridWidth` wide; unchanged unless every column is visible.
std::vector<int> FitDsnkWideColumns(const DsnkList& list, std::vector<int> widths, int gridWidth,
                                    int scrollBarHeight, bool allVisible);

// The text of a cell for copying and dragging (dgDsnkGetEditText): with
// `asked` "コメント" the comments and the name meaning only.
std::string DsnkCellEditText(DsnkList& list, int column, int gridRow, std::string_view asked);
// Items whose cell text a left press drags.
bool DsnkDragItem(int item);

// The key item `item` sorts a row by (the row completed first where needed).
std::string DsnkSortKey(DsnkList& list, int index, int item);

// The list as its grid shows it, in the columns of the current tab: white
// titles on green, the sort item's black on lime.
class DsnkGrid : public GridSource {
 public:
  explicit DsnkGrid(DsnkList& list) : list_(list) {}
  int RowCount() const override { return list_.Count(); }
  int ColumnCount() const override { return list_.ColumnCount(); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override {
    return DsnkCellOf(list_, column, row + 1, options);
  }

  // The options the cells follow, read when the grid is laid out.
  DsnkCellOptions options;

 private:
  DsnkList& list_;
};

}  // namespace zelq

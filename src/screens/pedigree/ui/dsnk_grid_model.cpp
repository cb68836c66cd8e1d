/*
 * Presents the offspring list as a grid whose columns are those the list currently gives. Cells
 * and titles are read from the list on demand, so a change of rows or columns must be followed by
 * Reset().
 */
#include "screens/pedigree/ui/dsnk_grid_model.h"

#include <QBrush>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "screens/lists/ui/list_cell_grid.h"

namespace zelq {

int DsnkModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.Count();
}

int DsnkModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : list_.ColumnCount();
}

QVariant DsnkModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  const int item = list_.ColumnItem(section);
  // The sort is kept by item, not by column number, so the mark follows the item wherever its
  // column stands. A negative item is never marked.
  const bool sorted = item >= 0 && item == list_.SortItem;
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(DsnkItemTitle(item));
    case Qt::ForegroundRole:
      return QBrush(sorted ? Qt::black : Qt::white);
    case Qt::BackgroundRole:
      return QBrush(ToQColor(sorted ? vga::kLime : vga::kGreen));
    default:
      return {};
  }
}

QVariant DsnkModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // The list counts its rows from 1, so grid row 0 asks for row 1.
  return ListCellData(DsnkCellOf(list_, index.column(), index.row() + 1, options), role);
}

}  // namespace zelq

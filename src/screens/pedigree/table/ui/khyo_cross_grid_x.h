#pragma once
// The cross grid "dgCross" of the nine-generation pedigree table: a header
// row (the sort column black on lime) and one row per cross, painted from
// the cells of screens/pedigree/table/khyo_x_cells.h; the focused cell framed in
// maroon; the hints of column 0 and 2 for the program's hint handler.

#include <QStyledItemDelegate>
#include <QTableView>

#include "screens/pedigree/table/khyo_x_cells.h"

namespace zelq {

class GridModel;

class CrossGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// The grid over `model` showing `cells` (their hints asked for by the
// program's hint handler): no headers of its own (row 0 is the header row),
// not edited.
QTableView* NewCrossGrid(QWidget* parent, GridModel* model, const CrossGridSource& cells);

}  // namespace zelq

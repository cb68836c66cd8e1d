#pragma once
// How the virtual WIN5 screen's grids paint what the cells give beyond a
// text and its colours: a cell split in two halves (a dead heat's winners)
// and the line under the last horse of a leg in the all-races list.

#include <QStyledItemDelegate>
#include <QVariant>

#include "foundation/ui/grid_model.h"
#include "screens/win5/virtual/dvw5_values.h"

namespace zelq {

// The item roles of a split cell's right half and of the line under a row
// (after the grid's own).
enum Dvw5Role {
  kDvw5SplitText = grid_role::kTag + 1,
  kDvw5SplitColour,
  kDvw5SplitBack,
  kDvw5LineBelow,
  kDvw5LineLeft,
  kDvw5LineRight,
};

// The value of one of those roles for a cell; empty for any other role.
QVariant Dvw5ExtraRole(const Dvw5Text& t, int role);

// Its own delegate: a cell split in two halves and the lines at its edges
// are more than GridCellDelegate paints.
class Dvw5CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zelq

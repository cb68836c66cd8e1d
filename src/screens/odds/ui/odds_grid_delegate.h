#pragma once
// Paints the cells of the odds grid as OddsCellPainter decided them: the
// background, the text at left + 2 and top + 2, a tail text in its own
// colour, the separator line, the check-horse badge and the maroon focus
// frame of a selectable cell. The grid's items carry each cell's pieces in
// the roles below.

#include <QStyledItemDelegate>

#include "screens/odds/odds_cells.h"

class QTableWidgetItem;

namespace zelq {

// An item for the cell (text, colours and the drawing pieces).
QTableWidgetItem* NewOddsGridItem(const OddsCell& cell);

class OddsGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Underline the row of the grid's current cell.
  void SetUnderlineCursorRow(bool on) { underline_ = on; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  bool underline_ = false;
};

}  // namespace zelq

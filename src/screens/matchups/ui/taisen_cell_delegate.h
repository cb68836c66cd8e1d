#pragma once
// Paints the cells of the head-to-head table's two grids as the core decided
// them (taisen_paint.h): the grid asks its window for each cell's CellPaint,
// this draws it with the race card's cell painter and frames the focused
// cell in maroon.

#include <QFont>
#include <QStyledItemDelegate>
#include <functional>

#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class DtaiCellDelegate : public QStyledItemDelegate {
 public:
  using CellOf = std::function<CellPaint(int row, int col)>;
  DtaiCellDelegate(CellOf cellOf, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  CellOf cellOf_;
  QFont ui_;  // names and comments in "MS UI Gothic", sized per paint
};

}  // namespace zelq

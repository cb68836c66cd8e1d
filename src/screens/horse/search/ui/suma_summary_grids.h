#pragma once
// The delegate of the summary view's two grids (the head-count table dgAuma
// and the category rows dgAuma2, suma_summary_cells.h): the left rules, the
// narrow font and the maroon frame of the cursor cell.

#include <QStyledItemDelegate>

#include "screens/horse/search/suma_summary_cells.h"

namespace zelq {

class AumaDelegate : public QStyledItemDelegate {
 public:
  AumaDelegate(const AumaGridCells& cells, QObject* parent) : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const AumaGridCells& cells_;
};

}  // namespace zelq

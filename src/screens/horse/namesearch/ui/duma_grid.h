#pragma once
// The horse-name search's grid dgDuma: its model (one listed horse a row,
// the 15 columns) and its delegate, which draws each cell as the core's
// cells (duma_cells.h) give it.

#include <QStyledItemDelegate>

#include "screens/horse/namesearch/duma_cells.h"

namespace zelq {

class DumaGridDelegate : public QStyledItemDelegate {
 public:
  DumaGridDelegate(const DumaGrid& cells, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const DumaGrid& cells_;
};

}  // namespace zelq

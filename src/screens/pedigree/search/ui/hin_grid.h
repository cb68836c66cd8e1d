#pragma once
// The pedigree search's grid dgDhin: its delegate, which draws each cell as
// the core's cells (search/hin_cells.h) give it.

#include <QStyledItemDelegate>

#include "screens/pedigree/search/hin_cells.h"

namespace zelq {

class HinGridDelegate : public QStyledItemDelegate {
 public:
  HinGridDelegate(const HinGrid& cells, QObject* parent)
      : QStyledItemDelegate(parent), cells_(cells) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const HinGrid& cells_;
};

}  // namespace zelq

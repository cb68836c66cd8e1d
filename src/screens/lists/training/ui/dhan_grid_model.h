#pragma once
// The hill-training list's grid: the delegate that draws the check-type
// label and the black lines at the left of the ruled columns.

#include <QStyledItemDelegate>

#include "screens/lists/training/dhan_list.h"

namespace zelq {

class DhanDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zelq

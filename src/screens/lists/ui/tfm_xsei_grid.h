#pragma once
// The grid of the local results screen: the delegate that paints its
// cells, rules and the current cell's frame.

#include <QStyledItemDelegate>

#include "screens/lists/local_race_view.h"

namespace zelq {

class LocalRaceDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QFont uiGothic;
  QColor gridBack;
  bool hRules = false, vRules = true;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zelq

#pragma once
// The grid of the local results screen: the model over the race shown and
// the delegate that paints its cells, rules and the current cell's frame.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "screens/lists/local_race_view.h"

namespace zelq {

class LocalRaceModel : public QAbstractTableModel {
 public:
  LocalRaceModel(const LocalRaceView& view, const std::vector<std::string>& marked,
                 const bool& stripes, QObject* parent)
      : QAbstractTableModel(parent), view_(view), marked_(marked), stripes_(stripes) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void Reset();

 private:
  const LocalRaceView& view_;
  const std::vector<std::string>& marked_;
  const bool& stripes_;
};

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

#pragma once
// Paints the cells of the horse data window's past-run grid as
// UmaDataScreen::dgUDSDrawCell decides them; no rule lives here.

#include <QFont>
#include <QStyledItemDelegate>
#include <vector>

namespace zelq {

class UmaDataScreen;

class UmaGridDelegate : public QStyledItemDelegate {
 public:
  UmaGridDelegate(UmaDataScreen& screen, QObject* parent);
  // The item code of each column.
  void SetItems(std::vector<int> items) { items_ = std::move(items); }
  int ItemOfColumn(int column) const;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  UmaDataScreen& screen_;
  std::vector<int> items_;
  QFont uiFont_;
};

}  // namespace zelq

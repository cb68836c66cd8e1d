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
  // The fixed columns (their own background) and the grid lines.
  void SetFixedColumns(int n) { fixed_ = n; }
  // "MS UI Gothic" (through the font map) at the grid's point size.
  void SetUiFont(const QFont& font) { uiFont_ = font; }
  void SetLines(bool vertical, bool horizontal) {
    vLines_ = vertical;
    hLines_ = horizontal;
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  UmaDataScreen& screen_;
  std::vector<int> items_;
  QFont uiFont_;
  int fixed_ = 0;
  bool vLines_ = false, hLines_ = false;
};

}  // namespace zelq

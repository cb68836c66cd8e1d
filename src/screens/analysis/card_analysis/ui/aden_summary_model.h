#pragma once
// The two views of the card analysis's count summary: the grid dgAdenS (one
// row per group, the columns of the summary kind) with its title header,
// and the multi-column list lbxAden of names and counts. Both show the
// groups in the direction of the summary's sort; the cells come from
// aden_summary.h and are painted as the runner grids paint theirs.

#include <QAbstractListModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "screens/analysis/card_analysis/aden_summary.h"

namespace zelq {

class AdenSumListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  AdenSumListModel(const CardAnalysis& a, const AdenSummary& s, QObject* parent);
  void SetOptions(const AdenCellOptions& o) { options_ = o; }
  void Reset();
  bool drawOff = false;
  AdenCell ItemCell(int item) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  const CardAnalysis& a_;
  const AdenSummary& s_;
  AdenCellOptions options_;
};

// Paints the cells of both views (the grid's from `grid`, the list's from
// its model), the focused one framed.
class AdenSumDelegate : public QStyledItemDelegate {
 public:
  AdenSumDelegate(const AdenSumGrid* grid, QObject* parent)
      : QStyledItemDelegate(parent), grid_(grid) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  const AdenSumGrid* grid_;
};

// dgAdenS's title row; a left press on a title calls `pressed` with its column.
class AdenSumHeader : public QHeaderView {
 public:
  AdenSumHeader(const AdenSumGrid& grid, QWidget* parent);
  std::function<void(int column)> pressed;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  const AdenSumGrid& grid_;
};

}  // namespace zelq

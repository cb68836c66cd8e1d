#pragma once
// The summary grid's painting: a delegate that draws each group cell and a
// header that draws the title row, both from the cells of dlog_sum_grid_cells.h
// over the view's grid data. The grid holds no items of its own, so a kind
// of tens of thousands of groups costs only the rows on screen.

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <functional>

#include "screens/racelist/dlog_sum_grid_cells.h"

namespace zelq {

class SumGridDelegate : public QStyledItemDelegate {
 public:
  // `data` outlives the delegate; `charWidth` gives the unit of the key parts.
  SumGridDelegate(const SumGridData& data, std::function<int()> charWidth, QObject* parent)
      : QStyledItemDelegate(parent), data_(data), charWidth_(std::move(charWidth)) {}
  // dgDlog3DrawCell of grid row index.row() + 1.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  const SumGridData& data_;
  std::function<int()> charWidth_;
};

class SumGridHeader : public QHeaderView {
 public:
  SumGridHeader(const SumGridData& data, QWidget* parent);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override;

 private:
  const SumGridData& data_;
};

}  // namespace zelq

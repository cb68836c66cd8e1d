/*
 * Shows the results grid as a Qt table whose model supplies only the row and column counts, while
 * the delegate asks ResultCell for each cell and paints it. Model, delegate and view read the same
 * ResultsScreen by reference, so the screen must outlive them. After the screen's race changes,
 * Rebuild has to run so that the table takes up the new number of rows.
 */
#include "screens/results/ui/results_grid_view.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "screens/racecard/ui/card_grid_painter.h"
#include "screens/results/results_rows.h"
#include "screens/results/results_screen.h"

namespace zelq {

// Rows and columns only: every cell is painted by the delegate.
class ResultsGridModel : public QAbstractTableModel {
 public:
  explicit ResultsGridModel(const ResultsScreen& s, QObject* parent) : QAbstractTableModel(parent), s_(s) {}
  // One row more than the runners, for the captions. A failed load gives no rows at all, not even
  // that one.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() || s_.loadFailed() ? 0 : s_.sd().EntryCount + 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kResultColumns;
  }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  // The data lives in the screen, so a reset is how the view learns that the row count may have
  // changed.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const ResultsScreen& s_;
};

namespace {

class ResultsGridDelegate : public QStyledItemDelegate {
 public:
  ResultsGridDelegate(const ResultsScreen& s, QObject* parent) : QStyledItemDelegate(parent), s_(s) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The caption row is never painted as selected, even if the user's selection includes it.
    const bool selected = index.row() > 0 && (option.state & QStyle::State_Selected) != 0;
    const CellPaint cell = ResultCell(s_.sd(), s_.load(), index.column(), index.row(), selected);
    PaintCardCell(*painter, option.rect, cell, option.font, option.font);
  }

 private:
  const ResultsScreen& s_;
};

}  // namespace

// Model and delegate get the view as parent, so Qt deletes them with it.
ResultsGridView::ResultsGridView(const ResultsScreen& screen, QWidget* parent)
    : QTableView(parent), screen_(screen), model_(new ResultsGridModel(screen, this)) {
  setObjectName("dgDsei");
  setModel(model_);
  setItemDelegate(new ResultsGridDelegate(screen, this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ResultsGridView::Rebuild() {
  model_->Reset();
  const QFontMetrics m(font());
  const int unit = m.horizontalAdvance(QLatin1Char('0'));
  // With digits 8 pixels wide, a column of 18 characters becomes 18 * 8 + 8 = 152 pixels.
  for (int c = 0; c < kResultColumns; ++c) setColumnWidth(c, ResultColumnChars(c) * unit + 8);
  verticalHeader()->setDefaultSectionSize(m.height() + 6);
}

void ResultsGridView::SelectRow(int row) {
  // Refuses the caption row and rows past the last runner; after a failed load the count is 0 and
  // every row is refused.
  if (row < 1 || row >= model_->rowCount()) return;
  setCurrentIndex(model_->index(row, 1));
}

}  // namespace zelq

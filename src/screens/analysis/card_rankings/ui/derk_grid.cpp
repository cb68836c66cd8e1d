/*
 * Draws the left and right grids of the rankings with one view class, whose tag picks the columns.
 * The model gives Qt only the size of the grid; the delegate asks the ranking for each cell while
 * it paints. A paint takes the draw state once, then the base class calls the delegate, which
 * hands the cell from DerkCell() to the card painter. The model keeps no copy and reports no
 * change by itself, so Reset() has to follow a change of the rows or the layout.
 */
#include "screens/analysis/card_rankings/ui/derk_grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/frozen_columns.h"
#include "screens/analysis/card_rankings/derk_cells.h"
#include "screens/analysis/card_rankings/derk_ranking.h"
#include "screens/racecard/ui/card_grid_painter.h"

namespace zelq {

class DerkGridModel : public QAbstractTableModel {
 public:
  DerkGridModel(DerkRanking& m, int tag, QObject* parent)
      : QAbstractTableModel(parent), m_(m), tag_(tag) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    // One row more than the ranking has, so an empty ranking still gives a grid of one row.
    return parent.isValid() ? 0 : static_cast<int>(m_.rows().size()) + 1;
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    if (parent.isValid()) return 0;
    const DerkLayout& l = m_.layout();
    return static_cast<int>(tag_ == 1 ? l.left.size() : l.right.size());
  }
  QVariant data(const QModelIndex&, int) const override { return {}; }
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  DerkRanking& ranking() const { return m_; }
  int tag() const { return tag_; }

 private:
  DerkRanking& m_;
  int tag_;
};

// dgDerk2DrawCell: both grids; nothing while the screen is being built.
class DerkCellDelegate : public QStyledItemDelegate {
 public:
  DerkCellDelegate(const DerkGridModel& m, QTableView* view, const bool& drawLock)
      : QStyledItemDelegate(view),
        m_(m),
        view_(view),
        drawLock_(drawLock),
        ui_(MapFont("MS UI Gothic", 9)) {
    // Whether more than one cell is selected, kept as the selection changes
    // rather than counted again for every selected cell painted.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { multi_ = view_->selectionModel()->selectedIndexes().size() > 1; });
  }
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The flag is the owner's, held by reference; while it is set the ranking's runners may
    // already be gone, so no cell reads them.
    if (drawLock_) return;
    DerkRanking& r = m_.ranking();
    const DerkLayout& l = r.layout();
    const std::vector<uint8_t>& bounds = m_.tag() == 1 ? l.leftBoundary : l.rightBoundary;
    DerkCellArgs a;
    a.gridRow = index.row();
    a.item = r.ItemAt(index.column(), m_.tag());
    // A column past the end of the boundary list counts as having no boundary instead of being
    // read.
    a.boundary = index.column() < static_cast<int>(bounds.size()) &&
                 bounds[static_cast<size_t>(index.column())] != 0;
    a.selected = (option.state & QStyle::State_Selected) != 0;
    a.multiSelection = a.selected && multi_;
    a.focused = index == view_->currentIndex() && view_->hasFocus();
    a.currentRow = index.row() == r.currentRow;
    const CellPaint cell = DerkCell(r, state_, a);
    QFont ui = ui_;
    // pointSizeF() is -1 for a font sized in pixels; 9 points are taken then.
    ui.setPointSizeF(option.font.pointSizeF() > 0 ? option.font.pointSizeF() : 9);
    PaintCardCell(*painter, option.rect, cell, option.font, ui);
  }

 private:
  const DerkGridModel& m_;
  QTableView* view_;
  const bool& drawLock_;
  QFont ui_;
  bool multi_ = false;
  DerkDrawState state_;

 public:
  // The options and switches every cell reads, taken once per paint.
  void TakeDrawState() { state_ = ReadDerkDrawState(); }
};

DerkGridView::DerkGridView(DerkRanking& ranking, int tag, const bool& drawLock, QWidget* parent)
    : QTableView(parent), model_(new DerkGridModel(ranking, tag, this)), tag_(tag) {
  setObjectName(tag == 1 ? "dgDerk1" : "dgDerk2");
  setModel(model_);
  // Needs the model set first, as the delegate's constructor connects to the selection model that
  // setModel() creates.
  delegate_ = new DerkCellDelegate(*model_, this, drawLock);
  setItemDelegate(delegate_);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFont(MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, Vlm().GridFontSize(1))));
  frozen_ = new FrozenColumns(this);
}

void DerkGridView::Reset() { model_->Reset(); }

void DerkGridView::paintEvent(QPaintEvent* event) {
  // Comes before the base paint, whose cells would otherwise be drawn with the options of the
  // paint before.
  delegate_->TakeDrawState();
  QTableView::paintEvent(event);
}

void DerkGridView::SetFixedColumns(int n) {
  frozen_->SetCount(n);
  frozen_->Place();
}

// Counts the columns wholly in view: with columns of 120 pixels at 0, 120 and 240 in a viewport of
// 300, the third ends at 360 and is left out, which gives 2.
int DerkGridView::VisibleColumnCount() const {
  int n = 0;
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int x = columnViewportPosition(c);
    if (x >= 0 && x + columnWidth(c) <= viewport()->width()) ++n;
  }
  return n;
}

bool DerkGridView::MultiSelection() const { return selectionModel()->selectedIndexes().size() > 1; }

}  // namespace zelq

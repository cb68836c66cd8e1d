/*
 * Draws the two ranking grids as table views over one shared DerkRanking, the tag choosing the
 * left or right set of columns. The view builds its model and then its delegate, which needs the
 * selection model that setModel creates. On a paint event the view first has the delegate read the
 * drawing options, then Qt calls the delegate for the cells, and these combine that state with the
 * row, column and selection to get their look from DerkCell. The caller's draw lock suppresses
 * cell drawing while it is set.
 */
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

// dgDerk2DrawCell: both grids; nothing while the screen is being built.
class DerkCellDelegate : public QStyledItemDelegate {
 public:
  // The ranking and the lock are held by reference, so both must outlive the delegate. The lock is
  // the caller's own flag and is read afresh for each cell.
  DerkCellDelegate(DerkRanking& m, int tag, QTableView* view, const bool& drawLock)
      : QStyledItemDelegate(view),
        m_(m),
        tag_(tag),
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
    // Leaves before the layout or rows are touched, as they may not be ready yet.
    if (drawLock_) return;
    DerkRanking& r = m_;
    const DerkLayout& l = r.layout();
    const std::vector<uint8_t>& bounds = tag_ == 1 ? l.leftBoundary : l.rightBoundary;
    DerkCellArgs a;
    a.gridRow = index.row();
    a.item = r.ItemAt(index.column(), tag_);
    // The size test covers columns beyond the boundary list; they count as ordinary ones.
    a.boundary = index.column() < static_cast<int>(bounds.size()) &&
                 bounds[static_cast<size_t>(index.column())] != 0;
    a.selected = (option.state & QStyle::State_Selected) != 0;
    a.multiSelection = a.selected && multi_;
    a.focused = index == view_->currentIndex() && view_->hasFocus();
    a.currentRow = index.row() == r.currentRow;
    const CellPaint cell = DerkCell(r, state_, a);
    QFont ui = ui_;
    // The UI font follows the grid font's size. A font sized in pixels reports a point size of -1,
    // and 9 is used then.
    ui.setPointSizeF(option.font.pointSizeF() > 0 ? option.font.pointSizeF() : 9);
    PaintCardCell(*painter, option.rect, cell, option.font, ui);
  }

 private:
  DerkRanking& m_;
  int tag_;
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
    : QTableView(parent),
      cells_(ranking, tag),
      model_(new GridModel(cells_, this)),
      tag_(tag) {
  setObjectName(tag == 1 ? "dgDerk1" : "dgDerk2");
  setModel(model_);
  // Must come after setModel: the delegate connects to the current selection model, and a model
  // set later would bring a new one whose changes it would not hear.
  delegate_ = new DerkCellDelegate(ranking, tag, this, drawLock);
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
  // Has to run before the base call, which paints the cells from this state.
  delegate_->TakeDrawState();
  QTableView::paintEvent(event);
}

void DerkGridView::SetFixedColumns(int n) {
  frozen_->SetCount(n);
  frozen_->Place();
}

int DerkGridView::VisibleColumnCount() const {
  int n = 0;
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int x = columnViewportPosition(c);
    // Counts columns that fit wholly: in a viewport 300 wide, a column at 250 with width 50 counts
    // and one with width 51 does not. One scrolled partly off the left has a negative x and is
    // left out.
    if (x >= 0 && x + columnWidth(c) <= viewport()->width()) ++n;
  }
  return n;
}

// Counts the selection on each call, whereas the delegate keeps its own flag for painting.
bool DerkGridView::MultiSelection() const { return selectionModel()->selectedIndexes().size() > 1; }

}  // namespace zelq

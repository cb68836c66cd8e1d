/*
 * Draws a grid whose cells are made on demand: the delegate asks the cell source for a CellPaint
 * at each paint, so the view keeps a shape and no contents. A second table over the same model
 * covers the first columns, which makes them seem to stand still while the main table scrolls
 * sideways. Rebuild sets the shape and the sizes and ends by laying this overlay again, since its
 * widths are copied from the main table. Row 0 counts as a title row and gets no group labels.
 */
#include "screens/daysummary/ui/dsum_grid_view.h"


#include <algorithm>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "screens/racecard/card/ui/card_grid_painter.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

// Rows and columns only: every cell is painted by the delegate.
namespace {

class DsumGridDelegate : public QStyledItemDelegate {
 public:
  DsumGridDelegate(DsumGridView::CellSource cells, DsumGridView::LabelKind labels, QObject* parent)
      : QStyledItemDelegate(parent), cells_(std::move(cells)), labels_(std::move(labels)) {}
  // A skipped cell is filled with the base colour and nothing else. Group labels go on top of a
  // painted cell, and just where the column asks for them, the row isn't the title row, the text
  // isn't empty and the style has no drawing of its own.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const CellPaint cell = cells_(index.column(), index.row());
    if (cell.skip) {
      painter->fillRect(option.rect, option.palette.base());
      return;
    }
    PaintCardCell(*painter, option.rect, cell, option.font, option.font);
    const int kind = labels_ ? labels_(index.column()) : 0;
    if (kind != 0 && index.row() > 0 && !cell.text.empty() && cell.style.draw == CellDraw::kNone) {
      painter->save();
      DrawCourseGroupLabels(painter, kind == 2 ? 1 : 0, cell.text, option.rect, ToQColor(cell.style.back), false);
      painter->restore();
    }
  }

 private:
  DsumGridView::CellSource cells_;
  DsumGridView::LabelKind labels_;
};

}  // namespace

DsumGridView::DsumGridView(CellSource cells, LabelKind labels, QWidget* parent)
    : QTableView(parent), model_(new GridModel(cells_, this)), frozen_(new QTableView(this)) {
  setModel(model_);
  setItemDelegate(new DsumGridDelegate(std::move(cells), std::move(labels), this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setShowGrid(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

  // The fixed columns: a second view over the same cells laid on the first
  // columns, sharing the cursor and scrolling up and down with the grid.
  frozen_->setObjectName("frozenColumns");
  frozen_->setModel(model_);
  frozen_->setItemDelegate(itemDelegate());
  // Must follow setModel, which gives a view a fresh selection model and would undo the sharing.
  frozen_->setSelectionModel(selectionModel());
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->horizontalHeader()->hide();
  frozen_->verticalHeader()->hide();
  frozen_->setShowGrid(false);
  frozen_->setFrameShape(QFrame::NoFrame);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  frozen_->hide();
  viewport()->stackUnder(frozen_);
  // The two links don't chase each other: a scroll bar whose value stays the same emits nothing.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  connect(frozen_, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
  connect(frozen_, &QTableView::pressed, this, &QTableView::pressed);
}

void DsumGridView::Rebuild(int rows, const std::vector<int>& widths, int rowHeight) {
  model_->Reset([&] {
    cells_.rows = rows;
    cells_.columns = static_cast<int>(widths.size());
  });
  for (size_t c = 0; c < widths.size(); ++c) setColumnWidth(static_cast<int>(c), widths[c]);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(rowHeight);
  frozen_->verticalHeader()->setMinimumSectionSize(1);
  frozen_->verticalHeader()->setDefaultSectionSize(rowHeight);
  PlaceFrozen();
}

void DsumGridView::Repaint() {
  viewport()->update();
  frozen_->viewport()->update();
}

void DsumGridView::SetFrozenColumns(int n) {
  frozenCount_ = n;
  PlaceFrozen();
}

void DsumGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  PlaceFrozen();
}

// Lays the overlay over min(frozenCount_, columns) columns: with 2 frozen, 5 columns and first
// widths 30 and 40 it shows columns 0 and 1 and is 70 wide. A count of 0 or a grid without columns
// hides it.
void DsumGridView::PlaceFrozen() {
  const int cols = model_->columnCount();
  const int n = std::min(frozenCount_, cols);
  if (n <= 0) {
    frozen_->hide();
    return;
  }
  int width = 0;
  for (int c = 0; c < cols; ++c) {
    frozen_->setColumnHidden(c, c >= n);
    if (c < n) {
      frozen_->setColumnWidth(c, columnWidth(c));
      width += columnWidth(c);
    }
  }
  // The height is the viewport's, so a horizontal scroll bar stays uncovered.
  frozen_->setGeometry(frameWidth(), frameWidth(), width, viewport()->height());
  frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  frozen_->show();
}

}  // namespace zelq

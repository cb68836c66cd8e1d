/*
 * Draws the results grid and handles its mouse. GridModel and the delegate both work from the one
 * ResultsGridShape, so Rebuild has to follow a change of race or tab. The mouse handlers share
 * resizing_ and dragText_: a press picks column resizing, a header click or a cell press, moves
 * carry it on, and the release clears both. FrozenColumns covers the left part of the viewport, so
 * scrolling and the visible-column count have to allow for its width.
 */
#include "screens/results/race/ui/results_grid_view.h"

#include <QApplication>
#include <QDrag>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cstdlib>

#include "app/ui/font_mapping.h"
#include "foundation/column_widths.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/plain_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/table_sizes.h"
#include "screens/racecard/card/ui/card_grid_painter.h"
#include "screens/results/race/results_cells.h"
#include "screens/results/race/results_run_cells.h"
#include "screens/results/race/results_screen.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

namespace {

// Paints straight from the shape's screen and state instead of asking the model for data. It holds
// the shape by reference, so the shape must outlive any painting.
class ResultsGridDelegate : public QStyledItemDelegate {
 public:
  ResultsGridDelegate(const ResultsGridShape& m, QTableView* view) : QStyledItemDelegate(view), m_(m), view_(view) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    // True only for a selected cell while at least one other cell is selected too.
    const bool multi = selected && view_->selectionModel()->selectedIndexes().size() > 1;
    const bool focused = index == view_->currentIndex() && index.row() > 0;
    // The runner's data the item needs, loaded once before the paint.
    if (index.row() > 0) {
      m_.screen().PrepareItem(ResultRowRunner(m_.screen().sd(), m_.screen().load(), m_.state(), index.row()),
                              m_.state().map->ColumnItem(index.column()));
    }
    const CellPaint cell = ResultGridCell(m_.screen().sd(), m_.screen().load(), m_.state(), index.column(),
                                          index.row(), multi, focused);
    // Names in "MS UI Gothic" of the grid font's size.
    QFont ui = MapFont("MS UI Gothic", 9);
    // A font sized in pixels reports a point size of -1; 9 then stands in until the next line
    // copies the pixel size.
    ui.setPointSizeF(option.font.pointSizeF() > 0 ? option.font.pointSizeF() : 9);
    if (option.font.pixelSize() > 0) ui.setPixelSize(option.font.pixelSize());
    PaintCardCell(*painter, option.rect, cell, option.font, ui);
    // The course groups of a run: their labels over the filled cell.
    const int item = m_.state().map->ColumnItem(index.column());
    // These labels go on after PaintCardCell, which would otherwise paint over them; they take the
    // cell's back colour.
    if (index.row() > 0 && (item == 163 || item == 165)) {
      const int runner = ResultRowRunner(m_.screen().sd(), m_.screen().load(), m_.state(), index.row());
      // Runner numbers start at 1 and Runners at 0, so the range is checked before the index is
      // formed.
      if (runner >= 1 && runner <= m_.screen().sd().EntryCount) {
        const std::string codes =
            ResultCourseGroupCodes(m_.screen().sd().Runners[static_cast<size_t>(runner - 1)], item);
        if (!codes.empty()) {
          painter->save();
          DrawCourseGroupLabels(painter, 0, codes, option.rect, ToQColor(cell.style.back), false);
          painter->restore();
        }
      }
    }
  }
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    // The cell's full text: the comment behind a comment item, else the
    // item's text (names the column cuts).
    if (event->type() == QEvent::ToolTip && index.isValid() && index.row() > 0) {
      const int runner = ResultRowRunner(m_.screen().sd(), m_.screen().load(), m_.state(), index.row());
      const int item = m_.state().map->ColumnItem(index.column());
      std::string text = m_.screen().EditText(runner, item, true);
      if (text.empty()) text = m_.screen().EditText(runner, item, false);
      if (!text.empty()) {
        QToolTip::showText(event->globalPos(), EscapedToolTip(ToQString(text)), view);
        return true;
      }
      // A cell without text also removes the tip left by the cell before it, and the event counts
      // as handled.
      QToolTip::hideText();
      return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
  }

 private:
  const ResultsGridShape& m_;
  QTableView* view_;
};

}  // namespace

ResultsGridView::ResultsGridView(ResultsScreen& screen, const ResultGridState& state, QWidget* parent)
    : QTableView(parent), cells_(screen, state), model_(new GridModel(cells_, this)) {
  setObjectName("dgDsei");
  setModel(model_);
  setItemDelegate(new ResultsGridDelegate(cells_, this));
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  frozen_ = new FrozenColumns(this);
}

void ResultsGridView::SetFixedColumns(int n) { frozen_->SetCount(n); }

void ResultsGridView::PlaceFixedColumns() { frozen_->Place(); }

int ResultsGridView::fixedColumns() const { return std::min(frozen_->count(), model_->columnCount()); }

// Counts a column when both its edges lie between the fixed columns and the right border. With 100
// pixels fixed and a viewport 400 wide, a column at 350 that is 60 wide ends at 410 and is left
// out.
int ResultsGridView::VisibleColumnCount() const {
  int n = 0;
  const int left = frozen_->Width(), right = viewport()->width();
  for (int c = fixedColumns(); c < model_->columnCount(); ++c) {
    const int x = columnViewportPosition(c);
    if (x >= left && x + columnWidth(c) <= right) ++n;
  }
  return n;
}

void ResultsGridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  if (onResized) onResized();
}

// QTableView takes a column under the fixed ones for visible, so its own scrolling is corrected
// afterwards: undone for a fixed column, carried further for a covered one.
void ResultsGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QScrollBar* bar = horizontalScrollBar();
  const int kept = bar->value();
  QTableView::scrollTo(index, hint);
  if (!index.isValid() || fixedColumns() == 0) return;
  if (index.column() < fixedColumns()) {
    bar->setValue(kept);  // a fixed column is always in view
    return;
  }
  // Each step back moves the columns to the right. The minimum check ends the loop when the bar
  // can go no further.
  while (columnViewportPosition(index.column()) < frozen_->Width() && bar->value() > bar->minimum()) {
    bar->setValue(bar->value() - 1);
  }
}

int ResultsGridView::CharUnit() const {
  return QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
}

// The model is reset first so that the new columns exist when their widths are set. The fixed
// columns are placed last, from the finished widths.
void ResultsGridView::Rebuild(const std::vector<int>& widths) {
  model_->Reset();
  SetTableSizes(this, [this, &widths] {
    for (size_t c = 0; c < widths.size(); ++c) setColumnWidth(static_cast<int>(c), widths[c]);
    // The larger of two character units plus 2 and the font height plus 4: a unit of 8 and a
    // height of 15 give 18 against 19, so rows are 19 high.
    verticalHeader()->setDefaultSectionSize(2 * CharUnit() + 2 > QFontMetrics(font()).height() + 4
                                                ? 2 * CharUnit() + 2
                                                : QFontMetrics(font()).height() + 4);
  });
  frozen_->Place();
}

// Rows outside the runners are ignored, the title row 0 among them. The cursor goes to column 1,
// or to column 0 when there is no other.
void ResultsGridView::SelectRow(int row) {
  if (row < 1 || row >= model_->rowCount()) return;
  setCurrentIndex(model_->index(row, model_->columnCount() > 1 ? 1 : 0));
}

int ResultsGridView::EdgeAt(QPoint at) const {
  if (model_->rowCount() == 0 || at.y() < 0 || at.y() >= rowHeight(0)) return -1;
  for (int c = 0; c < model_->columnCount(); ++c) {
    const int right = columnViewportPosition(c) + columnWidth(c);
    // Three pixels on either side count: an edge at 80 is caught from 77 to 83. Where two edges
    // are that close, the left column wins.
    if (std::abs(at.x() - right) <= 3) return c;
  }
  return -1;
}

// A pending text drag comes first, then a running resize; otherwise only the cursor shape follows
// the edges.
void ResultsGridView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!dragText_.isEmpty() && (event->buttons() & Qt::LeftButton) != 0 &&
      (at - dragStart_).manhattanLength() >= QApplication::startDragDistance()) {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(dragText_);
    // Cleared before exec, which blocks until the drop, so that a later move can't start the same
    // drag again.
    dragText_.clear();
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
    return;
  }
  if (resizing_ >= 0) {
    // The width runs from the column's left edge to the pointer: left 40 and pointer 100 give 60.
    // It never falls below kColWidthMinimum.
    setColumnWidth(resizing_, std::max(at.x() - columnViewportPosition(resizing_), kColWidthMinimum));
    return;
  }
  if (EdgeAt(at) >= 0) {
    viewport()->setCursor(Qt::SplitHCursor);
  } else {
    viewport()->unsetCursor();
  }
  QTableView::mouseMoveEvent(event);
}

void ResultsGridView::mouseReleaseEvent(QMouseEvent* event) {
  dragText_.clear();
  // Remembered before resizing_ is reset, as the base class must not get the release of a press it
  // never saw.
  const bool dragged = resizing_ >= 0;
  resizing_ = -1;
  const int h = model_->rowCount() > 0 ? rowHeight(0) : 0;
  const int y = event->position().toPoint().y();
  // The pointer may drift below the header during a resize, so seven row heights count: with
  // 20-pixel rows, y up to 139. The callback also runs when no column was resized.
  if (event->button() == Qt::LeftButton && y < 7 * h && onWidthsReleased) onWidthsReleased();
  if (!dragged) QTableView::mouseReleaseEvent(event);
}

void ResultsGridView::mousePressEvent(QMouseEvent* event) {
  // Tested before the header press below, so grabbing an edge never counts as a click on the
  // title.
  if (event->button() == Qt::LeftButton && EdgeAt(event->position().toPoint()) >= 0) {
    resizing_ = EdgeAt(event->position().toPoint());
    return;
  }
  const QModelIndex at = indexAt(event->position().toPoint());
  dragText_.clear();
  // Presses with Ctrl or Shift are left out, as they extend the selection. A plain press still
  // reaches QTableView below and moves the cursor; the text waits until the pointer has moved far
  // enough.
  if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && at.isValid() && at.row() > 0 &&
      dragText) {
    dragText_ = dragText(at.row(), at.column());
    dragStart_ = event->position().toPoint();
  }
  if (event->button() == Qt::LeftButton && at.isValid() && at.row() == 0) {
    if (onHeaderPressed) onHeaderPressed(at.column());
    return;  // the header row takes no cursor
  }
  QTableView::mousePressEvent(event);
}

}  // namespace zelq

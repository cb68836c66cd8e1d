/*
 * Shows the race list as a grid whose rows each hold three lines of text, and switches between it
 * and the list tabs. ThreeLineGrid gives the model its counts and titles, while the delegate
 * paints the data cells straight from the shared rows. A reset of the main grid's model triggers
 * ApplyLayout, so rows, font and widths follow the list. Presses and Enter write the cursor into
 * the list view's curCol and curRow, and Open reports that position.
 */
#include "screens/racelist/ui/dlog_multi_line_view.h"

#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/run_texts.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/ui/dlog_list_view.h"

namespace zelq {

// The rows and columns of dgDlog4; the title row is the header.
int ThreeLineGrid::RowCount() const { return static_cast<int>(shared_.data.RowCount()); }

// The count changes when previous runs are loaded or dropped, so the model needs a reset
// afterwards; ApplyLayout does it.
int ThreeLineGrid::ColumnCount() const { return ThreeLineColumnCount(shared_.state.zenLoaded); }

std::optional<GridCell> ThreeLineGrid::TitleCell(int column) const {
  if (column < 0 || column >= ColumnCount()) return GridCell{};
  const ThreeLineCell t =
      ThreeLineTitleCell(column, shared_.state.zenLoaded, shared_.options.listMode);
  // Only the first part of the title is shown, so a title cell must have at least one part.
  return ColouredCell(t.parts.front().text, t.parts.front().font, t.back);
}

// dgDlog4DrawCell.
class ThreeLineDelegate : public QStyledItemDelegate {
 public:
  // Both references must outlive the delegate, which belongs to the grid.
  ThreeLineDelegate(DlogGridShared& shared, DlogMultiLine& owner, QObject* parent)
      : QStyledItemDelegate(parent), shared_(shared), owner_(owner) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Nothing is drawn while a command holds the busy flag, as the rows may be changing under it.
    if (shared_.busy || shared_.source == nullptr) return;
    // A copy, so that the owner's period test can be filled in for this paint without altering the
    // shared data.
    ListGridData data = shared_.data;
    if (!data.inSumPeriod) data.inSumPeriod = owner_.inSumPeriod;
    // Model rows start at 0, but grid row 0 is the title, hence the added 1.
    const ThreeLineCell cell = ThreeLineDataCell(data, shared_.state, *shared_.source, GridBgColor(false),
                                                 index.column(), index.row() + 1);
    ThreeLinePainter(p, option.font, owner_.charWidth())
        .Paint(cell, option.rect, (option.state & QStyle::State_HasFocus) != 0);
  }

 private:
  DlogGridShared& shared_;
  DlogMultiLine& owner_;
};

// The list must already have its layout and its main grid model, since both are used here. The
// grid starts hidden, matching threeLine_ being false.
DlogMultiLine::DlogMultiLine(DlogListView* list) : QObject(list), list_(list), cells_(list->shared()) {
  grid_ = new QTableView(list);
  grid_->setObjectName(QStringLiteral("dgDlog4"));
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->horizontalHeader()->setHighlightSections(false);
  grid_->horizontalHeader()->setSectionsClickable(false);
  model_ = new GridModel(cells_, this);
  grid_->setModel(model_);
  grid_->setItemDelegate(new ThreeLineDelegate(list->shared(), *this, grid_));
  grid_->hide();
  list->layout()->addWidget(grid_);
  // Two filters are needed: key presses arrive at the grid, mouse presses at its viewport.
  grid_->installEventFilter(this);
  grid_->viewport()->installEventFilter(this);
  connect(grid_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    dgDlog4MouseDown(grid_->visualRect(i).center());
    Open();
  });
  // The list's rows, columns and layout change together with the main grid's model.
  connect(list->model(kListGridMain), &QAbstractItemModel::modelReset, this, [this] { ApplyLayout(); });
}

void DlogMultiLine::ApplyLayout() {
  const QFont font = list_->grid(kListGridMain)->font();
  TVLM& v = Vlm();
  charWidth_ = std::max(v.GridFontSize(0), QFontMetrics(font).horizontalAdvance(QLatin1Char('0')));
  // Taken before the reset, which clears the view's current index; only its row and column numbers
  // are used later.
  const QModelIndex at = grid_->currentIndex();
  model_->Reset();
  grid_->setFont(font);
  grid_->horizontalHeader()->setFont(font);
  // The height of one text line; a data row takes three and the header one. With a character width
  // of 6 and a font height of 12 it is max(14, 16) = 16, so data rows are 48 high.
  const int row = std::max(charWidth_ * 2 + 2, QFontMetrics(font).height() + 4);
  grid_->verticalHeader()->setMinimumSectionSize(1);
  grid_->verticalHeader()->setDefaultSectionSize(row * 3);
  grid_->horizontalHeader()->setFixedHeight(row);
  // Widths in characters, one per column; a sixth column would read past the end, so extend this
  // along with ThreeLineColumnCount.
  static constexpr int kWidths[] = {25, 20, 49, 25, 32};
  const int gridLine = v.MainWindow.CellSize;
  for (int c = 0; c < model_->columnCount(); ++c) {
    // With a character width of 6 and a grid line of 1, column 1 takes 20 * 6 + 1 + 4 = 125
    // pixels, or 353 at 58 characters.
    const int chars = c == 1 && list_->shared().state.groupLoaded ? 58 : kWidths[c];
    grid_->setColumnWidth(c, chars * charWidth_ + gridLine + 4);
  }
  // The column is clamped because the previous-run columns may have gone; a row past the new end
  // is not restored.
  if (at.isValid() && at.row() < model_->rowCount()) {
    grid_->setCurrentIndex(model_->index(at.row(), std::min(at.column(), model_->columnCount() - 1)));
  }
}

void DlogMultiLine::spbMultiDispModeClick(bool sumShown) {
  threeLine_ = !threeLine_;
  list_->tabs()->setVisible(!threeLine_);
  if (auto* split = list_->findChild<QSplitter*>(QStringLiteral("plMainGrid"))) split->setVisible(!threeLine_);
  grid_->setVisible(threeLine_);
  if (threeLine_) ApplyLayout();
  // From here on only the cursor and the focus move, which makes no sense for a hidden list or
  // while an aggregation is on show.
  if (!list_->isVisible() || sumShown) return;
  auto rowOf = [](const QTableView* g) { return g->currentIndex().isValid() ? g->currentIndex().row() : 0; };
  if (model_->rowCount() == 0) return;
  if (threeLine_) {
    const int row = std::min(rowOf(list_->grid(kListGridLeft)), model_->rowCount() - 1);
    grid_->setCurrentIndex(model_->index(row, 0));
    grid_->setFocus();
    return;
  }
  // The first tab returns to the left grid, unless that has no columns to hold a cursor; then the
  // main grid takes it.
  QTableView* g = list_->grid(list_->tab() != 0 ? kListGridMain : kListGridLeft);
  if (g->model()->columnCount() == 0) g = list_->grid(kListGridMain);
  // An empty model gives row -1, which the check below turns into no cursor move at all.
  const int row = std::min(rowOf(grid_), g->model()->rowCount() - 1);
  const int col = g->currentIndex().isValid() ? g->currentIndex().column() : 0;
  if (row >= 0 && g->model()->columnCount() > 0) g->setCurrentIndex(g->model()->index(row, col));
  g->setFocus();
}

// The point is in viewport coordinates. A press outside the cells leaves the cursor alone; one on
// the first data row sets curRow to 1.
void DlogMultiLine::dgDlog4MouseDown(const QPoint& at) {
  if (list_->shared().data.RowCount() == 0) return;
  const QModelIndex i = grid_->indexAt(at);
  if (!i.isValid()) return;
  list_->prevRow = list_->curRow;
  list_->curCol = i.column();
  list_->curRow = i.row() + 1;
}

void DlogMultiLine::Open() {
  // Valid rows run from 1 to RowCount. The sign is tested first because a negative row would
  // become huge in the cast.
  if (list_->curRow <= 0 || static_cast<size_t>(list_->curRow) > list_->shared().data.RowCount()) return;
  if (onOpen) onOpen(list_->curCol, list_->curRow);
}

bool DlogMultiLine::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_->viewport() && event->type() == QEvent::MouseButtonPress) {
    // The press is not consumed, so the view still moves its own current cell.
    dgDlog4MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      const QModelIndex i = grid_->currentIndex();
      // The centre of the current cell stands in for a mouse position, so Enter sets the cursor by
      // the same path as a press.
      if (i.isValid()) dgDlog4MouseDown(grid_->visualRect(i).center());
      Open();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelq

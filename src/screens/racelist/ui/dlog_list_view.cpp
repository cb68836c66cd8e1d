/*
 * Shows the race list in three grids side by side under a tab bar and makes them behave as one
 * table. The shown tab and the stored layouts decide the columns; BuildListColumns works them out,
 * and ApplyLayout must follow to give them widths and to size the panels. Key presses and mouse
 * events reach the grids through the event filter, which passes the current row on to the other
 * grids, while scroll-bar signals keep their top rows equal. The window hears of tab changes,
 * presses and Enter through callbacks that may be unset.
 */
#include "screens/racelist/ui/dlog_list_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The wide text columns that take the free width: the five comments and
// the work data of the run and of the previous run.
bool StretchItem(int item) {
  return (item >= 74 && item <= 78) || item == 152 || item == 153 || item == 200 || item == 201;
}

QTableView* MakeGrid(QWidget* parent, const char* name) {
  auto* g = new QTableView(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->verticalHeader()->hide();
  g->setSelectionMode(QAbstractItemView::ExtendedSelection);
  g->setSelectionBehavior(QAbstractItemView::SelectItems);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setWordWrap(false);
  g->horizontalHeader()->setHighlightSections(false);
  g->horizontalHeader()->setSectionsClickable(false);
  return g;
}

// A hidden column counts as 0, since Qt reports that width for it.
int ColumnsWidth(const QTableView* g) {
  int w = 0;
  for (int c = 0; c < g->model()->columnCount(); ++c) w += g->columnWidth(c);
  return w;
}

}  // namespace

DlogListView::DlogListView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("plGrid1"));
  shared_.data.columns = &columns_;
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("tcDlog"));
  tabs_->setFocusPolicy(Qt::NoFocus);
  tabs_->setUsesScrollButtons(true);
  for (int t = 0; t < kListFirstUserTab; ++t) tabs_->addTab(ToQString(ListFixedTabTitle(t)));
  for (int n = 0; n < kListUserTabCount; ++n) tabs_->addTab(ToQString(ListUserTabTitle(n, "")));
  box->addWidget(tabs_);
  split_ = new QSplitter(Qt::Horizontal, this);
  split_->setObjectName(QStringLiteral("plMainGrid"));
  split_->setChildrenCollapsible(false);
  left_ = new QWidget(split_);
  left_->setObjectName(QStringLiteral("plDlogL"));
  zen_ = new QWidget(split_);
  zen_->setObjectName(QStringLiteral("plZensou"));
  const char* const names[] = {"dgDlog1", "dgDlog2", "dgDlogZ"};
  for (int tag = 0; tag < 3; ++tag) {
    // The side grids sit in panels of their own, which can be hidden and limited in width. The
    // main grid is a direct child of the splitter and so needs no layout below.
    QWidget* holder = tag == kListGridLeft ? left_ : tag == kListGridZen ? zen_ : split_;
    QTableView* g = MakeGrid(holder, names[tag]);
    auto* model = new DlogGridModel(shared_, tag, this);
    g->setModel(model);
    g->setItemDelegate(new DlogGridDelegate(shared_, model, g));
    g->installEventFilter(this);
    g->viewport()->installEventFilter(this);
    grids_[static_cast<size_t>(tag)] = g;
    models_[static_cast<size_t>(tag)] = model;
    if (holder != split_) {
      auto* l = new QHBoxLayout(holder);
      l->setContentsMargins(0, 0, 0, 0);
      l->addWidget(g);
    }
    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, tag](int v) { FollowScroll(tag, v); });
    connect(g, &QTableView::doubleClicked, this, [this, tag](const QModelIndex& i) {
      // The row is made current before the callbacks, so they read the clicked row. A cell handler
      // that returns true ends the double click; otherwise it counts as Enter.
      SetCurrent(tag, i);
      if (onCellDoubleClick && onCellDoubleClick(tag, models_[static_cast<size_t>(tag)]->ItemAt(i.column()))) return;
      if (onEnter) onEnter(tag);
    });
  }
  // A splitter takes in its children as they are created, which would leave the main grid last.
  // Adding them again sets the order left, main, previous run that the handle numbers and the size
  // lists rely on.
  split_->addWidget(left_);
  split_->addWidget(grids_[kListGridMain]);
  split_->addWidget(zen_);
  // Extra width on a resize goes to the main grid.
  split_->setStretchFactor(0, 0);
  split_->setStretchFactor(1, 1);
  split_->setStretchFactor(2, 0);
  // The side panels keep 40 pixels, the main grid 100 (the dividers' limits).
  left_->setMinimumWidth(40);
  zen_->setMinimumWidth(40);
  // The inner grids may shrink to almost nothing, so the panels' own minimum decides how narrow
  // they get.
  grids_[kListGridLeft]->setMinimumWidth(1);
  grids_[kListGridZen]->setMinimumWidth(1);
  grids_[kListGridMain]->setMinimumWidth(100);
  // Handle n lies to the left of widget n, so 1 borders the left panel and 2 the previous-run
  // panel.
  split_->handle(1)->setObjectName(QStringLiteral("Panel4"));
  split_->handle(2)->setObjectName(QStringLiteral("Panel7"));
  connect(split_, &QSplitter::splitterMoved, this, [this](int, int handle) { DividerMoved(handle); });
  // The left and previous-run grids scroll with the main grid's bar.
  for (int tag : {kListGridLeft, kListGridZen}) {
    grids_[static_cast<size_t>(tag)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  frozen_ = new FrozenColumns(grids_[kListGridMain]);
  box->addWidget(split_, 1);
  // Connected after the tabs are added, because adding the first tab already emits currentChanged.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int) {
    if (onTabChanged) onTabChanged();
  });
}

int DlogListView::tab() const { return tabs_->currentIndex(); }

// Works out the columns of the shown tab and resets the models. Widths are not set here, so
// callers that change the columns call ApplyLayout next.
void DlogListView::BuildListColumns() {
  columns_ = zelq::BuildListColumns(tab(), layouts_, columnState_);
  RefreshListGrids();
}

// Sets fonts, row height, column widths and panel sizes anew from columns_. The steps build on
// each other: the models are reset before widths are set, the main grid's widths come before the
// stretching, and the side grids' widths before their panels are measured.
void DlogListView::ApplyLayout(bool verticalLines) {
  TVLM& v = Vlm();
  shared_.busy = true;
  const QFont gridFont = MapFont(SJ(u8"ＭＳ ゴシック"), std::max(6, v.GridFontSize(1)));
  unit_ = std::max(v.GridFontSize(0), QFontMetrics(gridFont).horizontalAdvance(QLatin1Char('0')));
  const int gridLine = v.MainWindow.CellSize;
  // Two units plus 2, or the font height plus 4, whichever is larger: a unit of 8 and a font
  // height of 16 give max(18, 20) = 20.
  const int rowHeight = std::max(unit_ * 2 + 2, QFontMetrics(gridFont).height() + 4);
  for (QTableView* g : grids_) {
    g->setFont(gridFont);
    g->horizontalHeader()->setFont(gridFont);
    g->setShowGrid(verticalLines);
    // The minimum is lowered first, because the header does not take a default size below it.
    g->verticalHeader()->setMinimumSectionSize(1);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    g->horizontalHeader()->setFixedHeight(rowHeight);
  }
  for (DlogGridModel* m : models_) m->Reset();
  QTableView* main = grids_[kListGridMain];
  // Columns fixed through SetFixedColumns are released here, in the model and in the overlay
  // alike.
  models_[kListGridMain]->fixedColumns = 0;
  frozen_->SetCount(0);
  const int limit = std::max(40, main->viewport()->width() - 2);
  for (size_t c = 0; c < columns_.main.size(); ++c) {
    main->setColumnWidth(static_cast<int>(c), ListTabColumnWidth(tab(), columns_.main[c], unit_, gridLine, limit));
  }
  shared_.busy = false;
  // Adds up the widths just set, so it cannot run earlier.
  plGrid1Resize();
  for (int tag : {kListGridLeft, kListGridZen}) {
    const std::vector<int>& items = columns_.Of(tag);
    for (size_t c = 0; c < items.size(); ++c) {
      grid(tag)->setColumnWidth(static_cast<int>(c), ListStandardWidth(items[c], unit_, gridLine));
    }
  }
  const bool first = tab() == 0;
  // The side panels belong to the first tab. The previous-run panel also needs its data loaded and
  // at least one column.
  const bool showZen = first && shared_.state.zenLoaded != 0 && !columns_.zen.empty();
  left_->setVisible(first && !columns_.left.empty());
  zen_->setVisible(showZen);
  const int frame = 2 * grids_[0]->frameWidth();
  // The columns, a pixel for each vertical line, 5 spare and the frame: 3 columns of 200 in all
  // with lines on and a frame of 2 give 200 + 3 + 5 + 2 = 210.
  const int leftWidth = ColumnsWidth(grids_[kListGridLeft]) + (verticalLines ? static_cast<int>(columns_.left.size()) : 0) + 5 + frame;
  leftFull_ = std::max(40, leftWidth);
  zenFull_ = std::max(40, ColumnsWidth(grids_[kListGridZen]) + 2 * static_cast<int>(columns_.zen.size()) + frame);
  // The full width is also the maximum, so a divider cannot open a panel wider than its columns.
  left_->setMaximumWidth(leftFull_);
  zen_->setMaximumWidth(zenFull_);
  if (first) {
    QList<int> sizes = split_->sizes();
    const int total = std::max(1, sizes.value(0) + sizes.value(1) + sizes.value(2));
    // The 140 keeps 100 for the main grid and 40 for the previous-run panel, which then gets at
    // most a third of the rest. A total of 1000 with a left width of 210 and a full previous-run
    // width of 600 gives 210, 790 / 3 = 263, and 527 for the main grid.
    const int l = left_->isVisible() ? std::min(leftWidth, std::max(40, total - 140)) : 0;
    const int z = zen_->isVisible() ? std::min(zen_->maximumWidth(), std::max(40, (total - l) / 3)) : 0;
    split_->setSizes({l, std::max(100, total - l - z), z});
  }
  main->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The previous-run grid starts at the main grid's top row.
  if (showZen) grid(kListGridZen)->verticalScrollBar()->setValue(main->verticalScrollBar()->value());
  // The overlay copies positions from the main grid, so it is placed after the last change of
  // size.
  frozen_->Place();
  RepaintGrids(true, true, true);
}

// Gives the free width of the main grid to its wide text columns. It acts when the tab has one or
// two of them; with none or more, the columns keep their widths.
void DlogListView::plGrid1Resize() {
  QTableView* main = grids_[kListGridMain];
  const int count = static_cast<int>(columns_.main.size());
  if (count == 0) return;
  std::vector<int> stretch;
  int others = 0;
  for (int c = 0; c < count; ++c) {
    if (StretchItem(columns_.main[static_cast<size_t>(c)])) {
      stretch.push_back(c);
    } else {
      others += main->columnWidth(c);
    }
  }
  if (stretch.empty() || stretch.size() > 2) return;
  const int gridLine = Vlm().MainWindow.CellSize;
  int fixedStretch = 0;
  // Measured with the standard widths and not the present ones, so a column widened earlier does
  // not count against the fit.
  for (int c : stretch) fixedStretch += ListStandardWidth(columns_.main[static_cast<size_t>(c)], unit_, gridLine);
  // Only when every column fits.
  const int width = main->viewport()->width();
  if (others + fixedStretch > width) return;
  const int scrollBar = main->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, main);
  // With a grid width of 1000, other columns of 600, a scroll bar of 16 and 10 columns, 1000 - 600
  // - 16 - 10 - 7 = 367 is free; two stretch columns get 183 each.
  const int free = main->width() - others - scrollBar - count - 7;
  const int each = stretch.size() == 1 ? free : free / 2;
  for (int c : stretch) {
    const int standard = ListStandardWidth(columns_.main[static_cast<size_t>(c)], unit_, gridLine);
    // A share below 80 pixels is not used and the column goes back to its standard width.
    main->setColumnWidth(c, (stretch.size() == 1 ? each < 80 : each <= 79) ? standard : each);
  }
}

// A model reset drops the current cell, so the cell and the scroll position are taken before it
// and put back after. The cell returns if its row still exists, and its column is held to the last
// one: column 12 of a list now 9 wide becomes 8.
void DlogListView::RefreshListGrids() {
  for (size_t t = 0; t < grids_.size(); ++t) {
    QTableView* g = grids_[t];
    const QModelIndex at = g->currentIndex();
    const int top = g->verticalScrollBar()->value();
    models_[t]->Reset();
    const int columns = models_[t]->columnCount();
    if (at.isValid() && at.row() < models_[t]->rowCount() && columns > 0) {
      g->setCurrentIndex(models_[t]->index(at.row(), std::min(at.column(), columns - 1)));
    }
    g->verticalScrollBar()->setValue(top);
  }
  frozen_->Place();
}

void DlogListView::RepaintGrids(bool left, bool main, bool zen) {
  const bool which[] = {left, main, zen};
  for (size_t t = 0; t < grids_.size(); ++t) {
    if (which[t]) grids_[t]->viewport()->update();
  }
  // The overlay of the fixed columns is a view of its own and does not repaint with the main grid.
  if (main && frozen_->overlay() != nullptr) frozen_->overlay()->viewport()->update();
}

void DlogListView::ShowTabTitles(const std::array<std::string, kListUserTabCount>& titles) {
  for (int n = 0; n < kListUserTabCount; ++n) {
    tabs_->setTabText(kListFirstUserTab + n, ToQString(ListUserTabTitle(n, titles[static_cast<size_t>(n)])));
  }
}

void DlogListView::StepTab(bool back) {
  const int n = tabs_->count();
  // Wraps at both ends. With 8 tabs, back from tab 0 gives (0 + 7) % 8 = 7, and forward from 7
  // gives 0.
  tabs_->setCurrentIndex((tab() + (back ? n - 1 : 1)) % n);
}

// Reduces the first visible grid with several selected cells to one cell, and handles one grid per
// call. True tells the caller that there was a selection to give up.
bool DlogListView::CollapseSelection() {
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) {
    QTableView* g = grid(tag);
    if (!g->isVisible() || !HasMultiCellSelection(g)) continue;
    QModelIndex at = g->currentIndex();
    // Without a current cell the top left cell of the first selected range is kept.
    if (!at.isValid()) at = g->selectionModel()->selection().first().topLeft();
    g->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    g->viewport()->update();
    return true;
  }
  return false;
}

// Keys arrive at the grid and mouse events at its viewport, so both count as the grid. The place
// in grids_ is the tag.
int DlogListView::TagOf(QObject* o) const {
  for (size_t t = 0; t < grids_.size(); ++t) {
    if (o == grids_[t] || o == grids_[t]->viewport()) return static_cast<int>(t);
  }
  return -1;
}

void DlogListView::SetFixedColumns(int n) {
  models_[kListGridMain]->fixedColumns = n;
  frozen_->SetCount(n);
  frozen_->Place();
  RepaintGrids(false, true, false);
}

int DlogListView::StandardWidth(int item) const { return ListStandardWidth(item, unit_, Vlm().MainWindow.CellSize); }

// Makes a cell current and carries its row to the other grids. curRow counts from 1 and the
// model's rows from 0, so model row 4 is stored as 5.
void DlogListView::SetCurrent(int tag, const QModelIndex& index) {
  if (!index.isValid()) return;
  curCol = index.column();
  if (tag == kListGridMain) mainCol = index.column();
  const int row = index.row() + 1;
  // The mouse press stores the old row in prevRow first. A second press on row 5 finds 5 in all
  // three and repaints nothing; going from 5 to 7 repaints the line cursor.
  const bool changed = !(row == curRow && curRow == prevRow);
  curRow = row;
  for (int t : {kListGridLeft, kListGridMain, kListGridZen}) {
    if (t == tag || (t == kListGridZen && !zen_->isVisible())) continue;
    QTableView* g = grid(t);
    if (g->model()->columnCount() == 0) continue;
    // The other grids keep their own column. One without a current cell reports -1, which becomes
    // 0.
    const int col = std::max(0, std::min(g->currentIndex().column(), g->model()->columnCount() - 1));
    // NoUpdate moves the current cell and leaves the selection alone; setting it through the view
    // would select the cell as well.
    g->selectionModel()->setCurrentIndex(g->model()->index(index.row(), col), QItemSelectionModel::NoUpdate);
  }
  if (changed && shared_.options.lineCursor) {
    shared_.options.curRow = curRow;
    RepaintGrids(true, true, true);
  }
  shared_.options.curRow = curRow;
}

// Lets the arrow keys cross from one grid to the next in the same row: Right on the last column
// enters the next grid at its first column, Left on the first enters the previous one at its last.
// False leaves the key to the grid, as inside a grid or at the outer edges.
bool DlogListView::MoveAcross(int tag, int key) {
  QTableView* from = grid(tag);
  const QModelIndex at = from->currentIndex();
  if (!at.isValid()) return false;
  const int last = from->model()->columnCount() - 1;
  int to = -1;
  bool toLast = false;
  if (key == Qt::Key_Right && at.column() == last) {
    if (tag == kListGridLeft) to = kListGridMain;
    if (tag == kListGridMain && tab() == 0 && zen_->isVisible()) to = kListGridZen;
  } else if (key == Qt::Key_Left && at.column() == 0) {
    if (tag == kListGridMain && tab() == 0 && left_->isVisible()) to = kListGridLeft;
    if (tag == kListGridZen) to = kListGridMain;
    toLast = true;
  }
  if (to < 0) return false;
  QTableView* g = grid(to);
  if (g->model()->columnCount() == 0) return false;
  const int col = toLast ? g->model()->columnCount() - 1 : 0;
  g->setFocus();
  g->setCurrentIndex(g->model()->index(at.row(), col));
  return true;
}

void DlogListView::FollowScroll(int tag, int value) {
  // Setting the other bars makes them emit valueChanged, which comes back here; the flag ends that
  // round.
  if (syncing_) return;
  syncing_ = true;
  for (int t : {kListGridLeft, kListGridMain, kListGridZen}) {
    if (t != tag) grid(t)->verticalScrollBar()->setValue(value);
  }
  syncing_ = false;
}

bool DlogListView::eventFilter(QObject* watched, QEvent* event) {
  const int tag = TagOf(watched);
  if (tag >= 0 && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Arrows with a modifier go on to the grid, so Shift still extends the selection.
    if ((k->key() == Qt::Key_Right || k->key() == Qt::Key_Left) && k->modifiers() == Qt::NoModifier &&
        MoveAcross(tag, k->key())) {
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // The current row is brought up to date before the callback reads it.
      SetCurrent(tag, grid(tag)->currentIndex());
      if (onEnter) onEnter(tag);
      return true;
    }
  }
  if (tag >= 0 && watched == grid(tag)->viewport() && event->type() == QEvent::MouseButtonPress &&
      shared_.data.RowCount() > 0) {
    auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex at = grid(tag)->indexAt(m->position().toPoint());
    // Must come before SetCurrent, which compares the new row with both curRow and prevRow.
    prevRow = curRow;
    if (at.isValid()) {
      SetCurrent(tag, at);
      const int item = models_[static_cast<size_t>(tag)]->ItemAt(at.column());
      // A press on these items marks the row and is swallowed. The grid never sees it, so the
      // current cell is set by hand before the callback.
      if (m->button() == Qt::LeftButton && (item == 0 || item == 97) && onRowMark) {
        grid(tag)->setCurrentIndex(at);
        onRowMark(tag);
        return true;
      }
      // The press is not swallowed here, so the grid still selects the cell while a drag may be
      // armed.
      if (m->button() == Qt::LeftButton) ArmNameDrag(tag, at, m->position().toPoint());
      if (m->button() == Qt::LeftButton && onCellPress) {
        // The callback gets the cell's lower left corner in screen coordinates, ready for
        // something opened below the cell.
        const QRect cell = grid(tag)->visualRect(at);
        onCellPress(tag, item, grid(tag)->viewport()->mapToGlobal(cell.bottomLeft()));
      }
    }
  }
  if (tag >= 0 && watched == grid(tag)->viewport() && event->type() == QEvent::MouseMove) {
    auto* m = static_cast<QMouseEvent*>(event);
    // While a name drag is armed, moves short of the drag distance are swallowed too, or the grid
    // would begin a range selection.
    if (MoveNameDrag(tag, m->position().toPoint(), m->buttons())) return true;
  }
  // Any release disarms the drag, so a later move cannot start it with the old text.
  if (event->type() == QEvent::MouseButtonRelease) dragTag_ = -1;
  if (tag >= 0 && watched == grid(tag)->viewport() && event->type() == QEvent::MouseButtonRelease &&
      HasMultiCellSelection(grid(tag))) {
    grid(tag)->viewport()->update();
  }
  return QWidget::eventFilter(watched, event);
}

void DlogListView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The stretch columns are fitted before the overlay is placed, as the overlay follows their
  // widths.
  plGrid1Resize();
  frozen_->Place();
}

}  // namespace zelq

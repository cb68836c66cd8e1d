// The commands of the race-card rankings: double clicks and keys of the
// grids, the cell's mark menu, the JV data fetch, the race navigation, the
// race marks and the user-tab layout commands. What each does is decided in
// the core (other/derk_commands.h, other/derk_marks.h).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidgetAction>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/shared_menus.h"
#include "bets/pmem_store.h"
#include "foundation/blank_text.h"
#include "foundation/common_dialogs.h"
#include "foundation/external_files.h"
#include "foundation/item_settings.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/user_tab_title.h"
#include "screens/analysis/card_rankings/other/derk_commands.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_marks.h"
#include "screens/analysis/card_rankings/other/derk_panels.h"
#include "screens/analysis/card_rankings/other/derk_sort.h"
#include "screens/analysis/card_rankings/other/derk_text.h"
#include "screens/analysis/card_rankings/other/ui/derk_grid.h"
#include "screens/analysis/card_rankings/other/ui/derk_window.h"
#include "screens/racecard/card/card_index_commands.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_realtime_fetch.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_palette.h"

namespace zelq {

// Finds a menu by object name at any depth below the menu bar; the result is null if no menu has
// the name.
QMenu* TfmDERK::menuNamed(const char* name) const { return menuBar_->findChild<QMenu*>(name); }

// An open menu can take the focus from both grids, so the grid the pop-up was prepared for comes
// next. Failing that, it is the main grid of the tab: the left one exists on screen for tab 0
// alone.
DerkGridView* TfmDERK::FocusedGrid() const {
  if (dgDerk2_->hasFocus()) return dgDerk2_;
  if (dgDerk1_->hasFocus()) return dgDerk1_;
  if (popupGrid_ != nullptr) return popupGrid_;
  return ranking_.tab == 0 ? dgDerk1_ : dgDerk2_;
}

// Returns the span from the top to the bottom selected row, gaps included: rows 5, 2 and 3 give
// {2, 5}. Without a selection both ends are the current row. The title row is not cut off here, as
// it is in RangeCsv.
std::pair<int, int> TfmDERK::SelectedRows() const {
  DerkGridView* g = popupGrid_ != nullptr ? popupGrid_ : FocusedGrid();
  int top = ranking_.currentRow, bottom = ranking_.currentRow;
  const QModelIndexList picked = g->selectionModel()->selectedIndexes();
  if (!picked.isEmpty()) {
    top = bottom = picked.front().row();
    for (const QModelIndex& i : picked) {
      top = std::min(top, i.row());
      bottom = std::max(bottom, i.row());
    }
  }
  return {top, bottom};
}

// Outputs the smallest rectangle around the selected cells, or the current cell if none is
// selected. Cells that were not picked but lie inside the rectangle are therefore part of the
// text.
void TfmDERK::RangeCsv(const std::string& kind) {
  DerkGridView* g = popupGrid_ != nullptr ? popupGrid_ : FocusedGrid();
  const QModelIndexList picked = g->selectionModel()->selectedIndexes();
  DerkTextRange range{ranking_.currentColumn, ranking_.currentColumn, ranking_.currentRow,
                      ranking_.currentRow};
  if (!picked.isEmpty()) {
    range = {picked.front().column(), picked.front().column(), picked.front().row(),
             picked.front().row()};
    for (const QModelIndex& i : picked) {
      range.firstColumn = std::min(range.firstColumn, i.column());
      range.lastColumn = std::max(range.lastColumn, i.column());
      range.firstRow = std::min(range.firstRow, i.row());
      range.lastRow = std::max(range.lastRow, i.row());
    }
  }
  // The text's columns list the left grid's before the right grid's on "基本".
  if (g == dgDerk2_ && ranking_.tab == 0) {
    // With five left columns, column 2 of the right grid becomes text column 7. On the other tabs
    // the left grid is hidden and the numbers stay as they are.
    const int left = static_cast<int>(ranking_.layout().left.size());
    range.firstColumn += left;
    range.lastColumn += left;
  }
  // The title row is not part of a range. A selection of title cells alone has lastRow 0, which is
  // below 1, and ends the command.
  range.firstRow = std::max(range.firstRow, 1);
  if (range.lastRow < range.firstRow) return;
  if (kind == "pmRangeCsvOut") {
    OutputRankingRange(ranking_, range);
    return;
  }
  // A range that wrote nothing leaves the clipboard as it was.
  const std::string text = RankingRangeText(ranking_, range, kind == "pmRangeCsvExcel");
  if (!text.empty()) QApplication::clipboard()->setText(ToQString(text));
}

// Null if there is no runner at the current row or the card takes no marks. Otherwise the menu is
// returned even when the window is hidden and nothing pops up. It stays valid until the next call,
// which deletes it.
QMenu* TfmDERK::PopupMarkMenu(int set) {
  if (card_ == nullptr || ranking_.RowAt(ranking_.currentRow) == nullptr) return nullptr;
  if (card_->kind == kCardVirtual) {
    Vlm().messenger().Show(SJ(u8"この仮想出馬表では馬印を打つことができません"));
    return nullptr;
  }
  delete pmUMark_;
  pmUMark_ = new QMenu(this);
  pmUMark_->setObjectName("pmUMark");
  // The row is copied into the handler, so the mark goes to the runner the menu was opened for
  // even if the current row moves meanwhile.
  const int row = ranking_.currentRow;
  FillDerkPalette(pmUMark_, FillUmaMarkMenu(GetUmaMarkChars(set)), [this, row, set](int tag) {
    SetDerkRunnerMark(ranking_, row, set, tag);
    RefreshGrids();
  });
  DerkGridView* g = ranking_.tab == 0 ? dgDerk1_ : dgDerk2_;
  const QRect cell = g->visualRect(g->currentIndex());
  if (isVisible()) pmUMark_->popup(g->viewport()->mapToGlobal(cell.topRight()));
  return pmUMark_;
}

// The title row and invalid cells are ignored. The cell becomes the current one before anything
// opens, because PopupMarkMenu takes its runner from currentRow. Mark columns open that menu; the
// other items are passed on to DoubleClickDerkCell.
void TfmDERK::DoubleClickCell(DerkGridView* grid, const QModelIndex& index) {
  if (card_ == nullptr || !index.isValid() || index.row() < 1) return;
  ranking_.currentRow = index.row();
  ranking_.currentColumn = index.column();
  const int item = ranking_.ItemAt(index.column(), grid->tag());
  if (DerkDblClickOf(item) == DerkDblClick::kMarkMenu) {
    PopupMarkMenu(derk::MarkSetOfItem(item));
    return;
  }
  if (DoubleClickDerkCell(ranking_, item, index.row(), {node(), this}) &&
      DerkDblClickOf(item) == DerkDblClick::kComment)
    dgDerk1_->viewport()->update();
}

// True means the key is used up; false lets eventFilter offer it to the window keys and then to
// the grid. Left and Right are taken just at the seam between the grids, so that the two behave
// like one wide table.
bool TfmDERK::GridKey(DerkGridView* grid, QKeyEvent* e) {
  const QModelIndex cur = grid->currentIndex();
  switch (e->key()) {
    case Qt::Key_Left:
      if (grid == dgDerk2_ && cur.column() == 0 && leftPanel_->isVisible()) {
        dgDerk1_->setFocus();
        dgDerk1_->setCurrentIndex(
            dgDerk1_->model()->index(cur.row(), dgDerk1_->model()->columnCount() - 1));
        return true;
      }
      return false;
    case Qt::Key_Right:
      if (grid == dgDerk1_ && cur.column() == dgDerk1_->model()->columnCount() - 1) {
        dgDerk2_->setFocus();
        // Enters at the first column that scrolls: with 2 fixed columns that is index 2, the third
        // column.
        dgDerk2_->setCurrentIndex(dgDerk2_->model()->index(cur.row(), ranking_.FixedColumns()));
        return true;
      }
      return false;
    case Qt::Key_Delete:
      if (cur.row() >= 1 &&
          DeleteDerkMarkOfCell(ranking_, ranking_.ItemAt(cur.column(), grid->tag()), cur.row()))
        RefreshGrids();
      // On a mark column Delete is used up even if there was no mark to remove; on other columns
      // it goes on to the grid.
      return derk::MarkSetOfItem(ranking_.ItemAt(cur.column(), grid->tag())) > 0;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      DoubleClickCell(grid, cur);
      return true;
    default:
      return false;
  }
}

// Tests from the most specific use to the most general: race-mark panels, column edges, title row
// and name drags, then keys. The edge test has to come before the title row test, or taking hold
// of a column edge would also sort by that column.
bool TfmDERK::eventFilter(QObject* watched, QEvent* event) {
  // A double click on a race-mark panel chooses that race mark.
  for (int k = 1; k <= 3; ++k) {
    if (watched == plRMark_[static_cast<size_t>(k - 1)] &&
        event->type() == QEvent::MouseButtonDblClick) {
      SetRaceMark(k);
      return true;
    }
  }
  // The cast is made for events of other types too. WidthDrag therefore looks at the type first
  // and reads the event for the three mouse types alone.
  if (watched == dgDerk2_->viewport() && WidthDrag(static_cast<QMouseEvent*>(event), event->type()))
    return true;
  // A left-button press on the title row ranks by that column's item.
  for (DerkGridView* g : {dgDerk1_, dgDerk2_}) {
    if (watched != g->viewport() || event->type() != QEvent::MouseButtonPress) continue;
    auto* e = static_cast<QMouseEvent*>(event);
    const QModelIndex i = g->indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && i.isValid() && i.row() == 0) {
      // The press is not used up, so the grid still handles it and the pressed signal sets the
      // current column.
      SortByItem(ranking_, ranking_.ItemAt(i.column(), g->tag()));
      RefreshGrids();
    }
    // A name cell pressed may be dragged out as its name, unless a drag is
    // to select a range.
    dragText_.clear();
    const int item = i.isValid() ? ranking_.ItemAt(i.column(), g->tag()) : -1;
    if (e->button() == Qt::LeftButton && i.isValid() && i.row() >= 1 && i.column() > 0 &&
        !DerkScreenSettings().WindowFlag.IsOn(18) && IsDerkDraggableItem(item)) {
      dragFrom_ = e->position().toPoint();
      // The text is fixed at the press, and its not being empty is what marks a possible drag for
      // the move handler below.
      dragText_ = DerkCellText(ranking_, item, i.row(), false);
    }
  }
  for (DerkGridView* g : {dgDerk1_, dgDerk2_}) {
    if (watched != g->viewport() || event->type() != QEvent::MouseMove || dragText_.empty())
      continue;
    auto* e = static_cast<QMouseEvent*>(event);
    // A move without the button means it was released in the meantime, so the pending drag is
    // dropped.
    if (!e->buttons().testFlag(Qt::LeftButton)) {
      dragText_.clear();
      continue;
    }
    // Small movements of the hand stay a click. With a start distance of 10, a move of 6 across
    // and 3 down (9) does nothing yet, while 6 and 4 starts the drag.
    if ((e->position().toPoint() - dragFrom_).manhattanLength() < QApplication::startDragDistance())
      continue;
    auto* drag = new QDrag(g);
    auto* data = new QMimeData;
    data->setText(ToQString(dragText_));
    drag->setMimeData(data);
    // exec does not return until the drop and handles events meanwhile, so the text is cleared
    // first to keep a further move from starting a second drag.
    dragText_.clear();
    drag->exec(Qt::CopyAction);
    return true;
  }
  if ((watched == dgDerk1_ || watched == dgDerk2_) && event->type() == QEvent::KeyPress &&
      GridKey(static_cast<DerkGridView*>(watched), static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (watched == dgDerk1_ || watched == dgDerk2_) {
    // Reached by the keys GridKey left alone. Tabs stepped by key go through SelectTab like a
    // click on the tab bar.
    ChildWindowKeys keys;
    keys.functionKey = [this](int code) { FunctionKey(code); };
    keys.close = [this] { close(); };
    keys.stepTab = [this](int step) { SelectTab(StepDerkTab(ranking_.tab, step)); };
    if (FilterChildWindowKey(event, keys)) return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

// widthColumn_ carries the state: -1 means no drag, and moves and releases then pass through to
// the grid. While it is set they are used up, so the table does not select cells during the
// resize.
bool TfmDERK::WidthDrag(QMouseEvent* e, QEvent::Type type) {
  // The title row's column edges of the right grid resize their column; the
  // widths are kept when the button is released (SaveColumnWidths).
  const int x = type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                        type == QEvent::MouseButtonRelease
                    ? e->position().toPoint().x()
                    : 0;
  switch (type) {
    case QEvent::MouseButtonPress: {
      if (e->button() != Qt::LeftButton || dgDerk2_->rowAt(e->position().toPoint().y()) != 0)
        return false;
      // Looking 4 pixels to the left finds the column whose right edge is meant even if the press
      // lands just past it. For a column at 100 with width 80, a press at 182 looks up 178 and is
      // 2 from the edge at 180, within the 3 allowed.
      const int c = dgDerk2_->columnAt(x - 4);
      if (c < 0 || std::abs(x - dgDerk2_->columnViewportPosition(c) - dgDerk2_->columnWidth(c)) > 3)
        return false;
      widthColumn_ = c;
      // The column's left edge corrected by where the edge was gripped, so the width does not
      // jump: a press at 182 on a width of 80 gives 102, and a move to 212 gives 110.
      widthFrom_ = x - dgDerk2_->columnWidth(c);
      return true;
    }
    case QEvent::MouseMove:
      if (widthColumn_ < 0) return false;
      // The floor of 8 pixels leaves an edge that can be gripped again.
      dgDerk2_->setColumnWidth(widthColumn_, std::max(8, x - widthFrom_));
      return true;
    case QEvent::MouseButtonRelease: {
      if (widthColumn_ < 0) return false;
      widthColumn_ = -1;
      TVLM& v = Vlm();
      const int unit = std::max(4, v.GridFontSize(0));
      const std::vector<int>& items = ranking_.layout().right;
      std::vector<int> widths, defaults;
      for (size_t c = 0; c < items.size(); ++c) {
        widths.push_back(dgDerk2_->columnWidth(static_cast<int>(c)));
        defaults.push_back(unit * DerkItemAt(items[c]).width + v.MainWindow.CellSize + 4);
      }
      // The widths of all columns are handed over, not just the dragged one, each beside the
      // default for the current font size.
      derk::SaveColumnWidths(ranking_.tab, items, widths, defaults);
      return true;
    }
    default:
      return false;
  }
}

// Starts at row 1 to leave out the title row; fewer than two rows means there is no runner to
// select.
void TfmDERK::SelectAll(DerkGridView* grid) {
  const int rows = grid->model()->rowCount(), columns = grid->model()->columnCount();
  if (rows < 2 || columns < 1) return;
  grid->selectionModel()->select(
      QItemSelection(grid->model()->index(1, 0), grid->model()->index(rows - 1, columns - 1)),
      QItemSelectionModel::ClearAndSelect);
  grid->viewport()->update();
}

void TfmDERK::LoadJvData(int tag) {
  if (card_ == nullptr || card_->kind != kCardNormal) return;
  if (tag == 99) {
    FetchCardMeetingInfo(*card_);
  } else {
    DownloadCardRealtime(*card_, tag);
  }
  // Neither fetch reports back here, so layout, order and grids are redone whatever came in.
  BuildLayout();
  ApplyLayout(true);
  Resort(ranking_);
  RefreshGrids();
}

// Other card kinds return early, and OpenForCard hides the button for them. The race key is tested
// before it is converted, so an unusable key simply means no tickets.
void TfmDERK::UpdateBetMemoButton() {
  if (card_ == nullptr || card_->kind != kCardNormal) return;
  const Denma& h = card_->header;
  const bool tickets =
      IsRaceKey(h.raceKey) && HasBetTickets(RaceKeyToRaceId(h.raceKey, h.month + h.dayOfMonth));
  spbPmem_->setStyleSheet(tickets ? QStringLiteral("color: red;")
                                  : QStringLiteral("color: black;"));
}

void TfmDERK::StepRace(int step) {
  if (card_ == nullptr || (card_->kind != kCardNormal && card_->kind != kCardEntryList)) return;
  // Stored before the switch, because the card reopens this window through OpenForCard, which
  // takes the tab from the settings.
  DerkScreenSettings().SetTab(ranking_.tab);
  card_->SwitchRace(step, Shared().DenmaMenu.WindowFlag.IsOn(15));
  ShowWindow();
  RegisterFunctionKeys();
}

void TfmDERK::SetRaceMark(int k) {
  if (card_ == nullptr || (card_->kind != kCardNormal && card_->kind != kCardEntryList)) return;
  if (ChooseCardRaceMark(*card_, k)) ShowRaceMarks();
}

void TfmDERK::LayoutChanged() {
  BuildLayout();
  ApplyLayout(true);
  RefreshGrids();
}

// Does nothing on tab 0 or with fewer than two columns. The dialog starts from the stored count,
// which can be 99 for the default. A cancelled, ignored or refused answer leaves count and grid as
// they were.
void TfmDERK::ChangeFixedColumns() {
  const int columns = dgDerk2_->model()->columnCount();
  if (ranking_.tab == 0 || columns < 2) return;
  std::string text = std::to_string(ranking_.fixedCounts[static_cast<size_t>(ranking_.tab)]);
  if (!Dialogs().InputText(
          SJ(u8"左端スクロール固定項目数の指定"),
          SJ(u8"このタブで左端にスクロールを固定する項目数を指定して下さい( 0～98 / 99は初期値 )"),
          &text))
    return;
  const DerkFixedAnswer a = CheckFixedColumnAnswer(text, columns, dgDerk2_->VisibleColumnCount(),
                                                   ranking_.FixedColumns());
  if (a.ignored) return;
  if (!a.refusal.empty()) {
    Vlm().messenger().Show(a.refusal);
    return;
  }
  ranking_.fixedCounts[static_cast<size_t>(ranking_.tab)] = a.value;
  DerkScreenSettings().FixedColCount = FixedColCountsText(ranking_.fixedCounts);
  // Asks the ranking for the count in force instead of using a.value, since 99 stands for the
  // default and is not a number of columns.
  dgDerk2_->SetFixedColumns(ranking_.FixedColumns());
}

void TfmDERK::RenameTab() {
  if (ranking_.tab < kDerkFixedTabs) return;
  const std::optional<std::string> answer = AskUserTabTitle(DerkUserTabTitleText(ranking_.tab));
  // A cancelled dialog gives no answer, and the titles are read again just when the new name was
  // accepted.
  if (answer && RenameDerkUserTab(ranking_.tab, *answer)) UpdateTabTitles();
}

// Works on a copy of the tab's layout text, which is stored when the dialog is confirmed, so
// cancelling changes nothing. User tabs count from 1: with eight fixed tabs, tab 8 is n = 1 and is
// stored at index 0.
void TfmDERK::EditTabLayout() {
  if (ranking_.tab < kDerkFixedTabs) return;
  const int n = ranking_.tab - kDerkFixedTabs + 1;
  std::string layout = DerkUserLayout(n);
  std::vector<std::string> names;
  // The names are listed by item code, so a code is also the index of its title.
  for (int code = 0; code < kDerkItemCount; ++code) names.push_back(DerkItemAt(code).longTitle);
  const std::span<const int> order = DerkDialogOrder();
  if (!SelectItemSet(layout, order, static_cast<int>(order.size()) - 1, 0, "",
                     DerkDefaultUserLayout(n), kDerkItemCount - 1, names))
    return;
  DerkScreenSettings().DispFieldFlag[static_cast<size_t>(n - 1)] = layout;
  BuildLayout();
  ApplyLayout(false);
  RefreshGrids();
}

}  // namespace zelq

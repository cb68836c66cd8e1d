// The horse search window's sort, editing and mark commands, its copies
// into new windows, and the grid's mouse press, drags and drops.
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/suma_sort.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// The MIME format that names the grid a drag came from.
const char* const kSumaDragSource = "application/x-zelq-drag-source";
// Pixels by which a new window is shifted right and down from its source, so that it does not
// cover it exactly.
constexpr int kCopyOffset = 50;

// Items whose cell text a press on the grid drags.
bool IsSumaDragItem(int item) {
  // These are item numbers, not column positions: GridMouseEvent maps the pressed column through
  // ItemAt before asking.
  constexpr int items[] = {1, 4, 5, 6, 7, 8, 9, 15, 16, 17, 30, 34, 42, 46, 47, 48, 49, 50, 82};
  return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

// Passed as the filter when marked horses are copied or moved to another window.
bool IsMarked(const TXuma& h) { return h.Mark == 1; }

// The hourglass while a command runs.
struct WaitCursor {
  // Tied to scope, so every return path restores the cursor. Qt stacks override cursors, which
  // lets these nest.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// Fills the edit menu with its delete submenu, builds the grid's pop-up, then connects the grid,
// header and drop targets. The menu, grid, model and empty-list widget must therefore exist before
// the call. BuildCheckListMenus later looks for "mmMarkCheckUma" by name among the items added
// here.
void TfmSuma::BuildEditMenus() {
  QMenu* del = edit_->addMenu(Q(u8"削除"));
  AddNamedItem(del, "sbClear", Q(u8"全データの削除"), [this] { sbClearClick(); });
  AddNamedItem(del, "mmDelMishusou", Q(u8"未出走馬の削除"), [this] { mmDelMishusouClick(); });
  const char8_t* const kinds[] = {u8"抹消馬の削除(現役登録馬のみ残す)", u8"[地]馬の削除", u8"(地)馬の削除",
                                  u8"[外]馬の削除", u8"未登録馬の削除(登録馬のみ残す)",
                                  u8"不在厩馬の削除(在厩馬のみ残す)"};
  for (int tag = 0; tag < 6; ++tag) {
    // All six items share one object name, so only the tag stored as data tells them apart. The
    // tag is also the index into kinds, which ties the order of the captions to the meaning
    // DeleteSumaKind gives each number.
    QAction* a = AddNamedItem(del, "mmDelDel", Q(kinds[tag]), [this, tag] { mmDelDelClick(tag); });
    a->setData(tag);
  }
  del->addSeparator();
  markItems_.push_back(AddNamedItem(del, "mnDelMark", Q(u8"マーク馬の削除"), [this] { mnDelMarkClick(); }));
  AddNamedItem(del, "mnDelNotMark", Q(u8"マークしていない馬の削除"), [this] { mnDelNotMarkClick(); });
  AddNamedItem(del, "mnPurge", Q(u8"重複馬データの削除"), [this] { mnPurgeClick(); });

  // Qt draws the text after a tab in the menu's shortcut column; by itself it binds no key.
  AddNamedItem(edit_, "pmMarkTlg", Q(u8"マーク　オン/オフ\tCtrl+M"), [this] { pmRangeMarkOnClick(2); });
  // Rows passed to MarkRows count from 1 and both ends are included, so 1 to count() covers the
  // whole list. The "upper" and "lower" items below both include the cursor row itself.
  AddNamedItem(edit_, "mnMarlAll", Q(u8"全馬をマーク"), [this] { MarkRows(1, list_.count(), SumaMarkOp::kSet); });
  markItems_.push_back(AddNamedItem(edit_, "mnClearMark", Q(u8"全マークのクリア"),
                                    [this] { MarkRows(1, list_.count(), SumaMarkOp::kClear); }));
  AddNamedItem(edit_, "mnUpperMark", Q(u8"カーソル以上をマーク"), [this] { MarkRows(1, CursorRow(), SumaMarkOp::kSet); });
  AddNamedItem(edit_, "mnUpperClear", Q(u8"カーソル以上のマークのクリア"),
               [this] { MarkRows(1, CursorRow(), SumaMarkOp::kClear); });
  AddNamedItem(edit_, "mnUpperRev", Q(u8"カーソル以上をマーク反転"),
               [this] { MarkRows(1, CursorRow(), SumaMarkOp::kToggle); });
  AddNamedItem(edit_, "mnLowerMark", Q(u8"カーソル以下をマーク"),
               [this] { MarkRows(CursorRow(), list_.count(), SumaMarkOp::kSet); });
  AddNamedItem(edit_, "mnLowerClear", Q(u8"カーソル以下のマークのクリア"),
               [this] { MarkRows(CursorRow(), list_.count(), SumaMarkOp::kClear); });
  AddNamedItem(edit_, "mnLowerRev", Q(u8"カーソル以下をマーク反転"),
               [this] { MarkRows(CursorRow(), list_.count(), SumaMarkOp::kToggle); });
  AddNamedItem(edit_, "mnRevMark", Q(u8"全マークの反転"), [this] { MarkRows(1, list_.count(), SumaMarkOp::kToggle); });
  AddNamedItem(edit_, "mmMarkCheckUma", Q(u8"全チェック馬をマークする"), [this] { mmMarkCheckUmaClick(); });
  edit_->addSeparator();
  markItems_.push_back(AddNamedItem(edit_, "mnNextMark", Q(u8"↓次のマーク馬"), [this] { mnNextMarkClick(); }));
  markItems_.push_back(AddNamedItem(edit_, "mnBackMark", Q(u8"↑前のマーク馬"), [this] { mnBackMarkClick(); }));
  edit_->addSeparator();
  AddNamedItem(edit_, "pmSelAll", Q(u8"全て選択する\tCtrl+A"), [this] { grid_->selectAll(); });
  edit_->addSeparator();
  AddNamedItem(edit_, "mnDupli", Q(u8"データの二重化"), [this] { mnDupliClick(); });
  markItems_.push_back(AddNamedItem(edit_, "mnMarkCopy", Q(u8"マーク馬のコピー作成"), [this] { mnMarkCopyClick(); }));
  markItems_.push_back(AddNamedItem(edit_, "mnMarkMove", Q(u8"マーク馬の分離"), [this] { mnMarkMoveClick(); }));
  AddNamedItem(edit_, "mmWipe", Q(u8"重複馬データの分離"), [this] { mmWipeClick(); });
  AddNamedItem(edit_, "mmKeySort", Q(u8"キーソート\tF11"), [this] { mmKeySortClick(); })->setVisible(false);

  popup_ = new QMenu(this);
  popup_->setObjectName("pmSuma");
  // The argument picks the action: 0 marks, 1 clears, 2 toggles and 3 deletes.
  AddNamedItem(popup_, "pmRangeMarkOn", Q(u8"選択行をマークする\tCtrl+M"), [this] { pmRangeMarkOnClick(0); });
  AddNamedItem(popup_, "pmRangeMarkOff", Q(u8"選択行のマークをクリアする"), [this] { pmRangeMarkOnClick(1); });
  AddNamedItem(popup_, "pmRangeMarkRev", Q(u8"選択行のマークを反転する"), [this] { pmRangeMarkOnClick(2); });
  AddNamedItem(popup_, "pmRangeDel", Q(u8"選択行のデータを削除する\tShift+Del"), [this] { pmRangeMarkOnClick(3); });
  popup_->addSeparator();
  // The range outputs; the tag decides the destination and the writer kind.
  const struct {
    const char* name;
    const char8_t* caption;
    int tag;
  } outputs[] = {
      {"pmRangeCopyToHtml", u8"選択範囲をクリップボードにコピー(HTML)", 107},
      {"pmRangeCopyToCsv", u8"選択範囲をクリップボードにコピー(CSV)", 103},
      {"pmRangeCopyToExcel", u8"選択範囲をクリップボードにコピー(CSV/エクセル用)", 193},
      {"pmRangeCopyName", u8"選択行の馬名のみをクリップボードにコピー", 102},
      {"pmRangeCopyList1", u8"選択行の馬名リスト１の内容をクリップボードにコピー", 100},
      {"pmRangeCopyList2", u8"選択行の馬名リスト２の内容をクリップボードにコピー", 101},
      {"pmRangeOutHtml", u8"選択範囲をファイルに出力(HTML)", 7},
      {"pmRangeOutCsv", u8"選択範囲をファイルに出力(CSV)", 3},
  };
  for (const auto& o : outputs) {
    // Copied per item because outputs is gone once this method returns, while the lambda lives as
    // long as the action.
    const int tag = o.tag;
    AddNamedItem(popup_, o.name, Q(o.caption), [this, tag] { pmRangeCopyToHtmlClick(tag); })->setData(tag);
  }
  popup_->addSeparator();
  AddNamedItem(popup_, "pmLowerMark", Q(u8"この行以下をマークする"),
               [this] { MarkRows(CursorRow(), list_.count(), SumaMarkOp::kSet); });
  AddNamedItem(popup_, "pmUpperMark", Q(u8"この行以上をマークする"), [this] { MarkRows(1, CursorRow(), SumaMarkOp::kSet); });
  popup_->addSeparator();
  AddNamedItem(popup_, "pmDelData", Q(u8"この行を削除する\tShift+Del"), [this] { pmDelDataClick(); });
  AddNamedItem(popup_, "pmDelUpper", Q(u8"この行以上を削除する"), [this] { pmDelUpperClick(); });
  AddNamedItem(popup_, "pmDelLower", Q(u8"この行以下を削除する"), [this] { pmDelLowerClick(); });
  popup_->addSeparator();
  AddNamedItem(popup_, "pmSelAll", Q(u8"全て選択する\tCtrl+A"), [this] { grid_->selectAll(); });
  AddNamedItem(popup_, "pmSelAllRetsu", Q(u8"この列を全て選択する"), [this] {
    const QModelIndex at = grid_->currentIndex();
    // With no current cell the index is invalid and its column is -1, so nothing is selected.
    if (at.isValid()) grid_->selectColumn(at.column());
  });
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in viewport coordinates, hence the mapping through the viewport rather
  // than the grid. An empty list gets no pop-up.
  connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (list_.count() > 0) popup_->popup(grid_->viewport()->mapToGlobal(at));
  });
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  connect(grid_->horizontalHeader(), &QHeaderView::sectionPressed, this, [this](int section) {
    // The signal does not say which button was pressed, so the application's button state is read
    // to keep a right press from sorting.
    if (list_.count() > 0 && (QApplication::mouseButtons() & Qt::RightButton) == 0) {
      SortByItem(model_->ItemAt(section));
    }
  });
  // In a Qt scroll area the viewport receives the mouse and drop events, so both the filter and
  // drop acceptance belong on it, not on the table.
  grid_->viewport()->installEventFilter(this);
  grid_->viewport()->setAcceptDrops(true);
  setAcceptDrops(true);  // list files dropped anywhere on the window
  empty_->setAcceptDrops(true);
}

// Reorders the list itself, then resets the model so the grid shows the new order. Header presses
// and mmKeySortClick both end here.
void TfmSuma::SortByItem(int item) {
  if (list_.Horses.empty()) return;
  WaitCursor wait;
  // The item can be negative; it is raised to 0 for this test only, and the sort below receives it
  // unchanged.
  const bool slow = IsSumaSlowSortItem(std::max(item, 0));
  // Keeps the window from taking input while the list is being reordered; the matching call
  // follows straight after the sort.
  if (slow) setEnabled(false);
  // The qualifier is needed: this method hides the free function of the same name, and an
  // unqualified call would not compile.
  zelq::SortByItem(list_, item, CurrentSumaSortOptions(model_->dosuSet));
  if (slow) setEnabled(true);
  ResetModel();
  UpdateControls();
}

void TfmSuma::mmKeySortClick() {
  if (grid_->isHidden() || list_.Horses.empty()) return;
  const QModelIndex at = grid_->currentIndex();
  // Without a current cell the sort falls back to the item in the first column.
  SortByItem(model_->ItemAt(at.isValid() ? at.column() : 0));
}

// Common end of the deletions. Removed horses may have carried marks, so the marks are counted
// again before the rows and controls are refreshed.
void TfmSuma::AfterDelete() {
  list_.CountMarks();
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// Common end of the mark changes. Unlike AfterDelete it leaves the row count alone, since no horse
// comes or goes. Code that sets Mark directly must end here, or MarkCount goes stale and the
// commands that test it misjudge.
void TfmSuma::AfterMarks() {
  list_.CountMarks();
  grid_->viewport()->update();
  ResetModel();
  UpdateControls();
}

void TfmSuma::sbClearClick() {
  if (list_.Horses.empty()) return;
  // Anything but a clear yes leaves the list untouched.
  if (Vlm().messenger().Ask(SJ(u8" 現在選択されているデータをリストから全て削除しますか？  ")) != Answer::kYes) return;
  HideMessagePanel();
  list_.ClearList();
  SetTitleLine("");
  status_[0]->clear();
  AfterDelete();
}

void TfmSuma::mmDelMishusouClick() {
  HideMessagePanel();
  WaitCursor wait;
  DeleteSumaUnraced(list_);
  AfterDelete();
}

void TfmSuma::mmDelDelClick(int tag) {
  HideMessagePanel();
  WaitCursor wait;
  DeleteSumaKind(list_, tag);
  AfterDelete();
}

// Returns the first and last row of the smallest span that covers the selection, counted from 1.
// Model rows 2 to 4 give {3, 5}. With nothing selected, both ends are the cursor row.
std::pair<int, int> TfmSuma::SelectedRows() const {
  const QItemSelection selection = grid_->selectionModel()->selection();
  if (selection.isEmpty()) {
    const int r = CursorRow();
    return {r, r};
  }
  // Start values lie outside the list on opposite sides, so the first range replaces both.
  int top = list_.count() + 1, bottom = 0;
  for (const QItemSelectionRange& range : selection) {
    top = std::min(top, range.top() + 1);
    bottom = std::max(bottom, range.bottom() + 1);
  }
  return {top, bottom};
}

void TfmSuma::pmDelDataClick() {
  const auto [top, bottom] = SelectedRows();
  // A top of 0 or less means there is no usable row, so the method stops before it builds the row
  // list.
  if (list_.Horses.empty() || top <= 0) return;
  HideMessagePanel();
  std::vector<int> rows;
  for (int r = top; r <= bottom; ++r) rows.push_back(r);
  if (DeleteSumaRows(list_, rows)) {
    // Cleared before the refresh, because the selected positions now belong to the horses that
    // moved up or to no row.
    grid_->clearSelection();
    AfterDelete();
  }
}

void TfmSuma::pmDelUpperClick() {
  HideMessagePanel();
  // The cursor row is deleted along with those above it; pmDelLowerClick includes it likewise.
  if (DeleteSumaRowRange(list_, 1, CursorRow())) AfterDelete();
}

void TfmSuma::pmDelLowerClick() {
  HideMessagePanel();
  if (DeleteSumaRowRange(list_, CursorRow(), list_.count())) AfterDelete();
}

void TfmSuma::mnDelMarkClick() {
  HideMessagePanel();
  // The second argument is the Mark value to delete: 1 here, 0 in mnDelNotMarkClick.
  DeleteSumaMarked(list_, 1);
  AfterDelete();
}

void TfmSuma::mnDelNotMarkClick() {
  HideMessagePanel();
  DeleteSumaMarked(list_, 0);
  // Marked horses all stay: the mark count holds.
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

void TfmSuma::MarkRows(int first, int last, SumaMarkOp op) {
  MarkSumaRows(list_, first, last, op);
  AfterMarks();
}

void TfmSuma::pmRangeMarkOnClick(int tag) {
  const auto [top, bottom] = SelectedRows();
  if (tag == 3) {
    // pmDelDataClick reads the selection again itself, so the span found above is not passed on.
    pmDelDataClick();
    return;
  }
  // Only a span of at least two rows inside the list takes its operation from the tag. Rows 3 to 5
  // with tag 1 have their marks cleared.
  if (top >= 1 && bottom > top && bottom <= list_.count()) {
    MarkRows(top, bottom, tag == 0 ? SumaMarkOp::kSet : tag == 1 ? SumaMarkOp::kClear : SumaMarkOp::kToggle);
    return;
  }
  MarkRows(CursorRow(), CursorRow(), SumaMarkOp::kToggle);
}

void TfmSuma::mnNextMarkClick() {
  if (list_.Horses.empty()) return;
  HideMessagePanel();
  const int row = NextSumaMarkRow(list_, CursorRow());
  // Rows count from 1, which leaves 0 free to mean that no marked row was found.
  if (row == 0) {
    ShowMessagePanel(SJ(u8"見つかりませんでした."));
    return;
  }
  // The cursor stays in its column. Without a current cell the column is -1, and max turns that
  // into the first column.
  grid_->setCurrentIndex(model_->index(row - 1, std::max(0, grid_->currentIndex().column())));
}

void TfmSuma::mnBackMarkClick() {
  if (list_.Horses.empty()) return;
  HideMessagePanel();
  const int row = PrevSumaMarkRow(list_, CursorRow());
  if (row == 0) {
    ShowMessagePanel(SJ(u8"見つかりませんでした."));
    return;
  }
  grid_->setCurrentIndex(model_->index(row - 1, std::max(0, grid_->currentIndex().column())));
}

void TfmSuma::mmMarkCheckUmaClick() {
  for (TXuma& h : list_.Horses) {
    // The search gives a negative number when the horse is not on the check list. Marks are only
    // added here; horses marked earlier stay marked.
    if (CheckHorses().FindCheckHorse(h.UXCode.view()) >= 0) h.Mark = 1;
  }
  AfterMarks();
}

void TfmSuma::spbClearAllMarkClick() {
  if (Vlm().messenger().Ask(SJ(u8" 全てのマークをクリアしますか？  ")) != Answer::kYes) return;
  MarkRows(1, list_.count(), SumaMarkOp::kClear);
}

// Opens a second window that loads its own list from the key text, leaving this one as it was.
// StartMode and StartText must be set before StartByMode runs.
TfmSuma* TfmSuma::OpenCopyOfHorses(const std::string& keys) {
  auto* w = new TfmSuma;
  // Joins the area before it is placed, so that pos() of both windows refers to the same parent.
  if (QMdiArea* area = mdiArea()) area->addSubWindow(w);
  w->resize(size());
  w->move(pos() + QPoint(kCopyOffset, kCopyOffset));
  w->list_.StartMode = 101;
  w->list_.StartText = keys;
  w->ShowWindow();
  w->StartByMode();
  return w;
}

// Receives the horse records themselves, not keys to load. StartByMode is not called, so
// registering the window, filling the grid and showing the loaded message are done here by hand.
TfmSuma* TfmSuma::OpenMovedHorses(std::vector<TXuma>&& horses) {
  auto* w = new TfmSuma;
  if (QMdiArea* area = mdiArea()) area->addSubWindow(w);
  w->resize(size());
  w->move(pos() + QPoint(kCopyOffset, kCopyOffset));
  w->list_.StartMode = 101;
  w->list_.IncludeUnregistered = list_.IncludeUnregistered;
  const int taken = w->list_.TakeHorses(std::move(horses));
  // Depends on the list after the horses are taken in: 999 turns the flag on, 1000 leaves it off.
  w->list_.NoCloseConfirm = w->list_.count() < 1000;
  w->ShowWindow();
  w->RegisterWindow("");
  w->ResetModel();
  w->UpdateRowCount();
  w->UpdateControls();
  w->ShowMessagePanel(SumaList::LoadedText(taken));
  return w;
}

void TfmSuma::mnDupliClick() {
  // The filter accepts every horse, so the copy gets the keys of the whole list.
  if (!list_.Horses.empty()) OpenCopyOfHorses(SumaKeysOf(list_, [](const TXuma&) { return true; }));
}

void TfmSuma::mnMarkCopyClick() {
  if (list_.MarkCount > 0) OpenCopyOfHorses(SumaKeysOf(list_, IsMarked));
}

void TfmSuma::mnMarkMoveClick() {
  // Relies on MarkCount being current, which AfterMarks and AfterDelete see to.
  if (list_.MarkCount == 0) return;
  HideMessagePanel();
  std::vector<TXuma> marked = TakeSumaEntries(list_, IsMarked);
  // The horses have already left the list, so this window is brought up to date before the new one
  // opens.
  AfterDelete();
  OpenMovedHorses(std::move(marked));
}

void TfmSuma::mnPurgeClick() {
  if (list_.Horses.empty()) return;
  if (Vlm().messenger().Ask(SJ(u8" 重複データをリストから削除しますか？ (注：馬名順にソートされます)  ")) != Answer::kYes) {
    return;
  }
  HideMessagePanel();
  WaitCursor wait;
  // The sort options are passed because the purge also sorts the list by name, as the question
  // warns. The removed entries it returns are dropped here, while mmWipeClick keeps them.
  PurgeSumaDuplicates(list_, SumaMultiOwnerMode(), CurrentSumaSortOptions(model_->dosuSet));
  AfterDelete();
}

void TfmSuma::mmWipeClick() {
  if (list_.Horses.empty()) return;
  if (Vlm().messenger().Ask(SJ(u8" 重複データの重複部分をリストから分離しますか？ (注：馬名順にソートされます)  ")) !=
      Answer::kYes) {
    return;
  }
  HideMessagePanel();
  std::vector<TXuma> dropped;
  {
    // Limited to this block so the normal cursor is back before a message or the new window
    // appears.
    WaitCursor wait;
    dropped = PurgeSumaDuplicates(list_, SumaMultiOwnerMode(), CurrentSumaSortOptions(model_->dosuSet));
  }
  AfterDelete();
  if (dropped.empty()) {
    ShowMessagePanel(SJ(u8"重複データはありませんでした"));
    return;
  }
  // The removed duplicates move to a window of their own instead of being lost.
  OpenMovedHorses(std::move(dropped));
}

// The cell text travels as plain text, so other programs can take it too. The extra format carries
// this window's address, by which AcceptsDrag recognises its own drags. The caller takes ownership
// of the object.
QMimeData* TfmSuma::DragData(const QModelIndex& index) const {
  auto* data = new QMimeData;
  data->setText(ToQString(model_->dgSuma1GetEditText(index.column(), index.row() + 1, {})));
  data->setData(kSumaDragSource, QByteArray("dgSuma:") + QByteArray::number(reinterpret_cast<quintptr>(this)));
  return data;
}

bool TfmSuma::AcceptsDrag(const QMimeData* data) const {
  if (data == nullptr || !data->hasText()) return false;
  const QByteArray own = QByteArray("dgSuma:") + QByteArray::number(reinterpret_cast<quintptr>(this));
  // A drag from this very window is refused; one from another horse window has a different address
  // and goes on to the name test.
  if (data->data(kSumaDragSource) == own) return false;
  return IsDragUmaName(FromQString(data->text()));
}

bool TfmSuma::DropHorseName(const QMimeData* data) {
  HideMessagePanel();
  // The checks run left to right, so the text is read and the list touched only if there is data
  // with text.
  const bool added = data != nullptr && data->hasText() && list_.AddHorseByName(FromQString(data->text()));
  if (added) ResetModel();
  ShowMessagePanel(added ? SJ(u8"１頭追加しました") : SJ(u8"追加できませんでした"));
  list_.CountMarks();
  UpdateRowCount();
  UpdateControls();
  return added;
}

// Returns true when the event has been dealt with, even if the drop was refused, and false for
// other event types.
bool TfmSuma::DropEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // Drag enter and drag move events both derive from QDropEvent, so one cast serves them.
      auto* e = static_cast<QDropEvent*>(event);
      // Uses the same two tests as the drop below, so the cursor shown while dragging matches what
      // can be dropped.
      if (!DroppedListFile(e->mimeData()).empty() || AcceptsDrag(e->mimeData())) {
        e->acceptProposedAction();
      } else {
        e->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* e = static_cast<QDropEvent*>(event);
      // A list file is tried first; text counts as a horse name only when there is no such file.
      if (!DroppedListFile(e->mimeData()).empty()) {
        if (DropListFile(e->mimeData())) e->acceptProposedAction();
      } else if (AcceptsDrag(e->mimeData()) && DropHorseName(e->mimeData())) {
        e->acceptProposedAction();
      }
      return true;
    }
    default: return false;
  }
}

// Returning true keeps the event from the table, false lets it handle the event as usual. A press
// only arms a drag; the drag starts from a later move once the mouse has gone far enough.
bool TfmSuma::GridMouseEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(event);
    dragArmed_ = false;
    if (list_.Horses.empty()) return false;
    const QModelIndex at = grid_->indexAt(m->position().toPoint());
    if (!at.isValid()) return false;
    // The row is stored counting from 1 like list rows, the column from 0 like the model.
    delegate_->clickRow = at.row() + 1;
    clickCol_ = at.column();
    if (m->button() != Qt::LeftButton) {
      // Another button keeps a selection it presses into, for the pop-up.
      if (!grid_->selectionModel()->isSelected(at)) grid_->setCurrentIndex(at);
      return true;
    }
    const int item = model_->ItemAt(at.column());
    // Item 0 is the mark column: a left press toggles that row's mark and is swallowed, so the
    // table does not begin a selection.
    if (item == 0) {
      grid_->setCurrentIndex(at);
      MarkRows(at.row() + 1, at.row() + 1, SumaMarkOp::kToggle);
      return true;
    }
    // The drag range flag leaves presses to the table, and a blank cell has no text to drag, so
    // neither arms a drag. The press still goes on to the table.
    if (!flags_.IsOn(suma_flag::kDragRange) && IsSumaDragItem(item) &&
        !TrimView(model_->dgSuma1GetEditText(at.column(), at.row() + 1, {})).empty()) {
      dragArmed_ = true;
      pressAt_ = m->position().toPoint();
    }
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    dragArmed_ = false;
    return false;
  }
  if (event->type() == QEvent::MouseMove && dragArmed_) {
    auto* m = static_cast<QMouseEvent*>(event);
    // The release may have happened outside the grid and never arrived, so the button state is
    // checked again here.
    if ((m->buttons() & Qt::LeftButton) == 0) {
      dragArmed_ = false;
      return false;
    }
    // Adds the horizontal and vertical movement. With a start distance of 10, 6 right and 3 down
    // make 9, which is still a click.
    if ((m->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return false;
    // Disarmed before exec, which runs until the drop, so that moves arriving meanwhile cannot
    // start a second drag.
    dragArmed_ = false;
    // Looks up the cell under the original press, since the mouse may already be over a
    // neighbouring one.
    const QModelIndex at = grid_->indexAt(pressAt_);
    if (!at.isValid()) return false;
    // Qt deletes the drag object once the drag is over, and the object owns its data, so neither
    // is freed here.
    auto* drag = new QDrag(grid_);
    drag->setMimeData(DragData(at));
    drag->exec(Qt::CopyAction);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) dragArmed_ = false;
  return false;
}

}  // namespace zelq

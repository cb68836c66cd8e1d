/*
 * Wires the mark, delete and select-all commands of the race list window to its menus, pop-ups,
 * tool buttons and grid keys. Build adds the items. A handler then works out the grid rows
 * concerned, and most of the work on rows goes to a RowThinning that Thinning() makes afresh from
 * the window's live lists. That object reports back through Host, which asks questions, shows the
 * busy state and redraws. Grid rows passed on count from 1 while Qt's model rows count from 0, so
 * conversions add 1. WorkingGrid() and ListOnShow() decide which grid a command means.
 */
#include "screens/racelist/ui/dlog_window_thinning.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_row_thinning.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_same_day.h"
#include "screens/racelist/ui/dlog_sum_drill.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// The grid rows (1-based) a selection spans; false without a selection.
bool SelectedRows(const QTableView* g, int* top, int* bottom) {
  // On false, *top and *bottom are left unset or as they were, so callers must test the result
  // before using them.
  if (g == nullptr || g->selectionModel() == nullptr) return false;
  const QItemSelection sel = g->selectionModel()->selection();
  if (sel.isEmpty()) return false;
  *top = sel.front().top();
  *bottom = sel.front().bottom();
  // The ranges of a selection come in no fixed row order, so all are compared. The result is one
  // span: model rows 2-3 and 7-8 give grid rows 3 to 9, with the rows in between included.
  for (const QItemSelectionRange& r : sel) {
    *top = std::min(*top, r.top());
    *bottom = std::max(*bottom, r.bottom());
  }
  ++*top;
  ++*bottom;
  return true;
}

// Every data row of a grid, all columns or the current one.
void SelectAllRows(QTableView* g, bool column) {
  const QAbstractItemModel* m = g == nullptr ? nullptr : g->model();
  if (m == nullptr || m->rowCount() < 1 || m->columnCount() < 1) return;
  // Without a current cell the column is -1, which would make an invalid index; column 0 is taken
  // then.
  const int c = std::max(0, g->currentIndex().column());
  const QItemSelection all(m->index(0, column ? c : 0), m->index(m->rowCount() - 1, column ? c : m->columnCount() - 1));
  // The new selection replaces the old one instead of adding to it, so selecting a column after a
  // full selection leaves just that column.
  g->selectionModel()->select(all, QItemSelectionModel::ClearAndSelect);
  g->viewport()->update();
}

// Finds a menu by object name or by title and adds one at the end of the bar if neither matches. A
// menu added here gets no object name, so a later call finds it by its title.
QMenu* BarMenu(QMenuBar* bar, const QString& name, const char8_t* title) {
  for (QAction* a : bar->actions()) {
    QMenu* m = a->menu();
    if (m != nullptr && (m->objectName() == name || m->title() == Q(title))) return m;
  }
  return bar->addMenu(Q(title));
}

}  // namespace

// The window's part of the commands: questions, the busy state, redraws.
struct DlogThinning::Host : ThinningHost {
  explicit Host(TfmDlog* w) : w(w) {}
  // Anything but an explicit yes counts as a refusal.
  bool Confirm(std::string_view q) override {
    return Vlm().messenger().Ask(q, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
  }
  void Say(std::string_view m) override { Vlm().messenger().Show(m, MessageKind::kInformation); }
  // Must be paired with EndBusy, because Qt stacks override cursors and one left over would keep
  // the wait cursor on. A total of 0 gives the wait cursor without a progress display; the
  // progress flag remembers which case applies for the calls that follow.
  void BeginBusy(int total) override {
    w->listView()->shared().busy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    progress = total > 0;
    if (progress) Vlm().BeginProgress(total, 1);
  }
  void Progress(int done) override {
    if (progress) Vlm().SetProgressPosition(done);
  }
  // Ends the progress display only if BeginBusy started one, then takes back the cursor and clears
  // the list view's busy mark last.
  void EndBusy() override {
    if (progress) Vlm().EndProgress();
    progress = false;
    QApplication::restoreOverrideCursor();
    w->listView()->shared().busy = false;
  }
  // Deleted rows change the range information and totals, so they need the full refresh; changed
  // marks need just a redraw of the list grids. The aggregation is refreshed in both cases.
  void RowsChanged(bool deleted) override {
    if (deleted) {
      w->ShowRangeInfo();  // grids, range information and totals
    } else {
      w->listView()->RefreshListGrids();
    }
    w->RefreshSumKind();
  }
  TfmDlog* w;
  bool progress = false;
};

// The window is the QObject parent and so deletes this object; w_ and the host's pointer rely on
// that lifetime.
DlogThinning::DlogThinning(TfmDlog* window)
    : QObject(window), w_(window), host_(std::make_unique<Host>(window)) {}

// Defined here because a unique_ptr can delete a Host only where that type is complete.
DlogThinning::~DlogThinning() = default;

// Collects pointers to the window's own row and previous-run lists, with the flags as they are
// now. Handlers therefore call it for each command instead of keeping the result, which could hold
// outdated settings.
RowThinning DlogThinning::Thinning() {
  ThinningList l;
  RaceSearch& s = w_->search();
  l.rows = &s.Rows;
  l.zen = &w_->prevRunList();
  l.zenLoaded = w_->listView()->shared().state.zenLoaded;
  l.extIndexKind = s.ExtIndexKind;
  // Null when the window has no work menu.
  l.work = w_->workMenu() != nullptr ? &w_->workMenu()->lists() : nullptr;
  l.dateAscending = w_->flags().IsOn(dlog_flag::kDateAscending);
  l.sameDayOnly = w_->flags().IsOn(dlog_flag::kInSameDay);
  return RowThinning(l, *host_);
}

// True while the aggregation does not cover the list. isVisibleTo asks about visibility relative
// to the window, so the answer does not depend on the window itself being shown.
bool DlogThinning::ListOnShow() const { return w_->sumView() == nullptr || !w_->sumView()->isVisibleTo(w_); }

// The list grid with the keyboard focus wins. If none has it, the tab decides: tab 0 gives the
// left grid, another tab the main grid.
QTableView* DlogThinning::WorkingGrid() const {
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) {
    QTableView* g = w_->ListGrid(tag);
    if (g != nullptr && g->hasFocus()) return g;
  }
  return w_->ListGrid(w_->ListTab() == 0 ? kListGridLeft : kListGridMain);
}

void DlogThinning::ToggleRowMark(int gridRow) {
  if (gridRow < 0) {
    // The keys move the grid's cursor without a press; its row counts then.
    const QTableView* g = WorkingGrid();
    // A current cell in model row 4 gives grid row 5. With no valid current cell the list view's
    // own curRow is used.
    gridRow = g != nullptr && g->currentIndex().isValid() ? g->currentIndex().row() + 1 : w_->listView()->curRow;
  }
  Thinning().ToggleRowMark(gridRow, ListOnShow());
}

// Shared by the single-cell and the range items. Without a multi-cell selection it toggles the
// mark of the current row; otherwise tag 0 marks the rows spanned, 1 clears their marks and 2
// copies their race IDs.
void DlogThinning::pmMark1TlgClick(int tag) {
  QTableView* g = WorkingGrid();
  if (!HasMultiCellSelection(g)) {
    ToggleRowMark();
    return;
  }
  int top = 0, bottom = 0;
  if (!SelectedRows(g, &top, &bottom)) return;
  RowThinning t = Thinning();
  if (tag == 2) {
    const std::string ids = t.RangeRaceIds(top, bottom);
    // With no IDs found, the clipboard keeps its former content.
    if (!ids.empty()) CopyToClipboard(ids);
    return;
  }
  t.MarkRange(top, bottom, tag);
}

// Puts the dates of the selected rows into the start and end fields of the aggregation view, which
// are looked up by object name. Without a multi-cell selection, or when RangeDates finds nothing,
// both fields stay as they are.
void DlogThinning::pmRangeSetDateClick() {
  QTableView* g = WorkingGrid();
  int top = 0, bottom = 0;
  if (!HasMultiCellSelection(g) || !SelectedRows(g, &top, &bottom)) return;
  std::string start, end;
  if (!Thinning().RangeDates(top, bottom, &start, &end)) return;
  auto* first = w_->sumView()->findChild<QLineEdit*>(QStringLiteral("meStartDate"));
  auto* last = w_->sumView()->findChild<QLineEdit*>(QStringLiteral("meEndDate"));
  if (first != nullptr) first->setText(ToQString(start));
  if (last != nullptr) last->setText(ToQString(end));
}

void DlogThinning::pmSelAllClick(bool column) { SelectAllRows(WorkingGrid(), column); }

void DlogThinning::pmSelAllSClick(bool column) { SelectAllRows(w_->sumView()->grid(), column); }

// Tag 0 marks from the cursor upwards, 1 from the cursor downwards.
void DlogThinning::mmMarkCursorUpperClick(int tag) {
  if (!ListOnShow()) {
    // The aggregation on show: every row counted in the groups covered.
    w_->drill()->mmMarkCursorUpperClick(tag);
    return;
  }
  DlogListView* list = w_->listView();
  int cursor = list->curRow;
  // Grid rows count from 1, so 0 means no row yet. The main grid's current cell then serves: model
  // row 0 becomes 1, and without a valid cell the cursor stays 0.
  if (cursor == 0) {
    const QModelIndex at = list->grid(kListGridMain)->currentIndex();
    cursor = at.isValid() ? at.row() + 1 : 0;
  }
  Thinning().MarkCursor(tag, cursor);
}

// Tags 0 and 1 also mark the row above or below each mark; 2 and 3 move the marks up or down by
// one row.
void DlogThinning::mmMarkUpperClick(int tag) { Thinning().MarkNeighbours(tag); }

void DlogThinning::mmClearAllMarkClick() { Thinning().ClearAllMarks(); }

void DlogThinning::mmRevMarkClick() { Thinning().InvertAllMarks(); }

void DlogThinning::mmDelLineClick() {
  // While the aggregation covers the list the cursor row can't be seen, so nothing is deleted.
  if (!ListOnShow()) return;
  const QModelIndex at = w_->ListGrid(kListGridMain)->currentIndex();
  if (at.isValid()) Thinning().DeleteCursorRow(at.row() + 1);
}

// True deletes the marked rows, false the unmarked ones.
void DlogThinning::mmDeleteMarkClick(bool marked) { Thinning().DeleteMarkedRows(marked); }

void DlogThinning::mmClearNoRaceDataClick() { Thinning().DeleteScratchedRows(); }

void DlogThinning::mmDelSameUmaDataClick(int tag) { Thinning().DeleteSameHorse(tag); }

void DlogThinning::mmDelSameRaceClick(int tag) { Thinning().DeleteSameRace(tag); }

void DlogThinning::mmDelSameZenRaceClick(int tag) { Thinning().DeleteSameZenRace(tag); }

void DlogThinning::mmDosuClick(int tag) {
  // The choice is kept as a character, '5' for five fixed digits and '0' for automatic width;
  // BuildViewItems reads it back for the check marks.
  w_->flags().Set(3, tag == 5 ? '5' : '0');
  w_->RefreshSumKind();
}

void DlogThinning::mmDispDirectClick(bool on) {
  // The horses of each race follow the new direction.
  RaceSearch& s = w_->search();
  // Set before the sort, which works by this direction.
  s.DateAscending = on;
  std::vector<OS_UD>& zen = w_->prevRunList();
  // The previous-run list is parallel to the rows and must move with them, but only if it has one
  // entry per row. With 300 rows and an empty list, null is passed and the rows are sorted alone.
  s.SortRowsWithinRaces(zen.size() == s.Rows.size() ? &zen : nullptr);
  w_->listView()->RefreshListGrids();
}

// Needs the list grids, the aggregation view and the execute button to exist already, since it
// adds to the button's row and installs key filters on the grids. pmDlogS may be null.
void DlogThinning::Build(QMenuBar* bar, QMenu* pmMain, QMenu* pmDlogS) {
  w_->search().DateAscending = w_->flags().IsOn(dlog_flag::kDateAscending);
  BuildMarkItems(bar);
  BuildDeleteItems(bar);
  BuildPopupItems(pmMain, pmDlogS);
  BuildViewItems(bar);
  // "行マーク" and "全マーククリア" in the tool row.
  QLayout* tools = w_->executeButton()->parentWidget()->layout();
  const auto button = [this, tools](const char* name, const char8_t* text, auto&& act) {
    auto* b = new QPushButton(Q(text), w_->executeButton()->parentWidget());
    b->setObjectName(QString::fromLatin1(name));
    // A click must not take the focus from the grid, because WorkingGrid() goes by the focus to
    // find the row meant.
    b->setFocusPolicy(Qt::NoFocus);
    if (tools != nullptr) tools->addWidget(b);
    connect(b, &QPushButton::clicked, this, act);
  };
  button("spbMark", u8"行マーク", [this] { ToggleRowMark(); });
  button("spbClearMark", u8"全マーククリア", [this] { mmClearAllMarkClick(); });
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) w_->ListGrid(tag)->installEventFilter(this);
  w_->sumView()->grid()->installEventFilter(this);
}

void DlogThinning::BuildMarkItems(QMenuBar* bar) {
  QMenu* menu = BarMenu(bar, QStringLiteral("mmMark"), u8"ﾏｰｸ(&M)");
  // New items go before the menu's earlier first item, in the order of the calls. A menu holding A
  // and B ends up with the new items, a separator, A and B. For an empty menu first is null and
  // insertAction appends.
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  const auto item = [this, menu, first](QMenu* in, const char* name, const char8_t* text, auto&& act) {
    auto* a = new QAction(Q(text), in);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, act);
    if (in == menu) {
      menu->insertAction(first, a);
    } else {
      in->addAction(a);
    }
    return a;
  };
  item(menu, "mmMarkCursorUpper", u8"カーソル以上をマークする", [this] { mmMarkCursorUpperClick(0); });
  item(menu, "N699", u8"カーソル以下をマークする", [this] { mmMarkCursorUpperClick(1); });
  auto* near = new QMenu(Q(u8"前後をマークする(&Z)"), menu);
  near->setObjectName(QStringLiteral("mmMarkNear"));
  menu->insertMenu(first, near);
  item(near, "mmMarkUpper", u8"全マークのひとつ上もマークする", [this] { mmMarkUpperClick(0); });
  item(near, "N546", u8"全マークのひとつ下もマークする", [this] { mmMarkUpperClick(1); });
  item(near, "N543", u8"全てのマークをひとつ上に移動する", [this] { mmMarkUpperClick(2); });
  item(near, "N544", u8"全てのマークをひとつ下に移動する", [this] { mmMarkUpperClick(3); });
  near->addSeparator();
  AddInSameDayItem(near, w_->flags());
  item(menu, "mmClearAllMark", u8"全マーク★のクリア", [this] { mmClearAllMarkClick(); });
  item(menu, "mmRevMark", u8"全マークの反転", [this] { mmRevMarkClick(); });
  if (first != nullptr) menu->insertSeparator(first);
}

void DlogThinning::BuildDeleteItems(QMenuBar* bar) {
  QMenu* edit = BarMenu(bar, QStringLiteral("mmEdit"), u8"編集(&E)");
  const auto item = [this](QMenu* in, const QString& name, const QString& text, auto&& act) {
    QAction* a = in->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, act);
    return a;
  };
  edit->addSeparator();
  // The text after the tab is only shown as a key hint; the key itself is handled in eventFilter.
  item(edit, QStringLiteral("mmDelLine"), Q(u8"カーソルのある行の削除") + QStringLiteral("\tShift+Delete"),
       [this] { mmDelLineClick(); });
  item(edit, QStringLiteral("mmDeleteMark"), Q(u8"マーク行★の削除"), [this] { mmDeleteMarkClick(true); });
  item(edit, QStringLiteral("mmDeleteUnMark"), Q(u8"マークしていない行の削除"), [this] { mmDeleteMarkClick(false); });
  item(edit, QStringLiteral("mmClearNoRaceData"), Q(u8"除外・取消馬データの削除"), [this] { mmClearNoRaceDataClick(); });

  QMenu* horse = edit->addMenu(Q(u8"同一馬のデータの削除"));
  horse->setObjectName(QStringLiteral("mmDelSameUma"));
  // Indexed by tag, so the tags from SameHorseTags() must lie within 0 to 12. The order in the
  // menu follows that function, not this table.
  static constexpr const char* kHorseNames[] = {"mmDelSameUmaData", "N139", "N1000", "N1002", "N298",
                                                "N299",             "N792", "N793",  "N869",  "N870",
                                                "N872",             "N873", "N874"};
  for (int tag : SameHorseTags()) {
    item(horse, QString::fromLatin1(kHorseNames[tag]), ToQString(SameHorseCaption(tag)),
         [this, tag] { mmDelSameUmaDataClick(tag); });
  }
  QMenu* race = edit->addMenu(Q(u8"同一レースのデータの削除"));
  race->setObjectName(QStringLiteral("mmDelSameRaceMenu"));
  // Lists the rules twice, the second time with 100 added to the tag: rule 0 gives tags 0 and 100,
  // rule 99 gives 99 and 199. These four have fixed object names, others are named after their
  // tag.
  for (int marked : {0, 100}) {
    if (marked != 0) race->addSeparator();
    for (int rule : SameRaceRules()) {
      const int tag = rule + marked;
      QString name = QStringLiteral("mmDelSameRace%1").arg(tag);
      if (tag == 0) name = QStringLiteral("mmDelSameRace");
      if (tag == 99) name = QStringLiteral("mmDelDup");
      if (tag == 100) name = QStringLiteral("N770");
      if (tag == 199) name = QStringLiteral("N757");
      item(race, name, ToQString(SameRaceCaption(tag)), [this, tag] { mmDelSameRaceClick(tag); });
    }
  }
  QMenu* zen = edit->addMenu(Q(u8"前走が同一レースのデータの削除"));
  zen->setObjectName(QStringLiteral("mmDelSameZenRaceMenu"));
  static constexpr const char* kZenNames[] = {"mmDelSameZenRace", "N175", "N177", "N178"};
  for (int tag = 0; tag <= 3; ++tag) {
    item(zen, QString::fromLatin1(kZenNames[tag]), ToQString(SameZenRaceCaption(tag)),
         [this, tag] { mmDelSameZenRaceClick(tag); });
  }
}

void DlogThinning::BuildPopupItems(QMenu* pmMain, QMenu* pmDlogS) {
  const auto item = [this](QMenu* in, const char* name, const QString& text, auto&& act) {
    QAction* a = in->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, act);
    return a;
  };
  pmMain->addSeparator();
  // The two groups are never shown together. The handler below keeps copies of the vectors, while
  // the actions belong to the menu.
  std::vector<QAction*> single, range;
  single.push_back(item(pmMain, "pmSelAll", Q(u8"全て選択する(同一エリア内)") + QStringLiteral("\tCtrl+A"),
                        [this] { pmSelAllClick(false); }));
  single.push_back(item(pmMain, "pmSelAllRetsu", Q(u8"この列を全て選択する"), [this] { pmSelAllClick(true); }));
  single.push_back(item(pmMain, "pmMark1Tlg", Q(u8"マーク  オン / オフ") + QStringLiteral("\tCtrl+M"),
                        [this] { pmMark1TlgClick(0); }));
  single.push_back(item(pmMain, "pmMarkUpper", Q(u8"カーソル以上をマーク"), [this] { mmMarkCursorUpperClick(0); }));
  single.push_back(item(pmMain, "pmMarkLower", Q(u8"カーソル以下をマーク"), [this] { mmMarkCursorUpperClick(1); }));
  single.push_back(item(pmMain, "pmDelLine", Q(u8"この行の削除"), [this] { mmDelLineClick(); }));
  // Same call as the single-cell mark item: pmMark1TlgClick(0) sees from the selection whether to
  // mark a range or toggle one row.
  range.push_back(item(pmMain, "pmRangeMarkOn", Q(u8"選択範囲の行をマークする") + QStringLiteral("\tCtrl+M"),
                       [this] { pmMark1TlgClick(0); }));
  range.push_back(item(pmMain, "pmRangeMarkOff", Q(u8"選択範囲の行のマークをクリアする"), [this] { pmMark1TlgClick(1); }));
  range.push_back(item(pmMain, "pmRangeCopyID", Q(u8"選択範囲の行のレースIDをクリップボードにコピーする"),
                       [this] { pmMark1TlgClick(2); }));
  range.push_back(item(pmMain, "pmRangeSetDate", Q(u8"選択範囲の行の日付を集計期間に設定する"),
                       [this] { pmRangeSetDateClick(); }));
  // A selection of several cells shows the range items, a single cell the others.
  connect(pmMain, &QMenu::aboutToShow, this, [this, single, range] {
    // Asked at each opening, since the selection may have changed since the last one.
    const bool multi = HasMultiCellSelection(WorkingGrid());
    for (QAction* a : single) a->setVisible(!multi);
    for (QAction* a : range) a->setVisible(multi);
  });
  if (pmDlogS == nullptr) return;
  pmDlogS->addSeparator();
  item(pmDlogS, "pmSelAllS", Q(u8"全て選択する") + QStringLiteral("\tCtrl+A"), [this] { pmSelAllSClick(false); });
  item(pmDlogS, "pmSelAllRetsuS", Q(u8"この列を全て選択する"), [this] { pmSelAllSClick(true); });
}

void DlogThinning::BuildViewItems(QMenuBar* bar) {
  QMenu* view = BarMenu(bar, QString(), u8"表示(&V)");
  view->addSeparator();
  auto* digits = new QActionGroup(view);
  // Flags shorter than three characters, or another character in that place, count as automatic
  // width.
  const int stored = w_->flags().str().size() >= 3 && w_->flags().str()[2] == '5' ? 5 : 0;
  for (const auto& [name, text, tag] : {std::tuple{"mmDosuAuto", u8"着別度数 : 桁数の自動調整", 0},
                                        std::tuple{"mmDosu5Keta", u8"着別度数 : 5桁固定", 5}}) {
    QAction* a = view->addAction(Q(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    a->setChecked(stored == tag);
    digits->addAction(a);
    // The lambda outlives the loop's tuples and so keeps its own copy of the tag.
    const int t = tag;
    connect(a, &QAction::triggered, this, [this, t] { mmDosuClick(t); });
  }
  // The item is not made here. It must be in the view menu before Build runs, or its toggling
  // won't reach mmDispDirectClick.
  if (auto* direct = view->findChild<QAction*>(QStringLiteral("mmDispDirect"))) {
    connect(direct, &QAction::toggled, this, [this](bool on) { mmDispDirectClick(on); });
  }
}

// Returning true consumes the key, so the grid's own handling of it, such as its Ctrl+A, does not
// run as well.
bool DlogThinning::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* k = static_cast<QKeyEvent*>(event);
  const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
  const bool summary = watched == w_->sumView()->grid();
  if (ctrl && k->key() == Qt::Key_A) {
    if (summary) {
      pmSelAllSClick(false);
    } else {
      pmSelAllClick(false);
    }
    return true;
  }
  // The aggregation grid shares only Ctrl+A; marking and deleting by key work on the list grids
  // alone.
  if (summary) return QObject::eventFilter(watched, event);
  if (ctrl && k->key() == Qt::Key_M) {
    pmMark1TlgClick(0);
    return true;
  }
  // Delete without Shift is passed on and removes no row here.
  if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ShiftModifier) != 0) {
    mmDelLineClick();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelq

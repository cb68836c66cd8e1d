/*
 * Connects the race list's cells and menus to the editors of marks and comments. The menu items
 * and cell handlers only turn a choice into a tag, set or kind; RowMarkEdit and ListCommentEdit do
 * the editing and reach back through DlogEditHost to lock the window and refresh it. Most commands
 * look up the current row when they run, but the horse-mark pop-up remembers the row it was opened
 * for. Submenus that depend on the user's palettes are brought up to date as they open.
 */
#include "screens/racelist/ui/dlog_window_marks.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPoint>
#include <QTableView>
#include <QTimer>

#include "app/ui/shared_menus.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_list_comment_edit.h"
#include "screens/racelist/dlog_row_mark_edit.h"
#include "screens/racelist/dlog_row_marker.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_mark_slots.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_mark_menu.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_work_menu.h"
#include "screens/racelist/ui/dlog_window.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {
namespace {

// The window's side of the edits.
class DlogEditHost : public RowEditHost {
 public:
  explicit DlogEditHost(TfmDlog* w) : w_(w) {}
  // Calls must come in pairs: each "on" pushes an override cursor and each "off" pops one, so an
  // "off" without its "on" would take away somebody else's cursor.
  void SetBusy(bool on) override {
    w_->listView()->shared().busy = on;
    w_->setEnabled(!on);
    if (on) {
      QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
  void SetOwnMarkChange(bool on) override { w_->workMenu()->ownMarkChange = on; }
  // `changed` tells which marks were edited, 0 meaning none that concern the tally. The tally is
  // refreshed only if its kind shows those marks; the list grids are refreshed in any case.
  void RowsChanged(int changed) override {
    if (changed != 0 && SumKindShowsMarks(w_->sumView()->engine().kind, changed))
      w_->RefreshSumKind();
    w_->listView()->RefreshListGrids();
  }
  void RepaintRows() override { w_->listView()->RepaintGrids(true, true, false); }
  bool CtrlHeld() override {
    // Asks for the keys held at this moment. keyboardModifiers() would give the state as of the
    // last event, which can be out of date during a long edit.
    return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
  }

 private:
  TfmDlog* w_;
};

// A caption made of the user's data: "&" shows as itself.
QString DataCaption(const std::string& text) {
  // Qt takes a single "&" in a menu text as the mnemonic mark, so a user's "A&B" has to be passed
  // as "A&&B".
  return ToQString(text).replace('&', QStringLiteral("&&"));
}

// The menu owns the action and is also the context of the connection, so `act` is not called once
// the menu is gone.
QAction* Item(QMenu* menu, const QString& name, const QString& caption, std::function<void()> act) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, menu, std::move(act));
  return a;
}

QMenu* Sub(QMenu* menu, const QString& name, const QString& caption) {
  QMenu* m = menu->addMenu(caption);
  m->setObjectName(name);
  return m;
}

// The palette cells of set `set` as items, a new column every 16, then "-"
// and "[入力]"; each calls `chosen` with its tag.
void FillSetAllItems(QMenu* menu, int set, int scope, const std::function<void(int)>& chosen) {
  // The menu is filled anew at each opening; clearing it first keeps the old palette from piling
  // up. Actions owned by the menu are deleted by this.
  menu->clear();
  // At most 100 cells become items, even when the palette has more.
  const int count = std::min(UmaMarkCount(set), 100);
  for (int i = 0; i < count; ++i) {
    // `i` counts from 0, so the separators come before the cells 15, 31, 47 and so on.
    if (i > 0 && i % 16 == 15) menu->addSeparator();
    const int tag = SetAllUMarkTag(set, scope, i);
    // `chosen` is copied into each handler, as the caller's function object need not live until
    // the click.
    QAction* a = Item(menu, QStringLiteral("mmSetAllUMarkS_%1").arg(tag),
                      DataCaption(UmaMarkText(set, i)), [chosen, tag] { chosen(tag); });
    a->setData(tag);
  }
  menu->addSeparator();
  // The index -1 stands for the typed entry, which has no palette cell of its own.
  const int typed = SetAllUMarkTag(set, scope, -1);
  Item(menu, QStringLiteral("mmSetAllUMarkS_%1").arg(typed), Q(u8"[入力]"), [chosen, typed] {
    chosen(typed);
  })->setData(typed);
}

}  // namespace

// host_ has to be built before marks_ and comments_, which both receive it by reference; the
// declaration order in the class ensures that. Both editors are also given the window's rows, so
// the window must have its search ready by now.
DlogMarkEdits::DlogMarkEdits(TfmDlog* window, QMenu* edit, QMenu* popup)
    : QObject(window),
      w_(window),
      host_(std::make_unique<DlogEditHost>(window)),
      marks_(std::make_unique<RowMarkEdit>(*host_, window->search().Rows)),
      comments_(std::make_unique<ListCommentEdit>(*host_, window->search().Rows)) {
  // The search options of the comment cells start as the main window's.
  if (DlogMarkMenu* menu = window->markMenu()) {
    // The options are copied once, here. A window whose mark menu is not built yet at this point
    // gets none of them.
    menu->marker().matchCase = Shared().FindMatchCase;
    menu->marker().regex = Shared().FindRegex;
  }
  pmUMark_ = new QMenu(window);
  pmUMark_->setObjectName(QStringLiteral("pmUMark"));
  connect(pmUMark_, &QMenu::aboutToShow, this, [this] { pmUMarkPopup(); });
  // The same item is put in both menus. Either menu, on opening, sets the state of the items in
  // both, which does no harm as they depend on the same row.
  for (QMenu* menu : {edit, popup}) {
    menu->addSeparator();
    rowItems_ << Item(menu, QStringLiteral("mmEditRMark"), Q(u8"レース印１ の変更"),
                      [this] { mmEditRMarkClick(1); });
    connect(menu, &QMenu::aboutToShow, this, [this] {
      for (QAction* a : rowItems_) a->setEnabled(CurrentRow() >= 0);
    });
  }
  for (QAction* a : rowItems_) a->setEnabled(false);
  BuildBulkItems(edit);
  DlogListView* list = w_->listView();
  // This replaces any press handler set earlier. Set numbers above 0 mean a horse-mark cell; `set`
  // and `at` are copied because the timer runs after this call has returned.
  list->onCellPress = [this](int, int item, const QPoint& at) {
    // After the press is over: a pop-up or a dialog takes the mouse.
    if (const int set = dlog::UmaMarkSlotOfItem(item); set > 0) {
      QTimer::singleShot(0, this, [this, set, at] { PopupUmaMark(set, at); });
    } else if (item == 13 || item == 186 || item == 187) {
      // These three items are the race-mark cells; the slot number becomes the `kind` of
      // mmEditRMarkClick.
      const int kind = dlog::MarkSlot2OfItem(item);
      QTimer::singleShot(0, this, [this, kind] { mmEditRMarkClick(kind); });
    }
  };
  // DlogOpenMenu later wraps this handler, so that object has to be created after this one.
  list->onCellDoubleClick = [this](int, int item) { return dgDlog1DblClick(item); };
}

// Defined here since the header only forward-declares the classes held by unique_ptr, and deleting
// them needs their full definitions.
DlogMarkEdits::~DlogMarkEdits() = default;

// Grid rows with data start at 1, so a cursor at 0 or below means no row. Others are translated to
// an index into the list, which need not equal the grid row.
long DlogMarkEdits::CurrentRow() const {
  DlogListView* list = w_->listView();
  return list->curRow > 0 ? list->shared().data.RowToListIndex(list->curRow) : -1;
}

// The row is kept in popupRow_ so that the choice goes to the row the pop-up was opened for. The
// set must be stored in the "tag" property before popup(), because that call triggers the filling,
// which reads it.
void DlogMarkEdits::PopupUmaMark(int set, const QPoint& at) {
  popupRow_ = CurrentRow();
  if (popupRow_ < 0 || set < 1 || set > 8) return;
  pmUMark_->setProperty("tag", set);
  pmUMark_->popup(at);
}

void DlogMarkEdits::pmUMarkPopup() {
  pmUMark_->clear();
  AddUmaMarkPalette(pmUMark_, pmUMark_->property("tag").toInt(),
                    [this](int tag) { pmUMarkSClick(tag); });
}

// Two different tags meet here: the property holds the mark set, the argument the chosen palette
// entry.
void DlogMarkEdits::pmUMarkSClick(int tag) {
  marks_->pmUMarkSClick(popupRow_, pmUMark_->property("tag").toInt(), tag);
}

void DlogMarkEdits::mmEditRMarkClick(int kind) { marks_->EditRowRaceMark(CurrentRow(), kind); }

// True means the double click was used up, even if the editor reports no change; the result of the
// editor only decides about the repaint.
bool DlogMarkEdits::dgDlog1DblClick(int item) {
  if (!IsEditableTextItem(item)) return false;
  if (EditListComment(w_->workMenu()->Rows(), item, CurrentRow()))
    w_->listView()->RepaintGrids(false, true, false);
  return true;
}

void DlogMarkEdits::mmSetAllUMarkClick(QMenu* parent) {
  // The sets' submenus fill themselves with their palettes as they open.
  mmDelAllUMarkClick(parent);
}

// The set number is counted from the position in the menu, so the parent must hold exactly the
// items of sets 1 to 8, in order. A separator or extra item would shift the captions after it. It
// also serves parents made of submenus, as a submenu's title is the text of its action.
void DlogMarkEdits::mmDelAllUMarkClick(QMenu* parent) {
  int set = 1;
  for (QAction* a : parent->actions()) {
    a->setText(DataCaption(UmaMarkSetCaption(set)));
    a->setEnabled(ListMarkSetInUse(set));
    ++set;
  }
}

// `grid` and `column` are written only on a match, so callers must test the result before using
// them. If several columns show the item, the first in grid and column order wins.
bool FindListItemColumn(TfmDlog& w, int item, QTableView** grid, int* column) {
  DlogListView* list = w.listView();
  for (int tag : {kListGridLeft, kListGridMain, kListGridZen}) {
    DlogGridModel* m = list->model(tag);
    for (int c = 0; c < m->columnCount(); ++c) {
      if (m->ItemAt(c) != item) continue;
      *grid = list->grid(tag);
      *column = c;
      return true;
    }
  }
  return false;
}

// The handlers receive nothing but a set, tag or kind; the range of rows to change is left to
// marks_ and comments_.
void DlogMarkEdits::BuildBulkItems(QMenu* edit) {
  edit->addSeparator();
  // The horse marks: a palette submenu per set in use.
  for (int scope : {0, 1}) {
    QMenu* parent =
        Sub(edit, scope == 0 ? QStringLiteral("mmSetAllUMark") : QStringLiteral("mmSetAllUMarkM"),
            scope == 0 ? Q(u8"馬印の一括設定") : Q(u8"馬印の一括設定(マークのみ)"));
    for (int set = 1; set <= 8; ++set) {
      // The name carries scope and set, for example "mmSetAllUMark1_3" for the marks-only submenu
      // of set 3. The caption stays empty until mmSetAllUMarkClick names the items by position.
      QMenu* child =
          Sub(parent, QStringLiteral("mmSetAllUMark%1_%2").arg(scope).arg(set), QString());
      connect(child, &QMenu::aboutToShow, this, [this, child, set, scope] {
        FillSetAllItems(child, set, scope, [this](int tag) { marks_->mmSetAllUMarkSClick(tag); });
      });
    }
    connect(parent, &QMenu::aboutToShow, this, [this, parent] { mmSetAllUMarkClick(parent); });
    // Called once right away, so that the captions and enabled states are right even before the
    // first opening.
    mmSetAllUMarkClick(parent);
  }
  QMenu* del = Sub(edit, QStringLiteral("mmDelAllUMark"), Q(u8"馬印の一括削除"));
  for (int set = 1; set <= 8; ++set) {
    Item(del, QStringLiteral("mmDelAllUMark1_%1").arg(set), QString(),
         [this, set] { marks_->mmDelAllUMark1Click(set); });
  }
  connect(del, &QMenu::aboutToShow, this, [this, del] { mmDelAllUMarkClick(del); });
  mmDelAllUMarkClick(del);
  // The race marks.
  edit->addSeparator();
  const char8_t* const kRaceMarks[] = {u8"レース印１", u8"レース印２", u8"レース印３"};
  for (int scope : {0, 1}) {
    QMenu* set =
        Sub(edit, scope == 0 ? QStringLiteral("mmSetAllRMark") : QStringLiteral("mmSetAllRMarkM"),
            scope == 0 ? Q(u8"レース印の一括設定") : Q(u8"レース印の一括設定(マークのみ)"));
    for (int k = 1; k <= 3; ++k) {
      // Scope and mark share one number: race mark 2 is 2 in the plain menu and 12 in the
      // marks-only menu.
      const int tag = 10 * scope + k;
      Item(set, QStringLiteral("mmSetAllRMark_%1").arg(tag), Q(kRaceMarks[k - 1]),
           [this, tag] { marks_->mmSetAllRMarkClick(tag); });
    }
  }
  QMenu* delRace = Sub(edit, QStringLiteral("mmDelAllRMark"), Q(u8"レース印の一括削除"));
  for (int k = 1; k <= 3; ++k) {
    Item(delRace, QStringLiteral("mmDelAllRMark_%1").arg(k), Q(kRaceMarks[k - 1]),
         [this, k] { marks_->mmDelAllRMarkClick(k); });
  }
  // The comments.
  edit->addSeparator();
  QMenu* setComm = Sub(edit, QStringLiteral("mmSetAllRaceComm"), Q(u8"コメントの一括設定・追加"));
  QMenu* delComm = Sub(edit, QStringLiteral("mmDelAllRaceComm"), Q(u8"コメントの一括削除"));
  // Each kind gets an item under both submenus, so a new comment kind needs to be added in this
  // one list only.
  for (int kind :
       {kListCommForecast, kListCommResult, kListCommKol, kListCommKolMemo, kListCommRace}) {
    const QString caption = ToQString(ListCommentKindName(kind));
    Item(setComm, QStringLiteral("mmSetAllRaceComm_%1").arg(kind), caption,
         [this, kind] { comments_->mmSetAllRaceCommClick(kind); });
    Item(delComm, QStringLiteral("mmDelAllRaceComm_%1").arg(kind), caption,
         [this, kind] { comments_->mmDelAllRaceCommClick(kind); });
  }
}

}  // namespace zelq

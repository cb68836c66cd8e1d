// The race list's time-series odds batch outputs and race commands
// (dlog_jikei_out_menu.h).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <string>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/ui/dden_series_condition_menu.h"
#include "screens/racelist/output/dlog_jikei_list_out.h"
#include "screens/racelist/dlog_row_race_commands.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_jikei_menu.h"
#include "screens/racelist/ui/dlog_jikei_out_menu.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// `tag` is the output format number that JikeiListOut receives; it also ends up in the action's
// object name.
struct JikeiOutItem {
  const char8_t* caption;
  int tag;
};
// An initializer_list refers to its items without owning them, so a JikeiOutSub is meant for the
// building loop and not for keeping.
struct JikeiOutSub {
  const char* name;
  const char8_t* caption;
  std::initializer_list<JikeiOutItem> items;
};

}  // namespace

DlogJikeiOutMenu::DlogJikeiOutMenu(TfmDlog* window) : QObject(window), w_(window) {}

// Works on menus made elsewhere: the extended output menu and the list's pop-up must exist before
// this is called. The search menu alone is made here if the bar has none.
void DlogJikeiOutMenu::Build(QMenuBar* bar) {
  BuildOutputs();
  BuildPopup();
  QMenu* search = nullptr;
  // The loop does not stop at a match, so of several menus with this title the last one would be
  // used.
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == Q(u8"検索(&S)")) search = a->menu();
  }
  if (search == nullptr) {
    search = bar->addMenu(Q(u8"検索(&S)"));
    search->setObjectName(QStringLiteral("mmSearch"));
  }
  QAction* cond = search->addAction(Q(u8"[設定] 指定時系列オッズ条件設定"));
  cond->setObjectName(QStringLiteral("mmSetJikeiCond"));
  connect(cond, &QAction::triggered, this, [this] { mmSetJikeiCondClick(); });
}

// Takes the closing separator and the back item off the end, appends the new items, then puts the
// back item on again below a fresh separator. Without a back item the menu simply grows at its
// end.
void DlogJikeiOutMenu::BuildOutputs() {
  QMenu* menu = w_->outputMenu()->extendedMenu();
  // The items go above the closing separator and "◆基本出力メニューへ".
  QAction* back = menu->findChild<QAction*>(QStringLiteral("pmToTextOut"));
  QAction* separator = nullptr;
  if (back != nullptr) {
    const QList<QAction*> all = menu->actions();
    const qsizetype at = all.indexOf(back);
    // With the back item at position 0, or not directly in this menu (-1), there is no entry
    // before it to look at, hence the test on `at`.
    if (at > 0 && all[at - 1]->isSeparator()) separator = all[at - 1];
    if (separator != nullptr) menu->removeAction(separator);
    menu->removeAction(back);
  }
  menu->addSeparator();
  // The digits after the tens mostly repeat between groups: win is 0 in the full output and 10 at
  // the set time points, the quinella 5, 15, 55 and 75. A new item needs a tag of its own, since
  // the object name is built from it, as in "pmJikeiOutCsv75".
  for (const JikeiOutSub& s :
       {JikeiOutSub{"pmJikeiOutFull", u8"時系列オッズ(フルCSV形式)",
                    {{u8"単勝(CSV形式)", 0}, {u8"複勝(CSV形式)", 1}, {u8"単複(CSV形式)", 6}, {u8"連勝(CSV形式)", 2},
                     {u8"枠連(8枠固定/CSV形式)", 3}, {u8"馬連(18頭固定/CSV形式)", 5}}},
        JikeiOutSub{"pmJikeiOutCond",  u8"指定時系列オッズ(CSV形式)",
                    {{u8"単勝", 10}, {u8"複勝", 11}, {u8"単勝+複勝", 16}, {u8"連勝", 12}, {u8"枠連(8枠固定)", 13},
                     {u8"馬連(18頭固定)", 15}}},
        JikeiOutSub{"pmJikeiOutJv", u8"指定時系列オッズ(JV-Dataオッズ仕様)", {{u8"単複枠連", 50}, {u8"馬連", 55}}},
        JikeiOutSub{"pmJikeiOutRt", u8"指定時系列オッズ(JV-Data速報オッズ生成)",
                    {{u8"単複枠連", 70}, {u8"馬連", 75}, {u8"単複枠連+馬連", 77}}}}) {
    QMenu* sub = menu->addMenu(Q(s.caption));
    sub->setObjectName(QString::fromLatin1(s.name));
    for (const JikeiOutItem& item : s.items) {
      QAction* a = sub->addAction(Q(item.caption));
      a->setObjectName(QStringLiteral("pmJikeiOutCsv%1").arg(item.tag));
      // The tag is copied into the handler because `item` refers to a loop entry that is gone when
      // the user clicks.
      connect(a, &QAction::triggered, this, [this, tag = item.tag] { pmJikeiOutCsvClick(tag); });
    }
  }
  SeriesConditionActions actions;
  // The combination picked in the submenu arrives as the tag of pmSelJikeiP1Click.
  actions.select = [this](int combination) { pmSelJikeiP1Click(combination); };
  actions.setConditions = [this] { pmSetJikeiCondClick(); };
  AddSeriesConditionMenu(menu, actions);
  if (back != nullptr) {
    menu->addSeparator();
    menu->addAction(back);
  }
  // removeAction only detaches an action, so the old separator is still alive and is deleted here.
  // When none was taken off, this deletes nullptr, which does nothing.
  delete separator;
}

void DlogJikeiOutMenu::BuildPopup() {
  QMenu* menu = w_->listPopup();
  menu->addSeparator();
  // The menu is the parent of the action and this object the context of the connection, so the
  // handler is dropped when either goes away.
  auto add = [this, menu](const char* name, const char8_t* caption, auto&& act) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, act);
  };
  add("pmAddCourseGruop", u8"このコースをコースグループに登録する", [this] { pmAddCourseGruopClick(); });
}

// Prepare runs before the wait window opens and can call the job off. Walk then goes through the
// rows, polling the wait window, and Finish follows once the wait window and its cursor are gone.
void DlogJikeiOutMenu::pmJikeiOutCsvClick(int tag) {
  const JikeiListRows list = AggregationRows(*w_);
  if (!list.inRange) return;
  JikeiListOut job(tag);
  if (!job.Prepare()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunWithWait(w_, false, [&](WaitSession& wait) {
    job.Walk(list, [&wait](const std::string& text) { return wait.PollWait(text); });
    // The walk has no result of its own; the 0 only gives RunWithWait a value to return.
    return 0;
  });
  QApplication::restoreOverrideCursor();
  job.Finish();
}

// Leaves the chosen combination in the shared state, then starts the text output from the event
// loop, after the menu's own handling is over. The window is the timer's context, so nothing runs
// if it has been destroyed by then.
void DlogJikeiOutMenu::pmSelJikeiP1Click(int tag) {
  Shared().OddsFile.OutCondCont = tag;
  QTimer::singleShot(0, w_, [w = w_] { w->outputMenu()->mmTextOut2Click(); });
}

// Shows the condition settings first and queues the text output behind them, in the same way as
// pmSelJikeiP1Click.
void DlogJikeiOutMenu::pmSetJikeiCondClick() {
  mmSetJikeiCondClick();
  QTimer::singleShot(0, w_, [w = w_] { w->outputMenu()->mmTextOut2Click(); });
}

void DlogJikeiOutMenu::mmSetJikeiCondClick() { Vlm().ShowSetEnvDialog(21, false); }

// Works on the list's cursor row, which is passed on as the grid row and not as a list index.
void DlogJikeiOutMenu::pmAddCourseGruopClick() {
  AddListRowCourseToGroup(w_->listView()->shared().data, w_->listView()->curRow);
}

// The window owns the object through QObject parenting, so the pointer need not be kept.
void BuildDlogJikeiOutMenu(TfmDlog& w, QMenuBar* bar) { (new DlogJikeiOutMenu(&w))->Build(bar); }

}  // namespace zelq

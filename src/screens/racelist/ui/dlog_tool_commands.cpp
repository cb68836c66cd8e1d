/*
 * Adds commands to the window's view, search and tool menus and wires each to its handler. A menu
 * already on the bar is found by its title and extended; otherwise a new one is appended. The
 * handlers capture the window pointer and ask for the search rows, summary groups and aggregation
 * range only when an item is triggered, so they work on the search as it stands then. The window
 * must therefore outlive the menus' connections.
 */
#include "screens/racelist/ui/dlog_tool_commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_check_horse_dates.h"
#include "screens/racelist/dlog_mark_dosu.h"
#include "screens/racelist/dlog_simx_handoff.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/racelist/dlog_virtual_win5.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// The bar's menu of that title, or a new one at the end.
QMenu* ToolMenuOf(QMenuBar* bar, const char* name, const char8_t* title) {
  // The match is on the exact title, including the "&" mnemonic, so a title spelled differently
  // here and where the bar is built would give a second menu. A menu found this way keeps its own
  // object name; `name` is used only for a new one.
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == Q(title)) return a->menu();
  }
  QMenu* menu = bar->addMenu(Q(title));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

QAction* ToolItem(QMenu* menu, const QString& name, const char8_t* text) {
  QAction* a = menu->addAction(Q(text));
  a->setObjectName(name);
  return a;
}

// A tag of 100 or more puts the item in the marked-data menu, and the tag goes to the handler
// unchanged. Both tables use some of the same tags (5 to 7 and 105 to 107), so a tag identifies a
// command only together with `allRaces`.
struct SimxMenuItem {
  int tag;
  const char8_t* text;
};
constexpr SimxMenuItem kSimxItems[] = {
    {0, u8"単勝全点"},       {1, u8"複勝全点"},       {3, u8"馬連ボックス"},
    {4, u8"ワイドボックス"}, {5, u8"馬単ボックス"},   {6, u8"３連複ボックス"},
    {7, u8"３連単ボックス(最大816点)"},
    {100, u8"単勝全点(マークデータのみ)"},       {101, u8"複勝全点(マークデータのみ)"},
    {103, u8"馬連ボックス(マークデータのみ)"},   {104, u8"ワイドボックス(マークデータのみ)"},
    {105, u8"馬単ボックス(マークデータのみ)"},   {106, u8"３連複ボックス(マークデータのみ)"},
    {107, u8"３連単ボックス(最大816点/マークデータのみ)"},
};
constexpr SimxMenuItem kSimxAllItems[] = {
    {5, u8"馬単全点(簡易検索)"},
    {6, u8"３連複全点(簡易検索)"},
    {7, u8"３連単全点(簡易検索)"},
    {105, u8"馬単全点(簡易検索/マークデータのみ)"},
    {106, u8"３連複全点(簡易検索/マークデータのみ)"},
    {107, u8"３連単全点(簡易検索/マークデータのみ)"},
};

// The simulation commands over the aggregation range.
void RunSimx(TfmDlog* w, int tag, bool allRaces) {
  // The engine is shared with the summary view. It is pointed at the current search rows before
  // the range is set, and first and last are read only after that; the result of SetSumRange is
  // handed on, not acted on here.
  SumEngine& e = w->sumView()->engine();
  e.rows = &w->search().Rows;
  const bool inRange = e.SetSumRange();
  // Override cursors form a stack, so each path from here must reach the one restore below; an
  // early return added between them would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const OpenContext ctx{w->node(), w};
  if (allRaces) {
    mmSimxAllClick(w->search().Rows, inRange, e.first, e.last, tag, ctx);
  } else {
    mmSimxClick(w->search().Rows, inRange, e.first, e.last, tag, ctx);
  }
  QApplication::restoreOverrideCursor();
}

// Creates two sibling submenus from one table. For "mmSimx", tag 3 becomes action "mmSimx_3" in
// menu "mmSimx", while tag 103 becomes "mmSimx_103" in menu "mmSimxM".
void AddSimxMenu(TfmDlog* w, QMenu* view, const char* name, const char8_t* title, const char8_t* markedTitle,
                 const SimxMenuItem* items, size_t count, bool allRaces) {
  QMenu* all = view->addMenu(Q(title));
  all->setObjectName(QString::fromLatin1(name));
  QMenu* marked = view->addMenu(Q(markedTitle));
  marked->setObjectName(QString::fromLatin1(name) + QStringLiteral("M"));
  for (size_t i = 0; i < count; ++i) {
    const int tag = items[i].tag;
    QMenu* into = tag >= 100 ? marked : all;
    QAction* a = ToolItem(into, QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(tag), items[i].text);
    QObject::connect(a, &QAction::triggered, into, [w, tag, allRaces] { RunSimx(w, tag, allRaces); });
  }
}

}  // namespace

void BuildDlogToolCommands(TfmDlog& window, QMenuBar* bar) {
  TfmDlog* w = &window;
  QMenu* view = ToolMenuOf(bar, "mmView", u8"表示(&V)");
  view->addSeparator();
  QAction* v5 = ToolItem(view, QStringLiteral("mmDispV5V"), u8"仮想５重勝オッズ(概算値/マーク近５件/テスト中)");
  QObject::connect(v5, &QAction::triggered, view, [w] { mmDispV5VClick(w->search().Rows); });
  AddSimxMenu(w, view, "mmSimx", u8"検索データを対象として馬券シミュレーションを開く",
              u8"検索データを対象として馬券シミュレーションを開く(マークデータのみ)", kSimxItems, std::size(kSimxItems),
              false);
  AddSimxMenu(w, view, "mmSimxAll", u8"検索レースを対象として馬券シミュレーションを開く",
              u8"検索レースを対象として馬券シミュレーションを開く(マークデータのみ)", kSimxAllItems,
              std::size(kSimxAllItems), true);

  QMenu* search = ToolMenuOf(bar, "mmSearch", u8"検索(&S)");
  QAction* dosu = ToolItem(search, QStringLiteral("mmMakeMarkDosu"), u8"マーク数の度数集計(集計画面のみ)");
  QObject::connect(dosu, &QAction::triggered, search, [w] {
    // The summary view is on show while "項目集計→" is down.
    auto* sumButton = w->findChild<QPushButton*>(QStringLiteral("spbRaceSum"));
    // The button is looked up at each click, and a missing one counts as the summary not being on
    // show.
    mmMakeMarkDosuClick(sumButton != nullptr && sumButton->isChecked(), w->sumView()->engine().groups);
  });
  QAction* owners = ToolItem(search, QStringLiteral("mmLoadOldUmanushi"), u8"レース当時の馬主の読込み");
  QObject::connect(owners, &QAction::triggered, search, [w] { w->mmLoadOldUmanushiClick(); });

  QMenu* tools = ToolMenuOf(bar, "mmTool", u8"ツール(&T)");
  QAction* dates = ToolItem(tools, QStringLiteral("mmSetCheckUmaDate"),
                        u8"各チェック馬の「チェック日」に当該レースの日付(最新優先)を設定する");
  QObject::connect(dates, &QAction::triggered, tools, [w] {
    // The callback must be called with true and then false in pairs: true pushes the busy cursor
    // and disables the window, false undoes both. The list grids are refreshed only when the
    // command reports that it ran.
    const bool ran = mmSetCheckUmaDateClick(w->search().Rows, CheckHorses(), [w](bool busy) {
      if (busy) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
      } else {
        QApplication::restoreOverrideCursor();
      }
      w->setEnabled(!busy);
    });
    if (ran) w->listView()->RefreshListGrids();
  });
}

}  // namespace zelq

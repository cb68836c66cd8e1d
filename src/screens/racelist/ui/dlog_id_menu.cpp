/*
 * Builds the menus that write out or copy race ids, comments and marks from the race list window.
 * The settings live in the window's flags and not in the menu actions: check and radio items load
 * their state from the flags when a menu is about to show, and store it there when triggered. Each
 * race-id command takes a new RaceIdListView and new options at the click, so it works on the
 * rows, range and settings of that moment. The lambdas hold a plain pointer to the window, which
 * must outlive the menus.
 */
#include "screens/racelist/ui/dlog_id_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <string>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/output/dlog_race_id_commands.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_output_menu.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_totals.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// Handed to the output commands as a callback. Qt stacks override cursors, so each call with true
// needs one with false.
void WaitCursor(bool on) {
  if (on) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

QAction* Item(QMenu* menu, const char* name, const char8_t* text) {
  QAction* a = menu->addAction(Q(text));
  a->setObjectName(QString::fromLatin1(name));
  return a;
}

// The race-id output options: the check mark kept, then the output menu
// opens again so that the user can go on choosing.
void pmUseNewIDXClick(TfmDlog& w, int pos, bool on, const std::function<void()>& reopen) {
  w.flags().SetOn(pos, on);
  // The reopen function may be empty, and then the menu just stays closed.
  if (reopen) reopen();
}

// A check item over one WindowFlag position.
void Option(TfmDlog& w, QMenu* menu, QMenu* top, const char* name, const char8_t* text, int pos,
            const std::function<void()>& reopen) {
  QAction* a = Item(menu, name, text);
  a->setCheckable(true);
  TfmDlog* window = &w;
  // Listens to the top menu rather than the submenu that holds the item, so the mark is renewed
  // each time the whole menu opens. setChecked does not emit triggered, so this loading neither
  // writes the flag back nor reopens the menu.
  QObject::connect(top, &QMenu::aboutToShow, a, [window, a, pos] { a->setChecked(window->flags().IsOn(pos)); });
  QObject::connect(a, &QAction::triggered, menu, [window, pos, reopen](bool on) {
    pmUseNewIDXClick(*window, pos, on, reopen);
  });
}

// A radio group as a submenu; `current` reads the checked number, `store` keeps a choice.
void RadioGroup(QMenu* parent, QMenu* top, const char* name, const char8_t* caption,
                std::initializer_list<const char8_t*> texts, const std::function<int()>& current,
                const std::function<void(int)>& store, const std::function<void()>& reopen) {
  QMenu* sub = parent->addMenu(Q(caption));
  sub->setObjectName(QString::fromLatin1(name));
  // QActionGroup is exclusive by default, so checking one item clears the others.
  auto* group = new QActionGroup(sub);
  int n = 0;
  std::vector<QAction*> items;
  for (const char8_t* text : texts) {
    QAction* a = sub->addAction(Q(text));
    a->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(n));
    a->setCheckable(true);
    group->addAction(a);
    items.push_back(a);
    // An item's number is its position in the texts, so three texts give 0 to 2. The copy is
    // needed because n goes on counting while the lambda must keep its own number.
    const int number = n++;
    QObject::connect(a, &QAction::triggered, sub, [store, reopen, number] {
      store(number);
      if (reopen) reopen();
    });
  }
  QObject::connect(top, &QMenu::aboutToShow, sub, [items, current] {
    const int at = current();
    // A stored number outside the list leaves the marks as they were instead of indexing past the
    // end: with three items, -1 and 3 are both ignored.
    if (at >= 0 && static_cast<size_t>(at) < items.size()) items[static_cast<size_t>(at)]->setChecked(true);
  });
}

}  // namespace

RaceIdListView RaceIdViewOf(TfmDlog& w) {
  SumEngine& e = w.sumView()->engine();
  DlogGridShared& shared = w.listView()->shared();
  RaceIdListView view;
  view.rows = &w.search().Rows;
  // The engine must have the current rows before SetSumRange runs, and first and last are read
  // only after that call. Building a view therefore also changes the summary engine's state.
  e.rows = view.rows;
  view.inRange = e.SetSumRange();
  view.first = e.first;
  view.last = e.last;
  view.zenMode = shared.state.zenLoaded;
  // The previous runs are attached only in that mode; otherwise the pointer is null. Like rows, it
  // points at the window's own data, so a view should be used at once and not kept across a change
  // of the rows.
  view.zenRows = view.zenMode != 0 ? &w.prevRuns() : nullptr;
  view.dateAscending = shared.data.dateAscending;
  view.dispKakutei = e.dispKakutei;
  view.source = shared.source;
  return view;
}

void AddRaceIdOutputItems(TfmDlog& w, QMenu* basic, const std::function<void()>& reopen) {
  using namespace race_id_flag;
  TfmDlog* window = &w;
  QMenu* menu = basic->addMenu(Q(u8"レースID・コメント・レース印の出力"));
  menu->setObjectName(QStringLiteral("pmIdOut"));
  // Captures only the window pointer, so each action can hold its own copy after this function has
  // returned.
  auto raceIds = [window](int code) {
    const RaceIdListView view = RaceIdViewOf(*window);
    pmRaceIDOutXClick(view, RaceIdOptionsFromFlags(window->flags()), code, WaitCursor);
  };
  auto idItem = [&](QMenu* into, int code, const char8_t* text) {
    // The temporary byte array lives until the end of this statement, which is long enough because
    // Item copies the name into a QString. Code 4 gives the name pmRaceIDOut4.
    QAction* a = Item(into, QStringLiteral("pmRaceIDOut%1").arg(code).toLatin1().constData(), text);
    QObject::connect(a, &QAction::triggered, into, [raceIds, code] { raceIds(code); });
  };
  idItem(menu, 0, u8"レースID出力(馬番含む/現在のレースIDリスト)");
  idItem(menu, 1, u8"レースID出力(馬番無し)");
  idItem(menu, 2, u8"前走のレースID出力(馬番含む)");
  idItem(menu, 3, u8"前走のレースID出力(馬番無し)");
  QMenu* other = menu->addMenu(Q(u8"その他レースID出力"));
  other->setObjectName(QStringLiteral("pmRaceIDOutOther"));
  idItem(other, 4, u8"前レース(レース番号-1)");
  idItem(other, 5, u8"次レース(レース番号+1)");
  idItem(other, 6, u8"同日・レース番号指定");
  idItem(other, 7, u8"レース番号無し");
  // The new-format setting appears three times in this menu with the same caption, each time over
  // its own flag: kUseNewID here, kUseNewID2 for the runs before and after, and kUseNewID3 for the
  // exports.
  Option(w, menu, basic, "pmUseNewID", u8"　[設定] 新仕様でレースIDを出力する", kUseNewID, reopen);
  RadioGroup(
      menu, basic, "pmOutIDAddItem", u8"　[設定] レースIDの後ろに付加する内容",
      {u8"レース名・馬名等を付加する(整形テキスト形式)", u8"レースIDのみ出力する(CSV形式)",
       u8"ワークデータ1(馬番無し時は頭数分繰り返す)(CSV形式)"},
      [window] { return RaceIdOptionsFromFlags(window->flags()).addOn; },
      [window](int n) { SetOutIdAddItem(window->flags(), n); }, reopen);
  menu->addSeparator();
  auto runs = [window](int code) {
    const RaceIdListView view = RaceIdViewOf(*window);
    // The source exists for one command only and is built anew at each click.
    StoreRunIdSource source;
    pmOutSumRaceIDClick(view, RaceIdOptionsFromFlags(window->flags()), code, source, WaitCursor);
  };
  QAction* before = Item(menu, "pmOutSumRaceID0", u8"前 n 走のレースID出力(CSV形式)");
  QObject::connect(before, &QAction::triggered, menu, [runs] { runs(0); });
  QAction* after = Item(menu, "pmOutSumRaceID1", u8"後 n 走のレースID出力(CSV形式)");
  QObject::connect(after, &QAction::triggered, menu, [runs] { runs(1); });
  Option(w, menu, basic, "pmUseNewID2", u8"　[設定] 新仕様でレースIDを出力する", kUseNewID2, reopen);
  Option(w, menu, basic, "pmOutThisID", u8"　[設定] 本走も含める", kOutThisID, reopen);
  Option(w, menu, basic, "pmNoUmaban", u8"　[設定] 馬番を含めない", kNoUmaban, reopen);
  Option(w, menu, basic, "pmOutExRaceID", u8"　[設定] 地方・海外のレースも含める", kOutExRaceID, reopen);
  Option(w, menu, basic, "pmAddUmaCode", u8"　[設定] 行頭に血統登録番号を付加する", kAddUmaCode, reopen);
  RadioGroup(
      menu, basic, "pmOutSomeIDMode", u8"　[設定] 出力内容の選択",
      {u8"横方向(１行)", u8"１戦１行 レースIDのみ", u8"１戦１行 連番+レースID", u8"１戦１行 JV-Data(馬毎レース情報)",
       u8"１戦１行 JV-Data(レース詳細+馬毎レース情報)", u8"１戦１行 連番+JV-Data(馬毎レース情報)",
       u8"１戦１行 連番+JV-Data(レース詳細+馬毎レース情報)"},
      [window] { return RaceIdOptionsFromFlags(window->flags()).someIdMode; },
      [window](int n) { SetOutSomeIdMode(window->flags(), n); }, reopen);
  menu->addSeparator();
  auto exportItem = [&](QMenu* into, int code, const char8_t* text) {
    QAction* a = Item(into, QStringLiteral("pmCommExport%1").arg(code).toLatin1().constData(), text);
    // Exports go through the output menu's own click handler, told apart by code alone. The output
    // menu is fetched at the click, so it need not exist yet while these items are built.
    QObject::connect(a, &QAction::triggered, into, [window, code] { window->outputMenu()->spbTextOutClick(code); });
  };
  exportItem(menu, 33, u8"予想コメント・エクスポート出力");
  exportItem(menu, 35, u8"結果コメント・エクスポート出力");
  exportItem(menu, 31, u8"レースコメント・エクスポート出力");
  exportItem(menu, 37, u8"KOL関係者コメント・エクスポート出力");
  exportItem(menu, 39, u8"KOL次走へのメモ・エクスポート出力");
  QMenu* marks = menu->addMenu(Q(u8"レース印・エクスポート出力"));
  marks->setObjectName(QStringLiteral("pmRaceMarkExport"));
  exportItem(marks, 81, u8"レース印１");
  exportItem(marks, 82, u8"レース印２");
  exportItem(marks, 83, u8"レース印３");
  Option(w, menu, basic, "pmOutNoComm", u8"　[設定] コメント等の無いデータも出力する", kOutNoComm, reopen);
  Option(w, menu, basic, "pmUseNewID3", u8"　[設定] 新仕様でレースIDを出力する", kUseNewID3, reopen);
}

void BuildDlogFileMenu(TfmDlog& w, QMenuBar* bar) {
  TfmDlog* window = &w;
  auto* file = new QMenu(Q(u8"ファイル(&F)"), bar);
  // AddRaceIdAddItems finds the menu by this name, so the two must stay the same.
  file->setObjectName(QStringLiteral("mmFile"));
  // Puts the file menu in front of those already on the bar; on an empty bar the null action makes
  // insertMenu append it.
  QAction* first = bar->actions().isEmpty() ? nullptr : bar->actions().front();
  bar->insertMenu(first, file);
  QMenu* copy = file->addMenu(Q(u8"全レースIDをクリップボードにコピーする"));
  copy->setObjectName(QStringLiteral("mmCopyRaceID"));
  struct CopyItem {
    int code;
    const char8_t* text;
  };
  // The last digit says whether the horse number is left out, and adding 10 limits the copy to
  // marked rows: 11 is marked rows without horse number.
  static constexpr CopyItem kItems[] = {{0, u8"レースID(馬番含む)"},
                                        {1, u8"レースID(馬番無し)"},
                                        {10, u8"レースID(馬番含む/マークのみ)"},
                                        {11, u8"レースID(馬番無し/マークのみ)"}};
  for (const CopyItem& item : kItems) {
    QAction* a = copy->addAction(Q(item.text));
    a->setObjectName(QStringLiteral("mmCopyRaceID%1").arg(item.code));
    const int code = item.code;
    QObject::connect(a, &QAction::triggered, copy, [window, code] {
      // With no rows the command ends here, before a view is built or the copy is called.
      if (window->search().Rows.empty()) return;
      const RaceIdListView view = RaceIdViewOf(*window);
      mmCopyRaceIDClick(view, RaceIdOptionsFromFlags(window->flags()), code);
    });
  }
  copy->addSeparator();
  QAction* newId = copy->addAction(Q(u8"　[設定] 新仕様で出力する"));
  newId->setObjectName(QStringLiteral("mmCopyNewRaceID"));
  newId->setCheckable(true);
  // This check item follows its own submenu's opening, not the top menu's as the output options
  // do, and choosing it does not reopen the menu.
  QObject::connect(copy, &QMenu::aboutToShow, newId,
                   [window, newId] { newId->setChecked(window->flags().IsOn(race_id_flag::kCopyNewRaceID)); });
  QObject::connect(newId, &QAction::triggered, copy,
                   [window](bool on) { window->flags().SetOn(race_id_flag::kCopyNewRaceID, on); });
  QAction* dosu = file->addAction(Q(u8"下部着度数欄をクリップボードにコピーする"));
  dosu->setObjectName(QStringLiteral("mmCopyAllDosu"));
  QObject::connect(dosu, &QAction::triggered, file, [window] {
    std::array<std::string, 7> lines;
    for (size_t i = 0; i < lines.size(); ++i) lines[i] = FromQString(window->totals()->line(static_cast<int>(i))->text());
    mmCopyAllDosuClick(lines);
  });
}

}  // namespace zelq

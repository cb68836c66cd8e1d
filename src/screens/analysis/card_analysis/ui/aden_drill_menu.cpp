// The card analysis's ways to other screens: the double click (and Enter)
// on a cell, the grids' pop-up commands on the cursor runner, the race
// search's lists and the person histories and lists of the shown runners,
// the comment and work-data exports, and the marks of each race's first n
// rows. What is handed over is decided in aden_drilldowns.h and
// aden_race_lists.h.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTableView>

#include "app/open_requests_horses.h"
#include "app/open_requests_races.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_drilldowns.h"
#include "screens/analysis/card_analysis/aden_race_lists.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/specialreg/toku_select.h"
#include "screens/specialreg/ui/toku_window.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {

// Resolves a grid position to a runner and carries that runner, or codes gathered from the shown
// rows, to another screen. A press stores the clicked cell, the pop-up commands look the runner up
// when they run, and a double click lets the column's item decide the target. Rows count from 1
// with 0 for none, while runners are zero-based indexes into a_.Runners with -1 for none, so the
// two must not be mixed. Screens opened from here receive this window's history node, which ties
// them to it.
int TfmAden::CursorRunner() const {
  const QModelIndex at = dgAden1_->currentIndex();
  // The right grid's current cell decides. Without one, the row comes from CursorRow, which reads
  // the left grid and gives 0 when that has no cell either.
  const int row = at.isValid() ? at.row() + 1 : CursorRow();
  return row > 0 ? a_.RowToRunner(row) : -1;
}

// The item under the cell, not the column number, selects the action, since the columns follow the
// layout. The race card and the horse mark are handled here because they need the window's own
// pop-up or menu link; the other kinds go to RunAdenDrill, whose true result asks for a repaint.
void TfmAden::dgAden0DblClick(QTableView* grid) {
  const QModelIndex at = grid->currentIndex();
  if (!at.isValid() || SummaryView()) return;
  clickCol_ = at.column();
  clickRow_ = at.row() + 1;
  const int runner = a_.RowToRunner(clickRow_);
  if (runner < 0) return;
  auto* model = static_cast<AdenRowsModel*>(grid->model());
  const AdenDrillAction act = AdenDblClickAction(a_, runner, model->ItemOf(clickCol_));
  if (act.kind == AdenDrill::kRaceCard) {
    pmDIspDenmaClick(runner);
    return;
  }
  if (act.kind == AdenDrill::kUmaMark) {
    pmUMarkPopup(grid, at, runner, act.n);
    return;
  }
  if (RunAdenDrill(act, a_, runner, node(), this)) Repaint();
}

// Opens the card by a route that depends on where the analysis got its runners: day and entry
// lists go through the race-day menu, special registrations through the window that opened the
// analysis. A refusal text from AdenRaceCardRefusal ends the call before either route is tried.
void TfmAden::pmDIspDenmaClick(int runner) {
  if (runner < 0) return;
  TVLM& v = Vlm();
  const std::string refusal = AdenRaceCardRefusal(a_, runner);
  if (!refusal.empty()) {
    v.messenger().Show(refusal);
    return;
  }
  const TADen& d = a_.Runners[static_cast<size_t>(runner)];
  if (a_.CardSource == kAdenDayList || a_.CardSource == kAdenEntryList) {
    // betDay_ may be unset, and its menu may have been closed while the analysis stayed open, so
    // both are checked at the moment of use.
    if (TDden* menu = betDay_ != nullptr ? betDay_->menu() : nullptr) {
      menu->OpenCardByRaceNo(StrToIntZ(d.Place), StrToIntZ(d.RaceNo));
    } else {
      v.messenger().Show(
          SJ(u8"この出馬表分析を開いた出馬表メニューが閉じられているため、"
             u8"出馬表を開けません"));
    }
  } else if (a_.CardSource == kAdenSpecialRegs) {
    // The special-registration window the analysis was opened from.
    const WindowHistory::Node* own = v.History.Find(node());
    // The opener is found by history node: among the application's widgets, the TtdsWindow whose
    // own node equals this window's parent node. The type alone would not do, because several such
    // windows could be open.
    for (QWidget* w : QApplication::allWidgets()) {
      auto* t = qobject_cast<TtdsWindow*>(w);
      if (t != nullptr && own != nullptr && t->core().OwnNode() == own->parent) {
        t->core().OpenVirtualCardForKey(d.Place + a_.YearYY + d.Kai + d.Nichi + d.RaceNo);
        return;
      }
    }
  }
}

// Fills one grid's pop-up. The captured lambdas resolve the runner when a command is chosen, not
// when the menu is built, so the menu can be built once and still follow the cursor.
void TfmAden::BuildRunnerPopup(QMenu* menu, QTableView* grid) {
  menu->addSeparator();
  // Commands using this lookup need a press or double click first: clickRow_ of 0 yields -1 even
  // when the grid has a current cell. The links further down use the plain cursor lookup instead.
  auto runner = [this] { return clickRow_ != 0 ? CursorRunner() : -1; };
  auto add = [menu](const char* name, const char8_t* caption, std::function<void()> run) {
    AddNamedItem(menu, name, Q(caption), std::move(run));
  };
  add("pmDispUmaData", u8"カーソル位置の馬データの表示",
      [this, runner] { AdenDispUmaData(a_, runner(), node(), this); });
  add("pmDIspDenma", u8"カーソル位置の出馬表の表示",
      [this, runner] { pmDIspDenmaClick(runner()); });
  QMenu* types = MakeCheckHorseTypeMenu(menu, [this, runner](int type) {
    const int at = runner();
    // The -1 for "no runner" has to be caught before the cast, since as a size_t it would become a
    // huge index.
    if (at < 0) return;
    CheckHorses().AddCheckHorse(a_.Runners[static_cast<size_t>(at)].Uma.UXCode.view(), type);
    Repaint();
  });
  types->setTitle(Q(u8"ﾁｪｯｸ馬に登録する"));
  types->menuAction()->setObjectName(QStringLiteral("pmEntryCheckUma"));
  menu->addMenu(types);
  add("pmDelCheckUma", u8"ﾁｪｯｸ馬から削除する", [this, runner] {
    const int at = runner();
    if (at < 0) return;
    CheckHorses().DeleteCheckHorse(a_.Runners[static_cast<size_t>(at)].Uma.UXCode.view());
    Repaint();
  });
  menu->addSeparator();
  add("pmKisiData", u8"騎手ﾃﾞｰﾀ",
      [this, runner] { AdenPersonData(a_, runner(), false, node(), this); });
  add("pmKisiDlog", u8"騎手戦歴",
      [this, runner] { AdenPersonDlog(a_, runner(), false, node(), this); });
  add("pmChokData", u8"調教師ﾃﾞｰﾀ",
      [this, runner] { AdenPersonData(a_, runner(), true, node(), this); });
  add("pmChokDlog", u8"調教師戦歴",
      [this, runner] { AdenPersonDlog(a_, runner(), true, node(), this); });
  // The links of the right grid's cursor runner; nothing on the title row.
  auto cursor = [this] { return CursorRunner(); };
  add("pmKettoHyo", u8"血統表の表示", [this, cursor] {
    const int at = cursor();
    if (at < 0) return;
    Vlm().Screens().Call(DispKettoHyoReq{a_.Runners[static_cast<size_t>(at)].Uma.UXCode.str()},
                         OpenContext{node(), this});
  });
  add("pmDispOwner", u8"馬主ﾃﾞｰﾀ", [this, cursor] {
    const int at = cursor();
    if (at >= 0)
      DispOwnerData(a_.Runners[static_cast<size_t>(at)].OwnerCode, OpenContext{node(), this});
  });
  add("pmDispBreeder", u8"生産者ﾃﾞｰﾀ", [this, cursor] {
    const int at = cursor();
    if (at >= 0) {
      DispBreederData(a_.Runners[static_cast<size_t>(at)].Uma.UXBrdrCode,
                      OpenContext{node(), this});
    }
  });
  add("pmBrother", u8"兄弟馬の検索", [this, cursor] {
    const int at = cursor();
    if (at < 0) return;
    const UmaIndexEntry& e = a_.Runners[static_cast<size_t>(at)].Uma;
    Vlm().Screens().Call(DispUmaBrothersReq{e.UXCode.str(), StripSpaces(e.UXName.view(), 18)},
                         OpenContext{node(), this});
  });
  menu->addSeparator();
  add("pmClipCopy", u8"CLIP", [this, grid] {
    const QModelIndex at = grid->currentIndex();
    if (!at.isValid()) return;
    // The column is translated to its item code by the model of the grid this menu belongs to. The
    // left and right grids have separate models, so the same column number can mean different
    // items.
    const int item = static_cast<AdenRowsModel*>(grid->model())->ItemOf(at.column());
    CopyToClipboard(AdenEditText(a_, item, a_.RowToRunner(at.row() + 1), {}));
  });
  add("mmMarkSelNTou", u8"現在表示されているデータのレース毎の上位n頭をマークする",
      [this] { mmMarkSelNTouClick(); });
  // A press sets the cell the commands act on.
  connect(grid, &QTableView::pressed, this, [this](const QModelIndex& at) {
    clickCol_ = at.column();
    clickRow_ = at.row() + 1;
  });
  connect(grid, &QTableView::doubleClicked, this, [this, grid] { dgAden0DblClick(grid); });
}

// Asks for a count, with 3 offered, and marks that many leading rows of each race in the present
// order. The result therefore depends on the current sort. A false return from the marking leaves
// the status line and the grids as they are.
void TfmAden::mmMarkSelNTouClick() {
  if (SummaryView()) return;
  std::string answer = "3";
  if (!Dialogs().InputText(SJ(u8"上位頭数の指定"),
                           SJ(u8"抽出するレース毎の上位の頭数を指定して下さい"), &answer)) {
    return;
  }
  if (!AdenMarkFirstRowsOfRaces(a_, StrToIntZ(TrimView(answer)))) return;
  UpdateStatusLine();
  Repaint();
}

void TfmAden::pmSelUMarkPopup() {
  for (QAction* a : pmSelUMark_->actions()) {
    if (a->isSeparator()) continue;
    const std::string caption = FromQString(a->text());
    // The text is set just where the conversion changes it, so captions already in the wanted form
    // are left alone.
    const std::string converted = AdenUMarkCaption(caption);
    if (converted != caption) a->setText(ToQString(converted));
  }
}

// Adds the bulk commands to the view menu and the exports to the file menu. Each action captures
// its tag or a small helper by value, because the local lambdas here end with this method while
// the actions live on.
void TfmAden::BuildDrillMenus(QMenu* file, QMenu* view) {
  auto add = [](QMenu* menu, const char* name, const char8_t* caption, std::function<void()> run) {
    AddNamedItem(menu, name, Q(caption), std::move(run));
  };
  add(view, "mmDispUmaData", u8"馬ﾃﾞｰﾀの表示",
      [this] { AdenDispUmaData(a_, CursorRunner(), node(), this); });
  add(view, "mmDispDenma", u8"出馬表の表示", [this] { pmDIspDenmaClick(CursorRunner()); });
  view->addSeparator();
  add(view, "mmDlogThisRace", u8"今回レースの成績をレース検索で一覧(確定成績取得済みのみ)", [this] {
    if (a_.RowCount() > 0) ShowRaceList(AdenThisRaceLists(a_));
  });
  // The tag is the position in the caption list, 0 to 4, and mmToLastRaceClick passes it on as the
  // kind of lookup. Reordering or inserting captions would therefore change what the existing
  // entries do.
  int tag = 0;
  for (const char8_t* caption : {u8"全表示馬の前走をレース検索で一覧(JRA開催のみ)",
                                 u8"全表示馬の前～走をレース検索で一覧(JRA開催のみ)",
                                 u8"全表示馬のデビュー戦をレース検索で一覧(JRA開催のみ)",
                                 u8"全表示馬のデビュー～戦をレース検索で一覧(JRA開催のみ)",
                                 u8"全表示馬の～走前の１走をレース検索で一覧(JRA開催のみ)"}) {
    const int t = tag++;
    add(view, "", caption, [this, t] { mmToLastRaceClick(t); });
    // The item is added with an empty name and renamed through the last action of the menu, so
    // nothing may be added between these two statements.
    view->actions().back()->setObjectName(QStringLiteral("mmToLastRace%1").arg(t));
  }
  view->addSeparator();
  // Jockeys and trainers share this helper, the flag choosing between them. With no codes it ends
  // silently, while the list helper below reports that there is no valid data.
  auto histories = [this](bool trainers) {
    const std::string codes = AdenPersonCodes(a_, trainers, true);
    if (!codes.empty()) DispKisiDlog(codes, trainers, OpenContext{node(), this});
  };
  auto lists = [this](bool trainers) {
    const std::string codes = AdenPersonCodes(a_, trainers, false);
    if (codes.empty()) {
      Vlm().messenger().Show(SJ(u8"有効なデータがありません"));
      return;
    }
    Vlm().Screens().Call(OpenCKListReq{trainers ? 1 : 0, codes, {}, {}}, OpenContext{node(), this});
  };
  add(view, "mmDlogKCAll0", u8"全表示馬の騎手の一括戦歴", [histories] { histories(false); });
  add(view, "mmDlogKCAll1", u8"全表示馬の調教師の一括戦歴", [histories] { histories(true); });
  add(view, "mmDispAllKC0", u8"全表示馬の騎手の最新成績一覧", [lists] { lists(false); });
  add(view, "mmDispAllKC1", u8"全表示馬の調教師の最新成績一覧", [lists] { lists(true); });
  add(view, "mmDlogKettoAll", u8"全表示馬の種牡馬の一括戦歴", [this] {
    const std::string numbers = AdenSireNumbers(a_);
    if (!numbers.empty()) DispSireDlog(0, numbers, OpenContext{node(), this});
  });
  // The comment and work-data exports of the shown runners.
  QMenu* exports = file->addMenu(Q(u8"コメント・ワークデータのエクスポート"));
  exports->menuAction()->setObjectName(QStringLiteral("mmExportComms"));
  auto exportItem = [this](QMenu* menu, int t, const char8_t* caption) {
    AddNamedItem(menu, QStringLiteral("pmExportComms%1").arg(t), Q(caption), [this, t] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      AdenExportCommsClick(a_, t);
      QApplication::restoreOverrideCursor();
    });
  };
  exportItem(exports, kAdenExportForecast, u8"予想コメント・エクスポート");
  exportItem(exports, kAdenExportResult, u8"結果コメント・エクスポート");
  exportItem(exports, kAdenExportKol, u8"KOL関係者コメント・エクスポート");
  exportItem(exports, kAdenExportKolMemo, u8"KOL次走へのメモ・エクスポート");
  QMenu* work = exports->addMenu(Q(u8"ワークデータのエクスポート(馬名キー)"));
  exportItem(work, kAdenExportWork1, u8"ワークデータ１・エクスポート");
  exportItem(work, kAdenExportWork2, u8"ワークデータ２・エクスポート");
  exportItem(work, kAdenExportWork3, u8"ワークデータ３・エクスポート");
  exportItem(work, kAdenExportWork4, u8"ワークデータ４・エクスポート");
  exportItem(work, kAdenExportWork12, u8"ワークデータ１・２一括・エクスポート");
  exportItem(work, kAdenExportWork34, u8"ワークデータ３・４一括・エクスポート");
}

// Three of the five kinds need a number and ask for it first: last n runs, first n runs and the
// nth previous run. The other kinds pass n as 0. Cancelling the box, or a number of zero or less,
// ends the command before any lookup starts.
void TfmAden::mmToLastRaceClick(int tag) {
  if (a_.RowCount() == 0) return;
  int n = 0;
  if (tag == kPastLastN || tag == kPastFirstN || tag == kPastNthPrev) {
    std::string answer;
    // For kPastNthPrev the number picks a single run, for the other two it is a count, hence the
    // different prompts: 3 means the third run back in one case and three runs in the others.
    const bool nth = tag == kPastNthPrev;
    if (!Dialogs().InputText(nth ? SJ(u8"～走前入力") : SJ(u8"～走入力"),
                             nth ? SJ(u8"検索するレースは？(地方・海外レースは検索されません)")
                                 : SJ(u8"検索するレース数は？(地方・海外レースは検索されません)"),
                             &answer)) {
      return;
    }
    n = StrToIntZ(TrimView(answer));
    if (n <= 0) return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const AdenRaceLists l = AdenPastRaceLists(a_, tag, n);
  QApplication::restoreOverrideCursor();
  ShowRaceList(l);
}

void TfmAden::ShowRaceList(const AdenRaceLists& l) {
  // The race search reads its work data 1 from the descriptions, 2 from the pairs.
  DispRaceListDlogReq req{l.keys, l.work2, l.work1};
  Vlm().Screens().Call(req, OpenContext{node(), this});
}

}  // namespace zelq

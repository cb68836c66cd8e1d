// The hill-training list's commands: its menus, the grid's pop-up, the
// function keys, the outputs, the name lists, the horse marks of the runner
// guide, and the openers the program's screens and main menu reach it by.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "app/command_registry.h"
#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/item_settings.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/training/dhan_cells.h"
#include "screens/lists/training/dhan_output.h"
#include "screens/lists/training/dhan_hanro_settings.h"
#include "screens/lists/training/ui/dhan_window.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_palette.h"
#include "userdata/ui/mark_palette_menu.h"

namespace zelq {

namespace {

// The days of the horse list "この馬だけの坂路調教" opens.
constexpr int kDhanHorseDays = 60;
// Page number that F11 hands to the settings dialog request, so that the dialog is asked for this
// list's conditions.
constexpr int kDhanSettingsPage = 16;

void Say(std::string_view text) { Vlm().messenger().Show(text); }

}  // namespace

// Most items only call FunctionKey, so a menu click and the key it names run the same code. The
// text after the tab is what the menu displays as the shortcut; it binds no key by itself. Both
// checkable actions are created here, so this has to run before PopupTextOut reads pmAddCsvTitle_.
void TfmDhan::BuildMenus(QMenu* file, QMenu* view, QMenu* options) {
  AddNamedItem(file, "mmGetSankuName", Q(u8"未登録馬データの読み込み\tF4"),
               [this] { FunctionKey(4); });
  AddNamedItem(file, "mmTextOut", Q(u8"テキスト出力(&O)\tF8"), [this] { FunctionKey(8); });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"この画面を閉じる(&X)\tF12"), [this] { FunctionKey(12); });
  AddNamedItem(view, "mmDispUmaData", Q(u8"馬データの表示\tF3"), [this] { FunctionKey(3); });
  AddNamedItem(view, "mmClipAllName", Q(u8"全選択馬の馬名をクリップボードにコピーする"),
               [this] { CopyNames(0); });
  AddNamedItem(view, "mmSuma", Q(u8"全選択馬を馬データ検索で一覧\tF7"), [this] { FunctionKey(7); });
  AddNamedItem(options, "mmEnvHanro", Q(u8"坂路調教の各条件の設定\tF11"),
               [this] { FunctionKey(11); });
  // The handler is empty because the work hangs on toggled below, which also fires when the check
  // is changed from code and not only by a click.
  mmLarge_ = AddNamedItem(options, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"), [] {});
  mmLarge_->setCheckable(true);
  connect(mmLarge_, &QAction::toggled, this, [this] {
    LayoutGrid();
    // Only the width is reset, to the client limit but never under 400; the height stays as the
    // user left it.
    resize(std::max(Vlm().ClientWidthLimit(), 400), height());
  });
  // The check of the CSV output's header line lives in the output pop-up;
  // the action is kept here so that it keeps its state between pop-ups.
  pmAddCsvTitle_ = new QAction(Q(u8"[設定] 項目名を付加する"), this);
  pmAddCsvTitle_->setObjectName("pmAddCsvTitle");
  pmAddCsvTitle_->setCheckable(true);
}

void TfmDhan::FunctionKey(int code) {
  switch (code) {
    case kKeyF3: {
      const QModelIndex i = grid_->currentIndex();
      // Model rows count from 0 and OpenCell counts from 1, so model row 0 is passed as 1. Column
      // 0 keeps F3 on the horse display wherever the cursor stands.
      if (i.isValid()) OpenCell(i.row() + 1, 0);
      break;
    }
    case kKeyF4:
      LoadUnregisteredHorses();
      break;
    case kKeyF7:
      SendToSuma(0);
      break;
    case kKeyF8:
      PopupTextOut();
      break;
    case kKeyF11:
      Vlm().Screens().Call(SetEnvDialogReq{kDhanSettingsPage, false}, OpenContext{node(), this});
      // The dialog may have changed the lap limit, so the edit is refilled before the filters run
      // again. The format pads to three digits: 45 becomes 045.
      meLapLimit_->setText(ToQString(StrFormat("%3.3d", Hanro().LimitLap)));
      ApplyFilters();
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

// Takes a 1-based row and quietly does nothing when the list has no such row. Column 13 shows the
// run's text as a message; the other columns open the horse.
void TfmDhan::OpenCell(int row, int col) {
  THanroData* r = list_.RowAt(row);
  if (r == nullptr) return;
  if (col == 13) {
    Say(DhanRunText(list_, *r));
    return;
  }
  // LookUp comes first because the name passed on the next line is read from the row's uma.
  list_.LookUp(*r);
  DispUmaOrSanku(r->Key(), r->uma.UXName.view(), OpenContext{node(), this});
}

// Labels and the choice of optional items come from one DhanPopupOf call made as the menu is
// built. The handlers capture the row number or copied values, never r, so none of them holds a
// pointer into the list while the menu is open.
void TfmDhan::PreparePopup(QMenu* menu, int row, int col) {
  THanroData* r = list_.RowAt(row);
  if (r == nullptr) return;
  const DhanPopupTexts p = DhanPopupOf(list_, *r, col);
  const std::string key(r->Key());
  AddNamedItem(menu, "pmDispUma", ToQString(p.dispUma), [this, row] { OpenCell(row, 0); });
  AddNamedItem(menu, "pmKettoHyo", ToQString(p.kettoHyo), [this, row] {
    // The row is fetched again at the click and may be gone by then, hence the second null test.
    THanroData* h = list_.RowAt(row);
    if (h == nullptr) return;
    list_.LookUp(*h);
    // An unregistered horse gets one attempt at loading before the choice below, which therefore
    // tests the UXPtr left by that attempt. If it is still negative and SankuText is filled, the
    // pedigree opens from that text; otherwise it opens by key, even when UXPtr is negative.
    if (h->uma.UXPtr == kHanroUnregistered) list_.LoadUnregisteredHorse(*h);
    const OpenContext ctx{node(), this};
    if (h->uma.UXPtr < 0 && !h->SankuText.empty()) {
      Vlm().Screens().Call(DispKettoHyoBySankuRecReq{h->SankuText}, ctx);
    } else {
      Vlm().Screens().Call(DispKettoHyoReq{std::string(h->Key())}, ctx);
    }
    grid_->viewport()->update();
  });
  AddNamedItem(menu, "pmHanro60", ToQString(p.hanro60), [this, key] {
    DispHanroOfUmas(key, Vlm().TodayDate6, kDhanHorseDays, OpenContext{node(), this});
  });
  // Drops the first two characters, so YYYYMMDD becomes YYMMDD, the form the day request takes.
  // TrainDate must hold at least two characters, as substr throws beyond the end.
  const std::string date6 = r->TrainDate.substr(2);
  AddNamedItem(menu, "pmHanroThisAll", Q(u8"この日の全坂路調教"), [this, date6] {
    Vlm().Screens().Call(OpenHanroDayReq{date6}, OpenContext{node(), this});
  });
  menu->addSeparator();
  QMenu* types = MakeCheckHorseTypeMenu(menu, [this, key](int type) {
    CheckHorses().AddCheckHorse(key, type);
    grid_->viewport()->update();
  });
  types->setTitle(ToQString(p.entryCheckUma));
  types->setObjectName("pmEntryCheckUma");
  menu->addMenu(types);
  if (p.checkHorse) {
    AddNamedItem(menu, "pmDelCheckUma", ToQString(p.delCheckUma), [this, key] {
      CheckHorses().DeleteCheckHorse(key);
      grid_->viewport()->update();
    });
  }
  if (p.chokVisible) {
    // Only the code is captured; the record itself is fetched from the store at the click.
    const int code = r->uma.UXChokCode;
    AddNamedItem(menu, "pmDispChok", ToQString(p.dispChok), [this, code] {
      DispChokData(Store().GetChok(code), OpenContext{node(), this});
    });
  }
  if (p.copyVisible) {
    // The text is taken while the menu is built, so the clipboard receives the cell as it stood
    // then.
    const std::string text = DhanCellEditText(list_, *r, col, false);
    AddNamedItem(menu, "pmCopyToClip", ToQString(p.copyToClip), [text] { CopyToClipboard(text); });
  }
  menu->addSeparator();
  // This item and the next three go by the grid's cursor at the moment of the click, through
  // CurrentRow, and not by the row given to this method.
  AddNamedItem(menu, "pmClipUpName", Q(u8"カーソル以上の馬名をクリップボードにコピーする"),
               [this] { CopyNames(1); });
  AddNamedItem(menu, "pmClipDownName", Q(u8"カーソル以下の馬名をクリップボードにコピーする"),
               [this] { CopyNames(2); });
  AddNamedItem(menu, "pmSumaUp", Q(u8"カーソル以上の馬を馬データ検索で一覧する"),
               [this] { SendToSuma(1); });
  AddNamedItem(menu, "pmSumaDown", Q(u8"カーソル以下の馬を馬データ検索で一覧する"),
               [this] { SendToSuma(2); });
}

void TfmDhan::LoadUnregisteredHorses() {
  if (list_.ShownCount() == 0) return;
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // ProcessMessages lets events run inside the loop; with the window disabled, the user cannot
  // start another command on this list meanwhile.
  setEnabled(false);
  // The floor of 1 keeps the division below valid. With a divisor of 4, the first three rows give
  // position 0 and the fourth gives 1.
  const int divisor = std::max(v.BeginProgress(list_.ShownCount()), 1);
  v.BeginStoppable();
  for (int i = 0; i < list_.ShownCount(); ++i) {
    v.SetProgressPosition((i + 1) / divisor);
    v.ProcessMessages();
    // This overload takes the 0-based loop index, unlike RowAt, which is called with 1-based rows.
    list_.LoadUnregisteredHorse(i);
    // Tested after the load, so the current row is finished before stopping, and rows already
    // loaded are kept.
    if (v.StopRequested) break;
  }
  // A stop leaves by break and also passes here, so the progress, the enabled state and the
  // override cursor are always put back.
  v.EndStoppable();
  v.EndProgress();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  grid_->viewport()->update();
}

void TfmDhan::CopyNames(int tag) {
  if (list_.ShownCount() == 0) return;
  // With no cursor CurrentRow gives 0. When no name results, the clipboard keeps its old content
  // and a message is shown.
  const std::string names = DhanNameList(list_, tag, CurrentRow());
  if (names.empty()) {
    Say(SJ(u8"有効な馬名がありません"));
    return;
  }
  CopyToClipboard(names);
}

void TfmDhan::SendToSuma(int tag) {
  const std::string keys = DhanKeyList(list_, tag, CurrentRow());
  if (keys.empty()) {
    Say(SJ(u8"有効な馬データがありません"));
    return;
  }
  // The search is opened under GeneralRoot, not under this window's node as the other requests
  // are.
  Vlm().Screens().Call(SendToSumaReq{keys, true}, OpenContext{Vlm().GeneralRoot, this});
}

// ---- outputs ----

void TfmDhan::PopupTextOut() {
  auto* popup = new QMenu(this);
  popup->setObjectName("pmTextOut");
  // The pop-up is built anew each time and deletes itself on closing.
  popup->setAttribute(Qt::WA_DeleteOnClose);
  AddNamedItem(popup, "pmOutCsv", Q(u8"ユーザー設定&CSV形式出力"), [this] { WriteCsv(); });
  AddNamedItem(popup, "pmOutHtml", Q(u8"&HTML形式出力(項目固定)"), [this] { WriteHtml(); });
  popup->addSeparator();
  // The window owns this action, so it outlives the pop-up that borrows it.
  popup->addAction(pmAddCsvTitle_);
  // The pop-up is the context object, so the connection dies with it and repeated openings do not
  // pile up handlers. The zero timer reopens the menu from the event loop, after the click has
  // been dealt with, so that the new check can be seen.
  connect(pmAddCsvTitle_, &QAction::triggered, popup,
          [this] { QTimer::singleShot(0, this, [this] { PopupTextOut(); }); });
  AddNamedItem(popup, "pmSetCsvOutItems", Q(u8"[設定] CSV形式出力の項目の設定"), [this] {
    SetCsvItems();
    QTimer::singleShot(0, this, [this] { PopupTextOut(); });
  });
  popup->popup(spbTextOut_->mapToGlobal(QPoint(0, spbTextOut_->height())));
}

void TfmDhan::SetCsvItems() {
  // The dialog edits a copy, and the setting is replaced only when SelectItemSet returns true.
  std::string items = HanroCsvItemsToEdit();
  if (SelectItemSet(items, kHanroCsvDialogOrder, kHanroCsvItemCount - 1, 0, {},
                    kHanroCsvDefaultItems, kHanroCsvItemCount - 1, HanroCsvItemNames())) {
    Hanro().CsvOutFieldFlag = items;
  }
}

void TfmDhan::WriteCsv() {
  if (HanroCsvItems().empty() || list_.ShownCount() == 0) return;
  const std::string name =
      SelectCsvOutputFile(SJ(u8"坂路調教データ・CSV形式出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile out;
  // The file is opened before the cursor and window state change, so a failure can return with
  // nothing to restore.
  if (!OpenOutputTextFile(name, &out, 1)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  WriteHanroCsv(list_, out, pmAddCsvTitle_->isChecked());
  out.Close();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  grid_->viewport()->update();
}

void TfmDhan::WriteHtml() {
  // The HTML items are fixed, so unlike WriteCsv this needs no test for an empty item set.
  if (list_.ShownCount() == 0) return;
  const std::string name =
      SelectHtmlOutputFile(SJ(u8"坂路調教データ・HTML形式出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile out;
  if (!OpenOutputTextFile(name, &out, 1)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  WriteHanroHtml(list_, out);
  out.Close();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  grid_->viewport()->update();
}

// ---- horse marks ----

void TfmDhan::PopupMarks(int set) {
  RaceCard* card = list_.Card();
  // The set counts from 1 to 8, since markButton subtracts 1 to index its array of eight.
  if (card == nullptr || !DhanCardHasMarks(list_)) return;
  auto* menu = new QMenu(this);
  menu->setObjectName("pmUMark");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const auto chosen = [this, set](int tag) {
    // Card and runner are read again when a mark is chosen, because either may have changed while
    // the palette was open.
    RaceCard* c = list_.Card();
    if (c == nullptr || list_.SelectedRunner < 0) return;
    // SelectedRunner counts from 0 with negative meaning none, while the mark command gets a
    // number from 1: runner 0 is passed as 1.
    ChooseRunnerMark(*c, list_.SelectedRunner + 1, set, tag);
    UpdateRunnerGuide();
  };
  AddUmaMarkPalette(menu, set, chosen);
  QToolButton* b = markButton(set);
  menu->popup(b->mapToGlobal(QPoint(0, b->height())));
}

// ---- openers ----

namespace {

// The owner is cast unchecked, so it must be a QWidget or null. The window starts without a parent
// and becomes a subwindow when an area is found; otherwise it stays top-level.
TfmDhan* NewDhanWindow(const OpenContext& ctx) {
  QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner));
  auto* w = new TfmDhan;
  if (area != nullptr) area->addSubWindow(w);
  return w;
}

// Gives the line form OpenHorses takes, each key closed by CR LF: keys A and B give two ended
// lines, and no keys give an empty string.
std::string LinesOfKeys(std::string_view keys) {
  std::string lines;
  for (const std::string& key : HanroHorseListOfKeys(keys)) lines += key + "\r\n";
  return lines;
}

}  // namespace

void RegisterHanroScreens(ScreenRegistry& registry) {
  registry.Set<DispHanroOfUmasReq>([](const DispHanroOfUmasReq& r, const OpenContext& ctx) {
    NewDhanWindow(ctx)->OpenHorses(LinesOfKeys(r.keys), r.date6, r.days, ctx.parent);
    return true;
  });
  registry.Set<DispHanroOfListReq>([](const DispHanroOfListReq& r, const OpenContext& ctx) {
    TfmDhan* w = NewDhanWindow(ctx);
    // Set before OpenHorses so that the flag already holds when the list is opened.
    w->list().RelatedDataColumn = true;
    w->OpenHorses(r.lines, r.date6, r.days, ctx.parent);
    return true;
  });
  registry.Set<DispCardHanroReq>([](const DispCardHanroReq& r, const OpenContext& ctx) {
    auto* card = static_cast<RaceCard*>(r.card);
    // Refused before a window is created, so a request without a card leaves no empty window
    // behind.
    if (card == nullptr) return false;
    TfmDhan* w = NewDhanWindow(ctx);
    // The guide reads the card's rows: the window goes with the card.
    if (auto* owner = static_cast<QWidget*>(ctx.owner)) {
      // With w as context the connection ends if the list is destroyed first. The card is
      // forgotten before closing, so that the close does not work with a card that is going away.
      QObject::connect(owner, &QObject::destroyed, w, [w] {
        w->ForgetCard();
        w->close();
      });
    }
    w->OpenRaceCard(HanroInitDays(), r.row, r.lines, *card, ctx.parent);
    return true;
  });
  registry.Set<OpenHanroByTrainerReq>([](const OpenHanroByTrainerReq& r, const OpenContext& ctx) {
    NewDhanWindow(ctx)->OpenTrainer(r.trainerCode, r.date6, r.days, ctx.parent);
    return true;
  });
  registry.Set<OpenHanroDayReq>([](const OpenHanroDayReq& r, const OpenContext& ctx) {
    NewDhanWindow(ctx)->OpenDay(r.date6, ctx.parent);
    return true;
  });

  const std::string file = SJ(u8"ファイル(&F)");
  const std::string sub = SJ(u8"坂路調教");
  // Both day commands share this opener, which passes an empty date instead of a chosen day.
  const auto openDay = [](const OpenContext& ctx) {
    NewDhanWindow(ctx)->OpenDay({}, Vlm().RaceCardRoot);
  };
  Commands().Add({"mmDispHanro", 0, file, SJ(u8"直前の坂路調教一覧"), false, true, openDay, sub});
  Commands().Add({"mmDispHanroDay", 0, file, SJ(u8"直近日を一覧"), false, false, openDay, sub});
  // Each number packs the choice OpenGoodTimes unpacks: 207 is 7 days for two-year-olds, 1030 is
  // 30 days for checked horses only, and 0 asks for the days.
  static const std::pair<int, const char8_t*> kGoodTimes[] = {
      {7, u8"過去1週間の好タイム一覧"},
      {207, u8"過去1週間の好タイム一覧(２歳馬)"},
      {307, u8"過去1週間の好タイム一覧(３歳馬)"},
      {1007, u8"過去1週間の好タイム一覧(チェック馬のみ)"},
      {1030, u8"過去30日間の好タイム一覧(チェック馬のみ)"},
      {0, u8"日数を指定して好タイム一覧"},
  };
  for (const auto& [tag, caption] : kGoodTimes) {
    // All six commands share one name and are told apart by tag. Only tag 7 sets the last flag, as
    // mmDispHanro does above.
    Commands().Add({"mmHanroGoodTime", tag, file, detail::SjisFromU8(caption), false, tag == 7,
                    [t = tag](const OpenContext& ctx) {
                      NewDhanWindow(ctx)->OpenGoodTimes(t, Vlm().RaceCardRoot);
                    },
                    sub});
  }
}

}  // namespace zelq

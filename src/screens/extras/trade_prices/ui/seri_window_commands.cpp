// The trade-price list's commands: the grid's pop-up, the double click, the
// output menu, the name search, the hand-over to the horse data search and
// the loads and rebuild of its file menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/system_links.h"
#include "foundation/ui/qt_text.h"
#include "screens/extras/trade_prices/seri_commands.h"
#include "screens/extras/trade_prices/seri_outputs.h"
#include "screens/extras/trade_prices/ui/seri_window.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "userdata/check_lists_state.h"

namespace zelq {

// Turns the grid's current cell, or the list as a whole, into actions on list_. Grid rows count
// from 1, with 0 for no current cell, so a row has to pass through RowToIndex before it can index
// list_.Rows. The pop-up and the double click hand row and column to helpers that take list_ and
// an OpenContext for the window they open. Output, name search and hand-over work on list_ without
// a current cell. The generation loads refill list_ and then call Refresh, while the rebuild goes
// through ReloadForMode to the load belonging to the current mode.
int TfmSeri::CurrentGridRow() const {
  const QModelIndex i = dgSeri_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Columns stay zero-based, unlike the rows, so "no cell" is -1 here and 0 in CurrentGridRow.
int TfmSeri::CurrentColumn() const {
  const QModelIndex i = dgSeri_->currentIndex();
  return i.isValid() ? i.column() : -1;
}

// SeriPopupOf decides the captions and which entries show for this cell; an invalid answer returns
// nullptr before a menu exists, so callers must test the result. The menu deletes itself on
// closing and must not be kept. The row is captured when the menu is built, not read again when an
// entry is chosen.
QMenu* TfmSeri::BuildPopup() {
  const int row = CurrentGridRow();
  const SeriPopup p = SeriPopupOf(list_, CurrentColumn(), row);
  if (!p.valid) return nullptr;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmSeri"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const OpenContext ctx{node(), this};
  // Returns the action so that a call can be followed directly by setVisible.
  const auto add = [&](const char* name, const std::string& caption, std::function<void()> run) {
    QAction* a = menu->addAction(ToQString(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  add("pmKettoHyo", p.kettoHyo, [this, row, ctx] { SeriOpenPedigree(list_, row, ctx); });
  QMenu* types = MakeCheckHorseTypeMenu(menu, [this, row](int type) {
    // The row is resolved only when a type is chosen, and a negative index means it no longer
    // leads to a list entry, so nothing is marked.
    const int i = list_.RowToIndex(row);
    if (i < 0) return;
    CheckHorses().AddCheckHorse(list_.Rows[static_cast<size_t>(i)].Uma.UXCode.view(), type);
    // The check mark lives outside the list, so a repaint is enough and the model needs no reset.
    dgSeri_->viewport()->update();
  });
  types->setTitle(ToQString(p.entryCheck));
  types->menuAction()->setObjectName(QStringLiteral("pmEntryCheckUma"));
  menu->addMenu(types);
  add("pmDelCheckUma", p.deleteCheck, [this, row] {
    const int i = list_.RowToIndex(row);
    if (i < 0) return;
    CheckHorses().DeleteCheckHorse(list_.Rows[static_cast<size_t>(i)].Uma.UXCode.view());
    dgSeri_->viewport()->update();
  })->setVisible(p.deleteCheckVisible);
  add("pmUmaData", p.umaData, [this, row, ctx] {
    SeriOpenUmaData(list_, row, ctx);
  })->setVisible(p.umaDataVisible);
  menu->addSeparator();
  add("pmBrother", p.brother, [this, row, ctx] { SeriOpenBrothers(list_, row, false, ctx); });
  add("pmBrotherX", p.brotherX, [this, row, ctx] { SeriOpenBrothers(list_, row, true, ctx); });
  add("pmDoukei", p.doukei, [this, row, ctx] { SeriOpenDamLine(list_, row, ctx); });
  menu->addSeparator();
  add("pmScanNarSite", p.scanNar, [this, row] {
    const int i = list_.RowToIndex(row);
    if (i >= 0) OpenUmaInfoWebPage(list_.Rows[static_cast<size_t>(i)].Uma.UXCode.view());
  });
  menu->addSeparator();
  QAction* start = menu->addAction(QString());
  start->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
  start->setVisible(false);
  QAction* end = menu->addAction(QString());
  end->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
  end->setVisible(false);
  // The text is copied into the handler because p is gone by the time the menu entry is triggered.
  add("pmCopyToClip", p.copy, [text = p.copyText] {
    CopyToClipboard(text);
  })->setVisible(p.copyVisible);
  menu->addSeparator();
  add("pmDispChok", p.trainer, [this, row, ctx] {
    SeriOpenTrainer(list_, row, ctx);
  })->setVisible(p.trainerVisible);
  add("pmDispBreeder", p.breeder, [this, row, ctx] {
    SeriOpenBreeder(list_, row, ctx);
  })->setVisible(p.breederVisible);
  // Shares breederVisible with the entry above, so the two breeder entries appear and vanish
  // together.
  add("pmSameBreeder", p.sameBreeder, [this, row, ctx] {
    SeriOpenSameBreeder(list_, row, ctx);
  })->setVisible(p.breederVisible);
  menu->addSeparator();
  // Offered in developer mode only. SeriRawRecord also fills the title, and an empty record opens
  // no window.
  add("pmDispRawData", SJ(u8"JRA-VANﾃﾞｰﾀの表示"), [this, row] {
    std::string title;
    const std::string record = SeriRawRecord(list_, row, &title);
    if (!record.empty()) ShowDataDump(record, title);
  })->setVisible(Shared().DeveloperMode);
  BuildUmaLinkMenu(menu, p.copyText);
  return menu;
}

// A press on the header sets pressedRow_ to 0 while the current cell stays on some data row;
// without that test a double click on the header would open that row. The grid is repainted only
// when SeriDoubleClick returns true.
void TfmSeri::OpenCurrent() {
  if (pressedRow_ == 0 || CurrentGridRow() < 1) return;
  if (SeriDoubleClick(list_, CurrentColumn(), CurrentGridRow(), OpenContext{node(), this}))
    dgSeri_->viewport()->update();
}

QMenu* TfmSeri::OutputMenu() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmTextOut"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* title = menu->addAction(Q(u8"<<　テキスト形式出力　>>"));
  title->setEnabled(false);
  QAction* html = menu->addAction(Q(u8"★画面イメージ(HTML形式)"));
  html->setObjectName(QStringLiteral("HTML1"));
  connect(html, &QAction::triggered, this, [this] { TextOut(true); });
  QAction* csv = menu->addAction(Q(u8"★画面イメージ(CSV形式)"));
  csv->setObjectName(QStringLiteral("pmTextOutImage"));
  connect(csv, &QAction::triggered, this, [this] { TextOut(false); });
  QAction* titles = menu->addAction(Q(u8"　[設定]　タイトルも出力する"));
  titles->setObjectName(QStringLiteral("pmOutCsvTitle"));
  titles->setCheckable(true);
  titles->setChecked(csvTitle_);
  // Listens to triggered, which setChecked does not emit, so only the user's choice brings the
  // menu back. The call is queued so that this menu can finish closing first; the new one then
  // takes its tick from csvTitle_.
  connect(titles, &QAction::triggered, this, [this](bool on) {
    csvTitle_ = on;
    // The menu comes back so that an output can follow.
    QMetaObject::invokeMethod(
        this, [this] { OutputMenu()->popup(mapToGlobal(QPoint(20, 40))); }, Qt::QueuedConnection);
  });
  return menu;
}

void TfmSeri::TextOut(bool html) {
  // The settings are a snapshot of the window's switches, so the output follows the price unit and
  // title choice in force now.
  SeriOutputs settings(list_, {});
  settings.csvTitle = csvTitle_;
  settings.manPrice = mmDispManPrice_->isChecked();
  settings.checkHorseBack = CurrentDsnkCellOptions(false).checkHorseBack;
  std::string title = SJ(u8"市場取引価格一覧");
  // By market, the title also carries the sale label's text after a full-width space, so changing
  // that label changes the output's title too.
  if (list_.Mode == kSeriByMarket) title += SJ(u8"　") + FromQString(lbSaleName_->text());
  settings.title = title;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The window takes no input while the output runs. Override cursors stack, so each one set needs
  // exactly one restore.
  setEnabled(false);
  RunSeriOutput(list_, html, settings);
  setEnabled(true);
  QApplication::restoreOverrideCursor();
}

void TfmSeri::spbScanSankuNameClick() {
  if (list_.ShownCount() == 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  SeriScanSankuNames(list_);
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  // The search can change names in rows already on display, so the model is reset before the
  // status texts are brought up to date.
  model_->Reset();
  UpdateStatusTexts();
}

// Hands over the keys of the shown rows, so the filters narrow what the search receives. The
// request is opened under GeneralRoot, not under this window's node as the pop-up's windows are.
void TfmSeri::mmSumaClick() {
  if (list_.ShownCount() == 0) return;
  SendToSumaReq req;
  req.keys = SeriShownKeys(list_);
  req.includeUnregistered = true;
  Vlm().Screens().Call(req, OpenContext{Vlm().GeneralRoot, this});
}

void TfmSeri::mmLoadAllDataClick() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The first two arguments bound the generations, here from 1990 up to the current year.
  list_.LoadGenerations(1990, Vlm().CurYear, Vlm().CurYear);
  QApplication::restoreOverrideCursor();
  Refresh();
}

void TfmSeri::mmLoadByAgeClick() {
  std::string typed;
  if (!Dialogs().InputText(SJ(u8"年齢の指定"), SJ(u8"読み込む世代の年齢を指定して下さい"), &typed))
    return;
  // An age becomes one birth year, used as both ends of the range: with CurYear 2024 and an age of
  // 2 the call is LoadGenerations(2022, 2022, 2024). Cancelling the dialog returns earlier and
  // leaves the list as it was.
  const int year = Vlm().CurYear - SeriLoadAge(typed);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  list_.LoadGenerations(year, year, Vlm().CurYear);
  QApplication::restoreOverrideCursor();
  Refresh();
}

// Repeats the load of the current mode from what the window still holds: the combo's year, the
// list's sale year and market code, or the age range for the remaining mode.
void TfmSeri::ReloadForMode() {
  if (list_.Mode == kSeriByYear) {
    LoadSelectedYear();
  } else if (list_.Mode == kSeriByMarket) {
    LoadMarket(list_.SaleYear, list_.MarketCode);
  } else {
    LoadAgeRange();
  }
}

void TfmSeri::mmRestructDataClick() {
  const Answer a = Vlm().messenger().Ask(
      SJ(u8"競走馬市場取引価格データをData Labからダウンロードして再構築します.\r\n\r\n"
         u8"　　再構築には数分程度時間がかかります.　　実行しますか？"));
  // The order matters: nothing is downloaded without a yes, and the list is reloaded only when the
  // download reports that it ran.
  if (a == Answer::kYes && DownloadSaleData()) ReloadForMode();
}

}  // namespace zelq

// The offspring list's commands in the window: the grid's pop-up pmDsnk,
// double click, Enter and Space, the menus "編集(&E)", "マーク(&M)" and
// "ﾂｰﾙ(&T)", and the output menu "出力" (F8). What they do is in
// offspring/dsnk_commands.h and offspring/dsnk_outputs.h; here they get the cell, the busy
// window and the screens they open.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <map>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/item_settings.h"
#include "foundation/sjis_literal.h"
#include "foundation/system_links.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/offspring/dsnk_columns.h"
#include "screens/pedigree/offspring/dsnk_commands.h"
#include "screens/pedigree/offspring/dsnk_outputs.h"
#include "screens/pedigree/offspring/dsnk_settings.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "userdata/check_lists_state.h"

namespace zelq {

// Gives the grid's current row counted from 1, as the list commands expect, and 0 when there is no
// current cell. The model's first row (0) therefore comes back as 1.
int TfmDsnk::CurrentGridRow() const {
  const QModelIndex i = dgDsnk_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Runs a job to its end with the window disabled, then puts window, cursor and grid back. A call
// made while another job runs returns without running its job, so results the job would have
// filled keep their starting values and callers must expect that. The job has finished when this
// returns, which is why callers may capture their locals by reference.
void TfmDsnk::RunBusy(const std::function<void()>& job, bool hourglass) {
  if (busy_) return;
  busy_ = true;
  // A command that asks first shows its questions with the ordinary cursor.
  if (hourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  // The clean-up sits in a destructor so that it also happens when the job throws. It keeps the
  // same hourglass flag as above, because Qt stacks override cursors and each set needs exactly
  // one restore.
  struct Restore {
    TfmDsnk& w;
    bool hourglass;
    ~Restore() {
      w.setEnabled(true);
      if (hourglass) QApplication::restoreOverrideCursor();
      w.busy_ = false;
      w.dgDsnk_->viewport()->update();
    }
  } restore{*this, hourglass};
  job();
}

// Opens the screen under this window's own node. An empty request does nothing, so results of the
// list commands can be passed in unchecked.
void TfmDsnk::OpenRequested(const std::optional<OpenRequest>& request) {
  if (request) Vlm().Screens().Open(*request, OpenContext{node(), this});
}

// Both handlers record the cell in clickedRow_ (from 1) and clickedCol_ (from 0) before acting. Qt
// emits customContextMenuRequested only while the grid's context menu policy is
// Qt::CustomContextMenu, and this method does not set that policy.
void TfmDsnk::ConnectGridCommands() {
  connect(dgDsnk_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (busy_ || list_->Count() == 0) return;
    const QModelIndex i = dgDsnk_->indexAt(at);
    if (!i.isValid()) return;
    // The right-clicked cell also becomes the current one, so commands that read CurrentGridRow()
    // and those that read clickedRow_ mean the same row.
    dgDsnk_->setCurrentIndex(i);
    clickedRow_ = i.row() + 1;
    clickedCol_ = i.column();
    // popup() returns at once, so the menu must outlive this handler; it is on the heap and
    // deletes itself when closed.
    BuildPopup(clickedRow_, clickedCol_)->popup(dgDsnk_->viewport()->mapToGlobal(at));
  });
  connect(dgDsnk_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    clickedRow_ = i.row() + 1;
    clickedCol_ = i.column();
    DoubleClickCell();
  });
}

// Shared by the double click and the Enter key. clickedRow_ serves only as a guard here, 0 meaning
// that no cell was chosen yet; the cell acted on is the grid's current one, and its row must lie
// within 1 to Count().
void TfmDsnk::DoubleClickCell() {
  if (busy_ || clickedRow_ == 0 || CurrentGridRow() < 1 || CurrentGridRow() > list_->Count()) {
    return;
  }
  // DsnkDoubleClick decides what the column means and only describes the result. The message comes
  // first, then the screen, and the grid is redrawn only if the list was changed.
  const DsnkAction a = DsnkDoubleClick(*list_, CurrentGridRow(), dgDsnk_->currentIndex().column());
  if (!a.message.empty()) Vlm().messenger().Show(a.message);
  OpenRequested(a.request);
  if (a.edited) dgDsnk_->viewport()->update();
}

// Returns true only for a key press of the grid that was used up here; other events give false. A
// key with a modifier is left alone, so Ctrl+Enter or Shift+Space does nothing here.
bool TfmDsnk::GridKey(QObject* watched, QEvent* event) {
  if (watched != dgDsnk_ || event->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<QKeyEvent*>(event);
  const QModelIndex i = dgDsnk_->currentIndex();
  if (!i.isValid() || k->modifiers() != Qt::NoModifier) return false;
  if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
    clickedRow_ = i.row() + 1;
    clickedCol_ = i.column();
    DoubleClickCell();
    return true;
  }
  if (k->key() == Qt::Key_Space) {
    clickedRow_ = i.row() + 1;
    ToggleMark(*list_, clickedRow_);
    dgDsnk_->viewport()->update();
    return true;
  }
  return false;
}

// Builds a fresh menu for one cell. DsnkPopupItems decides which items there are, with captions
// and visibility, and this method joins each name to its action. A row outside 1 to Count() gives
// an empty menu, and that check has to stay ahead of the Rows lookup below.
QMenu* TfmDsnk::BuildPopup(int row, int column) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmDsnk"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (row < 1 || row > list_->Count()) return menu;
  // Cell text and horse key are copied now, and the actions hold their own copies, since they run
  // after this method has returned.
  const std::string text = DsnkCellEditText(*list_, column, row, "");
  const std::string key = list_->Rows[static_cast<size_t>(list_->RowToIndex(row))].UXCode.str();
  // The tag packs two choices: 10 or more goes from the row downwards, less goes upwards, and a
  // last digit of 1 clears instead of marking. So 0 marks upwards, 10 marks downwards, 1 clears
  // upwards and 11 clears downwards.
  const auto mark = [this, row](int tag) {
    return [this, row, tag] { MarkByPosition(*list_, row, tag); };
  };
  // Maps item names to actions that need no prepared request. The outer lambdas capture row,
  // column, key and text by value because they outlive this call; the inner ones may use
  // references because RunBusy finishes before it returns.
  const std::map<std::string, std::function<void()>> acts = {
      {"pmKettoHyo", [this, row] { OpenRequested(DsnkKettoHyoRequest(*list_, row)); }},
      {"pmDelCheckUma", [key] { CheckHorses().DeleteCheckHorse(key); }},
      {"pmUmaData", [this, row] { OpenRequested(DsnkUmaDataRequest(*list_, row)); }},
      {"N39", [this, row, column] { RunBusy([&] { MarkSameCode(*list_, row, column); }); }},
      {"pmMarkSame",
       [this, row, column] { RunBusy([&] { MarkSameContent(*list_, 0, row, column); }); }},
      {"N33",
       [this, row, column] { RunBusy([&] { MarkSameContent(*list_, 1, row, column); }, false); }},
      {"pmMarkUpper", mark(0)},
      {"N17", mark(10)},
      {"N20", mark(1)},
      {"N19", mark(11)},
      {"pmScanNarSite", [key] { OpenUmaInfoWebPage(key); }},
      {"pmCopyToClip", [text] { CopyToClipboard(text); }},
      {"pmClearData", [this, row] { DeleteRow(*list_, row); }},
      {"pmDelData", [this, row] { DeleteSankuRecordOf(row); }},
      {"pmDispRawData", [this, row] { ShowSankuRecordOf(row); }},
  };
  // The first matching case wins: the submenu of check types, then an item that brings its own
  // request, then a name found in acts, and last a disabled entry.
  for (DsnkPopupItem& item : DsnkPopupItems(*list_, row, text, Vlm().DeveloperMode)) {
    const QString caption = ToQString(item.caption);
    QAction* a = nullptr;
    if (item.name == "pmEntryCheckUma") {
      QMenu* types = MakeCheckHorseTypeMenu(menu, [this, key](int type) {
        CheckHorses().AddCheckHorse(key, type);
        dgDsnk_->viewport()->update();
      });
      types->setTitle(caption);
      a = menu->addMenu(types);
      a->setObjectName(QStringLiteral("pmEntryCheckUma"));
    } else if (item.request) {
      // The request is copied into the action because item belongs to a container that ends with
      // the loop.
      a = AddNamedItem(menu, item.name.c_str(), caption,
                       [this, request = *item.request] { OpenRequested(request); });
    } else if (const auto act = acts.find(item.name); act != acts.end()) {
      // The function is copied out of acts, which is gone by the time the user picks the item. The
      // redraw afterwards shows changed marks or removed rows.
      a = AddNamedItem(menu, item.name.c_str(), caption, [this, f = act->second] {
        f();
        dgDsnk_->viewport()->update();
      });
    } else {
      // A name without an action still appears, greyed out, so an item added to DsnkPopupItems
      // needs an entry in acts before it can be used.
      a = AddNamedItem(menu, item.name.c_str(), caption, [] {});
      a->setEnabled(false);
    }
    a->setVisible(item.visible);
    if (item.name == "pmScanNarSite") {
      menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
      menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
      BuildUmaLinkMenu(menu, text);
    }
    if (item.name == "pmCopyToClip") a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  }
  return menu;
}

// Deletes the stored record behind a row, not the row itself: nothing here takes it out of list_.
// No is the preselected answer, and any answer but Yes leaves the data as it is.
void TfmDsnk::DeleteSankuRecordOf(int row) {
  if (row < 1 || row > list_->Count()) return;
  if (Vlm().messenger().Ask(SJ(u8"このデータを物理的に削除しますか？"), Buttons::kYesNo,
                            Answer::kNo) != Answer::kYes) {
    return;
  }
  // Grid rows count from 1, so RowToIndex is needed to reach the element of Rows. Key, sex and
  // record number together name the record to delete.
  const TSankuData& r = list_->Rows[static_cast<size_t>(list_->RowToIndex(row))];
  Vlm().DeleteSankuRecord(r.UXCode.view(), r.UXSex, r.RecordNumber);
}

// Reads the record from the store again instead of showing the list's copy. When the read fails,
// it ends without a message or a dialog.
void TfmDsnk::ShowSankuRecordOf(int row) {
  if (row < 1 || row > list_->Count()) return;
  const TSankuData& r = list_->Rows[static_cast<size_t>(list_->RowToIndex(row))];
  std::string record;
  if (!Vlm().ReadSankuRecord(r.UXCode.view(), r.UXSex, record, r.RecordNumber)) return;
  Dialogs().ShowDataDump(record, SJ(u8"産駒データ:") + r.UXCode.str(), false);
}

// Builds three menus once for the life of the window, so the actions must look up the row, the
// clicked cell and the list when they are triggered, not here. The wrappers busy, at and same do
// that for the commands.
void TfmDsnk::BuildWorkMenus(QMenuBar* bar) {
  // These commands ask first (a question or a text).
  const auto busy = [this](std::function<void(DsnkList&)> act) {
    // The command is moved into the returned lambda, which therefore owns it after this method
    // ends. The false keeps the ordinary cursor while the command asks its question.
    return [this, act = std::move(act)] { RunBusy([&] { act(*list_); }, false); };
  };
  // For quick commands that need neither a question nor the disabled window. The row is read at
  // the moment of the click, and act receives 0 when the grid has no current cell.
  const auto at = [this](std::function<void(DsnkList&, int row)> act) {
    return [this, act = std::move(act)] {
      if (busy_) return;
      act(*list_, CurrentGridRow());
      dgDsnk_->viewport()->update();
    };
  };
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  edit->setObjectName(QStringLiteral("mnEdit"));
  AddNamedItem(edit, "mmDelAll", Q(u8"全データを削除"), busy(&DeleteAllRows));
  edit->addSeparator();
  // The number chooses the group to delete: 0 the struck-off horses, 1 the registered ones,
  // whether unraced, raced or struck off.
  AddNamedItem(edit, "mmDelDel", Q(u8"抹消馬を削除"),
               busy([](DsnkList& l) { DeleteByStatus(l, 0); }));
  AddNamedItem(edit, "mmDelEntried", Q(u8"登録馬(未出走・既出走・抹消)を削除"),
               busy([](DsnkList& l) { DeleteByStatus(l, 1); }));
  edit->addSeparator();
  AddNamedItem(edit, "mmSetAllUmaCom", Q(u8"全馬の馬コメントを一括して設定する"),
               busy(&SetAllHorseComments));
  AddNamedItem(edit, "mmDelAllUmaCom", Q(u8"全馬の馬コメントを一括して削除する"),
               busy(&DeleteAllHorseComments));

  QMenu* marks = bar->addMenu(Q(u8"マーク(&M)"));
  marks->setObjectName(QStringLiteral("mnMark"));
  // Uses the cell held in clickedRow_ and clickedCol_ when the item is triggered. Tag 0 compares
  // with that cell's content, tag 1 lets the user give the content.
  const auto same = [this](int tag) {
    return
        [this, tag] { RunBusy([&] { MarkSameContent(*list_, tag, clickedRow_, clickedCol_); }); };
  };
  AddNamedItem(marks, "mmMarkScan", Q(u8"カーソル位置の項目の内容を指定してマークする"), same(1));
  AddNamedItem(marks, "N29", Q(u8"カーソル位置の項目が同一のデータをマークする"), same(0));
  AddNamedItem(marks, "pmMarkSameCode",
               Q(u8"カーソル位置の項目のコードが同一のデータをマークする(高速)"),
               [this] { RunBusy([&] { MarkSameCode(*list_, clickedRow_, clickedCol_); }); });
  marks->addSeparator();
  const struct {
    const char* name;
    const char8_t* caption;
    int tag;
  } positions[] = {{"N22", u8"カーソル以上をマークする", 0},
                   {"N23", u8"カーソル以下をマークする", 10},
                   {"N24", u8"カーソル以上のマークをクリア", 1},
                   {"N25", u8"カーソル以下のマークをクリア", 11}};
  for (const auto& p : positions) {
    // The tag is copied into the action because the table is local to this method. For N25 the tag
    // is 11, so the marks from the current row downwards are cleared.
    AddNamedItem(marks, p.name, Q(p.caption),
                 at([tag = p.tag](DsnkList& l, int row) { MarkByPosition(l, row, tag); }));
  }
  marks->addSeparator();
  // MarkAll works on the whole list, so the row that the wrapper passes is ignored: 0 clears, 1
  // marks and 2 inverts.
  const struct {
    const char* name;
    const char8_t* caption;
    int tag;
  } all[] = {{"mmMarkAll", u8"全マークをクリアする", 0},
             {"N28", u8"全てマークする", 1},
             {"N27", u8"全マークを反転させる", 2}};
  for (const auto& p : all) {
    AddNamedItem(marks, p.name, Q(p.caption),
                 at([tag = p.tag](DsnkList& l, int) { MarkAll(l, tag); }));
  }
  marks->addSeparator();
  // The flag says which rows go: 0 deletes the marked ones and 1, in the next item, those without
  // a mark.
  AddNamedItem(marks, "mmDelMarkData", Q(u8"マークしたデータを削除する"),
               busy([](DsnkList& l) { DeleteMarkedRows(l, 0); }));
  AddNamedItem(marks, "N40", Q(u8"マークしてないデータを削除する"),
               busy([](DsnkList& l) { DeleteMarkedRows(l, 1); }));

  QMenu* tools = bar->addMenu(Q(u8"ﾂｰﾙ(&T)"));
  tools->setObjectName(QStringLiteral("mnTool"));
  // The tally items go through FunctionKeyPressed instead of calling the tally directly, so menu
  // and function key share one path.
  AddNamedItem(tools, "mmShukei", Q(u8"集計"), [this] { FunctionKeyPressed(7); });
  AddNamedItem(tools, "mmMarkShukei", Q(u8"集計(マークデータのみ)"),
               [this] { FunctionKeyPressed(27); });
  tools->addSeparator();
  // The type is asked with a menu, and popup() does not wait for the answer. The work starts only
  // when a type is picked, and RunBusy then checks busy_ a second time.
  AddNamedItem(tools, "mmSetCUTypeAll", Q(u8"Typeを指定して全馬をチェック馬に登録する"), [this] {
    if (busy_) return;
    QMenu* types = MakeCheckHorseTypeMenu(
        this, [this](int type) { RunBusy([&] { SetAllCheckHorses(*list_, type); }, false); });
    types->setAttribute(Qt::WA_DeleteOnClose);
    // The menu opens a third of the way along the title panel and 20 pixels down; on a panel 600
    // pixels wide that is x = 200.
    types->popup(plTitle_->mapToGlobal(QPoint(plTitle_->width() / 3, 20)));
  });
  AddNamedItem(tools, "mmDelCUmaAll", Q(u8"全馬をチェック馬から削除する"),
               busy(&DeleteAllCheckHorses));
  AddNamedItem(tools, "mmSetAllCheckUmaCom",
               Q(u8"全チェック馬のチェック馬コメントを一括して設定する"),
               busy(&SetAllCheckHorseComments));
  AddNamedItem(tools, "mmDelAllCheckUmaCom",
               Q(u8"全チェック馬のチェック馬コメントを一括して削除する"),
               busy(&DeleteAllCheckHorseComments));
  tools->addSeparator();
  AddNamedItem(tools, "mmScanSankuName", Q(u8"未登録馬名の検索"),
               [this] { FunctionKeyPressed(11); });
  tools->addSeparator();
  AddNamedItem(tools, "mmSendToSumaX", Q(u8"全馬を馬データ検索で一覧"), [this] { SendToSuma(1); });
  AddNamedItem(tools, "mmSendToSuma", Q(u8"全馬を馬データ検索で一覧(登録馬のみ)"),
               [this] { SendToSuma(0); });
  AddNamedItem(tools, "mmSendToSumaM", Q(u8"マーク馬を馬データ検索で一覧"),
               [this] { SendToSuma(2); });
  // The request is made inside RunBusy but opened after it, when this window is enabled again and
  // the cursor restored. The new screen belongs to the general root, unlike those of
  // OpenRequested, which belong to this window's node.
  AddNamedItem(tools, "mmScanMotherData", Q(u8"母名を馬データ検索で検索する(全年齢範囲)"), [this] {
    std::optional<OpenRequest> request;
    RunBusy([&] { request = MotherDataRequest(*list_); });
    if (request) Vlm().Screens().Open(*request, OpenContext{Vlm().GeneralRoot, this});
  });
  tools->addSeparator();
  // Answered by the handler in RegisterUageScreens, which shows a modal dialog with this window as
  // its parent.
  AddNamedItem(tools, "mmDispUmaCount", Q(u8"世代別の全産駒データ数一覧"), [this] {
    Vlm().Screens().Call(ShowUageReq{}, OpenContext{node(), this});
  });
  // The item is always created and only hidden outside developer mode. The mode is read once, when
  // the menus are built.
  QAction* dup =
      AddNamedItem(tools, "mmScanDup", Q(u8"重複データの確認"), busy(&ShowDuplicateRows));
  dup->setVisible(Vlm().DeveloperMode);
}

// The tag chooses the horses: 0 the registered ones, 1 the whole list, 2 the marked ones. If
// RunBusy refuses because a job is running, request stays empty and nothing opens.
void TfmDsnk::SendToSuma(int tag) {
  std::optional<OpenRequest> request;
  RunBusy([&] { request = SendToSumaRequest(*list_, tag); });
  if (request) Vlm().Screens().Open(*request, OpenContext{Vlm().GeneralRoot, this});
}

// Shows the output menu, and is called again by its two settings items so that the user can go on
// to choose an output with the new setting.
void TfmDsnk::PopupTextOut() {
  if (busy_) return;
  if (list_->Count() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pmTextOut"));
  popup->setAttribute(Qt::WA_DeleteOnClose);
  // Makes the action for one kind of output. The window title is read when the item is chosen, so
  // it is the one showing at that time.
  const auto write = [this](DsnkOutput kind) {
    return
        [this, kind] { RunBusy([&] { RunDsnkOutput(*list_, kind, FromQString(windowTitle())); }); };
  };
  AddNamedItem(popup, "HTML1", Q(u8"★画面イメージHTML形式出力"), write(DsnkOutput::kImageHtml));
  AddNamedItem(popup, "pmOutCustomHtml", Q(u8"ユーザー設定HTML形式出力"),
               write(DsnkOutput::kItemSetHtml));
  popup->addSeparator();
  AddNamedItem(popup, "CSV1", Q(u8"★画面イメージCSV形式出力"), write(DsnkOutput::kImageCsv));
  AddNamedItem(popup, "pmOutCustomCsv", Q(u8"ユーザー設定CSV形式出力"),
               write(DsnkOutput::kItemSetCsv));
  AddNamedItem(popup, "pmOutCsv", Q(u8"産駒データCSV形式出力(項目固定)"),
               write(DsnkOutput::kFixedCsv));
  popup->addSeparator();
  QAction* title = AddNamedItem(popup, QStringLiteral("pmAddCsvTitle"),
                                Q(u8"　[設定]　項目名を付加する(CSV形式)"));
  // Connected by hand because the handler needs the new check state that triggered carries.
  connect(title, &QAction::triggered, this, [this](bool on) {
    DsnkSettings().WindowFlag.SetOn(dsnk_flag::kCsvTitle, on);
    // The zero timer waits for the event loop, so the old menu can finish closing before the new
    // one is built. With this window as its context, the call is dropped if the window is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { PopupTextOut(); });
  });
  title->setCheckable(true);
  // setChecked emits toggled but not triggered, so showing the stored state neither writes the
  // setting nor reopens the menu.
  title->setChecked(DsnkSettings().WindowFlag.IsOn(dsnk_flag::kCsvTitle));
  AddNamedItem(popup, "pmSetCsvItems", Q(u8"　[設定]　ユーザー設定形式出力の項目設定"), [this] {
    // Works on a copy, starting from the default set when nothing is stored yet. The setting
    // changes only if SelectItemSet returns true.
    std::string items = DsnkSettings().CsvOutFieldFlag;
    if (items.empty()) items = kDsnkItemSetDefault;
    const std::vector<int>& order = DsnkItemSetDialogOrder();
    if (SelectItemSet(items, order, static_cast<int>(order.size()) - 1, 0, {}, kDsnkItemSetDefault,
                      kDsnkOutputItems - 1, DsnkOutputFieldNames())) {
      DsnkSettings().CsvOutFieldFlag = items;
    }
    QTimer::singleShot(0, this, [this] { PopupTextOut(); });
  });
  popup->addSeparator();
  AddNamedItem(popup, "pmAllUmaComm", Q(u8"馬コメント(コメント有のみ/CSV形式/エクスポート用)"),
               write(DsnkOutput::kCommentCsv));
  popup->addSeparator();
  AddNamedItem(popup, "pmOutCsv3", Q(u8"３代血統CSV形式出力"), write(DsnkOutput::kPedigreeCsv));
  AddNamedItem(popup, "CSV2", Q(u8"３代血統CSV形式出力(項目名付き)"),
               write(DsnkOutput::kPedigreeCsvNamed));
  // The menu hangs below its button. Without a visible button, as when it is started by key with
  // the button hidden, it opens at the window's top left corner.
  auto* button = findChild<QToolButton*>(QStringLiteral("spbTextOut"));
  popup->popup(button != nullptr && button->isVisible()
                   ? button->mapToGlobal(QPoint(0, button->height()))
                   : mapToGlobal(QPoint(0, 0)));
}

}  // namespace zelq

// The card analysis window's extraction by choosers and lists: the jockey
// and trainer choosers (F4, F5), the race-mark, check-type and course-group
// choosers, the jockey, trainer, sire and dam-sire lists, the horse-name
// list files (F7, "馬名リスト読"), the clipboard (Ctrl+V) and files dropped
// on the window.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "app/jockey_trainer_choosers.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/ui/file_drops.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_list_select.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/course_groups.h"

namespace zelq {

// The key handed to Extract is the name followed by the code, padded with zeros to five digits:
// code 123 adds "00123". When SelectCK returns false, the present extraction stays.
void TfmAden::mnKisiClick() {
  // Special registrations and virtual cards carry no jockeys.
  if (a_.CardSource == kAdenSpecialRegs || a_.CardSource == kAdenVirtualCard) return;
  KCRecord r;
  if (SelectCK(0, &r)) Extract(1, r.KCName.str() + StrFormat("%5.5d", r.KCCode), 0);
}

// Same key as for jockeys, under extraction code 3. There is no card-source check here, so
// trainers can be chosen on special registrations and virtual cards as well.
void TfmAden::mnChokClick() {
  KCRecord r;
  if (SelectCK(1, &r)) Extract(3, r.KCName.str() + StrFormat("%5.5d", r.KCCode), 0);
}

// The tens digit of tag picks the list and the units digit the source, 0 for a file and 1 for the
// clipboard. Tag 11 thus reads trainers from the clipboard, or dam sires when sires is true; tag 0
// reads jockeys or sires from a file. Other digits return without touching the list.
void TfmAden::mmSelByListClick(int tag, bool sires) {
  const int kind = tag / 10, source = tag % 10;
  if (kind > 1) return;
  const AdenSelList list = sires ? (kind == 0 ? AdenSelList::kSire : AdenSelList::kDamSire)
                                 : (kind == 0 ? AdenSelList::kJockey : AdenSelList::kTrainer);
  std::vector<std::string> lines;
  std::string from;
  if (source == 0) {
    const std::string k = sires ? (kind == 0 ? SJ(u8"種牡馬") : SJ(u8"母父馬"))
                                : (kind == 0 ? SJ(u8"騎手") : SJ(u8"調教師"));
    const std::string how = sires ? SJ(u8"名のリストを指定したファイルから読み込みます("
                                       u8"表記はZELQ内の表示と同一のみ/完全一致)")
                                  : SJ(u8"名のリストを指定したファイルから読み込みます("
                                       u8"表記はZELQ内の通常４字または") +
                                        k + SJ(u8"コード)");
    const std::string name =
        SelectFileOwned(k + how, Vlm().TextInDir,
                        SJ(u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*"), false, this);
    // An empty name ends the call before anything on the screen has changed, and so does an
    // unreadable file below.
    if (name.empty()) return;
    if (!AppendFileToStrings(&lines, name, false)) {
      Vlm().messenger().Show(SJ(u8"指定されたファイルがありません\r\n\r\n") + name,
                             MessageKind::kError);
      return;
    }
    from = ListFileSourceText(name);
  } else if (source == 1) {
    PasteClipboardLines(lines, false, true);
    from = SJ(u8"クリップボード");
  } else {
    return;
  }
  // The summary is left only once the lines are in hand, so that a cancelled choice does not
  // switch the view.
  if (SummaryView()) SetSummaryView(false);
  // Qt stacks override cursors, so each set needs exactly one restore, made here before the
  // message is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string said = SelectByList(a_, SelMode(), lines, from, list, EngineEnv());
  QApplication::restoreOverrideCursor();
  // SelCode must stand at this list's own code for the step to enter the history: 216 jockeys, 217
  // trainers, 227 sires, 228 dam sires. The rows are refreshed and the message is shown either
  // way.
  if (a_.SelCode == (sires ? 227 + kind : 216 + kind)) RecordHistory();
  RowsChanged();
  Vlm().messenger().Show(said, MessageKind::kInformation);
}

void TfmAden::mmSelRMarkClick(int code) {
  const std::string mark = SelectRaceMark(0, 0, nullptr);
  if (!mark.empty()) Extract(code, mark, 0);
}

void TfmAden::mmSelCheckTypeClick() {
  // Below "チェック馬" wherever it was asked for.
  auto* b = findChild<QToolButton*>(QStringLiteral("spbCheckUma"));
  // The extraction code is 900 plus the chosen type, so type 3 runs Extract(903).
  QMenu* types = MakeCheckHorseTypeMenu(this, [this](int type) { Extract(900 + type); });
  types->setObjectName(QStringLiteral("pmCheckType"));
  // A new menu is built on every click and popup() returns at once, so the menu has to delete
  // itself when it closes. Without this, each click would leave one more child on the window until
  // the window goes.
  types->setAttribute(Qt::WA_DeleteOnClose);
  types->popup(b->mapToGlobal(QPoint(0, b->height())));
}

void TfmAden::mmSelCourseGroupClick(int code) {
  // Code 208 works on the previous-race data, so it is refused before the chooser opens unless
  // ZenLoaded is set.
  if (code == 208 && !a_.ZenLoaded) {
    Vlm().messenger().Show(SJ(u8"この項目で抽出する場合には、事前に前走読込ボタンを押して前走デー"
                              u8"タを読み込んでください"),
                           MessageKind::kInformation);
    return;
  }
  const std::string group = SelectCourseGroup({}, 0, 0);
  if (!group.empty()) Extract(code, group, 0);
}

void TfmAden::mmScanWordClick(int code) {
  std::string caption = SJ(u8"入力した文字が含まれるデータを検索します");
  // Codes 125 and 126 keep the plain caption. The others show their condition title in brackets,
  // or a general one when AdenConditionTitle gives none.
  if (code != 125 && code != 126) {
    const std::string title = AdenConditionTitle(code);
    caption = "[" + (title.empty() ? SJ(u8"検索文字列入力") : title) +
              SJ(u8"]  コメント等内に入力した文字が含まれるデータを検索します");
  }
  // The dialog offers the screen's own search options and gives them back.
  SharedState& s = Shared();
  s.FindMatchCase = a_.SearchMatchCase;
  s.FindRegex = a_.SearchRegex;
  std::string text = lastFindText_;
  // When the dialog is not confirmed, lastFindText_ and the two options in a_ keep their old
  // values, because they are copied back only after this line.
  if (!InputFindText(caption, text)) return;
  lastFindText_ = text;
  a_.SearchMatchCase = s.FindMatchCase;
  a_.SearchRegex = s.FindRegex;
  Extract(code, text, 0);
}

void TfmAden::spbListInClick() {
  const std::string name = SelectFile(0, SJ(u8"馬名リストファイル抽出"), true);
  if (!name.empty()) LoadNameListFile(name);
}

int TfmAden::LoadNameListFile(const std::string& name) {
  if (SummaryView()) SetSummaryView(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The zelq:: prefix is needed: inside the class the plain name finds this method, which hides
  // the free function. Flag 28 is the read-order setting that BuildListMenus puts in the File
  // menu.
  const int n = zelq::LoadNameListFile(a_, SelMode(), name, AdenWindowFlag().IsOn(28), EngineEnv());
  QApplication::restoreOverrideCursor();
  // A negative result means the file was not found; it goes back to the caller with no history
  // entry. The summary has already been left by then.
  if (n < 0) {
    Vlm().messenger().Show(SJ(u8"指定されたファイルがありません\r\n\r\n") + name,
                           MessageKind::kError);
    return n;
  }
  RecordHistory();
  RowsChanged();
  return n;
}

void TfmAden::mnClipInClick() {
  std::vector<std::string> lines;
  PasteClipboardLines(lines, false, true);
  if (SummaryView()) SetSummaryView(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ran =
      ReadClipboardNameList(a_, SelMode(), lines, AdenWindowFlag().IsOn(28), EngineEnv());
  QApplication::restoreOverrideCursor();
  // Only a list that really ran enters the history, but the rows are refreshed in both cases.
  if (ran) RecordHistory();
  RowsChanged();
}

void TfmAden::BuildListMenus(QMenu* file) {
  AddNamedItem(file, "mnListIn", Q(u8"リストファイルの読み込み\tF7"), [this] { RunFKey(7); });
  AddNamedItem(file, "mnClipIn", Q(u8"クリップボードからリストの読み込み\tCtrl+V"),
               [this] { mnClipInClick(); });
  // The setting the name lists read; the File menu stays open on it.
  static constexpr FlagOptionItem kOrder[] = {
      {"mmWorkSetOrder", u8" [設定]　読み込み順をワークデータ１ に取り込む", 28}};
  // Position 28 in kOrder is the same flag that LoadNameListFile and mnClipInClick read, so a
  // change here takes effect at the next list read.
  AddAdenFlagItems(file, kOrder, [this, file](int pos, bool on) {
    AdenWindowFlag().SetOn(pos, on);
    auto* bar = findChild<QMenuBar*>();
    if (bar != nullptr && bar->isVisible()) bar->setActiveAction(file->menuAction());
  });
  // The first file dropped on the window is read as a name list.
  AcceptFileDrops(this, [this](const std::vector<std::string>& files) {
    activateWindow();
    // front() relies on the handler being called with at least one file.
    LoadNameListFile(files.front().substr(0, 255));
  });
}

void TfmAden::OpenSelectMenu() {
  // "抽出" and Shift+F3: the menu bar's "抽出(&S)" itself, under the button.
  QAction* select = findChild<QAction*>(QStringLiteral("mmSelect"));
  auto* b = findChild<QToolButton*>(QStringLiteral("spbSelMenu"));
  // Nothing opens unless both the action and the button are found by their object names, so
  // renaming either one disables this menu.
  if (select != nullptr && b != nullptr)
    select->menu()->popup(b->mapToGlobal(QPoint(0, b->height())));
}

}  // namespace zelq

// The list's menus, pop-ups and function keys.
#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/people/kc_list_columns.h"
#include "screens/people/kc_people_settings.h"
#include "screens/people/ui/kc_kcsel_window.h"

namespace zelq {

namespace {

}  // namespace

// The output menu is built once, from BuildMenus, and kept in textOut_ for the panel's lifetime.
// It does not delete itself on close, unlike the other pop-ups here, because PopupTextOut shows
// the same object again on each F8.
void KCSelPanel::BuildTextOut() {
  textOut_ = new QMenu(this);
  textOut_->setObjectName(QStringLiteral("pmTextOut"));
  AddNamedItem(textOut_, "pmHtmlOut", Q(u8"HTML形式出力"), [this] { list_.OutputToFile(2); });
  AddNamedItem(textOut_, "pmCsvOut", Q(u8"CSV形式出力"), [this] { list_.OutputToFile(1); });
  AddNamedItem(textOut_, "pmCsvNamedOut", Q(u8"CSV形式(項目名付き)"), [this] { list_.OutputToFile(11); });
  textOut_->addSeparator();
  // The zero timer runs from the event loop, so the menu is not popped up again from inside its
  // own item's handler. Passing `this` as the timer's context drops the call if the panel is
  // destroyed first.
  AddNamedItem(textOut_, "pmOutItems", Q(u8"　[設定] 出力項目の設定(HTML,CSV共通)"), [this] {
    // Confirmed, the menu comes back to write with the new items.
    if (list_.EditOutputItems()) QTimer::singleShot(0, this, [this] { PopupTextOut(); });
  });
  textOut_->addSeparator();
  AddNamedItem(textOut_, "pmCommentCsv", Q(u8"コメントCSV形式出力(コード,名前,コメント)"),
               [this] { list_.CommentCsvToFile(); });
  // The click handler is empty because the work hangs on toggled. The check is set from the stored
  // setting before toggled is connected, so building the menu does not write the setting back.
  QAction* uncommented = AddNamedItem(textOut_, "pmUncommented", Q(u8" [設定] コメントの無いデータも出力する"), [] {});
  uncommented->setCheckable(true);
  uncommented->setChecked(PeopleSettings().On(kc_flag::kOutputUncommented));
  connect(uncommented, &QAction::toggled, this, [](bool on) { PeopleSettings().SetOn(kc_flag::kOutputUncommented, on); });
}

// Needs BuildTextOut to have run, since textOut_ starts out null. The position is an offset from
// the tab bar's top left corner, so the menu follows the window.
void KCSelPanel::PopupTextOut() { textOut_->popup(tabs_->mapToGlobal(QPoint(150, 60))); }

// Fills the menu bar. The key names after a tab in the captions are display text and bind nothing
// here; Ctrl+C and Ctrl+V are the two real shortcuts set in this method. Items that share a
// function key go through FunctionKey, so the menu and the key obey the same chooser checks.
void KCSelPanel::BuildMenus(QMenuBar* bar) {
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->menuAction()->setObjectName(QStringLiteral("mmFile"));
  BuildTextOut();
  AddNamedItem(file, "mmTextOut", Q(u8"テキスト出力\tF8"), [this] { FunctionKey(8); });
  QAction* copyAll = AddNamedItem(file, "mmCopyNames", Q(u8"全選択者の名前をクリップボードにコピー"), [this] {
    // When there are no names the clipboard keeps its old content instead of being emptied.
    if (const std::string names = list_.NamesText(false); !names.empty()) CopyToClipboard(names);
  });
  copyAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  // With this context the shortcut works while the focus is in a widget that owns the action, or
  // in one of its children. Belonging to the menu is not enough for that, so the action is also
  // added to the panel below; without it Ctrl+C would not fire from the grid.
  copyAll->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(copyAll);
  AddNamedItem(file, "mmCopyMarkNames", Q(u8"マーク者の名前をクリップボードにコピー"), [this] {
    if (const std::string names = list_.NamesText(true); !names.empty()) CopyToClipboard(names);
  });
  file->addSeparator();
  AddNamedItem(file, "mmExportCheck", Q(u8"チェック状態CSVファイルの出力(エクスポート)"),
               [this] { list_.ExportCheckStates(); });
  AddNamedItem(file, "mmImportCheck", Q(u8"チェック状態CSVファイルの読込(インポート)"), [this] {
    // The import can change check states of rows on screen, so the rows are rebuilt afterwards.
    // The export changes nothing and needs no refresh.
    list_.ImportCheckStates();
    Refresh();
  });
  file->addSeparator();
  AddNamedItem(file, "mmClose", Q(u8"閉じる(&X)\tF12"), [this] { FunctionKey(12); });

  QMenu* marks = bar->addMenu(Q(u8"マーク(&M)"));
  marks->menuAction()->setObjectName(QStringLiteral("mmMark"));
  // Wraps each mark command so that the rows are rebuilt after it. `act` is copied into the
  // handler because this helper is gone by the time an item is clicked. The commands call
  // CurrentRow() themselves, so they use the cursor at the click, not the one when the menu was
  // built.
  const auto markItem = [this, marks](const char* name, const char8_t* caption, std::function<void()> act) {
    return AddNamedItem(marks, name, Q(caption), [this, act] {
      act();
      Refresh();
    });
  };
  markItem("mmFlipMark", u8"マーク状態の反転\tCtrl+M", [this] { list_.FlipMark(CurrentRow()); });
  markItem("mmClearAllMarks", u8"全マークのクリア", [this] { list_.ClearAllMarks(); });
  marks->addSeparator();
  markItem("mmMarkAll", u8"現在選択している全員をマーク", [this] { list_.MarkVisible(KCMarkOp::kSet); });
  markItem("mmUnmarkAll", u8"現在選択している全員のマークのクリア", [this] { list_.MarkVisible(KCMarkOp::kClear); });
  markItem("mmFlipAll", u8"現在選択している全員のマークを反転", [this] { list_.MarkVisible(KCMarkOp::kFlip); });
  marks->addSeparator();
  // The second argument gives the direction from the cursor row, true for downwards; the third
  // sets the mark when true and removes it when false.
  markItem("mmMarkBelow", u8"カーソル以下をマークする", [this] { list_.MarkRows(CurrentRow(), true, true); });
  markItem("mmUnmarkBelow", u8"カーソル以下のマークを外す", [this] { list_.MarkRows(CurrentRow(), true, false); });
  markItem("mmMarkAbove", u8"カーソル以上をマークする", [this] { list_.MarkRows(CurrentRow(), false, true); });
  markItem("mmUnmarkAbove", u8"カーソル以上のマークを外す", [this] { list_.MarkRows(CurrentRow(), false, false); });
  markItem("mmMarkCommented", u8"コメントのあるデータをマーク", [this] { list_.MarkCommented(); });
  marks->addSeparator();
  markItem("mmMarkByFile", u8"名前ファイルを読み込んで画面内でマーク", [this] { list_.MarkByNameFile(); });
  QAction* paste = markItem("mmMarkByClipboard", u8"クリップボードから名前を読み込んで画面内でマーク",
                            [this] { list_.MarkByClipboard(); });
  // Ctrl+V is tied to the panel in the same way as Ctrl+C above, hence the addAction here too.
  paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  paste->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(paste);
  marks->addSeparator();
  QMenu* types = marks->addMenu(Q(u8"マーク者のチェック状態を一括変更"));
  types->setObjectName(QStringLiteral("mmMarkCheckType"));
  // Code 0 is the "none" entry and gets no colour swatch. The others show two digits, so t = 3
  // reads "Type [03]". Each handler captures its own t by value and applies it to all marked
  // people at once.
  for (int t = 0; t <= 12; ++t) {
    const QString caption = t == 0 ? Q(u8"　　(無し)") : ToQString(StrFormat("　Type [%2.2d]", t));
    QAction* a = AddNamedItem(types, "mmMarkCheckTypeItem", caption, [this, t] {
      list_.SetMarkedCheckType(t);
      Refresh();
    });
    a->setData(t);
    if (t > 0) a->setIcon(ColorSwatchIcon(MarkColorOfCode(t)));
  }

  QMenu* view = bar->addMenu(Q(u8"表示(&V)"));
  view->menuAction()->setObjectName(QStringLiteral("mmView"));
  AddNamedItem(view, "mmSeiseki", Q(u8"成績\tF4"), [this] { FunctionKey(4); });
  AddNamedItem(view, "mmDlog", Q(u8"戦歴\tF5"), [this] { FunctionKey(5); });
  // The flag picks whose history is opened: false for everyone currently selected, true for the
  // marked people. Ctx() is evaluated at the click, so `context` may be assigned after the menus
  // are built.
  AddNamedItem(view, "mmAllDlog", Q(u8"選択者全員の一括戦歴"), [this] { list_.BulkRaceHistory(false, Ctx()); });
  AddNamedItem(view, "mmMarkDlog", Q(u8"マーク者の一括戦歴"), [this] { list_.BulkRaceHistory(true, Ctx()); });
  view->addSeparator();
  AddNamedItem(view, "mmCheckType", Q(u8"チェック状態の変更\tF2"), [this] { FunctionKey(2); });
  AddNamedItem(view, "mmEditComment", Q(u8"コメント編集\tShift+F2"), [this] { FunctionKey(22); });
  view->addSeparator();
  AddNamedItem(view, "mmDrnk7", Q(u8"開催分析(過去7日以内)"), [this] { list_.MeetingAnalysis(7, Ctx()); });
  AddNamedItem(view, "mmDrnk14", Q(u8"開催分析(過去14日以内)"), [this] { list_.MeetingAnalysis(14, Ctx()); });
  view->addSeparator();
  AddNamedItem(view, "mmSort", Q(u8"ソート\tF11"), [this] { FunctionKey(11); });
  AddNamedItem(view, "mmPrevTab", Q(u8"ﾀﾌﾞ←\tF9"), [this] { FunctionKey(9); });
  AddNamedItem(view, "mmNextTab", Q(u8"ﾀﾌﾞ→\tF10"), [this] { FunctionKey(10); });
  QAction* dump = AddNamedItem(view, "mmJvData", Q(u8"JRA-VANデータ"), [this] {
    std::string text, title;
    if (list_.MasterDump(CurrentRow(), &text, &title)) ShowDataDump(text, title);
  });
  // Developer mode is read once, when the menu is built. BuildPopup asks again each time it runs.
  dump->setVisible(Shared().DeveloperMode);

  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  options->menuAction()->setObjectName(QStringLiteral("mmOptions"));
  static const FlagOptionItem kOptions[] = {
      {"mmLarge", u8"この画面の表以外の文字等をを拡大する", kc_flag::kLarge},
      {"mmStripe", u8"背景色をストライプ表示にする", kc_flag::kStripes},
      {"mmUnderline", u8"カーソル行にアンダーラインを表示する", kc_flag::kUnderline},
  };
  AddFlagOptionItems(
      options, kOptions, [](int pos) { return PeopleSettings().On(pos); },
      [this](int pos, bool on) {
        PeopleSettings().SetOn(pos, on);
        // Enlarging the text outside the grid affects sizes, so the layout is redone. The stripe
        // and underline flags just need the grid painted again.
        if (pos == kc_flag::kLarge) {
          ApplyLayout();
        } else {
          grid_->viewport()->update();
        }
      });
  if (!list_.chooser()) {
    // The first sort of the next lists, so not in the chooser.
    static const FlagOptionItem kFirst[] = {
        {"mmThisYearFirst", u8"本年成績順を初期値にする", kc_flag::kThisYearFirst}};
    // This setter only stores the flag: the list now open is neither sorted again nor redrawn.
    AddFlagOptionItems(
        options, kFirst, [](int pos) { return PeopleSettings().On(pos); },
        [](int pos, bool on) { PeopleSettings().SetOn(pos, on); });
  }
}

// The menu is a child of the panel and deletes itself when closed, so the caller shows it and must
// not keep the pointer. In the chooser it holds OK alone. Without a current row the items about
// one person are left out and the general ones stay. Captions carry the name of the row at build
// time, while the handlers read the cursor again when clicked.
QMenu* KCSelPanel::BuildPopup() {
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pmKCD"));
  popup->setAttribute(Qt::WA_DeleteOnClose);
  const KCRecord* r = list_.RowEntry(CurrentRow());
  if (list_.chooser()) {
    AddNamedItem(popup, "pmOk", Q(u8"OK"), [this] { Accept(); });
    return popup;
  }
  if (r != nullptr) {
    const QString name = ToQString(StripSpaces(r->KCName.view(), 8));
    const QString kind = list_.kind() == 0 ? Q(u8"騎手") : Q(u8"調教師");
    AddNamedItem(popup, "pmCheckType", name + Q(u8" のチェック状態の変更"), [this] { FunctionKey(2); });
    AddNamedItem(popup, "pmFlipMark", name + Q(u8" のマークを反転"), [this] {
      list_.FlipMark(CurrentRow());
      Refresh();
    });
    AddNamedItem(popup, "pmData", name + Q(u8" の") + kind + Q(u8"データを表示"), [this] { FunctionKey(4); });
    AddNamedItem(popup, "pmDlog", name + Q(u8" の") + kind + Q(u8"戦歴を表示"), [this] { FunctionKey(5); });
    AddNamedItem(popup, "pmEditComment", Q(u8"コメント編集"), [this] { FunctionKey(22); });
    popup->addSeparator();
  }
  AddNamedItem(popup, "pmDrnk7", Q(u8"開催分析(過去7日以内)"), [this] { list_.MeetingAnalysis(7, Ctx()); });
  AddNamedItem(popup, "pmDrnk14", Q(u8"開催分析(過去14日以内)"), [this] { list_.MeetingAnalysis(14, Ctx()); });
  popup->addSeparator();
  AddNamedItem(popup, "pmCopyNames", Q(u8"全選択者の名前をクリップボードにコピー"), [this] {
    if (const std::string names = list_.NamesText(false); !names.empty()) CopyToClipboard(names);
  });
  if (Shared().DeveloperMode && r != nullptr) {
    AddNamedItem(popup, "pmJvData", Q(u8"JRA-VANデータ"), [this] {
      std::string text, title;
      if (list_.MasterDump(CurrentRow(), &text, &title)) ShowDataDump(text, title);
    });
  }
  return popup;
}

// Offers a slice of the names_ combo as a menu: entry 0 on top, then `first` to `last` inclusive,
// so 1 and 3 give 0, a separator, 1, 2, 3. The combo stays the only holder of the choice: the
// check mark is read from it and a click sets its index. Picking the entry already checked leaves
// the index, and so the filter, as it was.
void KCSelPanel::PopupNameFilter(QToolButton* button, int first, int last) {
  auto* popup = new QMenu(this);
  popup->setObjectName(first == 1 ? QStringLiteral("pmSelInitChar") : QStringLiteral("pmSelCarriar"));
  popup->setAttribute(Qt::WA_DeleteOnClose);
  const auto item = [this, popup](int index) {
    QAction* a = AddNamedItem(popup, "pmNameFilter", names_->itemText(index), [this, index] { names_->setCurrentIndex(index); });
    a->setCheckable(true);
    a->setChecked(names_->currentIndex() == index);
  };
  item(0);
  popup->addSeparator();
  for (int i = first; i <= last; ++i) item(i);
  popup->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void KCSelPanel::PopupHistory() {
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("pmHistory"));
  popup->setAttribute(Qt::WA_DeleteOnClose);
  const std::vector<std::pair<std::string, int>> names = list_.HistoryNames();
  for (const auto& [name, code] : names) {
    // The init capture gives the handler its own copy of the name, which must outlive the local
    // `names` vector. A pick of 0 means the name gave no person, and the window then stays open
    // with the result untouched.
    QAction* a = AddNamedItem(popup, "pmHistoryItem", ToQString(name), [this, name = name] {
      const int pick = list_.PickByName(name);
      if (pick == 0) return;
      // The result is stored before the window closes, so it is in place for whoever waits on the
      // chooser.
      Vlm().KCSelResult = pick;
      if (closeWindow) closeWindow();
    });
    // The code is padded with zeros to five digits: 666 becomes 00666.
    a->setToolTip(ToQString(StrFormat("%5.5d", code)));
  }
  // A disabled line stands in for an empty history, so the button still shows something.
  if (names.empty()) popup->addAction(Q(u8"(入力履歴はありません)"))->setEnabled(false);
  QWidget* button = findChild<QWidget*>(QStringLiteral("btnHistory"));
  popup->popup(button != nullptr ? button->mapToGlobal(QPoint(0, 0)) : mapToGlobal(QPoint(0, 0)));
}

void KCSelPanel::ChangeCheckType() {
  const int row = CurrentRow();
  const KCRecord* r = list_.RowEntry(row);
  if (r == nullptr) return;
  QMenu* menu = MakeKCCheckTypeMenu(this, list_.kind(), StripSpaces(r->KCName.view(), 8), r->KCCode);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // At the top right corner of the row's name cell.
  const int nameColumn = std::max({0, ColumnOf(kc_col::kName), ColumnOf(22)});
  // Rows count from 1 with 0 for none, while the model counts from 0, so row 5 is index 4. The
  // null check above has already ended the call when there is no entry for the row.
  const QRect cell = grid_->visualRect(grid_->model()->index(row - 1, nameColumn));
  menu->popup(grid_->viewport()->mapToGlobal(cell.topRight()));
}

// The common entry for keys, menu items and pop-up items. The cursor row is read once, before a
// case can switch tabs. In the chooser F2, F5, F8 and Shift+F2 do nothing, and codes without a
// case are ignored.
void KCSelPanel::FunctionKey(int code) {
  const int row = CurrentRow();
  switch (code) {
    case kKeyF2:
      if (!list_.chooser()) ChangeCheckType();
      break;
    case kKeyF4: DataOrOk(); break;
    case kKeyF5:
      if (!list_.chooser()) list_.RaceHistory(row, Ctx());
      break;
    case kKeyF8:
      if (!list_.chooser()) PopupTextOut();
      break;
    // Adding the count before the modulo keeps the value from going negative: with 5 tabs, tab 0
    // goes to (0 + 5 - 1) % 5 = 4. F10 wraps the other way, from 4 to 0. Both need at least one
    // tab.
    case kKeyF9: SelectTab((tabs_->currentIndex() + tabs_->count() - 1) % tabs_->count()); break;
    case kKeyF10: SelectTab((tabs_->currentIndex() + 1) % tabs_->count()); break;
    case kKeyF11: {
      const int id = CurrentColumnId();
      // A negative id means there is no current column, and the order is then left alone.
      if (id >= 0) {
        list_.SortByColumn(id);
        Refresh();
      }
      break;
    }
    case kKeyF12:
      // The chooser leaves through Cancel, the same path as its own cancel button. The list window
      // has just the callback, which may be unset.
      if (list_.chooser()) {
        Cancel();
      } else if (closeWindow) {
        closeWindow();
      }
      break;
    case kKeyShiftF2:
      // The row test comes before the tab switch, so without a current row the user stays on the
      // same tab.
      if (list_.chooser() || row == 0) break;
      SelectTab(kKCTabComment);
      // Uses the row read on entry, so the person edited does not depend on where the tab switch
      // leaves the cursor. The rows are rebuilt only if EditComment returns true.
      if (list_.EditComment(row)) Refresh();
      break;
    default: break;
  }
}

}  // namespace zelq

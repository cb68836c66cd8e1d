// The pop-ups of the virtual WIN5 window's ticket grid ("買い目▼") and
// combination list ("処理メニュー▼"): their items and which of them show.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <functional>

#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/dvw5_screen.h"
#include "screens/win5/dvw5_settings.h"
#include "screens/win5/ui/dvw5_ticket_area.h"

namespace zelq {
namespace {

// The object name is the item's key: ShowRangeItems, ShowFocusMenu and ShowOddsMenu match on it to
// show or enable items, so renaming an item can change when it appears. The menu owns the action.
// `owner` is the connection's context object, so the handler is no longer called once the owner is
// destroyed.
QAction* MenuItem(QMenu* m, const char* name, const char8_t* caption, QObject* owner,
                  std::function<void()> run) {
  QAction* a = m->addAction(Q(caption));
  a->setObjectName(QString::fromLatin1(name));
  QObject::connect(a, &QAction::triggered, owner, std::move(run));
  return a;
}

// Shows a pop-up's items for a multi-cell range (the "pmRange" ones and the
// separators) or for one cell (the others).
void ShowRangeItems(QMenu* m, bool range) {
  // Walks the top level only: a submenu shows or hides as a whole through its menu action, and its
  // entries are left alone.
  for (QAction* a : m->actions()) {
    if (a->isSeparator()) {
      a->setVisible(true);
      continue;
    }
    // Shows an item when its prefix agrees with `range`: pmRangeDelete gives true == true for a
    // range and true == false for one cell, and pmDelAll the reverse. Submenu actions lack the
    // prefix too, so a range hides them.
    a->setVisible(a->objectName().startsWith(QStringLiteral("pmRange")) == range);
  }
}

}  // namespace

// Nothing of the grid is read while the menu is built. Most handlers go through the two wrappers
// below, which call ReadCursor at the click, then the ticket operation, then TicketsChanged, so an
// item acts on the cursor and selection of that moment.
void Dvw5TicketArea::BuildFocusMenu() {
  pmFocus_ = new QMenu(window_);
  pmFocus_->setObjectName(QStringLiteral("pmFocus"));
  QMenu* m = pmFocus_;
  const auto changed = [this](const std::function<bool()>& run) {
    // `run` is captured by value because the parameter refers to a temporary std::function that is
    // gone once the MenuItem statement ends.
    return [this, run] {
      ReadCursor();
      // An operation that returns false skips the update. The ones used without a result are
      // wrapped below in a lambda that returns true, so TicketsChanged follows them every time.
      if (run()) TicketsChanged();
    };
  };
  // There is no result to test here: TicketsChanged follows even when SelectedRows yields no rows.
  const auto ranged = [this](const std::function<void(const std::vector<int>&)>& run) {
    return [this, run] {
      ReadCursor();
      run(SelectedRows(dgFocus_));
      TicketsChanged();
    };
  };
  MenuItem(m, "pmEntFocusBuy", u8"金額の指定", this, [this] { EnterAmount(); });
  MenuItem(m, "pmRangeSetBuyFocus", u8"選択した行の金額を指定", this,
           ranged([this](const std::vector<int>& rows) { tickets_.RangeSetBuy(rows); }));
  // Goes the other way, from the ticket at the cursor to the marks, and therefore reports through
  // selectionChanged_ instead of TicketsChanged. Without a cursor row it does nothing.
  MenuItem(m, "pmDispThisFocusMark", u8"選択エリアに反映", this, [this] {
    ReadCursor();
    if (!tickets_.HasCursor()) return;
    tickets_.LoadFocusToMarks(tickets_.Cursor);
    selectionChanged_();
  });
  m->addSeparator();
  MenuItem(m, "pmDelThisFocus", u8"カーソル位置の買い目を削除", this,
           changed([this] { return tickets_.DelThisFocus(); }));
  MenuItem(m, "pmDelDupFocus", u8"重複した買い目を削除", this, changed([this] {
             tickets_.DelDupFocus();
             return true;
           }));
  // The argument picks the side: 0 deletes the marked tickets, 1 in the next item the unmarked
  // ones.
  MenuItem(m, "pmDelMarkFocus", u8"マークされた買い目を削除", this,
           changed([this] { return tickets_.DelMarkFocus(0); }));
  MenuItem(m, "N144", u8"マークされていない買い目を削除", this,
           changed([this] { return tickets_.DelMarkFocus(1); }));
  MenuItem(m, "pmDelAllFocus", u8"全ての買い目を削除", this,
           changed([this] { return tickets_.DelAllFocus(); }));
  MenuItem(m, "pmRangeDeleteFocus", u8"選択した行の買い目を削除", this,
           ranged([this](const std::vector<int>& rows) { tickets_.RangeDeleteFocus(rows); }));
  m->addSeparator();
  // 1 marks from the first row to the cursor, 2 in the next item from the cursor to the last row.
  MenuItem(m, "pmMarkUpperF", u8"先頭からカーソル位置までマークする", this, changed([this] {
             tickets_.MarkUpperLower(1);
             return true;
           }));
  MenuItem(m, "pmMarkLowerF", u8"カーソル位置から最後までマークする", this, changed([this] {
             tickets_.MarkUpperLower(2);
             return true;
           }));
  MenuItem(m, "pmMarkDupF", u8"重複した目をマークする", this, changed([this] {
             tickets_.MarkDupFocus();
             return true;
           }));
  MenuItem(m, "pmClearAllMarkF", u8"全てのマークをクリア", this, changed([this] {
             tickets_.ClearAllMarks();
             return true;
           }));
  // The second argument is 0 to set the marks and 1, in the next item, to clear them.
  MenuItem(m, "pmRangeMarkFocus", u8"選択した行をマークする", this,
           ranged([this](const std::vector<int>& rows) { tickets_.RangeMarkFocus(rows, 0); }));
  MenuItem(m, "pmRangeClearMarkFocus", u8"選択した行のマークをクリア", this,
           ranged([this](const std::vector<int>& rows) { tickets_.RangeMarkFocus(rows, 1); }));
  m->addSeparator();
  QMenu* fromOdds = m->addMenu(Q(u8"オッズエリアの目を買い目に追加"));
  fromOdds->menuAction()->setObjectName(QStringLiteral("pmCopyOddsF"));
  // `tag` is 0 for all combinations, 1 for those up to the cursor and 2 for those from the cursor
  // on. OddsRow() sits in the inner lambda so that the row is taken at the click, not when the
  // menu is built.
  const auto copy = [this](int tag) {
    return [this, tag] {
      if (odds_.CopyToFocus(tag, OddsRow())) TicketsChanged();
    };
  };
  MenuItem(fromOdds, "pmCopytoFocusA", u8"全ての目", this, copy(0));
  MenuItem(fromOdds, "pmCopytoFocusU", u8"先頭からカーソル位置までの目", this, copy(1));
  MenuItem(fromOdds, "pmCopytoFocusL", u8"カーソル位置から最後までの目", this, copy(2));
}

// ReadCursor has to come before HasCursor, which would otherwise answer for an earlier cursor
// position. In simulation mode the menu does not open at all, whereas ShowOddsMenu opens and hides
// single items.
void Dvw5TicketArea::ShowFocusMenu(const QPoint& at) {
  if (s_.SimulationMode) return;
  ReadCursor();
  const bool range = RangeSelected(dgFocus_);
  ShowRangeItems(pmFocus_, range);
  // Enabled states are set only for the one-cell menu, since the items concerned are hidden for a
  // range. Each is set both ways, so nothing lingers from the last time the menu was shown.
  if (!range) {
    const bool onRow = tickets_.HasCursor();
    const bool marked = tickets_.MarkedCount() > 0;
    for (QAction* a : pmFocus_->actions()) {
      const QString n = a->objectName();
      if (n == QStringLiteral("pmDelThisFocus") || n == QStringLiteral("pmDelDupFocus") ||
          n == QStringLiteral("pmMarkUpperF") || n == QStringLiteral("pmMarkLowerF"))
        a->setEnabled(onRow);
      if (n == QStringLiteral("pmDelMarkFocus") || n == QStringLiteral("pmClearAllMarkF"))
        a->setEnabled(marked);
    }
  }
  pmFocus_->popup(at);
}

void Dvw5TicketArea::BuildOddsMenu() {
  pmOdds_ = new QMenu(window_);
  pmOdds_->setObjectName(QStringLiteral("pmOdds"));
  QMenu* m = pmOdds_;
  // The wait cursor covers the operation only and is taken off before OddsChanged. Override
  // cursors stack in Qt, so each set needs its own restore.
  const auto changed = [this](const std::function<bool()>& run) {
    return [this, run] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool done = run();
      QApplication::restoreOverrideCursor();
      if (done) OddsChanged();
    };
  };
  // setChecked does not emit clicked(), so AutoMakeClicked is called by hand after the box is
  // cleared. ShowOddsMenu offers this item only while automatic making is on.
  MenuItem(m, "pmAutoMakeOff", u8"自動生成をオフにする", this, [this] {
    if (ckAutoMake_ == nullptr) return;
    ckAutoMake_->setChecked(false);
    AutoMakeClicked();
  });
  MenuItem(m, "pmDelThisLine", u8"カーソル位置の目を削除", this,
           changed([this] { return odds_.DelThisLine(OddsRow()); }));
  MenuItem(m, "pmDelUpper", u8"カーソル以上の目をクリア", this,
           changed([this] { return odds_.DelUpperLower(0, OddsRow()); }));
  MenuItem(m, "pmDelLower", u8"カーソル以下の目をクリア", this,
           changed([this] { return odds_.DelUpperLower(1, OddsRow()); }));
  MenuItem(m, "pmDelAll", u8"全ての目をクリア", this, changed([this] { return odds_.DelAll(); }));
  MenuItem(m, "pmDelDup1", u8"重複した目をひとつにする", this,
           changed([this] { return odds_.DelDup1(); }));
  MenuItem(m, "pmDelDupAll", u8"重複した目を全て削除", this,
           changed([this] { return odds_.DelDupAll(); }));
  MenuItem(m, "pmDelNoHit", u8"不的中が確定した目を全て削除", this,
           changed([this] { return odds_.DelNoHit(); }));
  MenuItem(m, "pmOddsSelectAll", u8"全ての目を選択", this, [this] {
    if (dgOdds_ == nullptr || s_.OddsList.empty()) return;
    const QAbstractItemModel* model = dgOdds_->model();
    // Selects from column 1 to the last, leaving column 0 out: 12 columns give 1 to 11. With a
    // single column min(1, 0) falls back to column 0. The empty-list test above keeps the last row
    // index from becoming -1.
    dgOdds_->selectionModel()->select(
        QItemSelection(model->index(0, std::min(1, model->columnCount() - 1)),
                       model->index(model->rowCount() - 1, model->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
  });
  MenuItem(m, "pmRangeDelete", u8"選択した行の目を削除", this,
           changed([this] { return odds_.RangeDelete(SelectedRows(dgOdds_)); }));
  m->addSeparator();
  QMenu* toFocus = m->addMenu(Q(u8"買い目エリアに追加"));
  // ShowOddsMenu finds the submenu by this name and hides it in simulation mode.
  toFocus->menuAction()->setObjectName(QStringLiteral("pmCopyOddsF"));
  const auto copy = [this](int tag) {
    return [this, tag] {
      if (odds_.CopyToFocus(tag, OddsRow())) TicketsChanged();
    };
  };
  MenuItem(toFocus, "pmCopytoFocusA", u8"全ての目", this, copy(0));
  MenuItem(toFocus, "pmCopytoFocusU", u8"先頭からカーソル位置までの目", this, copy(1));
  MenuItem(toFocus, "pmCopytoFocusL", u8"カーソル位置から最後までの目", this, copy(2));
  // Bypasses `changed` because the tickets change here and not the combinations, so TicketsChanged
  // is the update to call.
  MenuItem(m, "pmRangeAddToFocus", u8"選択した行の目を買い目エリアに追加", this, [this] {
    if (odds_.RowsToTickets(SelectedRows(dgOdds_))) TicketsChanged();
  });
  // `tag` 0 expands all tickets, 1 only the marked ones. On success both OddsChanged and
  // TicketsChanged run, in that order; on failure neither does.
  const auto fromFocus = [this](int tag) {
    return [this, tag] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool done = odds_.CopyFromFocus(tag);
      QApplication::restoreOverrideCursor();
      if (!done) return;
      OddsChanged();
      TicketsChanged();
    };
  };
  MenuItem(m, "pmCopyFromFocus", u8"買い目エリアの全ての買い目を目に展開して追加", this,
           fromFocus(0));
  MenuItem(m, "pmCopyFromFocusM", u8"マークされた買い目を目に展開して追加", this, fromFocus(1));
  MenuItem(m, "pmCsvFocusFromFile", u8"CSV形式のファイルから目を読み込む", this, changed([this] {
             const std::string name =
                 SelectFile(0, SJ(u8"WIN5買い目読み取り用ファイル(CSV形式)の選択"), false);
             return odds_.ImportCsvFile(name);
           }));
  MenuItem(m, "pmCsvFocusFromClip", u8"クリップボードからCSV形式の目を読み込む", this,
           changed([this] { return odds_.ImportCsvClip(); }));
  m->addSeparator();
  QMenu* csv = m->addMenu(Q(u8"CSV形式で出力"));
  csv->menuAction()->setObjectName(QStringLiteral("pmOutCsv"));
  MenuItem(csv, "pmFocusOutCsv", u8"目のみ(CSV形式)", this, [this] { odds_.WriteOddsCsv(0); });
  MenuItem(csv, "CSV1", u8"画面イメージ(CSV形式)", this, [this] { odds_.WriteOddsCsv(1); });
  MenuItem(csv, "CSV2", u8"全項目(CSV形式)", this, [this] { odds_.WriteOddsCsv(2); });
  // BaseOdds is held in tenths: 125 is shown as 12.5. A new value goes to the settings and the
  // label, and then needs OddsChanged because the combination grid has items that count odds below
  // and from the base odds up. A false result leaves everything as it was.
  MenuItem(m, "pmEntBaseOdds", u8"基準オッズの入力", this, [this] {
    if (!odds_.EnterBaseOdds()) return;
    Dvw5Settings().BaseOdds = s_.BaseOdds;
    if (lbBaseOdds_ != nullptr)
      lbBaseOdds_->setText(
          ToQString(StrFormat(SJ(u8"基準オッズ : %3.1f").c_str(), s_.BaseOdds / 10.0)));
    OddsChanged();
  });
  m->addSeparator();
  MenuItem(m, "pmSumEachNum", u8"各目集計", this,
           [this] { ShowDataDump(odds_.TallyText(), s_.Caption); });
  MenuItem(m, "pmSimMakeFormation", u8"フォーメーション生成シミュレーション", this, [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string text;
    // The predicate tells whether Ctrl is held down. queryKeyboardModifiers asks the window system
    // for the present state, so it stays current although this handler keeps the event loop from
    // running.
    const bool done = odds_.FormationSimulation(&text, [] {
      return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
    });
    QApplication::restoreOverrideCursor();
    if (done) ShowDataDump(text, s_.Caption);
  });
}

// ShowRangeItems makes the first choice and must run first, because the loop then overrides its
// result for the items that also depend on a mode. Items not named in the loop keep what
// ShowRangeItems gave them.
void Dvw5TicketArea::ShowOddsMenu(const QPoint& at) {
  const bool range = RangeSelected(dgOdds_);
  const bool manual = !s_.AutoMake, win5 = !s_.SimulationMode, dev = Shared().DeveloperMode;
  ShowRangeItems(pmOdds_, range);
  for (QAction* a : pmOdds_->actions()) {
    const QString n = a->objectName();
    // For a range only the two items with a mode condition are looked at; `continue` keeps the
    // one-cell rules below from showing hidden items again.
    if (range) {
      if (n == QStringLiteral("pmRangeDelete")) a->setVisible(manual);
      if (n == QStringLiteral("pmRangeAddToFocus")) a->setVisible(win5);
      continue;
    }
    // Select-all is in this list too, so it goes away with the deleting items while automatic
    // making is on.
    static const QStringList kDeleting = {
        QStringLiteral("pmDelUpper"),    QStringLiteral("pmDelLower"),
        QStringLiteral("pmDelAll"),      QStringLiteral("pmDelDupAll"),
        QStringLiteral("pmDelDup1"),     QStringLiteral("pmOddsSelectAll"),
        QStringLiteral("pmDelThisLine"), QStringLiteral("pmDelNoHit")};
    if (kDeleting.contains(n)) a->setVisible(manual);
    if (n == QStringLiteral("pmAutoMakeOff")) a->setVisible(!manual);
    if (n == QStringLiteral("pmCopyOddsF")) a->setVisible(win5);
    // These add to the combination list from outside, so they need manual making as well as the
    // real WIN5 mode.
    if (n == QStringLiteral("pmCopyFromFocus") || n == QStringLiteral("pmCopyFromFocusM") ||
        n == QStringLiteral("pmCsvFocusFromFile") || n == QStringLiteral("pmCsvFocusFromClip"))
      a->setVisible(manual && win5);
    if (n == QStringLiteral("pmSumEachNum") || n == QStringLiteral("pmSimMakeFormation"))
      a->setVisible(dev);
  }
  pmOdds_->popup(at);
}

}  // namespace zelq

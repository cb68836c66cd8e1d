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
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/ui/dvw5_ticket_area.h"

namespace zelq {
namespace {

// Shows a pop-up's items for a multi-cell range (the "pmRange" ones and the
// separators) or for one cell (the others).
void ShowRangeItems(QMenu* m, bool range) {
  for (QAction* a : m->actions()) {
    if (a->isSeparator()) {
      // Separators are all shown, whichever items are hidden; QMenu by default draws neighbouring
      // ones as one and leaves out those at the ends.
      a->setVisible(true);
      continue;
    }
    a->setVisible(a->objectName().startsWith(QStringLiteral("pmRange")) == range);
  }
}

}  // namespace

void Dvw5TicketArea::BuildFocusMenu() {
  pmFocus_ = new QMenu(window_);
  pmFocus_->setObjectName(QStringLiteral("pmFocus"));
  QMenu* m = pmFocus_;
  // Wrapper for the items that work on the cursor ticket or the whole list: it reads the cursor at
  // the time of the click and redraws only when the work reports a change. `run` is captured by
  // value because the menu outlives this method.
  const auto changed = [this](const std::function<bool()>& run) {
    return [this, run] {
      ReadCursor();
      if (run()) TicketsChanged();
    };
  };
  // Wrapper for the "pmRange" items. The rows are collected before the work, since the redraw
  // resets the model and with it the selection. It redraws in any case, as these routines are used
  // without a result.
  const auto ranged = [this](const std::function<void(const std::vector<int>&)>& run) {
    return [this, run] {
      ReadCursor();
      run(SelectedRows(dgFocus_));
      TicketsChanged();
    };
  };
  // EnterAmount reads the cursor and redraws by itself, so it needs no wrapper; the same holds for
  // CursorToMarks, which redraws through the window's routine.
  AddNamedItem(m, "pmEntFocusBuy", Q(u8"金額の指定"), [this] { EnterAmount(); });
  AddNamedItem(m, "pmRangeSetBuyFocus", Q(u8"選択した行の金額を指定"),
               ranged([this](const std::vector<int>& rows) { tickets_.RangeSetBuy(rows); }));
  AddNamedItem(m, "pmDispThisFocusMark", Q(u8"選択エリアに反映"), [this] { CursorToMarks(); });
  m->addSeparator();
  AddNamedItem(m, "pmDelThisFocus", Q(u8"カーソル位置の買い目を削除"),
               changed([this] { return tickets_.DelThisFocus(); }));
  // DelDupFocus is used without a result, so the true makes the wrapper redraw each time. The
  // marking items below do the same.
  AddNamedItem(m, "pmDelDupFocus", Q(u8"重複した買い目を削除"), changed([this] {
                 tickets_.DelDupFocus();
                 return true;
               }));
  AddNamedItem(m, "pmDelMarkFocus", Q(u8"マークされた買い目を削除"),
               changed([this] { return tickets_.DelMarkFocus(0); }));
  // The object name matters for what is shown: without the "pmRange" prefix this item belongs to
  // the one-cell menu, and as ShowFocusMenu does not list it, it stays enabled even without marks.
  AddNamedItem(m, "N144", Q(u8"マークされていない買い目を削除"),
               changed([this] { return tickets_.DelMarkFocus(1); }));
  AddNamedItem(m, "pmDelAllFocus", Q(u8"全ての買い目を削除"),
               changed([this] { return tickets_.DelAllFocus(); }));
  AddNamedItem(m, "pmRangeDeleteFocus", Q(u8"選択した行の買い目を削除"),
               ranged([this](const std::vector<int>& rows) { tickets_.RangeDeleteFocus(rows); }));
  m->addSeparator();
  AddNamedItem(m, "pmMarkUpperF", Q(u8"先頭からカーソル位置までマークする"), changed([this] {
                 tickets_.MarkUpperLower(1);
                 return true;
               }));
  AddNamedItem(m, "pmMarkLowerF", Q(u8"カーソル位置から最後までマークする"), changed([this] {
                 tickets_.MarkUpperLower(2);
                 return true;
               }));
  AddNamedItem(m, "pmMarkDupF", Q(u8"重複した目をマークする"), changed([this] {
                 tickets_.MarkDupFocus();
                 return true;
               }));
  AddNamedItem(m, "pmClearAllMarkF", Q(u8"全てのマークをクリア"), changed([this] {
                 tickets_.ClearAllMarks();
                 return true;
               }));
  // The second argument picks the action: 0 marks the rows and 1 clears their marks.
  AddNamedItem(m, "pmRangeMarkFocus", Q(u8"選択した行をマークする"),
               ranged([this](const std::vector<int>& rows) { tickets_.RangeMarkFocus(rows, 0); }));
  AddNamedItem(m, "pmRangeClearMarkFocus", Q(u8"選択した行のマークをクリア"),
               ranged([this](const std::vector<int>& rows) { tickets_.RangeMarkFocus(rows, 1); }));
  m->addSeparator();
  AddCopyOddsMenu(m, u8"オッズエリアの目を買い目に追加");
}

void Dvw5TicketArea::AddCopyOddsMenu(QMenu* menu, const char8_t* caption) {
  QMenu* sub = menu->addMenu(Q(caption));
  // The name goes on the submenu's action because that is what the parent menu's actions()
  // returns, and ShowOddsMenu finds it there to hide it in simulation mode.
  sub->menuAction()->setObjectName(QStringLiteral("pmCopyOddsF"));
  const auto copy = [this](int tag) {
    return [this, tag] {
      // The row is asked for at the click, not when the menu is built. It is the combination
      // grid's row, -1 without a current cell, and has nothing to do with the ticket cursor.
      if (odds_.CopyToFocus(tag, OddsRow())) TicketsChanged();
    };
  };
  AddNamedItem(sub, "pmCopytoFocusA", Q(u8"全ての目"), copy(0));
  AddNamedItem(sub, "pmCopytoFocusU", Q(u8"先頭からカーソル位置までの目"), copy(1));
  AddNamedItem(sub, "pmCopytoFocusL", Q(u8"カーソル位置から最後までの目"), copy(2));
}

void Dvw5TicketArea::ShowFocusMenu(const QPoint& at) {
  if (s_.SimulationMode) return;
  // The cursor is refreshed before HasCursor is asked below, or the items could be enabled for a
  // row that has left the list.
  ReadCursor();
  const bool range = RangeSelected(dgFocus_);
  ShowRangeItems(pmFocus_, range);
  if (!range) {
    const bool onRow = tickets_.HasCursor();
    const bool marked = tickets_.MarkedCount() > 0;
    // The same menu object is reused, so both states are set anew at each opening. The first four
    // items depend on a cursor ticket, the other two on at least one mark.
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
  // The combination list's counterpart of the ticket menu's wrapper: it shows the wait cursor
  // during the work and redraws this list only, not the tickets. Override cursors are stacked, so
  // each one set must be restored before leaving.
  const auto changed = [this](const std::function<bool()>& run) {
    return [this, run] {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool done = run();
      QApplication::restoreOverrideCursor();
      if (done) OddsChanged();
    };
  };
  AddNamedItem(m, "pmAutoMakeOff", Q(u8"自動生成をオフにする"), [this] {
    if (ckAutoMake_ == nullptr) return;
    // setChecked does not emit `clicked`, so the handler is called by hand; without it the box
    // would change but s_.AutoMake would not.
    ckAutoMake_->setChecked(false);
    AutoMakeClicked();
  });
  AddNamedItem(m, "pmDelThisLine", Q(u8"カーソル位置の目を削除"),
               changed([this] { return odds_.DelThisLine(OddsRow()); }));
  AddNamedItem(m, "pmDelUpper", Q(u8"カーソル以上の目をクリア"),
               changed([this] { return odds_.DelUpperLower(0, OddsRow()); }));
  AddNamedItem(m, "pmDelLower", Q(u8"カーソル以下の目をクリア"),
               changed([this] { return odds_.DelUpperLower(1, OddsRow()); }));
  AddNamedItem(m, "pmDelAll", Q(u8"全ての目をクリア"), changed([this] { return odds_.DelAll(); }));
  AddNamedItem(m, "pmDelDup1", Q(u8"重複した目をひとつにする"),
               changed([this] { return odds_.DelDup1(); }));
  AddNamedItem(m, "pmDelDupAll", Q(u8"重複した目を全て削除"),
               changed([this] { return odds_.DelDupAll(); }));
  AddNamedItem(m, "pmDelNoHit", Q(u8"不的中が確定した目を全て削除"),
               changed([this] { return odds_.DelNoHit(); }));
  AddNamedItem(m, "pmOddsSelectAll", Q(u8"全ての目を選択"), [this] {
    if (dgOdds_ == nullptr || s_.OddsList.empty()) return;
    const QAbstractItemModel* model = dgOdds_->model();
    // Column 0 is left out: 200 rows of 8 columns are selected from (0, 1) to (199, 7). With a
    // single column std::min gives 0, which keeps the index valid. The empty list was turned away
    // above, as its last row would be -1.
    dgOdds_->selectionModel()->select(
        QItemSelection(model->index(0, std::min(1, model->columnCount() - 1)),
                       model->index(model->rowCount() - 1, model->columnCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
  });
  AddNamedItem(m, "pmRangeDelete", Q(u8"選択した行の目を削除"),
               changed([this] { return odds_.RangeDelete(SelectedRows(dgOdds_)); }));
  m->addSeparator();
  AddCopyOddsMenu(m, u8"買い目エリアに追加");
  AddNamedItem(m, "pmRangeAddToFocus", Q(u8"選択した行の目を買い目エリアに追加"), [this] {
    if (odds_.RowsToTickets(SelectedRows(dgOdds_))) TicketsChanged();
  });
  // Expands tickets into combinations, tag 0 for all and 1 for the marked ones. Both areas are
  // redrawn after a success, which the wrapper above would not do.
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
  AddNamedItem(m, "pmCopyFromFocus", Q(u8"買い目エリアの全ての買い目を目に展開して追加"),
               fromFocus(0));
  AddNamedItem(m, "pmCopyFromFocusM", Q(u8"マークされた買い目を目に展開して追加"), fromFocus(1));
  // The chosen name goes straight to ImportCsvFile, whose answer decides whether the list is
  // redrawn.
  AddNamedItem(m, "pmCsvFocusFromFile", Q(u8"CSV形式のファイルから目を読み込む"), changed([this] {
                 const std::string name =
                     SelectFile(0, SJ(u8"WIN5買い目読み取り用ファイル(CSV形式)の選択"), false);
                 return odds_.ImportCsvFile(name);
               }));
  AddNamedItem(m, "pmCsvFocusFromClip", Q(u8"クリップボードからCSV形式の目を読み込む"),
               changed([this] { return odds_.ImportCsvClip(); }));
  m->addSeparator();
  QMenu* csv = m->addMenu(Q(u8"CSV形式で出力"));
  csv->menuAction()->setObjectName(QStringLiteral("pmOutCsv"));
  AddNamedItem(csv, "pmFocusOutCsv", Q(u8"目のみ(CSV形式)"), [this] { odds_.WriteOddsCsv(0); });
  AddNamedItem(csv, "CSV1", Q(u8"画面イメージ(CSV形式)"), [this] { odds_.WriteOddsCsv(1); });
  AddNamedItem(csv, "CSV2", Q(u8"全項目(CSV形式)"), [this] { odds_.WriteOddsCsv(2); });
  AddNamedItem(m, "pmEntBaseOdds", Q(u8"基準オッズの入力"), [this] { EnterBaseOdds(); });
  m->addSeparator();
  AddNamedItem(m, "pmSumEachNum", Q(u8"各目集計"),
               [this] { ShowDataDump(odds_.TallyText(), s_.Caption); });
  AddNamedItem(m, "pmSimMakeFormation", Q(u8"フォーメーション生成シミュレーション"), [this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string text;
    // The simulation gets a function that tells whether Ctrl is held. queryKeyboardModifiers asks
    // the window system for the present state; keyboardModifiers would only know the events
    // handled so far, and none are handled while the calculation keeps the event loop waiting.
    const bool done = odds_.FormationSimulation(&text, [] {
      return (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) != 0;
    });
    // Restored before the result is shown, so the text window does not open under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (done) ShowDataDump(text, s_.Caption);
  });
}

void Dvw5TicketArea::ShowOddsMenu(const QPoint& at) {
  const bool range = RangeSelected(dgOdds_);
  const bool manual = !s_.AutoMake, win5 = !s_.SimulationMode, dev = Shared().DeveloperMode;
  // Sets the base state by range or single cell, and the loop then narrows it. The order cannot be
  // turned round, because this call overwrites each item's visibility.
  ShowRangeItems(pmOdds_, range);
  for (QAction* a : pmOdds_->actions()) {
    const QString n = a->objectName();
    // In a range, deleting needs manual mode and adding to the tickets needs WIN5 mode. The
    // `continue` keeps the rules for single cells from showing their items again.
    if (range) {
      if (n == QStringLiteral("pmRangeDelete")) a->setVisible(manual);
      if (n == QStringLiteral("pmRangeAddToFocus")) a->setVisible(win5);
      continue;
    }
    static const QStringList kDeleting = {
        QStringLiteral("pmDelUpper"),    QStringLiteral("pmDelLower"),
        QStringLiteral("pmDelAll"),      QStringLiteral("pmDelDupAll"),
        QStringLiteral("pmDelDup1"),     QStringLiteral("pmOddsSelectAll"),
        QStringLiteral("pmDelThisLine"), QStringLiteral("pmDelNoHit")};
    if (kDeleting.contains(n)) a->setVisible(manual);
    // In auto mode the bar's menu button is hidden, so the grid's right click is the way to this
    // item. In WIN5 mode the pop-up then offers it together with the copy submenu, while the
    // deleting and importing items are gone.
    if (n == QStringLiteral("pmAutoMakeOff")) a->setVisible(!manual);
    if (n == QStringLiteral("pmCopyOddsF")) a->setVisible(win5);
    if (n == QStringLiteral("pmCopyFromFocus") || n == QStringLiteral("pmCopyFromFocusM") ||
        n == QStringLiteral("pmCsvFocusFromFile") || n == QStringLiteral("pmCsvFocusFromClip"))
      a->setVisible(manual && win5);
    if (n == QStringLiteral("pmSumEachNum") || n == QStringLiteral("pmSimMakeFormation"))
      a->setVisible(dev);
  }
  pmOdds_->popup(at);
}

}  // namespace zelq

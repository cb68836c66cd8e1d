// The grid pop-up of the batch bet list: marks, deletions, amounts, areas,
// ticket marks, merging and sorting, and the range items of a selection of
// more than one cell.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <vector>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "bets/bets_state.h"
#include "bets/ui/fo_read_dialog.h"
#include "bets/ui/tfm_ent_focus.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The menu owns the action it adds, so gridMenu_->clear() also deletes the items made here. The
// receiver is the context of the connection: when it is destroyed the connection goes too, and a
// callback that captured the dialog cannot run after it.
QAction* FoMenuItem(QMenu* menu, const char8_t* caption, QObject* receiver, std::function<void()> act,
                    const QKeySequence& key = {}) {
  QAction* a = menu->addAction(Q(caption));
  if (!key.isEmpty()) a->setShortcut(key);
  QObject::connect(a, &QAction::triggered, receiver, std::move(act));
  return a;
}

}  // namespace

// One cell alone gives false and leaves first and last untouched, while one row with three
// selected columns counts as 1 * 3 cells and gives true. Separate blocks are joined into one span:
// rows 2-3 and 7-8 give 2 and 8, with the rows between them included.
bool FoReadDialog::SelectedRows(int* first, int* last) const {
  const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
  if (ranges.isEmpty()) return false;
  const QTableWidgetSelectionRange& r = ranges.front();
  if (ranges.size() == 1 && r.rowCount() * r.columnCount() <= 1) return false;
  *first = r.topRow();
  *last = r.bottomRow();
  for (const QTableWidgetSelectionRange& more : ranges) {
    *first = std::min(*first, more.topRow());
    *last = std::max(*last, more.bottomRow());
  }
  return true;
}

// The menu is emptied and built again for each call because the range items hold the row numbers
// found here by value; a menu kept from an earlier selection would act on the old rows.
void FoReadDialog::BuildGridMenu() {
  gridMenu_->clear();
  int first = 0, last = 0;
  if (SelectedRows(&first, &last)) {
    AddRangeItems(gridMenu_, first, last);
    return;
  }
  AddMarkItems(gridMenu_);
  gridMenu_->addSeparator();
  AddDeleteItems(gridMenu_);
  gridMenu_->addSeparator();
  AddEditItems(gridMenu_);
  gridMenu_->addSeparator();
  AddSortItems(gridMenu_->addMenu(Q(u8"並べ替え")));
  gridMenu_->addSeparator();
  FoMenuItem(gridMenu_, u8"オッズ・結果の読み込み(&R)", this, [this] { ReadOdds(); }, Qt::Key_F5);
  // In list modes 1 and 2 the voting item is left out altogether rather than shown disabled.
  if (list_->mode() != 1 && list_->mode() != 2) {
    FoMenuItem(gridMenu_, u8"IPATで投票する(&B)", this, [this] {
      list_->Vote();
      Fill();
    });
  }
  FoMenuItem(gridMenu_, u8"出力(&O)", this, [this] { ShowOutputMenu(); }, Qt::Key_F8);
  FoMenuItem(gridMenu_, u8"閉じる(&X)", this, [this] { reject(); }, Qt::Key_F12);
}

void FoReadDialog::AddMarkItems(QMenu* menu) {
  // Makes the callback for one mark tag. The row is asked for when the item is chosen, not when
  // the menu is built, so "from the cursor" means the cursor at that moment.
  const auto mark = [this](int tag) {
    return [this, tag] {
      list_->MarkLines(tag, grid_->currentRow());
      Fill();
    };
  };
  FoMenuItem(menu, u8"この行のマークを反転", this, [this] {
    list_->InvertMark(grid_->currentRow());
    Fill();
  });
  FoMenuItem(menu, u8"カーソル以下をマークする", this, mark(10));
  FoMenuItem(menu, u8"カーソル以上をマークする", this, mark(20));
  FoMenuItem(menu, u8"カーソル以下のマークを外す", this, mark(11));
  FoMenuItem(menu, u8"カーソル以上のマークを外す", this, mark(21));
  FoMenuItem(menu, u8"カーソル以下のマークを反転させる", this, mark(12));
  FoMenuItem(menu, u8"カーソル以上のマークを反転させる", this, mark(22));
  QMenu* all = menu->addMenu(Q(u8"マーク"));
  FoMenuItem(all, u8"全買い目をマークする", this, mark(0));
  FoMenuItem(all, u8"全買い目のマークを外す", this, mark(1));
  FoMenuItem(all, u8"全買い目のマークを反転させる", this, mark(2));
  FoMenuItem(all, u8"金額のある買い目をマークする", this, mark(3));
  FoMenuItem(all, u8"金額の無い買い目をマークする", this, mark(4));
  all->addSeparator();
  // The position in this table is the code handed to MarkByType, so the order of the captions must
  // not change on its own. AddDeleteItems has the same table for DeleteByType.
  static const char8_t* const types[8] = {u8"単勝", u8"複勝", u8"枠連", u8"馬連",
                                          u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};
  QMenu* byType = all->addMenu(Q(u8"特定の券種をマークする"));
  for (int t = 0; t < 8; ++t) {
    FoMenuItem(byType, types[t], this, [this, t] {
      list_->MarkByType(t);
      Fill();
    });
  }
  FoMenuItem(all, u8"指定したオッズ以上の買い目をマークする", this, [this] {
    // The argument 0 selects "at or above" and 1 "at or below"; the grid is filled again only when
    // the list reports true.
    if (list_->MarkByOdds(0)) Fill();
  });
  FoMenuItem(all, u8"指定したオッズ以下の買い目をマークする", this, [this] {
    if (list_->MarkByOdds(1)) Fill();
  });
  FoMenuItem(all, u8"レースごとに上位から指定点数をマーク", this, [this] {
    if (list_->MarkFirstOfRaces()) Fill();
  });
  all->addSeparator();
  FoMenuItem(all, u8"マークした買い目の金額を一括して設定する", this, [this] {
    // The commands on marked lines are the range commands plus 100: 3 sets the amount of the
    // selected rows, 103 that of the marked lines. The marks pick the lines, so the row arguments
    // are just zeros.
    if (list_->RangeCommand(103, 0, 0)) Fill();
  });
  FoMenuItem(all, u8"マークした買い目の買い目印を一括して設定する", this, [this] { SetTicketMarks(104, 0, 0); });
  AddAreaItems(all->addMenu(Q(u8"マークした買い目のエリアを一括して設定する")), "mmSetAreasMark", [this](int area) {
    // For area "C", index 2, the tag is 122; the same area for selected rows in AddRangeItems is
    // 22.
    if (list_->RangeCommand(120 + area, 0, 0)) Fill();
  });
}

void FoReadDialog::AddDeleteItems(QMenu* menu) {
  // Changed learns whether a line really went: only a count above zero is passed as a deletion,
  // which is what may close the window once the list is empty.
  const auto del = [this](int tag) { return [this, tag] { Changed(list_->DeleteLines(tag, grid_->currentRow()) > 0); }; };
  FoMenuItem(menu, u8"この行を削除する", this, del(30), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  QMenu* more = menu->addMenu(Q(u8"削除"));
  FoMenuItem(more, u8"マークした買い目を削除する", this, del(1));
  FoMenuItem(more, u8"マークしていない買い目を削除する", this, del(3));
  FoMenuItem(more, u8"金額の無い買い目を削除する", this, del(2));
  FoMenuItem(more, u8"単勝を削除する", this, del(4));
  static const char8_t* const types[8] = {u8"単勝", u8"複勝", u8"枠連", u8"馬連",
                                          u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};
  QMenu* byType = more->addMenu(Q(u8"特定の券種を一括して削除する"));
  for (int t = 0; t < 8; ++t) {
    FoMenuItem(byType, types[t], this, [this, t] { Changed(list_->DeleteByType(t) > 0); });
  }
  FoMenuItem(more, u8"指定したオッズ以上の買い目を削除する", this, [this] { Changed(list_->DeleteByOdds(0) > 0); });
  FoMenuItem(more, u8"指定したオッズ以下の買い目を削除する", this, [this] { Changed(list_->DeleteByOdds(1) > 0); });
  more->addSeparator();
  FoMenuItem(more, u8"この日の当該レースの買い目データを全て削除する", this, [this] {
    // Override cursors are stacked by Qt, so this call needs exactly one restoreOverrideCursor
    // after the deletion, or the wait cursor would stay for the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    list_->DeleteStoredBets();
    QApplication::restoreOverrideCursor();
  });
}

void FoReadDialog::AddEditItems(QMenu* menu) {
  FoMenuItem(menu, u8"カーソルの位置の買い目の金額の入力・編集", this, [this] {
    if (list_->EditAmount(grid_->currentRow())) Fill();
  }, Qt::Key_F2);
  FoMenuItem(menu, u8"全ての買い目に同一の金額をセットする", this, [this] { EnterSameAmount(); }, Qt::Key_F4);
  AddAreaItems(menu->addMenu(Q(u8"全買い目のエリアの変更")), "mmChangeAreaS", [this](int area) {
    list_->SetAreaOfAll(area);
    Fill();
  });
  FoMenuItem(menu, u8"重複した買い目をひとつにまとめる(金額は加算)", this, [this] {
    if (list_->MergeDuplicates() > 0) Fill();
  });
}

void FoReadDialog::AddSortItems(QMenu* menu) {
  // The codes go to Sort as they are. Where an order exists in both directions the second code is
  // 60 higher, but the lower one is not always ascending: 4 is odds from small to large and 64 the
  // reverse, while 5 is amounts from large to small and 65 the reverse.
  const struct {
    const char8_t* caption;
    int code;
  } items[] = {
      {u8"読み込み順", 0},      {u8"場所R→読み込み順", 30}, {u8"場所R→馬券種別順", 33}, {u8"発走時刻順", 2},
      {u8"馬券種別順", 3},      {u8"エリア順", 6},          {u8"印順", 7},                {u8"オッズ順(大)", 64},
      {u8"オッズ順(小)", 4},    {u8"金額順(大)", 5},        {u8"金額順(小)", 65},         {u8"払戻し額順(大)", 8},
      {u8"払戻し額順(小)", 68},
  };
  for (const auto& item : items) {
    // The code is copied out because `item` refers into a local table that is gone by the time the
    // menu item is chosen.
    const int code = item.code;
    FoMenuItem(menu, item.caption, this, [this, code] { Sort(code); });
  }
}

void FoReadDialog::AddRangeItems(QMenu* menu, int first, int last) {
  // The rows are captured by value and stay those of the selection the menu was built for. Only
  // tag 2 deletes, so only it tells Changed that lines may have gone; a false result from
  // RangeCommand leaves the grid as it is.
  const auto range = [this, first, last](int tag) {
    return [this, first, last, tag] {
      if (list_->RangeCommand(tag, first, last)) Changed(tag == 2);
    };
  };
  FoMenuItem(menu, u8"選択行をマークする", this, range(0));
  FoMenuItem(menu, u8"選択行のマークを外す", this, range(1));
  FoMenuItem(menu, u8"選択行を削除する", this, range(2));
  menu->addSeparator();
  FoMenuItem(menu, u8"選択行の金額を一括して設定する", this, range(3));
  FoMenuItem(menu, u8"選択行の買い目印を一括して設定する", this,
             [this, first, last] { SetTicketMarks(4, first, last); });
  AddAreaItems(menu->addMenu(Q(u8"選択行の買い目のエリアを一括して設定する")), "pmRangeAreas", [this, first, last](int area) {
    if (list_->RangeCommand(20 + area, first, last)) Fill();
  });
}

// Cancelling the picker changes nothing. An accepted empty mark is still passed on to the list, so
// the return value and not the text decides whether to go on.
void FoReadDialog::SetTicketMarks(int tag, int first, int last) {
  std::string mark;
  if (!PickTicketMark(this, &mark)) return;
  list_->SetTicketMarks(tag, first, last, mark);
  Fill();
}

void FoReadDialog::AddAreaItems(QMenu* menu, const char* name, const std::function<void(int)>& set) {
  menu->setObjectName(QString::fromLatin1(name));
  // Eight areas a column: "I" and "Q" begin the second and third.
  std::vector<MenuColumnItem> items;
  // The item's value is the zero-based area that `set` receives, so "C" gives 2. The last field
  // starts a new column at 8, 16 and so on; area 0 is excluded because the first column needs no
  // break.
  for (int a = 0; a < Bets().AreaCount(); ++a) items.push_back({QString(QChar('A' + a)), a, a > 0 && a % 8 == 0});
  AddMenuColumns(menu, QString::fromLatin1(name), items, set);
}

}  // namespace zelq

// The row entries of the card analysis grids' pop-up: the extraction and
// the marks of the selected rows, the cell selection, the same-item
// extraction, the rows taken out from the cursor, the cursor row's marks
// and the check lists of the cursor column's sire, owner or breeder. Each
// opening prepares them for the cell under the cursor (pmAdenPopup).
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <functional>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_grid_popup.h"
#include "screens/analysis/card_analysis/aden_row_ops.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// The entries this file puts into the pop-up carry this property, so the
// next opening replaces them.
constexpr const char* kAdenRowEntry = "adenRowEntry";

// The first and last grid row (1-based) of the grid's selection; 0, 0 when
// nothing is selected.
std::pair<int, int> ArpSelectedRows(const QTableView* grid) {
  // 0 stands for "none yet", which no real row can be, as rows count from 1 here. Model rows 4 and
  // 7 give 5 and 8; whether the rows between them are selected is not told to the caller.
  int top = 0, bottom = 0;
  for (const QModelIndex& i : grid->selectionModel()->selectedIndexes()) {
    const int r = i.row() + 1;
    if (top == 0 || r < top) top = r;
    bottom = std::max(bottom, r);
  }
  return {top, bottom};
}

}  // namespace

// Needs the menus of BuildGridPopups to be there already; one made later would open without the
// row entries. Only direct children are taken, so that sub-menus inside a pop-up don't start the
// preparation again.
void TfmAden::BuildRowPopups() {
  for (QTableView* grid : {dgAden0_, dgAden1_}) {
    for (QMenu* menu : grid->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly)) {
      connect(menu, &QMenu::aboutToShow, this, [this, menu, grid] { pmAdenPopup(menu, grid); });
    }
  }
}

// Runs on aboutToShow, so what is put in here is part of the menu that appears. It takes out the
// last opening's entries, describes the current cell to PrepareAdenPopup and adds entries group by
// group. It stops early for a selection of several cells, for a cell without row entries and for a
// cell without a check list.
void TfmAden::pmAdenPopup(QMenu* menu, QTableView* grid) {
  // actions() hands out a copy of the list, so an action that takes itself out of the menu when
  // deleted does not disturb the loop.
  for (QAction* a : menu->actions()) {
    if (a->property(kAdenRowEntry).toBool()) {
      // Gone at once, so a search of the menu finds only this opening's.
      delete a;
    }
  }
  AdenPopupInput in;
  in.multiCell = grid->selectionModel()->selectedIndexes().size() > 1;
  in.listView = !SummaryView();
  const QModelIndex at = grid->currentIndex();
  // Without a current cell the row is 0 and the item -1; model row 3 is row 4.
  in.row = at.isValid() ? at.row() + 1 : 0;
  // The cast is not checked: both grids have to carry an AdenRowsModel. It also has to stay a
  // static_cast, since the model is the second base of that class and the pointer is adjusted on
  // the way.
  const auto* m = static_cast<const AdenRowsModel*>(grid->model());
  in.item = at.isValid() ? m->ItemOf(at.column()) : -1;
  in.tab = tcAden_->currentIndex();
  in.cellText = at.isValid() ? std::string(TrimBlanks(FromQString(at.data().toString()))) : "";
  const AdenPopup p = PrepareAdenPopup(a_, in);
  // The range outputs are for a selection of several cells alone.
  for (QAction* a : menu->actions()) {
    if (a->objectName().startsWith(QLatin1String("pmRange"))) a->setVisible(p.rangeOnly);
  }
  // The first of the lasting entries. Everything added below goes in front of it, so the new
  // entries stand on top in the order of the calls; in an empty menu null makes them follow at the
  // end.
  QAction* before = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  auto add = [&](const char* name, const std::string& caption, bool visible,
                 std::function<void()> run) {
    auto* a = new QAction(ToQString(caption), menu);
    if (name != nullptr) a->setObjectName(QString::fromLatin1(name));
    // The mark by which the next opening finds and deletes the entry; without it the entries would
    // pile up.
    a->setProperty(kAdenRowEntry, true);
    a->setVisible(visible);
    connect(a, &QAction::triggered, this, std::move(run));
    menu->insertAction(before, a);
    return a;
  };
  auto separator = [&] {
    QAction* s = menu->insertSeparator(before);
    s->setProperty(kAdenRowEntry, true);
  };
  const bool range = p.rangeOnly;
  // The range entries are made at each opening and merely hidden for a single cell.
  add("pmRangeClear", SJ(u8"選択行の馬を抽出から外す"), range,
      [this, grid] { pmRangeClearClick(kRangeRemove, grid); });
  add("pmRangeSel", SJ(u8"選択行の馬のみを抽出する"), range,
      [this, grid] { pmRangeClearClick(kRangeKeep, grid); });
  add("pmRangeMark", SJ(u8"選択行の馬をマークする"), range,
      [this, grid] { pmRangeClearClick(kRangeMark, grid); });
  add("pmRangeMarkClear", SJ(u8"選択行の馬のマークをクリアする"), range,
      [this, grid] { pmRangeClearClick(kRangeUnmark, grid); });
  add("pmRangeMarkRev", SJ(u8"選択行の馬のマークを反転する"), range,
      [this, grid] { pmRangeClearClick(kRangeToggle, grid); });
  add("pmRangeToSuma", SJ(u8"選択行の馬を馬データ検索で一覧"), range,
      [this, grid] { pmRangeClearClick(kRangeToSuma, grid); });
  // The two mark entries are sub-menus of the mark sets, made again with
  // the entries at each opening.
  for (const bool del : {false, true}) {
    // The empty handler is there because add() wants one; the entry only opens its sub-menu.
    QAction* a = add(del ? "pmRangeClearUMark" : "pmRangeSetUMark",
                     del ? SJ(u8"選択行の馬の馬印の一括削除") : SJ(u8"選択行の馬に同一馬印を設定"),
                     range, [] {});
    auto* sets = new QMenu(menu);
    // setMenu does not take ownership, and the parent is the lasting pop-up, so the sub-menu is
    // tied to the end of its entry. Otherwise each opening would leave two more behind.
    connect(a, &QObject::destroyed, sets, &QObject::deleteLater);
    if (del) {
      FillDelUMarkMenu(sets, grid);
    } else {
      FillSetUMarkMenu(sets, grid);
    }
    a->setMenu(sets);
  }
  if (range) return;
  separator();
  // What follows the tab is shown in the shortcut column and binds no key.
  add("pmSelAll", SJ(u8"全て選択する(同一エリア内のみ)\tCtrl+A"), true,
      [this, grid] { pmSelAllClick(grid); });
  add("pmSelAllRetsu", SJ(u8"この列を全て選択する"), true,
      [this, grid] { pmSelAllRetsuClick(0, grid); });
  add("pmSelAllRetsu1", SJ(u8"カーソル以上のこの列を全て選択する"), true,
      [this, grid] { pmSelAllRetsuClick(1, grid); });
  add("pmSelAllRetsu2", SJ(u8"カーソル以下のこの列を全て選択する"), true,
      [this, grid] { pmSelAllRetsuClick(2, grid); });
  if (!p.rowEntries) return;
  separator();
  add("pmSelIt", p.selItCaption + SJ(u8"\tCtrl+F"), p.selIt, [this, grid] { pmSelItClick(grid); });
  add("pmUnSelect", SJ(u8"このデータを抽出から外す"), true, [this] { pmUnSelectClick(0); });
  add("pmUnSelect1", SJ(u8"カーソル以上のデータを抽出から外す"), true,
      [this] { pmUnSelectClick(1); });
  add("pmUnSelect2", SJ(u8"カーソル以下のデータを抽出から外す"), true,
      [this] { pmUnSelectClick(2); });
  separator();
  struct Upper {
    const char* name;
    const char8_t* caption;
    // In the first four, the tens digit tells marking (0) from clearing (1) and the last digit the
    // rows up to the cursor (0) from those below it (1). 22 stands apart and switches the cursor's
    // row alone.
    int tag;
  };
  for (const Upper& u :
       {Upper{"pmMarkUpper0", u8"カーソル以上のデータの馬をマークする", 0},
        Upper{"pmMarkUpper1", u8"カーソル以下のデータの馬をマークする", 1},
        Upper{"pmMarkUpper10", u8"カーソル以上のデータの馬のマークをクリアする", 10},
        Upper{"pmMarkUpper11", u8"カーソル以下のデータの馬のマークをクリアする", 11},
        Upper{"pmMarkUpper22", u8"カーソル行のデータの馬をマークをオン/オフする\tCtrl+M", 22}}) {
    const int tag = u.tag;
    add(u.name, Utf8ToSjis(reinterpret_cast<const char*>(u.caption)), true,
        [this, tag] { pmMarkUpperClick(tag); });
  }
  // The cursor column of the shown rows into a work field (made again with
  // the entries at each opening).
  QAction* toWork =
      add("pmCopyColToWork", SJ(u8"表示中のデータのこの列をワークデータにコピーする"), true, [] {});
  auto* works = new QMenu(menu);
  // As with the mark sets above, the sub-menu has to go when its entry goes.
  connect(toWork, &QObject::destroyed, works, &QObject::deleteLater);
  for (int k = 1; k <= 4; ++k) {
    AddNamedItem(works, QStringLiteral("pmCopyColToWork%1").arg(k),
                 ToQString(SJ(u8"ワークデータ ") + ZenkakuDigits(k)),
                 [this, k, grid] { CopyColumnToWork(k, grid); });
  }
  toWork->setMenu(works);
  if (p.check == AdenPopupCheck::kNone) return;
  separator();
  // The register and the colour entries both choose a type (or delete).
  const AdenPopupCheck kind = p.check;
  // A copy for the lambdas below, which run after this method has ended and p with it.
  const std::string name = p.checkName;
  auto choose = [this, kind, name] {
    if (kind == AdenPopupCheck::kSire) ChooseCheckKettoType(name);
    if (kind == AdenPopupCheck::kOwner) ChooseCheckOwnerType(name);
    if (kind == AdenPopupCheck::kBreeder) ChooseCheckBreederType(name);
    Repaint();
  };
  auto remove = [this, kind, name] {
    if (kind == AdenPopupCheck::kSire) DeleteCheckKetto(name);
    if (kind == AdenPopupCheck::kOwner) DeleteCheckOwner(name);
    if (kind == AdenPopupCheck::kBreeder) DeleteCheckBreeder(name);
    Repaint();
  };
  const char* names[3][3] = {{"pmEntryCKL", "pmChangeCKColor", "pmDeleteCKL"},
                             {"pmEntryCOL", "pmChangeCOColor", "pmDeleteCOL"},
                             {"pmEntryCBL", "pmChangeCBColor", "pmDeleteCBL"}};
  // The row of names for the kind of list. kNone has returned above, and what is neither sire nor
  // owner is taken for the breeder.
  const int k = kind == AdenPopupCheck::kSire ? 0 : kind == AdenPopupCheck::kOwner ? 1 : 2;
  // A name not yet listed gets only the register entry, a listed one the colour and the delete
  // entry; the others are made but hidden.
  add(names[k][0], p.entryCheck, !p.checkListed, choose)->setData(p.checkTag);
  add(names[k][1], p.changeCheck, p.checkListed, choose)->setData(p.checkTag);
  add(names[k][2], p.deleteCheck, p.checkListed, remove)->setData(p.checkTag);
}

// Works on every row from the first to the last selected one, so a gap in the selection is
// included: rows 5 and 8 stand for 5 to 8. Does nothing in the summary view or without a
// selection.
void TfmAden::pmRangeClearClick(int tag, QTableView* grid) {
  if (SummaryView()) return;
  const auto [top, bottom] = ArpSelectedRows(grid);
  if (top < 1) return;
  switch (tag) {
    case kRangeRemove:
      RemoveRows(a_, top, bottom);
      break;
    case kRangeKeep:
      KeepRows(a_, top, bottom);
      break;
    case kRangeToSuma:
      // The rows stay as they are.
      SendRowsToList(0, top, bottom);
      return;
    case kRangeMark:
    case kRangeUnmark:
    case kRangeToggle:
      MarkRows(a_, top, bottom,
               tag == kRangeMark     ? AdenMarkOp::kSet
               : tag == kRangeUnmark ? AdenMarkOp::kClear
                                     : AdenMarkOp::kToggle);
      // Marks leave the set of rows as it is, so there is no history step and no new cursor row,
      // just the status line and the painting.
      UpdateStatusLine();
      Repaint();
      return;
    default:
      return;
  }
  // Reached only by removing and keeping, which change the rows shown.
  a_.SelTitleDirty = true;
  RecordHistory();
  RowsChanged();
  // Set after RowsChanged and held within the new count: if rows 8 to 10 of 10 are removed, 7 are
  // left and the cursor goes to 7; if rows 5 to 8 are removed, it stays at 5.
  SetCursorRow(std::min(top, a_.RowCount()));
}

void TfmAden::pmSelAllClick(QTableView* grid) {
  const QAbstractItemModel* m = grid->model();
  // An empty grid has no corner cells to span the selection with.
  if (m->rowCount() < 1 || m->columnCount() < 1) return;
  grid->selectionModel()->select(
      QItemSelection(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1)),
      QItemSelectionModel::ClearAndSelect);
  grid->viewport()->update();
}

// Tag 0 takes the whole column, 1 the rows down to the cursor and 2 the rows from it on. With ten
// rows and the cursor on model row 3, that is 0 to 9, 0 to 3 and 3 to 9, so the cursor's row is
// part of each. Needs a current cell and at least two rows and two columns.
void TfmAden::pmSelAllRetsuClick(int tag, QTableView* grid) {
  const QAbstractItemModel* m = grid->model();
  const QModelIndex at = grid->currentIndex();
  if (m->rowCount() < 2 || m->columnCount() < 2 || !at.isValid()) return;
  const int first = tag == 2 ? at.row() : 0;
  const int last = tag == 1 ? at.row() : m->rowCount() - 1;
  grid->selectionModel()->select(
      QItemSelection(m->index(first, at.column()), m->index(last, at.column())),
      QItemSelectionModel::ClearAndSelect);
  grid->viewport()->update();
}

}  // namespace zelq

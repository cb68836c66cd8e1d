// The horse list's work data and bulk comment commands: the "ﾂｰﾙ(&T)" items
// and the list pop-up's "全馬のこの項目をワークデータにコピーする". The core runs
// them; the window shows the hourglass, keeps the grid from drawing while a
// run changes the rows' texts, and redraws afterwards.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>

#include <string>

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_bulk_comments.h"
#include "screens/horse/search/suma_work_data.h"
#include "screens/horse/search/suma_work_tools.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {

// Adds the work data and bulk comment commands to the tool menu and the column copy to the list
// pop-up, then carries them out through core functions working on list_. Longer runs receive
// WorkBusy as a callback around their changes, while the shorter ones return whether the grid
// needs redrawing. These commands mostly change texts within existing rows, so a viewport repaint
// is enough and the model is not reset; marking by work data goes through AfterMarks instead. The
// pop-up must already hold its closing items when the menus are built, or the column copy lands at
// the end.
void TfmSuma::BuildWorkMenus() {
  QMenu* t = tools_;
  t->addSeparator();
  QMenu* all = t->addMenu(Q(u8"ワークデータに転送する"));
  all->menuAction()->setObjectName("mmCopyToWork");
  QMenu* marked = t->addMenu(Q(u8"ワークデータに転送する(マーク馬のみ)"));
  marked->menuAction()->setObjectName("mmCopyToWorkMark");
  markItems_.push_back(marked->menuAction());
  for (const int source : kSumaWorkSources) {
    // Each source gets two items, one per submenu. The marked one carries the source plus
    // kSumaWorkMarkedTag, so that constant must be larger than every source for the comparison
    // here and the remainder in mmCopyToWorkClick to work.
    for (const int tag : {source, source + kSumaWorkMarkedTag}) {
      QMenu* into = tag < kSumaWorkMarkedTag ? all : marked;
      // Before the file and clipboard sources.
      if (source == kSumaSrcFile) into->addSeparator();
      // Named after the source and not the tag, so both items of a source end in the same number:
      // source 2 would give mmCopyToWork2 and mmCopyToWorkMark2.
      const std::string name = (tag < kSumaWorkMarkedTag ? "mmCopyToWork" : "mmCopyToWorkMark") + std::to_string(source);
      AddNamedItem(into, name.c_str(), ToQString(SumaWorkSourceCaption(source)), [this, tag] { mmCopyToWorkClick(tag); })
          ->setData(tag);
    }
  }
  AddNamedItem(t, "mmCopyFromWorkUma", Q(u8"ワークデータ　→　馬コメント"), [this] { mmCopyFromWorkClick(0); })->setData(0);
  AddNamedItem(t, "mmCopyFromWorkCheck", Q(u8"ワークデータ　→　チェック馬コメント"), [this] { mmCopyFromWorkClick(1); })
      ->setData(1);
  t->addSeparator();
  AddNamedItem(t, "mmClearWork", Q(u8"全ワークデータのクリア"), [this] { mmClearWorkClick(0); })->setData(0);
  markItems_.push_back(
      AddNamedItem(t, "mmClearWorkMark", Q(u8"マークしたワークデータをクリア"), [this] { mmClearWorkClick(1); }));
  AddNamedItem(t, "mmReplaceAll", Q(u8"ワークデータ内の一括置換"), [this] { mmReplaceAllClick(); });
  AddNamedItem(t, "mmMarkNoWork", Q(u8"ワークデータが空の馬をマーク"), [this] { mmMarkNoWorkClick(0); })->setData(0);
  AddNamedItem(t, "mmMarkWork", Q(u8"ワークデータが空でない馬をマーク"), [this] { mmMarkNoWorkClick(1); })->setData(1);
  AddNamedItem(t, "mmSetNowOrderNo", Q(u8"現在の表示順を読込順として設定する"), [this] { mmSetNowOrderNoClick(); });
  t->addSeparator();
  AddNamedItem(t, "mmSetAllUmaCom", Q(u8"全馬の馬コメントを一括して設定する"), [this] { mmSetAllUmaComClick(); });
  AddNamedItem(t, "mmDelAllUmaCom", Q(u8"全馬の馬コメントを一括して削除する"), [this] { mmDelAllUmaComClick(); });
  AddNamedItem(t, "mmSetAllCheckUmaCom", Q(u8"全チェック馬のチェック馬コメントを一括して設定する"),
               [this] { mmSetAllCheckUmaComClick(); });
  AddNamedItem(t, "mmDelAllCheckUmaCom", Q(u8"全チェック馬のチェック馬コメントを一括して削除する"),
               [this] { mmDelAllCheckUmaComClick(); });
  AddNamedItem(t, "mmSetAllCheckUmaDate", Q(u8"全チェック馬の設定日を一括して同一日に変更する"),
               [this] { mmSetAllCheckUmaDateClick(); });

  // The list pop-up's copy of the cursor column, before its closing items.
  auto* column = new QAction(Q(u8"全馬のこの項目をワークデータにコピーする"), popup_);
  column->setObjectName("pmCopyToWork");
  column->setData(kSumaSrcColumn);
  connect(column, &QAction::triggered, this, [this] { mmCopyToWorkClick(kSumaSrcColumn); });
  // Stays null when pmHideItem is not in the pop-up, and insertAction then appends the new item at
  // the end.
  QAction* before = nullptr;
  for (QAction* a : popup_->actions()) {
    if (a->objectName() == QLatin1String("pmHideItem")) before = a;
  }
  popup_->insertAction(before, column);
}

// Calls must come in pairs, since each true pushes an override cursor that only a false takes off
// again. The busy flag is cleared before the repaint is requested, so that the repaint can draw
// the changed texts.
void TfmSuma::WorkBusy(bool on) {
  delegate_->busy = on;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
    grid_->viewport()->update();
  }
}

void TfmSuma::mmCopyToWorkClick(int tag) {
  HideMessagePanel();
  SumaWorkContext context;
  context.write = WriteOptions();
  const QModelIndex at = grid_->currentIndex();
  // Without a current cell the last remembered column serves as the source.
  context.column = at.isValid() ? at.column() : clickCol_;
  // The remainder strips the marked offset, so the column copy is recognised for all horses and
  // for marked ones alike. Other sources leave the remembered column as it was.
  if ((tag % kSumaWorkMarkedTag) == kSumaSrcColumn) clickCol_ = context.column;
  CopyToSumaWork(list_, tag, context, [this](bool on) { WorkBusy(on); });
  grid_->viewport()->update();
}

void TfmSuma::mmCopyFromWorkClick(int tag) {
  CopySumaWorkToComments(list_, tag, [this](bool on) { WorkBusy(on); });
  // Asked for here as well, because WorkBusy repaints only if the core got as far as calling it.
  grid_->viewport()->update();
}

void TfmSuma::mmClearWorkClick(int tag) {
  if (ClearSumaWork(list_, tag)) grid_->viewport()->update();
}

void TfmSuma::mmReplaceAllClick() {
  // The comment text of the search conditions is handed to the replacement, so this command shares
  // that value with the search dialog.
  ReplaceSumaWork(list_, searchData_.CommText, [this](bool on) { WorkBusy(on); });
  grid_->viewport()->update();
}

void TfmSuma::mmSetNowOrderNoClick() {
  if (SetSumaLoadOrderToRows(list_)) grid_->viewport()->update();
}

void TfmSuma::mmMarkNoWorkClick(int tag) {
  // Tag 0 marks the horses whose work data is empty, 1 those that have some. Marks change here and
  // not texts, so AfterMarks follows in place of a plain repaint.
  if (MarkSumaByWork(list_, tag)) AfterMarks();
}

void TfmSuma::mmSetAllUmaComClick() {
  SetAllSumaHorseComments(list_, [this](bool on) { WorkBusy(on); });
  grid_->viewport()->update();
}

void TfmSuma::mmDelAllUmaComClick() {
  // The grid is redrawn only when the core reports true; a false result leaves the display alone.
  if (DeleteAllSumaHorseComments(list_)) grid_->viewport()->update();
}

void TfmSuma::mmSetAllCheckUmaComClick() {
  SetAllSumaCheckComments(list_, [this](bool on) { WorkBusy(on); });
  grid_->viewport()->update();
}

void TfmSuma::mmDelAllCheckUmaComClick() {
  if (DeleteAllSumaCheckComments(list_)) grid_->viewport()->update();
}

void TfmSuma::mmSetAllCheckUmaDateClick() {
  if (SetAllSumaCheckDates(list_)) grid_->viewport()->update();
}

}  // namespace zelq

// The horse search window's list written through the list writer, with the
// window's own switches, columns and count set.
#include <QApplication>
#include <QCursor>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTabBar>
#include <QTableView>

#include <algorithm>
#include <string>

#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_batch_output.h"
#include "screens/horse/search/suma_out_choice.h"
#include "screens/raceday/dden_bulk_run.h"
#include "foundation/html_pieces.h"
#include "foundation/ui/named_widgets.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_window_out.h"
#include "screens/horse/search/suma_list_output.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {

// Collected anew for each write, so the output follows the switches, columns and title as they are
// at that moment.
SumaWriteOptions TfmSuma::WriteOptions() const {
  SumaWriteOptions o;
  o.columns = columns_;
  o.rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  o.notOutUMark = flags_.IsOn(suma_flag::kNoNameMark);
  o.showMaiden = flags_.IsOn(suma_flag::kShowMishouri);
  o.dosuSet = model_->dosuSet;
  o.caption = FromQString(windowTitle());
  return o;
}

namespace {

// Picks the chooser by file type; text is the fallback after the switch. Callers take an empty
// name as "write nothing".
std::string ChooseSumaOutFile(int kind) {
  const SumaOutFileType type = SumaOutFileTypeOf(kind);
  const std::string title = SumaOutFileTitle(type);
  switch (type) {
    case SumaOutFileType::kCsv: return SelectCsvOutputFile(title, {});
    case SumaOutFileType::kHtml: return SelectHtmlOutputFile(title, {});
    case SumaOutFileType::kText: break;
  }
  return SelectTextOutputFile(title, {});
}

}  // namespace

bool TfmSuma::WriteHorseList(int kind, bool markedOnly, int lastRow, int firstRow, int lastCol, int firstCol,
                             OutputTextFile& file) {
  return WriteHorseList(kind, markedOnly, lastRow, firstRow, lastCol, firstCol, SumaFileSink(file));
}

// Both overloads take the last row and column before the first ones, so keep that order when
// adding a call. The override cursor is a stack in Qt: each set needs its restore, also when the
// write reports failure.
bool TfmSuma::WriteHorseList(int kind, bool markedOnly, int lastRow, int firstRow, int lastCol, int firstCol,
                             const SumaLineSink& out) {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  const bool written =
      zelq::WriteHorseList(list_, WriteOptions(), kind, markedOnly, lastRow, firstRow, lastCol, firstCol, out);
  QApplication::restoreOverrideCursor();
  // Values read on the way (siblings, race summaries) show in the grid too.
  grid_->viewport()->update();
  return written;
}

// Scope 1 is the marked horses entry of the dialog; any other value writes without the mark
// filter. Rows 0, 0 and columns -1, -1 are passed in place of a selected rectangle.
bool TfmSuma::WriteAllHorses(int kind, int scope, OutputTextFile& file) {
  return WriteHorseList(kind, scope == 1, 0, 0, -1, -1, file);
}

// While the summary is shown the request goes to it. Otherwise the dialog's kind decides: the two
// batch kinds go on through the tab menu, the rest are written here at once.
void TfmSuma::mnTextOutClick() {
  if (summaryShown_) {
    summary_->spbSumTextOutClick();
    return;
  }
  if (list_.Horses.empty()) return;
  int kind = -1;
  {
    TfmSumaOut dialog(flags_.IsOn(suma_flag::kLarge), this);
    // The range checks also skip the -1 left behind when the last dialog had nothing chosen.
    if (lastOutFormat_ >= 0 && lastOutFormat_ < kSumaOutFormatCount) dialog.SetFormatIndex(lastOutFormat_);
    if (lastOutScope_ >= 0 && lastOutScope_ < 2) dialog.SetScopeIndex(lastOutScope_);
    dialog.exec();
    // Read before the result is tested, so the choice is remembered even when the dialog was
    // cancelled.
    lastOutFormat_ = dialog.FormatIndex();
    lastOutScope_ = dialog.ScopeIndex();
    kind = dialog.Result();
  }
  if (kind < 0) return;
  if (kind == kSumaOutBatchHtml || kind == kSumaOutBatchCsv) {
    // Packs kind and scope into one number for the menu's handler: kind 12 with scope 1 would give
    // 112, split again by % 100 and >= 100. Kinds must therefore stay below 100.
    selUdTabTag_ = kind + 100 * lastOutScope_;
    if (selUdTab_ == nullptr) {
      selUdTab_ = new QMenu(this);
      selUdTab_->setObjectName("pmSumaSelUdTab");
      connect(selUdTab_, &QMenu::aboutToShow, this, [this] { pmSumaSelUdTabPopup(); });
    }
    const QPoint at(tabs_->width() / 2 - 40, 40);
    // popup() returns without waiting for a choice; the job continues in pmSelOutUdTabNoClick,
    // which is why its kind and scope are kept in a member.
    selUdTab_->popup(tabs_->mapToGlobal(at));
    return;
  }
  const std::string name = ChooseSumaOutFile(kind);
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  WriteAllHorses(kind, lastOutScope_, file);
  file.Close();
}

void TfmSuma::pmSumaSelUdTabPopup() {
  // The menu object is reused and filled at each opening, so the old entries must go first or they
  // would double.
  selUdTab_->clear();
  QAction* head = selUdTab_->addAction(Q(u8"<<  馬データ画面タブ選択  >>"));
  head->setEnabled(false);
  for (const SumaBatchTab& t : SumaBatchTabs()) {
    // Copied out so that the handler captures the number by value and not the loop's reference.
    const int tab = t.tag;
    QAction* a = selUdTab_->addAction(ToQString(t.caption));
    a->setObjectName(QStringLiteral("pmSelOutUdTabNo%1").arg(tab));
    a->setData(tab);
    connect(a, &QAction::triggered, this, [this, tab] { pmSelOutUdTabNoClick(tab); });
  }
}

void TfmSuma::pmSelOutUdTabNoClick(int tab) {
  if (tab <= 0) return;
  const int kind = selUdTabTag_ % 100;
  const bool markedOnly = selUdTabTag_ >= 100;
  const bool html = kind == kSumaOutBatchHtml;
  const std::string name =
      html ? SelectHtmlOutputFile(SJ(u8"馬データ画面イメージ一括出力(HTML形式)ファイル名の指定"), {})
           : SelectCsvOutputFile(SJ(u8"馬データ画面イメージ一括出力(CSV形式)ファイル名の指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  const std::string caption = FromQString(windowTitle());
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  // The job holds the file and caption by reference, so the file is closed only after the run.
  RunBulkWait([&](WaitSession& wait) {
    WriteHorseDataBatch(list_, caption, node(), SumaBatchImageKind(kind, tab), markedOnly, file, &wait);
  });
  QApplication::restoreOverrideCursor();
  file.Close();
}

void TfmSuma::pmRangeCopyToHtmlClick(int tag) {
  const bool toClipboard = SumaRangeToClipboard(tag);
  if (!toClipboard && !SumaRangeToFile(tag)) return;
  // The selected rectangle in grid rows (the title row is row 0) and columns.
  int top = 0, bottom = 0, left = -1, right = -1;
  const QItemSelection selection = grid_->selectionModel()->selection();
  if (selection.isEmpty()) {
    const QModelIndex at = grid_->currentIndex();
    if (!at.isValid()) return;
    // Without a selection the current cell becomes a rectangle of one cell. Model rows start below
    // the title row, so model row 4 is grid row 5; columns need no shift.
    top = bottom = at.row() + 1;
    left = right = at.column();
  } else {
    // Start beyond the far edges so that the first range replaces these values through min, as
    // bottom and right do through max from 0 and -1.
    top = list_.count() + 1;
    left = model_->columnCount();
    // Several ranges are merged into their bounding rectangle: model rows 2 to 3 and row 7 give
    // top 3 and bottom 8, with the rows between included.
    for (const QItemSelectionRange& r : selection) {
      top = std::min(top, r.top() + 1);
      bottom = std::max(bottom, r.bottom() + 1);
      left = std::min(left, r.left());
      right = std::max(right, r.right());
    }
  }
  const int kind = SumaRangeKind(tag);
  if (toClipboard) {
    // Straight to the clipboard: no work file in the data folder.
    std::string text;
    // The clipboard is left as it was when the write fails or yields no text.
    if (WriteHorseList(kind, false, bottom, top, right, left, SumaTextSink(text)) && !text.empty()) {
      CopyToClipboard(text);
    }
    return;
  }
  const std::string name = ChooseSumaOutFile(kind);
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  WriteHorseList(kind, false, bottom, top, right, left, file);
  file.Close();
}

}  // namespace zelq

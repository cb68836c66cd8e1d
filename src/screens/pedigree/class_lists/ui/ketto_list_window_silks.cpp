// The class list's owner silks (the panel, "勝負服取得", "勝負服データの一括取得"
// with the wait window), the searches for equal silks and equal names, and
// the output menu of F8 (TfmKetto, ketto_list_window.h). The work without a window
// is the core's (class_lists/ketto_list_master.h, class_lists/ketto_list_outputs.h).
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolButton>

#include "app/tvlm.h"
#include "app/ui/wait_window.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/class_lists/ketto_list_master.h"
#include "screens/pedigree/class_lists/ketto_list_outputs.h"
#include "screens/pedigree/class_lists/ui/ketto_list_silks_panel.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"

namespace zelq {
namespace {

// A limit in bytes, not characters: a full-width character takes two bytes in Shift_JIS.
constexpr size_t kSilksLabelBytes = 49;

}  // namespace

// The list kind is read once, here. The silks panel and the menu items are created for every kind
// and merely hidden where they do not apply, so silks_ and outputs_ are set after this call
// whatever the kind.
void TfmKetto::BuildSilksAndOutputs(QMenu* file) {
  const int kind = list_.ListKind;
  const bool owners = kind == kListOwners;
  silks_ = new KettoSilksPanel(widget());
  // The cast is unchecked, so the window's layout has to be a box layout.
  static_cast<QBoxLayout*>(widget()->layout())->addWidget(silks_);
  silks_->setVisible(owners);
  connect(silks_->fetchButton(), &QToolButton::clicked, this,
          [this] { spbDownloadFukuDataClick(); });
  // The picture and its label stand for the current row.
  connect(silks_, &KettoSilksPanel::doubleClicked, this,
          [this] { emit grid_->doubleClicked(grid_->currentIndex()); });
  // The connection belongs to the current selection model. The grid must have its model by now,
  // since setModel gives a view a new selection model and this connection would stay with the old
  // one.
  if (owners) {
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ShowOwnerSilks(); });
  }
  AddNamedItem(file, "mmDownloadAllFuku", Q(u8"勝負服データの一括取得"), [this] {
    mmDownloadAllFukuClick();
  })->setVisible(owners);
  AddNamedItem(file, "mmOutKetto", Q(u8"出力(&O)\tF8"), [this] { mmOutKettoClick(); });

  QMenu* search = SearchMenu();
  // Both duplicate searches carry the same object name; the data value, 0 for silks and 1 for
  // names, tells them apart and equals the tag given to the handler.
  QAction* silks = AddNamedItem(search, "mmScanDupFuku", Q(u8"重複した勝負服の馬主を検索する"),
                                [this] { mmScanDupFukuClick(0); });
  silks->setData(0);
  silks->setVisible(owners);
  QAction* names = AddNamedItem(search, "mmScanDupFuku", Q(u8"重複した名前を検索する"),
                                [this] { mmScanDupFukuClick(1); });
  names->setData(1);
  names->setVisible(kind == kListSires || owners || kind == kListBreeders);

  outputs_ = new QMenu(this);
  outputs_->setObjectName("pmTextOut");
  // A disabled entry serves as the menu's heading.
  outputs_->addAction(ToQString(KettoOutputMenuTitle()))->setEnabled(false);
  outputs_->addSeparator();
  const std::vector<std::string> captions = KettoOutputMenuCaptions();
  // The position of a caption is the format number passed to the output, so the order of the
  // captions matters.
  for (int t = 0; t < static_cast<int>(captions.size()); ++t) {
    QAction* item = AddNamedItem(outputs_, "pmTextOutTousu", ToQString(captions[t]),
                                 [this, t] { pmTextOutTousuClick(t); });
    item->setData(t);
  }
}

// Clears the panel first, so that it stays empty when there is no current row. FillName runs
// before RowName is read for the label.
void TfmKetto::ShowOwnerSilks() {
  if (silks_ == nullptr || list_.ListKind != kListOwners) return;
  silks_->Clear();
  const QModelIndex at = grid_->currentIndex();
  // Model rows count from 0 and RowToIndex takes grid rows from 1, hence the + 1.
  TKettoListTable* row = at.isValid() ? list_.Displayed(list_.RowToIndex(at.row() + 1)) : nullptr;
  if (row == nullptr) return;
  list_.FillName(*row);
  silks_->ShowOwner(row->RowKey, FitBytes(row->RowName + SJ(u8" の勝負服"), kSilksLabelBytes));
}

void TfmKetto::spbDownloadFukuDataClick() {
  if (busy_ || list_.ListKind != kListOwners) return;
  const QModelIndex at = grid_->currentIndex();
  TKettoListTable* row = at.isValid() ? list_.Displayed(list_.RowToIndex(at.row() + 1)) : nullptr;
  if (row == nullptr || row->RowKey < 1) return;
  // A negative result leaves panel and grid as they were. Otherwise both are redrawn to pick up
  // the new silks.
  if (Vlm().DownloadFukuData(row->RowKey, {}, 0) < 0) return;
  ShowOwnerSilks();
  grid_->viewport()->update();
}

void TfmKetto::mmDownloadAllFukuClick() {
  if (busy_ || list_.ListKind != kListOwners || list_.DisplayCount() == 0) return;
  // While this is set, the other handlers here that test busy_ return at once, so a second command
  // cannot start during the download.
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RunWithWait(this, false, [this](WaitSession& wait) {
    return DownloadAllOwnerFuku(
        list_,
        [](int owner, std::string_view silks) { return Vlm().DownloadFukuData(owner, silks, 1); },
        [&wait](std::string_view text) { return wait.PollWait(text); });
  });
  QApplication::restoreOverrideCursor();
  busy_ = false;
  ShowOwnerSilks();
  grid_->viewport()->update();
}

void TfmKetto::mmScanDupFukuClick(int tag) {
  // A duplicate needs at least two rows.
  if (busy_ || list_.DisplayCount() <= 1) return;
  busy_ = true;
  cells_.busy = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string text = ScanDuplicateRows(list_, tag);
  QApplication::restoreOverrideCursor();
  cells_.busy = false;
  busy_ = false;
  // The grid is rebuilt after both busy flags are cleared, because its cells are read again from
  // the scanned list.
  model_->Reset();
  LayoutGrid();
  if (!text.empty()) ShowDataDump(text, SJ(u8"勝負服の重複"));
}

void TfmKetto::mmOutKettoClick() {
  if (busy_ || outputs_ == nullptr) return;
  // popup returns at once; the chosen item calls pmTextOutTousuClick later, which therefore tests
  // busy_ again.
  outputs_->popup(grid_->mapToGlobal(QPoint(20, 40)));
}

void TfmKetto::pmTextOutTousuClick(int format) {
  if (busy_) return;
  busy_ = true;
  // The qualifier picks the free function. Without it the name would find this one-argument member
  // and not compile.
  zelq::pmTextOutTousuClick(list_, format);
  busy_ = false;
}

}  // namespace zelq

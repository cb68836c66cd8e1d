// The offspring list's tally and naming commands: "集計" and
// "集計(マークデータのみ)" open the tally window over the rows, "未登録馬名の検索"
// names the unregistered rows, "別検索" runs the name search again.
#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include "foundation/ui/grid_model.h"
#include "screens/pedigree/offspring/dsnk_fuma_search.h"
#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"
#include "screens/pedigree/offspring/ui/dsnk_window.h"
#include "screens/pedigree/offspring/ui/dsnk_fuma_window.h"
#include "screens/pedigree/offspring/ui/dsnk_ssnk_window.h"

namespace zelq {

void TfmDsnk::spbSumClick(int tag) {
  if (busy_ || list().Count() == 0) return;
  std::vector<TSankuData> rows;
  bool collected = false;
  RunBusy([&] { collected = CollectTallyRows(list(), tag, &rows); });
  if (!collected) return;
  TfmSSnk tally(this);
  tally.tally().Large = mmLarge_->isChecked();
  tally.SetRows(std::move(rows));
  tally.exec();
  dgDsnk_->viewport()->update();
}

void TfmDsnk::spbScanSankuNameClick() {
  if (busy_ || list().Count() == 0) return;
  RunBusy([&] { NameUnregisteredRows(list()); });
  model_->Reset();
  dgDsnk_->horizontalHeader()->viewport()->update();
}

void TfmDsnk::spbScanBameiClick() {
  if (busy_) return;
  RunNameSearch(list(), FumaDialogOver(this));
  ShowState();
}

}  // namespace zelq

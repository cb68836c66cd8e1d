// The card analysis window's "オッズ・結果読" (F10): the stored odds and
// results read under the wait panel, the result columns shown, the summary
// on show built again.
#include <QApplication>
#include <QTableView>

#include "app/tvlm.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/ui/tfm_aden.h"

namespace zelq {

void TfmAden::spbOddsClick() {
  if (a_.CardSource != kAdenDayList) return;
  ShowWait(u8"オッズ・結果データ読み込み中");
  TVLM& v = Vlm();
  v.BeginProgress(std::max(1, a_.RunnerCount()));
  ReadAdenOddsAndResults(a_, LoadAdenRaceOdds,
                         [&v](int done, int) { v.SetProgressPosition(done); });
  v.EndProgress();
  plWait_->hide();
  QApplication::restoreOverrideCursor();
  // The result columns appear once results are there.
  if (a_.OddsLoaded) ApplyLayout();
  if (SummaryView()) {
    RefreshSummary();
  } else {
    RowsChanged();
    Repaint();
  }
}

}  // namespace zelq

// "馬データ読込" (F11) of the race list window: each row's horse data and
// career read under the wait window; the horse-data columns and kinds then
// show it.
#include <cstdio>
#include <string>

#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_horse_data_read.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

bool TfmDlog::ReadHorseData() {
  // The reading refills the rows' previous and next race ids.
  ClearPrevRunList();
  const std::string format = SJ(u8"馬データ読込中  %6d/%6d");
  RunWithWait(this, false, [&](WaitSession& wait) {
    ReadUmaData(search_, [&](int i, int n) {
      char text[64];
      std::snprintf(text, sizeof text, format.c_str(), i, n);
      return wait.PollWait(text);
    });
  });
  SyncHorseData();
  return search_.GroupLoaded;
}

void TfmDlog::spbReadUmaClick() {
  if (search_.Rows.empty()) return;
  if (!ReadHorseData()) return;
  BuildListColumns();
  ApplyLayout();
  list_->RefreshListGrids();
  RefreshSumKind();
}

void TfmDlog::SyncHorseData() {
  SumEngine& e = sum_->engine();
  e.horseDataRead = search_.GroupLoaded;
  e.raceOwnersLoaded = search_.OwnersLoaded;
  e.horses = &search_;
}

}  // namespace zelq

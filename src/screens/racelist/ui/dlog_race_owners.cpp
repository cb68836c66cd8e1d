// "レース当時の馬主の読込み" of the race list window's "検索(&S)" menu: each
// row's owner at the time of its run read under the wait window; the
// race-time owner kinds, columns and name lists then show it.
#include <QApplication>

#include <cstdio>
#include <string>

#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_owner_read.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

void TfmDlog::mmLoadOldUmanushiClick() {
  const std::string format = SJ(u8"レース当時の馬主読込中  %6d/%6d");
  QApplication::setOverrideCursor(Qt::BusyCursor);
  RunWithWait(this, false, [&](WaitSession& wait) {
    ReadRaceOwners(search_, [&](int i, int n) {
      char text[96];
      std::snprintf(text, sizeof text, format.c_str(), i, n);
      return wait.PollWait(text);
    });
  });
  QApplication::restoreOverrideCursor();
  BuildListColumns();
  ApplyLayout();
  list_->RefreshListGrids();
  RefreshSumKind();
}

}  // namespace zelq

/*
 * Stamps race dates onto check horses in bulk. The command asks first, then gives the walk
 * callbacks for messages, stopping and progress, so the walk itself needs no window. A guard
 * object closes the progress and stop state and broadcasts the refresh afterwards.
 */
#include "screens/racelist/dlog_check_horse_dates.h"

#include "app/tvlm.h"
#include "foundation/date_checks.h"
#include "foundation/form_broadcast.h"
#include "foundation/sjis_literal.h"
#include "userdata/check_horses.h"

namespace zelq {

int SetCheckHorseDates(const std::vector<OS_UD>& rows, CheckHorseList& list, const CheckDateWalk& walk) {
  const int n = static_cast<int>(rows.size());
  int written = 0;
  // For a horse in rows 2 and 7, row 7 is written first and row 2 then overwrites it; both count
  // as written.
  for (int i = n - 1; i >= 0; --i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    const int index = list.FindCheckHorse(row.OSUma.UXCode.view());
    if (index >= 0) {
      if (walk.pump) walk.pump();
      const std::string date = row.OSYear.str() + row.OSMonth.str() + row.OSDay.str();
      if (IsDate6(date)) {
        list.SetCheckHorseDate(index, date);
        ++written;
      }
    }
    if (walk.progress) walk.progress(n - i);
    // Tested after the row is done, so a stop keeps the dates written so far and leaves the rows
    // nearer the top unapplied.
    if (walk.stopped && walk.stopped()) break;
  }
  return written;
}

bool mmSetCheckUmaDateClick(const std::vector<OS_UD>& rows, CheckHorseList& list,
                            const std::function<void(bool)>& busy, const std::function<void()>& pump) {
  TVLM& v = Vlm();
  if (rows.empty()) return false;
  if (v.messenger().Ask(SJ(u8"各チェック馬の「チェック日」を当該レースの日付に一括変更しますか？"), Buttons::kYesNo,
                        Answer::kYes) != Answer::kYes) {
    return false;
  }
  if (busy) busy(true);
  const int divisor = v.BeginProgress(static_cast<int>(rows.size()) - 1, 0);
  v.BeginStoppable();
  CheckDateWalk walk;
  walk.pump = pump ? pump : [&v] { v.ProcessMessages(); };
  walk.stopped = [&v] { return v.StopRequested; };
  walk.progress = [&v, divisor](int done) { v.SetProgressPosition(done / divisor); };
  // The end steps run however the walk ends.
  struct End {
    TVLM& v;
    const std::function<void(bool)>& busy;
    ~End() {
      if (busy) busy(false);
      v.EndStoppable();
      v.EndProgress();
      v.ProcessMessages();
      v.ChangedCommentKey.clear();
      BroadcastFormMessage(kRefreshComments);
    }
  } end{v, busy};
  // The guard already exists here, so its end steps also run if the walk throws.
  SetCheckHorseDates(rows, list, walk);
  return true;
}

}  // namespace zelq

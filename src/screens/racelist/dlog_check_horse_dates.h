#pragma once
// "各チェック馬の「チェック日」に当該レースの日付(最新優先)を設定する" of the
// race list: every listed horse that is a check horse gets the date of its
// row nearest the top of the list as its check date.

#include <functional>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

class CheckHorseList;

struct CheckDateWalk {
  // Lets pending window messages run; called for each row of a check horse.
  std::function<void()> pump;
  // Read after each row: true ends the walk (the stop button).
  std::function<bool()> stopped;
  // The progress position after each row.
  std::function<void(int)> progress;
};

// Walks the rows from the last to the first, so that the first row of a
// horse writes last; rows whose date is not a valid "yymmdd" are passed
// over. The number of dates written.
int SetCheckHorseDates(const std::vector<OS_UD>& rows, CheckHorseList& list, const CheckDateWalk& walk);

// The command: asks first, runs the walk with the progress bar and the stop
// button, and at the end, also after a stop, announces 0x206 once.
// `busy(true)` before the walk and `busy(false)` after it let the window
// disable itself. False when nothing was asked or the answer was No.
bool mmSetCheckUmaDateClick(const std::vector<OS_UD>& rows, CheckHorseList& list,
                            const std::function<void(bool)>& busy, const std::function<void()>& pump = {});

}  // namespace zelq

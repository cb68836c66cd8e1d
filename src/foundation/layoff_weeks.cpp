/*
 * Reads two-digit week counts from the shared window settings at each call, so a changed setting
 * applies at once.
 */
#include "foundation/layoff_weeks.h"

#include "foundation/shared_state.h"

namespace zelq {
namespace {

int WeeksAt(int position, int fallback) {
  const int weeks = Shared().MainWindow.WindowFlag.Number(position, 2);
  return weeks >= 5 && weeks <= 99 ? weeks : fallback;
}

}  // namespace

int LayoffWeeks() { return WeeksAt(111, 10); }
int LongLayoffWeeks() { return WeeksAt(113, 26); }

}  // namespace zelq

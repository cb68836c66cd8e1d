/*
 * Drives the progress sink; BeginProgress returns the items per bar step, and SetProgressPosition
 * expects positions already divided by it.
 */
#include "app/tvlm.h"

namespace zelq {

int TVLM::BeginProgress(int total, int start) {
  // The bar's range is kept within 10000 steps.
  const int n = total <= 10000 ? 1 : (total + 9999) / 10000;
  // A total of 25000 gives n = 34999 / 10000 = 3 and a maximum of 8333.
  const int minimum = start / n;
  int maximum = total / n;
  if (maximum < 1) maximum = 1;
  if (minimum >= maximum) maximum = minimum + 1;
  progress_.ShowBar(minimum, maximum);
  progress_.SetPosition(minimum);
  return n;
}

void TVLM::SetProgressPosition(int position) { progress_.SetPosition(position); }

void TVLM::EndProgress() { progress_.HideBar(); }

void TVLM::BeginStoppable() {
  StopRequested = false;
  progress_.SetStoppable(true);
}

void TVLM::EndStoppable() {
  StopRequested = false;
  progress_.SetStoppable(false);
}

}  // namespace zelq

#include "bets/bet_memo_windows.h"

#include <utility>

namespace zelq {

namespace {

BetMemoCloser& InstalledBetMemoCloser() {
  static BetMemoCloser closer;
  return closer;
}

}  // namespace

void SetBetMemoCloser(BetMemoCloser closer) { InstalledBetMemoCloser() = std::move(closer); }

bool CloseBetMemoWindows(int kind, std::string_view raceKey) {
  const BetMemoCloser& closer = InstalledBetMemoCloser();
  return kind == 0 && closer && closer(kind, raceKey);
}

}  // namespace zelq

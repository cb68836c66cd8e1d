/*
 * Passes requests to close, save or reload a race's open bet memos on to one installed handler,
 * and answers false while no handler is set.
 */
#include "bets/bet_memo_windows.h"

#include <utility>

namespace zelq {

namespace {

// A function-local static is built on first use, so a handler can be set even during another
// file's static initialization.
BetMemoCloser& InstalledBetMemoCloser() {
  static BetMemoCloser closer;
  return closer;
}

bool RunBetMemoAction(BetMemoWindowAction action, std::string_view raceKey) {
  const BetMemoCloser& closer = InstalledBetMemoCloser();
  return closer && closer(action, raceKey);
}

}  // namespace

void SetBetMemoCloser(BetMemoCloser closer) { InstalledBetMemoCloser() = std::move(closer); }

bool CloseBetMemoWindows(int kind, std::string_view raceKey) {
  return kind == kBetMemoClose && RunBetMemoAction(kBetMemoClose, raceKey);
}

bool SaveBetMemoWindows(std::string_view raceKey) { return RunBetMemoAction(kBetMemoSave, raceKey); }

bool ReloadBetMemoWindows(std::string_view raceKey) {
  return RunBetMemoAction(kBetMemoReload, raceKey);
}

}  // namespace zelq

#pragma once
// The open bet memo windows of a race. An open memo writes its race's stored
// line when it closes, so a writer of that line either closes them first
// (the batch list) or has them write their line before it reads the store
// and read it again after it wrote (the summary's result import). The
// program installs the handler with the memo window; without one no memo
// is open.

#include <functional>
#include <string_view>

namespace zelq {

// What the handler does to the open memos of a race key.
enum BetMemoWindowAction : int {
  kBetMemoClose = 0,   // close them (they write their line as they close)
  kBetMemoSave = 1,    // write their line now and stay open
  kBetMemoReload = 2,  // read their line again from the store
};

// True when a memo of the race was open.
using BetMemoCloser = std::function<bool(int kind, std::string_view raceKey)>;
void SetBetMemoCloser(BetMemoCloser closer);
// Kind 0 closes every open memo of the race key; true when one was closed.
// Other kinds close nothing.
bool CloseBetMemoWindows(int kind, std::string_view raceKey);
// The open memo of the race writes its line to the store now.
bool SaveBetMemoWindows(std::string_view raceKey);
// The open memo of the race reads its line from the store again.
bool ReloadBetMemoWindows(std::string_view raceKey);

}  // namespace zelq

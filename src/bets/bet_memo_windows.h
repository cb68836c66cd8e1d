#pragma once
// The open bet memo windows of a race. An open memo writes its race's stored
// line when it closes, so a writer of that line (the batch list) first
// closes them. The program installs the closer with the memo window; without
// one no memo is open.

#include <functional>
#include <string_view>

namespace zelq {

// Kind 0 closes every open memo of the race key; true when one was closed.
// Other kinds close nothing.
using BetMemoCloser = std::function<bool(int kind, std::string_view raceKey)>;
void SetBetMemoCloser(BetMemoCloser closer);
bool CloseBetMemoWindows(int kind, std::string_view raceKey);

}  // namespace zelq

#pragma once
// The extraction history of the card analysis ("履歴▼"): every extraction
// that leaves runners out is kept, the last 32, as one bit of each runner's
// `SelHistory` with the time, the row count and the title; taking an entry
// shows its runners again under its old title.

#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_extract.h"

namespace zelq {

inline constexpr int kAdenHistoryLimit = 32;

struct AdenHistoryEntry {
  std::string text;   // "hh:mm:ss" + "　(" + "%3d" rows + "件)" + TAB + " " + title
  std::string title;  // kept beside the text, whatever the width of the count
  int bit = 0;
};

struct AdenSelHistory {
  std::vector<AdenHistoryEntry> entries;  // oldest first
  int nextBit = 0;
};

// Records the rows on show under the next bit, `time` "hh:mm:ss"; nothing
// while every runner is shown. Returns whether an entry was made.
bool RecordExtraction(CardAnalysis& a, AdenSelHistory& h, std::string_view time);

// The runners of the entry with bit `bit` shown again in the sort in force
// under the entry's title; false when there is no such entry.
bool ShowHistoryEntry(CardAnalysis& a, const AdenSelHistory& h, int bit, const AdenEngineEnv& env);

// The heading of the history menu, and its text without entries.
std::string AdenHistoryHeading();
std::string AdenHistoryEmptyText();

}  // namespace zelq

#pragma once
// The formatted text outputs of the results window: the race header, the
// laps and payouts, the results table (mode 0), the finish-margin chart
// (mode 1), the index ranking (mode 2), the comments and next-race memos
// (mode 100) and the win/place votes (mode 200). Every text is code page
// 932; each line ends in CR LF unless a routine says otherwise.

#include <array>
#include <string>
#include <vector>

#include "screens/results/race/results_header.h"
#include "screens/results/race/results_votes.h"

namespace zelq {

// The guide panel's texts that the outputs copy: the lap strip's hint, the
// split ("通過"), last-furlong ("上り") and average texts and the eight
// payout boxes.
struct ResultGuideTexts {
  std::string lap, split, last, average;
  std::array<PayoutBox, 8> payouts;
};
// As the window shows them now (its lap correction, thousands separators
// and the developer mode).
// REQUIRES: the application state (Vlm()) is set.
ResultGuideTexts BuildResultGuideTexts(const S_SD& sd);

// A line of 78 "-" (without CR LF).
const std::string& ResultRuleLine();

// The race header's three lines.
std::string BuildRaceHeaderText(const S_SD& sd);
// "LAP :", "通過:" and the payout lines, joined by CR LF, without a final
// line break.
std::string BuildLapsPayoutsText(const ResultGuideTexts& guide);

// The results table (mode 0), the finish-margin chart (mode 1, rows in
// `agariOrder`: horse numbers of the 上り tab) or the index ranking (mode 2).
std::string WriteResultsText(const S_SD& sd, int mode, const std::vector<int>& agariOrder);
// The margin bar of mode 1: 25 columns, "◆" where the runner is against the
// first arrival row's time (`firstTime`); 25 blanks without a time.
std::string MarginBarText(int firstTime, int time);
// The position bar of mode 1 from the gap at the 3-furlong point, ending in
// the popularity text.
std::string PositionBarText(const S_SD& sd, const SU_SD& r);

// The comments and next-race memos of every arrival row (mode 100).
std::string BuildCommentsText(const S_SD& sd);

// The win/place votes (mode 200) from loaded vote counts; `voteTab` is the
// vote view's tab (only tab 0 "単複" writes anything).
std::string WriteVotesText(const S_SD& sd, const ResultVotes& votes, int voteTab);

}  // namespace zelq

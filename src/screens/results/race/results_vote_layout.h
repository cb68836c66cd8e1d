#pragma once
// The vote view's shape and texts around its grid: the 14 tabs with the
// parts of the vote record each needs, the grid's columns, rows and widths
// per tab, the summary panel under the grid (sales, refunds, shares, payout
// return rates, the amount, the divisor, the place-share sums, the
// win/place ratio), and the horse selector of the trio, trifecta and
// place-combination tabs.

#include <array>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/results/race/results_votes.h"

namespace zelq {

inline constexpr int kVoteTabCount = 14;

// "単複", "枠連", ... "複勝組合せ"; empty outside 0..13.
std::string VoteTabCaption(int tab);
// The record parts (loaded-part bits) a tab needs.
int VoteTabParts(int tab);
// The record is loaded and holds every part the tab needs.
bool VoteTabReady(const ResultVotes& v, int tab);
// The horse selector is shown (trio, trifecta, place combinations).
bool VoteTabHasSelector(int tab);
// Popularity tabs 7..12: their bet type; -1 for other tabs.
int VotePopularityBet(int tab);

struct VoteGridShape {
  int cols = 0, rows = 0;
  std::vector<int> widths;  // characters, one per column
  bool lines = false;       // grid lines drawn (tabs 4, 6, 13)
};
// The grid of a tab for a race of n runners.
VoteGridShape VoteGridShapeOf(int tab, int n);

// The texts of the summary panel.
struct VoteSummary {
  std::array<std::string, 8> totals, refunds, shares, returns;
  std::string totalSum, refundSum;
  std::string amount;      // " 約 %4d%-2s円"
  std::string divisor;     // "x1票"
  Color divisorColor = 0;  // blue for 1, else red
  std::string betName;     // "単複票数"
  std::string dataKind;    // "[前売最終]", "[当日確定]", "[確定票数]" or empty
  std::string placeShares; // "確定1-3着馬 ..." and "単勝1-3人気 ..." on two lines
  std::string placeLowOdds;  // the developer's lower place odds of the popular runners
  std::string winPlaceRatio; // " -単複売上比- ..."; empty without both pools
  Color ratioFont = 0, ratioBack = 0xF0F0F0;
};
VoteSummary BuildVoteSummary(ResultVotes& v, const S_SD& sd, bool developer);

// The payout return rate of bet type 0..7: the votes of the paid
// combinations times their payouts against the pool left to pay, in per
// cent; negative when the pool is empty.
double PayoutReturnRate(const ResultVotes& v, const S_SD& sd, int bet);

// The selector's lines, one per runner in horse-number order.
std::vector<std::string> HorseSelectorLines(const S_SD& sd);
// The caption above the grid for horse `horse` on the view's tab.
std::string HorseSelectorCaption(const ResultVotes& v, const S_SD& sd, int horse);

}  // namespace zelq

#pragma once
// The bet lines built from the card analysis's shown runners for the
// race-day menu's batch dialog: win and place bets, boxes over the shown
// runners of each race and flows from the runner shown first. A line is
// the race key, the month and day, a blank, the bet type and the numbers
// ("05233C110528 30205"); the list comes back sorted, every line once.

#include <functional>
#include <string>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The menu items' tags: destination * 100 + mode.
inline constexpr int kAdenBetImport = 0;  // take the lines in as bet data
inline constexpr int kAdenBetVote = 2;    // vote them through IPAT

// The modes by their menu items: boxes of the shown runners, flows from the
// runner shown first, and the batches of every flow.
// clang-format off
enum AdenBetMode : int {
  kBetWinOnly = 1, kBetPlaceOnly = 2, kBetWinPlace = 3, kBetUmarenBox = 4, kBetWakurenBox = 5,
  kBetUmatanBox = 6, kBetWideBox = 7, kBetTrioBox = 8, kBetTrifectaBox = 9, kBetUmarenFlow = 24,
  kBetWakurenFlow = 25, kBetUmatanFlow = 26, kBetWideFlow = 27, kBetTrioFlow = 28, kBetTrifectaFlow = 29,
  kBetTrifectaOne = 40, kBetTrifectaTwoFixed = 41, kBetAllFlows = 50, kBetAllFlowsButTrifecta = 51,
};
// clang-format on

// The lines of mode 1-9, 24-29, 40, 41, 50 or 51 over the shown rows in
// display order (runners without a drawn bracket take no part). `stopped`
// is asked once per row and per line of the clean-up; true drops the
// list and gives false.
bool BuildAdenBetLines(const CardAnalysis& a, int mode, std::vector<std::string>* lines,
                       const std::function<bool()>& stopped = {});

}  // namespace zelq

#pragma once
// The race-data CSV of the results window: one record of up to 101 items
// about the shown race (ids, conditions, going, split and closing times,
// laps, corner passing, payouts of every pool, vote totals, time figures,
// the user's race marks), in the order of the user's item set. The grid
// writer puts its names line and values line before, at the head or at the
// end of the runner lines, or alone.

#include <array>
#include <string>
#include <vector>

#include "intake/votes/hyosu_record.h"
#include "screens/results/results_loader.h"
#include "screens/results/results_time_stats.h"

namespace zelq {

inline constexpr int kRaceCsvItemCount = 101;

// What the values line takes of the race and of the window's texts.
struct RaceCsvData {
  const S_SD* sd = nullptr;
  const ResultLoad* load = nullptr;
  std::string shownKey;               // the window's race key
  std::array<int, 3> splitSums{};     // "通過" after 3, 4, 5 furlongs, tenths
  std::string classLabel;             // the conditions label
  std::string splitText, lastText;    // "通過", "上り"
  std::array<std::string, 8> payoutTexts;  // win ... trifecta boxes
  std::array<std::string, 3> frontBack;    // 3F, 4F, 5F differences as shown
  int racePci = 0;                    // tenths
  ResultTimeStats stats;
  std::string raceComment;
  const HyosuRecord* votes = nullptr;  // null: no vote counts
};

// Whether an item needs the race's vote counts.
bool RaceCsvItemNeedsVotes(int item);

// The names line (a multi-field item names each of its fields) and the
// values line of the items in order, joined by `separator`; items above 100
// give an empty field.
std::string RaceCsvNames(const std::vector<int>& items, char separator);
std::string RaceCsvValues(const std::vector<int>& items, char separator, const RaceCsvData& d);

}  // namespace zelq

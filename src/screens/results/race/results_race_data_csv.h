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
#include "screens/results/race/results_loader.h"
#include "screens/results/race/results_time_stats.h"

namespace zelq {

inline constexpr int kRaceCsvItemCount = 101;

// The items by the codes that stored item sets use (0..100), named after
// their field names.
// clang-format off
enum RaceCsvItem : int {
  kRaceCsvRaceIdOld = 0, kRaceCsvRaceIdNew = 1, kRaceCsvShortName = 2, kRaceCsvRaceName = 3,
  kRaceCsvClassName = 4, kRaceCsvClassCode = 5, kRaceCsvGradeEdition = 6, kRaceCsvAgeLimitCode = 7,
  kRaceCsvRaceSymbolCode = 8, kRaceCsvWeightRuleCode = 9, kRaceCsvDistance = 10,
  kRaceCsvTrackCode = 11, kRaceCsvCourseKubun = 12, kRaceCsvWinnerPrize = 13,
  kRaceCsvStartTime = 14, kRaceCsvRunners = 15, kRaceCsvWeather = 16, kRaceCsvWeatherCode = 17,
  kRaceCsvGoing = 18, kRaceCsvGoingCode = 19, kRaceCsvSplit3f = 20, kRaceCsvSplit4f = 21,
  kRaceCsvSplit5f = 22, kRaceCsvLast5f = 23, kRaceCsvLast4f = 24, kRaceCsvLast3f = 25,
  kRaceCsvLaps = 26, kRaceCsvCorner1 = 27, kRaceCsvCorner2 = 28, kRaceCsvCorner3 = 29,
  kRaceCsvCorner4 = 30, kRaceCsvYear = 31, kRaceCsvMonth = 32, kRaceCsvDay = 33, kRaceCsvPlace = 34,
  kRaceCsvRaceNo = 35, kRaceCsvSurface = 36, kRaceCsvSpare37 = 37, kRaceCsvSpare38 = 38,
  kRaceCsvSpare39 = 39, kRaceCsvRaceComment = 40, kRaceCsvWinPays = 41, kRaceCsvPlacePays = 42,
  kRaceCsvWakurenPays = 43, kRaceCsvUmarenPays = 44, kRaceCsvWidePays = 45, kRaceCsvUmatanPays = 46,
  kRaceCsvSanrenpukuPays = 47, kRaceCsvSanrentanPays = 48, kRaceCsvRaceMark = 49,
  kRaceCsvWinnerTime = 50, kRaceCsvAveAllTime = 51, kRaceCsvAve15Time = 52, kRaceCsvAve25Time = 53,
  kRaceCsvAve2QTime = 54, kRaceCsvStdTime = 55, kRaceCsvConditionText = 56,
  kRaceCsvSplitLapText = 57, kRaceCsvLastLapText = 58, kRaceCsvWinPayText = 59,
  kRaceCsvPlacePayText = 60, kRaceCsvWakurenPayText = 61, kRaceCsvUmarenPayText = 62,
  kRaceCsvWidePayText = 63, kRaceCsvUmatanPayText = 64, kRaceCsvSanrenpukuPayText = 65,
  kRaceCsvSanrentanPayText = 66, kRaceCsvAllVotes = 67, kRaceCsvWinVotes = 68,
  kRaceCsvPlaceVotes = 69, kRaceCsvWakurenVotes = 70, kRaceCsvUmarenVotes = 71,
  kRaceCsvWideVotes = 72, kRaceCsvUmatanVotes = 73, kRaceCsvSanrenpukuVotes = 74,
  kRaceCsvSanrentanVotes = 75, kRaceCsvPci3 = 76, kRaceCsvTop5Umaban = 77, kRaceCsvTop5Ninki = 78,
  kRaceCsvTop5WinOdds = 79, kRaceCsvAllUmaban = 80, kRaceCsvAllNinki = 81, kRaceCsvAllWinOdds = 82,
  kRaceCsvHitPlaceVoteShare = 83, kRaceCsvTop3PlaceVoteShare = 84, kRaceCsvSalesRatio = 85,
  kRaceCsvRpci = 86, kRaceCsvGradeNo = 87, kRaceCsvTanShareDeviation = 88, kRaceCsvBestLast3f = 89,
  kRaceCsvDiff3f = 90, kRaceCsvDiff4f = 91, kRaceCsvDiff5f = 92, kRaceCsvDateS = 93,
  kRaceCsvGradeCode = 94, kRaceCsvRaceMark2 = 95, kRaceCsvRaceMark3 = 96, kRaceCsvCorners = 97,
  kRaceCsvFullGate = 98, kRaceCsvTrackCodeJv = 99, kRaceCsvLotteryExcluded = 100,
};
// clang-format on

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

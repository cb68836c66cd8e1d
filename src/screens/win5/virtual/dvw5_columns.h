#pragma once
// The item columns of the virtual WIN5 screen's four item grids: the race
// grid (dgRace, 23 items), the runner grid (dgBamei, 26), the all-races
// selection grid (dgMarkG, 26) and the combination grid (dgOdds, 35). Each
// grid shows its items in the default order of its item menu, less the
// hidden ones and those whose condition fails; a column list ends with 255.

#include <string>
#include <vector>

#include "foundation/flag_string.h"

namespace zelq {

enum class Dvw5Grid { kRace, kBamei, kMarkG, kOdds };

inline constexpr int kDvw5ColumnEnd = 255;

// The items of the four grids by the numbers their hidden-item strings use,
// named after their menu captions. The race grid's items.
// clang-format off
enum Dvw5RaceItem : int {
  kDvw5RaceOrder = 0, kDvw5RaceStartTime = 1, kDvw5RacePlace = 2, kDvw5RaceNumber = 3,
  kDvw5RaceName = 4, kDvw5RaceCourse = 5, kDvw5RaceRunners = 6, kDvw5RaceMark1 = 7,
  kDvw5RaceMark2 = 8, kDvw5RaceMark3 = 9, kDvw5RaceWinnerUmaban = 10,
  kDvw5RaceWinnerNinki = 11, kDvw5RaceWinnerOdds = 12, kDvw5RaceWinnerEstSupport = 13,
  kDvw5RaceRemainingVotes = 14, kDvw5RaceSurvivalRate = 15, kDvw5RaceComment = 16,
  kDvw5RaceOddsTime = 17, kDvw5RaceCarry = 18, kDvw5RaceProvisionalPayout = 19,
  kDvw5RaceWinnerTanSupport = 20, kDvw5RaceTanShareDeviation = 21, kDvw5RaceHorseName = 22,
};
// clang-format on

// The runner grid's items.
// clang-format off
enum Dvw5BameiItem : int {
  kDvw5BameiUmaban = 0, kDvw5BameiHorseName = 1, kDvw5BameiCheckHorseMark = 2,
  kDvw5BameiTanOdds = 3, kDvw5BameiTanNinki = 4, kDvw5BameiFukuLowOdds = 5, kDvw5BameiFukuNinki = 6,
  kDvw5BameiSexAge = 7, kDvw5BameiJockey = 8, kDvw5BameiTrainer = 9, kDvw5BameiHorseMark1 = 10,
  kDvw5BameiHorseMark2 = 11, kDvw5BameiHorseMark3 = 12, kDvw5BameiHorseMark4 = 13,
  kDvw5BameiHorseMark5 = 14, kDvw5BameiHorseMark6 = 15, kDvw5BameiHorseMark7 = 16,
  kDvw5BameiHorseMark8 = 17, kDvw5BameiChakujun = 18, kDvw5BameiFinalPayout = 19,
  kDvw5BameiMiningRank = 20, kDvw5BameiMiningDiff = 21, kDvw5BameiTaisenMiningRank = 22,
  kDvw5BameiTaisenMiningDiff = 23, kDvw5BameiExtIndexRank = 24, kDvw5BameiExtIndexDiff = 25,
};
// clang-format on

// The all-races selection grid's items.
// clang-format off
enum Dvw5MarkGItem : int {
  kDvw5MarkGOrder = 0, kDvw5MarkGLegOrder = 1, kDvw5MarkGPlaceRace = 2, kDvw5MarkGUmaban = 3,
  kDvw5MarkGHorseName = 4, kDvw5MarkGNinki = 5, kDvw5MarkGTanOdds = 6, kDvw5MarkGFukuNinki = 7,
  kDvw5MarkGFukuLowOdds = 8, kDvw5MarkGChakujun = 9, kDvw5MarkGHorseMark1 = 10,
  kDvw5MarkGHorseMark2 = 11, kDvw5MarkGHorseMark3 = 12, kDvw5MarkGHorseMark4 = 13,
  kDvw5MarkGHorseMark5 = 14, kDvw5MarkGHorseMark6 = 15, kDvw5MarkGHorseMark7 = 16,
  kDvw5MarkGHorseMark8 = 17, kDvw5MarkGTanShare = 18, kDvw5MarkGOrder2 = 19,
  kDvw5MarkGMiningRank = 20, kDvw5MarkGMiningDiff = 21, kDvw5MarkGTaisenMiningRank = 22,
  kDvw5MarkGTaisenMiningDiff = 23, kDvw5MarkGExtIndexRank = 24, kDvw5MarkGExtIndexDiff = 25,
};
// clang-format on

// The combination grid's items.
// clang-format off
enum Dvw5OddsItem : int {
  kDvw5OddsOrder = 0, kDvw5OddsCombination = 1, kDvw5OddsVirtualPayout = 2,
  kDvw5OddsVirtualPayoutLow = 3, kDvw5OddsTanShareSum = 4, kDvw5OddsNinkiCombination = 5,
  kDvw5OddsAverageNinki = 6, kDvw5OddsTan1 = 7, kDvw5OddsTan2 = 8, kDvw5OddsTan3 = 9,
  kDvw5OddsTan4 = 10, kDvw5OddsTan5 = 11, kDvw5OddsChakuCombination = 12,
  kDvw5OddsTanOddsProduct = 13, kDvw5OddsTanShareProduct = 14, kDvw5OddsTanShareProductL = 15,
  kDvw5OddsNinki1Count = 16, kDvw5OddsNinki1To2Count = 17, kDvw5OddsNinki1To3Count = 18,
  kDvw5OddsNinki1To4Count = 19, kDvw5OddsNinki5To18Count = 20, kDvw5OddsNinki7UpCount = 21,
  kDvw5OddsNinki10UpCount = 22, kDvw5OddsTopNinki = 23, kDvw5OddsBottomNinki = 24,
  kDvw5OddsNinki2Count = 25, kDvw5OddsNinki3Count = 26, kDvw5OddsNinki4Count = 27,
  kDvw5OddsNinki5Count = 28, kDvw5OddsNinki1To7Count = 29, kDvw5OddsNinki1To10Count = 30,
  kDvw5OddsMinOdds = 31, kDvw5OddsMaxOdds = 32, kDvw5OddsBelowBaseOddsCount = 33,
  kDvw5OddsAboveBaseOddsCount = 34,
};
// clang-format on

// Items of a grid (23, 26, 26, 35).
int Dvw5ItemCount(Dvw5Grid grid);
// The menu caption of an item (code page 932), empty outside the grid.
const std::string& Dvw5ItemCaption(Dvw5Grid grid, int item);
// Width in characters; 0 outside the grid.
int Dvw5ItemWidth(Dvw5Grid grid, int item);
// The default column order (the order of the item menu).
const std::vector<int>& Dvw5ItemOrder(Dvw5Grid grid);
// Items the user cannot switch off (their menu entry is checked and disabled).
bool Dvw5ItemFixed(Dvw5Grid grid, int item);

// What the conditions of the race and runner grids ask.
struct Dvw5ColumnState {
  bool resultMode = false;  // "結果" down
  bool simulation = false;
  bool lastLegCurrent = false;  // the current leg is leg 5
  bool lastValidVotes = false;  // ValidVotes of leg 4 is not 0
  bool lastSim = false;         // "最終想定" down
};

// The column list: the shown items in order, ended by 255. Character n of
// `hidden` = '1' hides item n.
std::vector<int> BuildDvw5Columns(Dvw5Grid grid, const FlagString& hidden,
                                  const Dvw5ColumnState& state);
// The item of column position p; -1 outside 0..254, 255 past the list's end.
int Dvw5ColumnItem(const std::vector<int>& columns, int p);
// The number of columns (items before the 255).
int Dvw5ColumnCount(const std::vector<int>& columns);

}  // namespace zelq

#pragma once
// The item catalogue of the WIN5 data grid: for each of the 187 items its
// header caption, its name in the item selection dialog and its width in
// character units; the legs of the leg items; the item lists of the five
// fixed tabs and the built-in layouts of the user tabs ★1-★8; the columns of
// a tab. Item 3 is no column: it draws a line on the left of the column that
// follows.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kWin5ItemCount = 187;
inline constexpr int kWin5SeparatorItem = 3;
inline constexpr int kWin5EndItem = 255;
inline constexpr int kWin5MaxColumns = 255;

// The items by the codes that stored layouts use (0..186; 3 is
// kWin5SeparatorItem), named after their names; the last digit of a per-race
// item is its leg (1-5).
// clang-format off
enum Win5Item : int {
  kWin5Date = 0, kWin5DateS = 1, kWin5Places = 2, kWin5Combinations = 4, kWin5Votes = 5,
  kWin5Payout = 6, kWin5HitVotes = 7, kWin5HitUmaban = 8, kWin5Refund = 9, kWin5CarryIn = 10,
  kWin5CarryOut = 11, kWin5CarryOverRate = 12, kWin5ExpectedValue = 13, kWin5LegRunners = 14,
  kWin5EstimatedSales = 15, kWin5AssumedPayout = 16, kWin5AssumedRatio = 17,
  kWin5SingleComboPayout = 18, kWin5SingleComboRatio = 19, kWin5NinkiRecord = 20,
  kWin5AverageNinki = 21, kWin5TanShareSum = 22, kWin5MinOdds = 23, kWin5MaxOdds = 24,
  kWin5Ninki1 = 25, kWin5Ninki2 = 26, kWin5Ninki3 = 27, kWin5Ninki4 = 28, kWin5Ninki5 = 29,
  kWin5Tan1 = 30, kWin5Tan2 = 31, kWin5Tan3 = 32, kWin5Tan4 = 33, kWin5Tan5 = 34,
  kWin5MaxComboRatio = 35, kWin5Race1 = 36, kWin5Race2 = 37, kWin5Race3 = 38, kWin5Race4 = 39,
  kWin5Race5 = 40, kWin5RaceId1 = 41, kWin5RaceId2 = 42, kWin5RaceId3 = 43, kWin5RaceId4 = 44,
  kWin5RaceId5 = 45, kWin5RemainingVotes1 = 46, kWin5RemainingVotes2 = 47,
  kWin5RemainingVotes3 = 48, kWin5RemainingVotes4 = 49, kWin5RemainingVotes5 = 50,
  kWin5RaceName1 = 51, kWin5RaceName2 = 52, kWin5RaceName3 = 53, kWin5RaceName4 = 54,
  kWin5RaceName5 = 55, kWin5Course1 = 56, kWin5Course2 = 57, kWin5Course3 = 58, kWin5Course4 = 59,
  kWin5Course5 = 60, kWin5TanSupport1 = 61, kWin5TanSupport2 = 62, kWin5TanSupport3 = 63,
  kWin5TanSupport4 = 64, kWin5TanSupport5 = 65, kWin5EstSupport1 = 66, kWin5EstSupport2 = 67,
  kWin5EstSupport3 = 68, kWin5EstSupport4 = 69, kWin5EstSupport5 = 70, kWin5EstTan1 = 71,
  kWin5EstTan2 = 72, kWin5EstTan3 = 73, kWin5EstTan4 = 74, kWin5EstTan5 = 75, kWin5WinnerName1 = 76,
  kWin5WinnerName2 = 77, kWin5WinnerName3 = 78, kWin5WinnerName4 = 79, kWin5WinnerName5 = 80,
  kWin5WinnerJockey1 = 81, kWin5WinnerJockey2 = 82, kWin5WinnerJockey3 = 83,
  kWin5WinnerJockey4 = 84, kWin5WinnerJockey5 = 85, kWin5WinnerTrainer1 = 86,
  kWin5WinnerTrainer2 = 87, kWin5WinnerTrainer3 = 88, kWin5WinnerTrainer4 = 89,
  kWin5WinnerTrainer5 = 90, kWin5Affiliation1 = 91, kWin5Affiliation2 = 92, kWin5Affiliation3 = 93,
  kWin5Affiliation4 = 94, kWin5Affiliation5 = 95, kWin5PlaceSequence = 96, kWin5HorseMark1 = 97,
  kWin5HorseMark2 = 98, kWin5HorseMark3 = 99, kWin5HorseMark4 = 100, kWin5HorseMark5 = 101,
  kWin5HorseMark6 = 102, kWin5HorseMark7 = 103, kWin5HorseMark8 = 104, kWin5MiningRank = 105,
  kWin5TaisenMiningRank = 106, kWin5ExtIndexRank1 = 107, kWin5ExtIndexRank2 = 108,
  kWin5ExtIndexRank3 = 109, kWin5ExtIndexRank4 = 110, kWin5Class1 = 111, kWin5Class2 = 112,
  kWin5Class3 = 113, kWin5Class4 = 114, kWin5Class5 = 115, kWin5StartTime1 = 116,
  kWin5StartTime2 = 117, kWin5StartTime3 = 118, kWin5StartTime4 = 119, kWin5StartTime5 = 120,
  kWin5NinkiOrderNinki = 121, kWin5ResultOrder = 122, kWin5CarryOverAmount = 123,
  kWin5FullGateRaces = 124, kWin5FullGateRate = 125, kWin5RunnersFullGate1 = 126,
  kWin5RunnersFullGate2 = 127, kWin5RunnersFullGate3 = 128, kWin5RunnersFullGate4 = 129,
  kWin5RunnersFullGate5 = 130, kWin5HandicapRaces = 131, kWin5WinnerAffiliations = 132,
  kWin5DisplayOrder = 133, kWin5FavouriteOdds1 = 134, kWin5FavouriteOdds2 = 135,
  kWin5FavouriteOdds3 = 136, kWin5FavouriteOdds4 = 137, kWin5FavouriteOdds5 = 138,
  kWin5FavouriteAverageOdds = 139, kWin5FavouriteShareAverage = 140, kWin5RunnersTotal = 141,
  kWin5SurfaceRaces = 142, kWin5EstRefundVotes = 143, kWin5NinkiSum = 144, kWin5EstRefundRate = 145,
  kWin5PlaceCount = 146, kWin5Going1 = 147, kWin5Going2 = 148, kWin5Going3 = 149, kWin5Going4 = 150,
  kWin5Going5 = 151, kWin5Weather1 = 152, kWin5Weather2 = 153, kWin5Weather3 = 154,
  kWin5Weather4 = 155, kWin5Weather5 = 156, kWin5TopNinki = 157, kWin5BottomNinki = 158,
  kWin5Survival1 = 159, kWin5Survival2 = 160, kWin5Survival3 = 161, kWin5Survival4 = 162,
  kWin5Survival5 = 163, kWin5MainRace = 164, kWin5MainRace2 = 165, kWin5Jikei1Leg1 = 166,
  kWin5Jikei1Leg2 = 167, kWin5Jikei1Leg3 = 168, kWin5Jikei1Leg4 = 169, kWin5Jikei1Leg5 = 170,
  kWin5Jikei2Leg1 = 171, kWin5Jikei2Leg2 = 172, kWin5Jikei2Leg3 = 173, kWin5Jikei2Leg4 = 174,
  kWin5Jikei2Leg5 = 175, kWin5Jikei3Leg1 = 176, kWin5Jikei3Leg2 = 177, kWin5Jikei3Leg3 = 178,
  kWin5Jikei3Leg4 = 179, kWin5Jikei3Leg5 = 180, kWin5Jikei4Leg1 = 181, kWin5Jikei4Leg2 = 182,
  kWin5Jikei4Leg3 = 183, kWin5Jikei4Leg4 = 184, kWin5Jikei4Leg5 = 185,
  kWin5OriginalPayoutRate = 186,
};
// clang-format on
// Tabs 0-4 are fixed ("基本", "人気", "配当比較", "レース", "全て"), 5-12 the
// user tabs ★1-★8.
inline constexpr int kWin5FixedTabs = 5;
enum Win5FixedTab : int {
  kWin5TabBasic = 0, kWin5TabNinki = 1, kWin5TabPayouts = 2, kWin5TabRaces = 3, kWin5TabAll = 4,
};
inline constexpr int kWin5UserTabs = 8;
inline constexpr int kWin5TabCount = kWin5FixedTabs + kWin5UserTabs;

// Code page 932 texts; empty outside 0..186.
const std::string& Win5ItemHeader(int item);
const std::string& Win5ItemName(int item);
// The names of every item, indexed by item (for the selection dialog).
std::span<const std::string> Win5ItemNames();
int Win5ItemWidth(int item);

// LegOfItem: leg 1-5 of a leg item, 0 for an item of the day.
int Win5LegOfItem(int item);

// The items in the selection dialog's order.
std::span<const int> Win5MasterOrder();

// The caption of fixed tab 0-4.
const std::string& Win5FixedTabTitle(int tab);
// The item list of fixed tab 0-4 (separators included).
std::span<const int> Win5FixedTabItems(int tab);
// The built-in layout string of user tab n (0-7).
const std::string& Win5DefaultUserLayout(int n);

struct Win5Column {
  int item = 0;
  bool separator = false;  // a line on the column's left edge
};

// BuildColumnItems: the columns of `tab`; a user tab takes the shown entries
// of its layout (the built-in one when empty), at most 255.
std::vector<Win5Column> BuildWin5Columns(int tab,
                                         const std::array<std::string, kWin5UserTabs>& layouts);

// The layout of user tab n: the stored one, or the built-in one when empty.
std::string Win5UserLayout(int n, const std::array<std::string, kWin5UserTabs>& layouts);

// "この項目を非表示にする": the first entry of `item` hidden; false when the
// layout holds no entry of it.
bool HideWin5LayoutItem(std::string& layout, int item);
// "この画面の項目レイアウトをユーザー設定にコピーする": one shown entry per
// column, separators left out.
std::string Win5LayoutOfColumns(const std::vector<Win5Column>& columns);

}  // namespace zelq

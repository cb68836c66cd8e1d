#pragma once
// The horse list's item catalogue: for each item code 0..89 its header
// title (the title row and the item-layout dialog), its long title (the sort
// state of the status line) and its default width in half-width character
// cells; and the tabs with their item lists. Item 76 is no column: in a
// layout it marks that the next column has a boundary line on its left.

#include <string>
#include <vector>

namespace zelq {

inline constexpr int kSumaItemCount = 90;

// The items by the codes that stored layouts use (0..89), named after their
// long titles; 76 is the boundary line.
// clang-format off
enum SumaItem : int {
  kSumaItemRowNo = 0, kSumaItemHorseName = 1, kSumaItemCheckHorseType = 2, kSumaItemSexAge = 3,
  kSumaItemTrainer = 4, kSumaItemSire = 5, kSumaItemDam = 6, kSumaItemDamSire = 7,
  kSumaItemDamDam = 8, kSumaItemDamDamSire = 9, kSumaItemColour = 10, kSumaItemEarnedPrize = 11,
  kSumaItemMainPrize = 12, kSumaItemRecord = 13, kSumaItemRecordRuns = 14, kSumaItemOwner = 15,
  kSumaItemBreeder = 16, kSumaItemBirthPlace = 17, kSumaItemBirthYear = 18, kSumaItemBirthday = 19,
  kSumaItemCreatedDate = 20, kSumaItemKettoNum = 21, kSumaItemRegisteredDate = 22,
  kSumaItemState = 23, kSumaItemDeletedDate = 24, kSumaItemHorseSymbol = 25,
  kSumaItemHorseComment = 26, kSumaItemCheckDate = 27, kSumaItemCheckHorseComment = 28,
  kSumaItemStateS = 29, kSumaItemDamDamDam = 30, kSumaItemSireType = 31, kSumaItemDamSireType = 32,
  kSumaItemDamDamSireType = 33, kSumaItemHorseNameS = 34, kSumaItemRuns = 35, kSumaItemWinRate = 36,
  kSumaItemRentaiRate = 37, kSumaItemPlaceRate = 38, kSumaItemOwnerCode = 39,
  kSumaItemMarketPrice = 40, kSumaItemNameMeaning = 41, kSumaItemRomanName = 42,
  kSumaItemFirstRunDate = 43, kSumaItemLatestRunDate = 44, kSumaItemTrainerComment = 45,
  kSumaItemSibling1 = 46, kSumaItemSibling2 = 47, kSumaItemSibling3 = 48, kSumaItemSibling4 = 49,
  kSumaItemSibling5 = 50, kSumaItemSiblingsPrizeSum = 51, kSumaItemSiblingsPrizeAverage = 52,
  kSumaItemDamAge = 53, kSumaItemSireAge = 54, kSumaItemDamDamAge = 55, kSumaItemSireCode = 56,
  kSumaItemDamCode = 57, kSumaItemDamSireCode = 58, kSumaItemDamDamCode = 59,
  kSumaItemDamDamSireCode = 60, kSumaItemDamDamDamCode = 61, kSumaItemSaleName = 62,
  kSumaItemSex = 63, kSumaItemAge = 64, kSumaItemWorkData = 65, kSumaItemAddedPrize = 66,
  kSumaItemJumpEarnedPrize = 67, kSumaItemLoadOrder = 68, kSumaItemWorkDataS = 69,
  kSumaItemOwnerCheckType = 70, kSumaItemSilks = 71, kSumaItemSilksColours = 72,
  kSumaItemDamColour = 73, kSumaItemSireColour = 74, kSumaItemDamSireColour = 75,
  kSumaItemBoundary = 76, kSumaItemDeletedAge = 77, kSumaItemNameLength = 78,
  kSumaItemLatestRaceId = 79, kSumaItemFirstRaceId = 80, kSumaItemBreederCheckType = 81,
  kSumaItemSireDamSire = 82, kSumaItemSireDamSireType = 83, kSumaItemSireDamSireCode = 84,
  kSumaItemCentralRuns = 85, kSumaItemLocalRuns = 86, kSumaItemOverseasRuns = 87,
  kSumaItemFirstPlace = 88, kSumaItemLatestPlace = 89,
};
// clang-format on
// Tabs 0..8 are built in, 9..16 the user tabs "★１".."★８".
inline constexpr int kSumaTabCount = 17;
inline constexpr int kSumaFirstUserTab = 9;
inline constexpr int kSumaUserTabCount = 8;

// Code page 932 titles; empty for a code outside 0..89 (item 0 has no long
// title).
const std::string& SumaItemTitle(int item);
const std::string& SumaItemLongTitle(int item);
// Default width in character cells; 0 outside 0..89.
int SumaItemWidth(int item);
// The user may set the item's column width (kept in "ItemSize.LST").
bool IsSumaWidthAdjustable(int item);

// "基本", "血統", ... of tabs 0..8; the user tabs' titles come from the
// settings (SumaUserTabTitle).
const std::string& SumaBuiltInTabTitle(int tab);
// The item codes of built-in tab 0..8 in column order (76 included).
const std::vector<int>& SumaBuiltInTabItems(int tab);
// The layout text of user tab n (0..7) when the settings hold none.
const std::string& SumaDefaultUserLayout(int n);

}  // namespace zelq

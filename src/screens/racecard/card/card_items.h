#pragma once
// The catalogue of the race card's runner items (codes 0 to 248): each
// code's header caption, its long name (the name the layout dialogs offer)
// and its default column width in characters of the grid font. A code is
// stable: layout strings, saved column widths and output item lists store
// it. Codes 185 (split) and 255 (no item) are layout markers and never
// become columns.
//
// A grid column carries a column code: past-run number * 1000 + item code;
// past-run number 0 is a runner item, -1 no column.

#include <cstdint>
#include <string>

namespace zelq {

inline constexpr int kRunnerItemCount = 249;
inline constexpr int kItemSplit = 185;
inline constexpr int kItemNone = 255;

// The runner items by their codes (0..248; 185 is kItemSplit), named after
// their long names; 93-142 and 165-184 are the past-run set placeholders.
// clang-format off
enum RunnerItemCode : int {
  kRunnerWaku = 0, kRunnerUmaban = 1, kRunnerHorseMark1 = 2, kRunnerHorseName = 3,
  kRunnerCheckHorseMark = 4, kRunnerSexAge = 5, kRunnerJockey = 6, kRunnerKinryo = 7,
  kRunnerWinOdds = 8, kRunnerBodyWeight = 9, kRunnerNinki = 10, kRunnerTrainer = 11,
  kRunnerHorseSymbol = 12, kRunnerOwner = 13, kRunnerBreeder = 14, kRunnerColour = 15,
  kRunnerBirthday = 16, kRunnerSire = 17, kRunnerDam = 18, kRunnerDamSire = 19, kRunnerDamDam = 20,
  kRunnerZi = 21, kRunnerIndex1 = 22, kRunnerIndexRank1 = 23, kRunnerInterval = 24,
  kRunnerCareer = 25, kRunnerEarnedPrize = 26, kRunnerMainPrize = 27, kRunnerPrizePerRun = 28,
  kRunnerPlaceOdds = 29, kRunnerZiRank = 30, kRunnerHorseNameS = 31, kRunnerJockeyS = 32,
  kRunnerTrainerS = 33, kRunnerSireTypeS = 34, kRunnerDamSireTypeS = 35, kRunnerCheckDate = 36,
  kRunnerForecastComment = 37, kRunnerPrevResultComment = 38, kRunnerResultComment = 39,
  kRunnerHorseComment = 40, kRunnerCheckHorseComment = 41, kRunnerPrevKolComment = 42,
  kRunnerPrevKolNextMemo = 43, kRunnerKolComment = 44, kRunnerKolNextMemo = 45,
  kRunnerForecastCommentS = 46, kRunnerPrevResultCommentS = 47, kRunnerResultCommentS = 48,
  kRunnerHorseCommentS = 49, kRunnerCheckHorseCommentS = 50, kRunnerPrevKolCommentS = 51,
  kRunnerPrevKolNextMemoS = 52, kRunnerKolCommentS = 53, kRunnerKolNextMemoS = 54,
  kRunnerSireType = 55, kRunnerDamSireType = 56, kRunnerHorseMark2 = 57, kRunnerHorseMark3 = 58,
  kRunnerSireS = 59, kRunnerDamSireS = 60, kRunnerPlaceOddsLow = 61, kRunnerWeightChange = 62,
  kRunnerMining = 63, kRunnerMiningRank = 64, kRunnerJockeyComment = 65, kRunnerTrainerComment = 66,
  kRunnerJockeyCommentS = 67, kRunnerTrainerCommentS = 68, kRunnerPrevRaceComment = 69,
  kRunnerPrevRaceCommentS = 70, kRunnerPrevForecastComment = 71, kRunnerPrevForecastCommentS = 72,
  kRunnerJockeyMemo = 73, kRunnerTrainerMemo = 74, kRunnerMarketPrice = 75, kRunnerNameMeaning = 76,
  kRunnerPlaceNinki = 77, kRunnerSibling1 = 78, kRunnerSibling2 = 79, kRunnerSibling3 = 80,
  kRunnerSibling4 = 81, kRunnerSibling5 = 82, kRunnerChakujun = 83, kRunnerTrainingVideo = 84,
  kRunnerJockeyThisYear = 85, kRunnerJockeyThisYearRank = 86, kRunnerJockeyLastYear = 87,
  kRunnerJockeyLastYearRank = 88, kRunnerTrainerThisYear = 89, kRunnerTrainerThisYearRank = 90,
  kRunnerTrainerLastYear = 91, kRunnerTrainerLastYearRank = 92, kRunnerRun1SetA = 93,
  kRunnerRun1SetB = 94, kRunnerRun1SetC = 95, kRunnerRun1SetD = 96, kRunnerRun1SetE = 97,
  kRunnerRun1SetF = 98, kRunnerRun1SetG = 99, kRunnerRun1SetH = 100, kRunnerRun1SetI = 101,
  kRunnerRun1SetJ = 102, kRunnerRun2SetA = 103, kRunnerRun2SetB = 104, kRunnerRun2SetC = 105,
  kRunnerRun2SetD = 106, kRunnerRun2SetE = 107, kRunnerRun2SetF = 108, kRunnerRun2SetG = 109,
  kRunnerRun2SetH = 110, kRunnerRun2SetI = 111, kRunnerRun2SetJ = 112, kRunnerRun3SetA = 113,
  kRunnerRun3SetB = 114, kRunnerRun3SetC = 115, kRunnerRun3SetD = 116, kRunnerRun3SetE = 117,
  kRunnerRun3SetF = 118, kRunnerRun3SetG = 119, kRunnerRun3SetH = 120, kRunnerRun3SetI = 121,
  kRunnerRun3SetJ = 122, kRunnerRuns3SetA = 123, kRunnerRuns3SetB = 124, kRunnerRuns3SetC = 125,
  kRunnerRuns3SetD = 126, kRunnerRuns3SetE = 127, kRunnerRuns3SetF = 128, kRunnerRuns3SetG = 129,
  kRunnerRuns3SetH = 130, kRunnerRuns3SetI = 131, kRunnerRuns3SetJ = 132, kRunnerRuns5SetA = 133,
  kRunnerRuns5SetB = 134, kRunnerRuns5SetC = 135, kRunnerRuns5SetD = 136, kRunnerRuns5SetE = 137,
  kRunnerRuns5SetF = 138, kRunnerRuns5SetG = 139, kRunnerRuns5SetH = 140, kRunnerRuns5SetI = 141,
  kRunnerRuns5SetJ = 142, kRunnerBirthPlace = 143, kRunnerInvitedArea = 144, kRunnerRaceIdNew = 145,
  kRunnerRaceIdOld = 146, kRunnerKettoNum = 147, kRunnerHorseSymbolCode = 148,
  kRunnerTrainerAffiliation = 149, kRunnerOwnerCode = 150, kRunnerBreederCode = 151,
  kRunnerRomanName = 152, kRunnerLineBlack = 153, kRunnerLineRed = 154, kRunnerLineBlue = 155,
  kRunnerLineGreen = 156, kRunnerLineGrey = 157, kRunnerVlxLast = 158, kRunnerVlxTurfShort = 159,
  kRunnerVlxTurfMiddle = 160, kRunnerVlxDirtShort = 161, kRunnerVlxDirtMiddle = 162,
  kRunnerVlxRunningStyle = 163, kRunnerIntervalMark = 164, kRunnerRuns7SetA = 165,
  kRunnerRuns7SetB = 166, kRunnerRuns7SetC = 167, kRunnerRuns7SetD = 168, kRunnerRuns7SetE = 169,
  kRunnerRuns7SetF = 170, kRunnerRuns7SetG = 171, kRunnerRuns7SetH = 172, kRunnerRuns7SetI = 173,
  kRunnerRuns7SetJ = 174, kRunnerRunsNSetA = 175, kRunnerRunsNSetB = 176, kRunnerRunsNSetC = 177,
  kRunnerRunsNSetD = 178, kRunnerRunsNSetE = 179, kRunnerRunsNSetF = 180, kRunnerRunsNSetG = 181,
  kRunnerRunsNSetH = 182, kRunnerRunsNSetI = 183, kRunnerRunsNSetJ = 184, kRunnerUpsetTrend = 186,
  kRunnerRecordCentralFlat = 187, kRunnerRecordSameJockey = 188, kRunnerRecordSameSurface = 189,
  kRunnerRecordSameDistance = 190, kRunnerRecordSamePlaceSurface = 191,
  kRunnerRecordSameCourse = 192, kRunnerRecordSameClass = 193, kRunnerDevVlxMark = 194,
  kRunnerDevVlxTurfShort = 195, kRunnerDevVlxTurfMiddle = 196, kRunnerDevVlxDirtShort = 197,
  kRunnerDevVlxDirtMiddle = 198, kRunnerDevVlxRunningStyle = 199, kRunnerPast60 = 200,
  kRunnerHoseiTimeRuns = 201, kRunnerClassChakuRuns = 202, kRunnerZiNumber = 203,
  kRunnerIndex2 = 204, kRunnerIndexRank2 = 205, kRunnerIndex3 = 206, kRunnerIndexRank3 = 207,
  kRunnerIndex4 = 208, kRunnerIndexRank4 = 209, kRunnerDamDamSire = 210,
  kRunnerDamDamSireType = 211, kRunnerNinkiHidden = 212, kRunnerHorseMark4 = 213,
  kRunnerHorseMark5 = 214, kRunnerHorseMark6 = 215, kRunnerHorseMark7 = 216,
  kRunnerHorseMark8 = 217, kRunnerDemoted = 218, kRunnerBestTime = 219, kRunnerRecordAll = 220,
  kRunnerRecordTurfHeavy = 221, kRunnerRecordDirtHeavy = 222, kRunnerKinryoWeightRatio = 223,
  kRunnerFirstAfterTransfer = 224, kRunnerFirstAfterGelding = 225, kRunnerOwnerCheckType = 226,
  kRunnerOwnerS = 227, kRunnerSilks = 228, kRunnerJikeiWin1 = 229, kRunnerJikeiWin2 = 230,
  kRunnerJikeiWin3 = 231, kRunnerJikeiWin4 = 232, kRunnerJikeiPlace1 = 233,
  kRunnerJikeiPlace2 = 234, kRunnerJikeiPlace3 = 235, kRunnerJikeiPlace4 = 236,
  kRunnerTaisenMining = 237, kRunnerTaisenMiningRank = 238, kRunnerHorseNamePrefix = 239,
  kRunnerVotes = 240, kRunnerJockeyAge = 241, kRunnerTrainerAge = 242, kRunnerRunsAfterRest = 243,
  kRunnerKinryoWeightRatio2 = 244, kRunnerBreederCheckType = 245, kRunnerBreederS = 246,
  kRunnerSireDamSire = 247, kRunnerSireDamSireType = 248,
};
// clang-format on

// Output kinds of the item texts: 0 the screen, 1 CSV, 2 HTML, 3 and above
// formatted text.
inline constexpr int kOutScreen = 0;
inline constexpr int kOutCsv = 1;
inline constexpr int kOutHtml = 2;
inline constexpr int kOutText = 3;

bool IsRunnerItem(int code);
// The catalogue caption (code page 932); empty for a code outside 0 to 248.
// ItemCaption (card_items_caption.h) adds the rules that depend on the card.
std::string RunnerItemCatalogCaption(int code);
// The long name; empty outside 0 to 248.
std::string RunnerItemName(int code);
// Default width in characters; 0 outside 0 to 248.
int RunnerItemWidth(int code);
// The width of the item on a card of `cardKind`: item 0 is one character
// wider on an entry-list card.
int RunnerItemWidthOnCard(int code, uint8_t cardKind);
// A width the user saved replaces the default only for these items.
bool RunnerItemTakesUserWidth(int code);
// Items whose CSV text passes through QuoteCsvField.
bool IsCsvQuotedRunnerItem(int code);

// Horse mark slot 1 to 8 of a mark item (2, 57, 58, 213 to 217); 0 else.
int UmaMarkSlotOfItem(int code);
bool IsMarkItem(int code);
// The comment items (37 to 54, 65 to 72).
bool IsCommentItem(int code);
// Placeholders of past-run sets (93 to 142, 165 to 184) and of the 60-run
// views (200 to 202).
bool IsPastRunPlaceholder(int code);
// Set 1 to 10 (A to J) of a placeholder, 11 to 13 for 200 to 202; 0 else.
int PastRunSetOfPlaceholder(int code);

}  // namespace zelq

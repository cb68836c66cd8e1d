#pragma once
// The item catalogue of the race-card rankings "出馬表その他ランキング":
// 202 items, each with its title-row header, its long title (the item
// dialog, and the sort-state text when the item has no sort-state title of
// its own), its sort-state title, its screen-image CSV titles (empty: the
// long title) and its width in grid characters. Item 181 is no column: a
// layout entry of 181 draws a boundary line before the next item.

#include <span>
#include <string>

namespace zelq {

inline constexpr int kDerkItemCount = 202;
inline constexpr int kDerkEndOfList = 255;

// The items by the codes that stored layouts use (0..201), named after
// their long titles; 181 is the boundary line "|(境界線)".
// clang-format off
enum DerkItemCode : int {
  kDerkRank = 0, kDerkWaku = 1, kDerkUmaban = 2, kDerkHorseMark1 = 3, kDerkHorseName = 4,
  kDerkCheckHorseMark = 5, kDerkSexAge = 6, kDerkJockey = 7, kDerkTrainer = 8, kDerkBodyWeight = 9,
  kDerkWeightChange = 10, kDerkKinryoWeightRatio = 11, kDerkWinOdds = 12, kDerkNinki = 13,
  kDerkChakujun = 14, kDerkKinryo = 15, kDerkAgeKinryoDiff = 16, kDerkInterval = 17, kDerkZi = 18,
  kDerkPrevHoseiTime = 19, kDerkBestHosei7 = 20, kDerkIndexAndRank1 = 21, kDerkCareer = 22,
  kDerkMainPrize = 23, kDerkPrizePerRun = 24, kDerkEarnedPrize = 25, kDerkPrevChakujunRunners = 26,
  kDerkPrevNinkiRunners = 27, kDerkRecordCentral = 28, kDerkRecordTurf = 29, kDerkRecordDirt = 30,
  kDerkKinryoChange = 31, kDerkHorseMark2 = 32, kDerkHorseMark3 = 33, kDerkPlaceOdds = 34,
  kDerkZiRank = 35, kDerkMining = 36, kDerkMiningRank = 37, kDerkForecastComment = 38,
  kDerkPrevResultComment = 39, kDerkResultComment = 40, kDerkPrevKolComment = 41,
  kDerkPrevKolNextMemo = 42, kDerkKolComment = 43, kDerkKolNextMemo = 44, kDerkHorseComment = 45,
  kDerkCheckHorseComment = 46, kDerkJockeyComment = 47, kDerkTrainerComment = 48,
  kDerkMarketPrice = 49, kDerkJockeyThisYear = 50, kDerkJockeyLastYear = 51,
  kDerkTrainerThisYear = 52, kDerkTrainerLastYear = 53, kDerkPrevChakujun = 54, kDerkPrevNinki = 55,
  kDerkPlaceNinki = 56, kDerkPrevBodyWeight = 57, kDerkDistanceChange = 58, kDerkJockeyChange = 59,
  kDerkRaceIdOld = 60, kDerkRaceIdNew = 61, kDerkKettoNum = 62, kDerkHorseSymbolCode = 63,
  kDerkVlxLast = 64, kDerkVlxTurfShort = 65, kDerkVlxTurfMiddle = 66, kDerkVlxDirtShort = 67,
  kDerkVlxDirtMiddle = 68, kDerkVlxRunningStyle = 69, kDerkPrevRaceName = 70,
  kDerkPrevRaceMark1 = 71, kDerkPrevCourse = 72, kDerkRecordTurfHeavy = 73,
  kDerkRecordDirtHeavy = 74, kDerkRecordJump = 75, kDerkPrevMargin = 76, kDerkPrevDecisiveMove = 77,
  kDerkWinShare = 78, kDerkPlaceShare = 79, kDerkShareRatio = 80, kDerkSalesRatio = 81,
  kDerkPrevLast3f = 82, kDerkPrevPci = 83, kDerkPrevPci3 = 84, kDerkPrevRacePci = 85,
  kDerkPrevAve3f = 86, kDerkZiNumber = 87, kDerkSire = 88, kDerkDam = 89, kDerkDamSire = 90,
  kDerkDamDam = 91, kDerkSireType = 92, kDerkDamSireType = 93, kDerkDamDamSire = 94,
  kDerkDamDamSireType = 95, kDerkForecastCommentS = 96, kDerkPrevResultCommentS = 97,
  kDerkResultCommentS = 98, kDerkPrevKolCommentS = 99, kDerkPrevKolNextMemoS = 100,
  kDerkKolCommentS = 101, kDerkKolNextMemoS = 102, kDerkHorseCommentS = 103,
  kDerkCheckHorseCommentS = 104, kDerkJockeyCommentS = 105, kDerkTrainerCommentS = 106,
  kDerkIndex1 = 107, kDerkIndexRank1 = 108, kDerkIndex2 = 109, kDerkIndexRank2 = 110,
  kDerkIndex3 = 111, kDerkIndexRank3 = 112, kDerkIndex4 = 113, kDerkIndexRank4 = 114,
  kDerkPrevLast3fRank = 115, kDerkPrevWinOdds = 116, kDerkHorseMark4 = 117, kDerkHorseMark5 = 118,
  kDerkHorseMark6 = 119, kDerkHorseMark7 = 120, kDerkHorseMark8 = 121, kDerkPrevRaceMark2 = 122,
  kDerkPrevRaceMark3 = 123, kDerkDemoted = 124, kDerkPrevGoing = 125, kDerkOwner = 126,
  kDerkBreeder = 127, kDerkRecordAll = 128, kDerkBestHosei5 = 129, kDerkBestHosei3 = 130,
  kDerkPrevUmaban = 131, kDerkPrevWaku = 132, kDerkPrevPassing = 133, kDerkOwnerCheckType = 134,
  kDerkPrevJockey = 135, kDerkPrevCourseMark = 136, kDerkPrevCourseGroup = 137,
  kDerkPrevInterval = 138, kDerkQuinellaFlow = 139, kDerkQuinellaFlowS = 140, kDerkWideEquiv = 141,
  kDerkWideEquivS = 142, kDerkExactaFlow1 = 143, kDerkExactaFlow1S = 144, kDerkExactaFlow2 = 145,
  kDerkExactaFlow2S = 146, kDerkExactaFlowBoth = 147, kDerkExactaFlowBothS = 148,
  kDerkTrioFlow = 149, kDerkTrioFlowS = 150, kDerkTrifectaFlow1 = 151, kDerkTrifectaFlow1S = 152,
  kDerkTrifectaFlow2 = 153, kDerkTrifectaFlow2S = 154, kDerkTrifectaFlow3 = 155,
  kDerkTrifectaFlow3S = 156, kDerkTrifectaFlowMulti = 157, kDerkTrifectaFlowMultiS = 158,
  kDerkQuinellaEquiv = 159, kDerkQuinellaEquivS = 160, kDerkJikeiWin1 = 161, kDerkJikeiWin2 = 162,
  kDerkJikeiWin3 = 163, kDerkJikeiWin4 = 164, kDerkJikeiPlace1 = 165, kDerkJikeiPlace2 = 166,
  kDerkJikeiPlace3 = 167, kDerkJikeiPlace4 = 168, kDerkPrevClass = 169, kDerkPrevClassCode = 170,
  kDerkPrevTrackCode = 171, kDerkPrevTrackCodeJv = 172, kDerkTaisenMining = 173,
  kDerkTaisenMiningRank = 174, kDerkMiningDiff = 175, kDerkTaisenMiningDiff = 176,
  kDerkIndexDiff1 = 177, kDerkIndexDiff2 = 178, kDerkIndexDiff3 = 179, kDerkIndexDiff4 = 180,
  kDerkBoundary = 181, kDerkRunsAfterRest = 182, kDerkSilks = 183, kDerkBreederCheckType = 184,
  kDerkDaysOld = 185, kDerkFirstSurface = 186, kDerkHorseSymbol = 187, kDerkJockeyCheckType = 188,
  kDerkTrainerCheckType = 189, kDerkPrevJockeyCheckType = 190, kDerkSireDamSire = 191,
  kDerkSireDamSireType = 192, kDerkPrevHorseMark1 = 193, kDerkPrevHorseMark2 = 194,
  kDerkPrevHorseMark3 = 195, kDerkPrevHorseMark4 = 196, kDerkPrevHorseMark5 = 197,
  kDerkPrevHorseMark6 = 198, kDerkPrevHorseMark7 = 199, kDerkPrevHorseMark8 = 200,
  kDerkHorseNameS = 201,
};
// clang-format on

struct DerkItem {
  std::string header, longTitle, sortTitle, csvTitles;
  int width = 0;
};

// Item `code` (0 to 201); any other code reads as an empty item of width 0.
// Item 21 carries the name of the card's first external-index slot once
// SetDerkExtIndexName gave one.
const DerkItem& DerkItemAt(int code);
bool IsDerkItem(int code);
// The name of the card's external-index slot 1 becomes the header and long
// title of item 21 until the program ends (the first card that has one
// names it); an empty name changes nothing.
void SetDerkExtIndexName(const std::string& name);

// The order in which the item dialog of the user tabs offers all 202 items.
std::span<const int> DerkDialogOrder();

}  // namespace zelq

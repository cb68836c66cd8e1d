#pragma once
// The results grid's item catalogue: items 0 to 219, each with its header
// title (drawn in row 0, leading blanks kept), its default width in
// half-width characters and its name in the item-layout dialog, and the
// item families the grid, its outputs and the window's commands use.
// Item 189 is no column: it marks a boundary line before the next one.

#include <string>

namespace zelq {

inline constexpr int kResultItemCount = 220;

// The items by the codes that stored layouts use (0..219), named after their
// names in the item-layout dialog; 189 is the boundary line.
// clang-format off
enum ResultItemCode : int {
  kResultChakujun = 0, kResultWaku = 1, kResultUmaban = 2, kResultHorseMark1 = 3,
  kResultHorseName = 4, kResultCheckHorseMark = 5, kResultSexAge = 6, kResultKinryo = 7,
  kResultJockey = 8, kResultRunTime = 9, kResultHoseiTime = 10, kResultMargin = 11, kResultPci = 12,
  kResultPassing = 13, kResultAve3f = 14, kResultLast3f = 15, kResultNinki = 16,
  kResultWinOdds = 17, kResultBodyWeight = 18, kResultWeightChange = 19, kResultTrainer = 20,
  kResultMainPrize = 21, kResultHorseSymbol = 22, kResultIndexAndRank1 = 23,
  kResultMarginChart = 24, kResultLast3fPosition = 25, kResultAve3fTime = 26, kResultOwner = 27,
  kResultBreeder = 28, kResultSire = 29, kResultDam = 30, kResultDamSire = 31, kResultColour = 32,
  kResultBirthPlace = 33, kResultBirthday = 34, kResultCheckDate = 35,
  kResultCheckHorseComment = 36, kResultResultComment = 37, kResultForecastComment = 38,
  kResultHorseComment = 39, kResultKolComment = 40, kResultKolNextMemo = 41,
  kResultCheckHorseCommentS = 42, kResultResultCommentS = 43, kResultForecastCommentS = 44,
  kResultHorseCommentS = 45, kResultKolCommentS = 46, kResultKolNextMemoS = 47,
  kResultUmabanWakuColour = 48, kResultChakujunTop3 = 49, kResultHorseNameS = 50,
  kResultAddedTime = 51, kResultLast3fRank = 52, kResultSireType = 53, kResultDamSireType = 54,
  kResultKettoNum = 55, kResultRaceIdNew = 56, kResultJockeyCode = 57, kResultTrainerCode = 58,
  kResultTimeMargin = 59, kResultWinnerMargin = 60, kResultInterval = 61, kResultPrevDate = 62,
  kResultPrevPlace = 63, kResultPrevRaceName = 64, kResultPrevDistance = 65,
  kResultPrevChakujun = 66, kResultPrevNinki = 67, kResultPrevDecisiveMove = 68,
  kResultDecisiveMove = 69, kResultPrevClass = 70, kResultPlaceOdds = 71, kResultWinVotes = 72,
  kResultPlaceVotes = 73, kResultBar1 = 74, kResultBar2 = 75, kResultBar3 = 76,
  kResultPrevJockey = 77, kResultPrevRaceIdNew = 78, kResultJockeyS = 79, kResultTrainerS = 80,
  kResultHosei9 = 81, kResultState = 82, kResultSilks = 83, kResultNextInterval = 84,
  kResultNextDate = 85, kResultNextPlace = 86, kResultNextRaceName = 87, kResultNextDistance = 88,
  kResultNextChakujun = 89, kResultNextNinki = 90, kResultNextDecisiveMove = 91,
  kResultNextClass = 92, kResultNextJockey = 93, kResultNextRaceIdNew = 94, kResultOwnerCode = 95,
  kResultHorseMark2 = 96, kResultHorseMark3 = 97, kResultMining = 98, kResultMiningRank = 99,
  kResultPrevRaceMark1 = 100, kResultNextRaceMark1 = 101, kResultMarketPrice = 102,
  kResultMarket = 103, kResultNameMeaning = 104, kResultRomanName = 105, kResultIndexAndRank2 = 106,
  kResultVoteRatio = 107, kResultPlaceNinki = 108, kResultCareer = 109, kResultWinShare = 110,
  kResultPlaceShare = 111, kResultLast3fPointDiff = 112, kResultLatestEarnedPrize = 113,
  kResultLatestMainPrize = 114, kResultLatestRecord = 115, kResultLatestInterval = 116,
  kResultLatestDate = 117, kResultLatestPlace = 118, kResultLatestRaceName = 119,
  kResultLatestDistance = 120, kResultLatestChakujun = 121, kResultLatestNinki = 122,
  kResultLatestClass = 123, kResultLatestJockey = 124, kResultLatestRaceIdNew = 125,
  kResultAddedPrize = 126, kResultIndexAndRank3 = 127, kResultIndexAndRank4 = 128,
  kResultQuinellaShare = 129, kResultWideShare = 130, kResultExactaShare = 131,
  kResultExactaFirstShare = 132, kResultExactaSecondShare = 133, kResultTrioShare = 134,
  kResultPrevWinOdds = 135, kResultNextWinOdds = 136, kResultPrevRaceComment = 137,
  kResultNextRaceComment = 138, kResultHorseMark4 = 139, kResultHorseMark5 = 140,
  kResultHorseMark6 = 141, kResultHorseMark7 = 142, kResultHorseMark8 = 143,
  kResultPrevOpponent = 144, kResultNextOpponent = 145, kResultPrevRaceMark2 = 146,
  kResultPrevRaceMark3 = 147, kResultNextRaceMark2 = 148, kResultNextRaceMark3 = 149,
  kResultTimeS = 150, kResultKinryoWeightRatio = 151, kResultFirstAfterTransfer = 152,
  kResultFirstAfterGelding = 153, kResultDemoted = 154, kResultOwnerCheckType = 155,
  kResultSilksImage = 156, kResultPrevLast3fRank = 157, kResultPrevInterval = 158,
  kResultJikeiWin1 = 159, kResultJikeiWin2 = 160, kResultJikeiWin3 = 161, kResultJikeiWin4 = 162,
  kResultPrevCourseMark = 163, kResultPrevCourseGroup = 164, kResultNextCourseMark = 165,
  kResultNextCourseGroup = 166, kResultPrevWaku = 167, kResultPrevUmaban = 168,
  kResultPrevRunners = 169, kResultPrevPassing = 170, kResultPrevHosei9 = 171,
  kResultNextWaku = 172, kResultNextUmaban = 173, kResultNextRunners = 174,
  kResultNextPassing = 175, kResultNextHosei9 = 176, kResultJikeiPlace1 = 177,
  kResultJikeiPlace2 = 178, kResultJikeiPlace3 = 179, kResultJikeiPlace4 = 180,
  kResultTaisenMining = 181, kResultTaisenMiningRank = 182, kResultIndex1 = 183,
  kResultIndex2 = 184, kResultIndex3 = 185, kResultIndex4 = 186, kResultJockeyCommentS = 187,
  kResultTrainerCommentS = 188, kResultBoundary = 189, kResultJockeyAge = 190,
  kResultTrainerAge = 191, kResultAgeKinryo = 192, kResultAgeKinryoDiff = 193,
  kResultPrevHorseMark1 = 194, kResultPrevHorseMark2 = 195, kResultPrevHorseMark3 = 196,
  kResultPrevHorseMark4 = 197, kResultPrevHorseMark5 = 198, kResultPrevHorseMark6 = 199,
  kResultPrevHorseMark7 = 200, kResultPrevHorseMark8 = 201, kResultKakutei = 202,
  kResultNyusen = 203, kResultIjyoCode = 204, kResultBreederCheckType = 205,
  kResultAverageFurlong = 206, kResultSpeedKmh = 207, kResultSpeedMs = 208,
  kResultJockeyCheckType = 209, kResultTrainerCheckType = 210, kResultPrevJockeyCheckType = 211,
  kResultNextJockeyCheckType = 212, kResultDamDam = 213, kResultDamDamSire = 214,
  kResultSireDamSire = 215, kResultDamDamSireType = 216, kResultSireDamSireType = 217,
  kResultPrevHoseiTime = 218, kResultNextHoseiTime = 219,
};
// clang-format on
inline constexpr int kResultNoItem = 255;  // an empty entry of the column map

// Empty texts and width 0 outside 0..219.
std::string ResultItemTitle(int item);
int ResultItemWidth(int item);
std::string ResultItemName(int item);

// Horse mark 1..8 of an item (3, 96, 97, 139-143 this race; 194-201 the
// previous run), else 0.
int HorseMarkOfItem(int item);
// Race mark 1..3 of the previous (100, 146, 147) or next run (101, 148,
// 149), else 0.
int RaceMarkOfItem(int item);
// External-index slot 0..3 of an item (23, 106, 127, 128 with their rank;
// 183-186 the value alone), else -1.
int ExtIndexSlotOfItem(int item);
// The long comment columns (36-41) that take the free width.
bool IsStretchItem(int item);
// Items whose width the user's drags store.
bool HasStoredWidth(int item);

}  // namespace zelq

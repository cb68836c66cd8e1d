#pragma once
// The catalogue of the card analysis's items (codes 0-224): each item's
// column title, its title in the CSV title line, its long name (the sort
// text and the layout dialog), its default width in characters (the items
// whose width the user may keep are in aden_settings.h); the items that write
// several fields in the text outputs; and the mapping between comment
// items, comment kinds and extraction conditions. Texts are code page 932.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr int kAdenItemCount = 225;

// The items by the codes that stored layouts and settings use (0..224),
// named after their long names.
// clang-format off
enum AdenItem : int {
  kAdenPlace = 0, kAdenRaceNo = 1, kAdenRaceName = 2, kAdenSurfaceDistance = 3, kAdenRaceMark1 = 4,
  kAdenWaku = 5, kAdenUmaban = 6, kAdenBlinker = 7, kAdenHorseMark1 = 8, kAdenHorseName = 9,
  kAdenCheckHorseMark = 10, kAdenNinki = 11, kAdenWinOdds = 12, kAdenChakujun = 13,
  kAdenWinPay = 14, kAdenPlacePay = 15, kAdenSexAge = 16, kAdenJockey = 17, kAdenKinryo = 18,
  kAdenTrainer = 19, kAdenMainPrize = 20, kAdenEarnedPrize = 21, kAdenOwner = 22, kAdenBreeder = 23,
  kAdenSire = 24, kAdenDam = 25, kAdenDamSire = 26, kAdenColour = 27, kAdenInterval = 28,
  kAdenJockeyBirthday = 29, kAdenTrainerBirthday = 30, kAdenPrevNinki = 31, kAdenPrevChakujun = 32,
  kAdenPrevMargin = 33, kAdenPrevJockey = 34, kAdenPrevMeeting = 35, kAdenPrevRaceMark1 = 36,
  kAdenPrevHorseMark1 = 37, kAdenIndex1 = 38, kAdenIndexRank1 = 39, kAdenCheckDate = 40,
  kAdenCheckHorseComment = 41, kAdenHorseComment = 42, kAdenForecastComment = 43,
  kAdenResultComment = 44, kAdenPrevResultComment = 45, kAdenPrevKolComment = 46,
  kAdenPrevKolNextMemo = 47, kAdenPlaceRaceNo = 48, kAdenClass = 49, kAdenDistance = 50,
  kAdenHorseNameS = 51, kAdenPlaceOdds = 52, kAdenAgeLimit = 53, kAdenHorseSymbol = 54,
  kAdenBirthYear = 55, kAdenBirthday = 56, kAdenRaceIdOld = 57, kAdenRaceIdNew = 58,
  kAdenKettoNum = 59, kAdenTrackCode = 60, kAdenClassCode = 61, kAdenRaceKindCode = 62,
  kAdenWeightRuleCode = 63, kAdenJockeyCode = 64, kAdenTrainerCode = 65, kAdenPrevDistance = 66,
  kAdenPrevClass = 67, kAdenPrevRunners = 68, kAdenPrevPassing = 69, kAdenPrevRunningStyle = 70,
  kAdenAffiliation = 71, kAdenCheckHorseCommentS = 72, kAdenHorseCommentS = 73,
  kAdenForecastCommentS = 74, kAdenResultCommentS = 75, kAdenPrevResultCommentS = 76,
  kAdenPrevKolCommentS = 77, kAdenPrevKolNextMemoS = 78, kAdenSireType = 79, kAdenDamSireType = 80,
  kAdenRunners = 81, kAdenOwnerCode = 82, kAdenHorseMark2 = 83, kAdenHorseMark3 = 84,
  kAdenJockeyComment = 85, kAdenTrainerComment = 86, kAdenJockeyCommentS = 87,
  kAdenTrainerCommentS = 88, kAdenCareer = 89, kAdenPrevKakutei = 90, kAdenPrevNyusen = 91,
  kAdenPrevIjyoCode = 92, kAdenMiningRank = 93, kAdenSibling1 = 94, kAdenSibling2 = 95,
  kAdenSibling3 = 96, kAdenSibling4 = 97, kAdenSibling5 = 98, kAdenStartTime = 99,
  kAdenRaceSymbolCode = 100, kAdenSexCode = 101, kAdenHorseSymbolCode = 102,
  kAdenJockeyCheckType = 103, kAdenTrainerCheckType = 104, kAdenMinaraiCode = 105,
  kAdenTrainerTozaiCode = 106, kAdenTrainerRunners = 107, kAdenScratched = 108,
  kAdenOwnerRunners = 109, kAdenCourseKubun = 110, kAdenKolComment = 111, kAdenKolNextMemo = 112,
  kAdenKolCommentS = 113, kAdenKolNextMemoS = 114, kAdenRaceComment = 115, kAdenRaceCommentS = 116,
  kAdenPrevRaceComment = 117, kAdenPrevRaceCommentS = 118, kAdenDate = 119, kAdenNichiji = 120,
  kAdenSex = 121, kAdenAge = 122, kAdenBodyWeight = 123, kAdenWeightChange = 124,
  kAdenPrevHorseMark2 = 125, kAdenPrevHorseMark3 = 126, kAdenJockeyChange = 127,
  kAdenNameMeaning = 128, kAdenDateS = 129, kAdenHorseMark4 = 130, kAdenHorseMark5 = 131,
  kAdenHorseMark6 = 132, kAdenHorseMark7 = 133, kAdenHorseMark8 = 134, kAdenPrevHorseMark4 = 135,
  kAdenPrevHorseMark5 = 136, kAdenPrevHorseMark6 = 137, kAdenPrevHorseMark7 = 138,
  kAdenPrevHorseMark8 = 139, kAdenGradeCode = 140, kAdenWork1 = 141, kAdenWork1S = 142,
  kAdenWork2 = 143, kAdenWork2S = 144, kAdenPrevForecastComment = 145,
  kAdenPrevForecastCommentS = 146, kAdenNoMark = 147, kAdenRaceMark2 = 148, kAdenRaceMark3 = 149,
  kAdenPrevRaceMark2 = 150, kAdenPrevRaceMark3 = 151, kAdenWakurenPay = 152, kAdenUmarenPay = 153,
  kAdenUmatanPay = 154, kAdenSanrenpukuPay = 155, kAdenSanrentanPay = 156,
  kAdenRunnersFullGate = 157, kAdenTrackCodeJv = 158, kAdenPrevKinryo = 159,
  kAdenKinryoChange = 160, kAdenIndex2 = 161, kAdenIndexRank2 = 162, kAdenPrevGoing = 163,
  kAdenPrevPlace = 164, kAdenDistanceChange = 165, kAdenPrevBodyWeight = 166,
  kAdenPrevWeightChange = 167, kAdenPrevRaceIdNew = 168, kAdenPrevRaceIdOld = 169,
  kAdenSurfaceChange = 170, kAdenKinryoWeightRatio = 171, kAdenPlaceNinki = 172, kAdenDemoted = 173,
  kAdenOwnerCheckType = 174, kAdenIndexDiff1 = 175, kAdenIndexDiff2 = 176,
  kAdenPrevLast3fRank = 177, kAdenCourseMark = 178, kAdenCourseGroup = 179,
  kAdenPrevCourseMark = 180, kAdenPrevCourseGroup = 181, kAdenMiningDiff = 182,
  kAdenJikeiWin1 = 183, kAdenJikeiWin2 = 184, kAdenJikeiWin3 = 185, kAdenJikeiWin4 = 186,
  kAdenJikeiPlace1 = 187, kAdenJikeiPlace2 = 188, kAdenJikeiPlace3 = 189, kAdenJikeiPlace4 = 190,
  kAdenIndex3 = 191, kAdenIndexRank3 = 192, kAdenIndexDiff3 = 193, kAdenIndex4 = 194,
  kAdenIndexRank4 = 195, kAdenIndexDiff4 = 196, kAdenTaisenMining = 197,
  kAdenTaisenMiningDiff = 198, kAdenVotes = 199, kAdenWinShare = 200, kAdenPlaceShare = 201,
  kAdenShareRatio = 202, kAdenDosuAll = 203, kAdenDosuFlat = 204, kAdenDosuTurf = 205,
  kAdenDosuDirt = 206, kAdenDosuJump = 207, kAdenDosuOutside = 208, kAdenBorder = 209,
  kAdenRunsAfterRest = 210, kAdenCareerNow = 211, kAdenOuterCourse = 212,
  kAdenPrevDecisiveMove = 213, kAdenBreederCheckType = 214, kAdenSireDamSire = 215,
  kAdenDamDamSire = 216, kAdenSireDamSireType = 217, kAdenDamDamSireType = 218,
  kAdenRunnersChange = 219, kAdenPrevUmaban = 220, kAdenWork3 = 221, kAdenWork3S = 222,
  kAdenWork4 = 223, kAdenWork4S = 224,
};
// clang-format on
static_assert(kAdenWork4S == kAdenItemCount - 1);

bool IsAdenItem(int item);  // 0..224
// Empty for a code that is no item.
const std::string& AdenItemTitle(int item);
// The CSV title: the item's own, else its title trimmed.
std::string AdenCsvItemTitle(int item);
const std::string& AdenItemLongName(int item);
int AdenItemWidth(int item);  // 0 for a code that is no item
// Items writing several fields in the CSV and tab-separated forms, and
// how many (1 for every other item).
bool IsAdenMultiFieldItem(int item);
int AdenItemFieldCount(int item);
// The comment items whose texts go to a row of their own under the runner
// in the HTML output with that option.
bool IsAdenSeparateRowItem(int item);

// The comment kinds (1..19) by the texts they read.
// clang-format off
enum AdenCommentKind : int {
  kAdenKindCheckHorse = 1, kAdenKindHorse = 2, kAdenKindForecast = 3, kAdenKindResult = 4,
  kAdenKindPrevResult = 5, kAdenKindPrevKol = 6, kAdenKindPrevKolNextMemo = 7, kAdenKindJockey = 8,
  kAdenKindTrainer = 9, kAdenKindKol = 10, kAdenKindKolNextMemo = 11, kAdenKindRace = 12,
  kAdenKindPrevRace = 13, kAdenKindNameMeaning = 14, kAdenKindWork1 = 15, kAdenKindWork2 = 16,
  kAdenKindPrevForecast = 17, kAdenKindWork3 = 18, kAdenKindWork4 = 19,
};
// clang-format on

// Direction 1: an extraction condition to its comment kind (1..19);
// direction 2: a comment item to the condition picking runners with that
// comment; direction 3: ... to the condition searching it for a word.
// 0 for every other input.
int AdenMapCommentItem(int code, int direction);

}  // namespace zelq

#pragma once
// The horse data area as CSV fields: the user's choice among the 121 items
// ([UMA_DATA] "UmaFieldFlag"; empty means items 0 and 1) as an item-name
// line and a value line. Card items (the horse's values in the race of the
// card it was opened from) are empty fields outside card mode, so that a
// line keeps its field count.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kUmaAreaCsvItems = 121;

// The items by the codes that the stored item set uses (0..120), named after
// their names; the card ("今回") items name the card race's values.
// clang-format off
enum UmaCsvItem : int {
  kUmaCsvHorseName = 0, kUmaCsvKettoNum = 1, kUmaCsvSex = 2, kUmaCsvBirthday = 3, kUmaCsvColour = 4,
  kUmaCsvBreeder = 5, kUmaCsvBirthPlace = 6, kUmaCsvHorseSymbol = 7, kUmaCsvTrainer = 8,
  kUmaCsvTrainerCode = 9, kUmaCsvAffiliation = 10, kUmaCsvOwner = 11, kUmaCsvArea = 12,
  kUmaCsvSire = 13, kUmaCsvDam = 14, kUmaCsvDamSire = 15, kUmaCsvDamDam = 16, kUmaCsvSireType = 17,
  kUmaCsvDamSireType = 18, kUmaCsvEarnedPrize = 19, kUmaCsvMainPrize = 20,
  kUmaCsvJumpEarnedPrize = 21, kUmaCsvRuns = 22, kUmaCsvRecordAll = 23,
  kUmaCsvRecordCentralFlat = 24, kUmaCsvRecordJump = 25, kUmaCsvRecordTurf = 26,
  kUmaCsvRecordTurfHeavy = 27, kUmaCsvRecordDirt = 28, kUmaCsvRecordDirtHeavy = 29,
  kUmaCsvCreatedDate = 30, kUmaCsvCheckHorseMark = 31, kUmaCsvCheckDate = 32,
  kUmaCsvCheckHorseComment = 33, kUmaCsvHorseComment = 34, kUmaCsvRaceIdNew = 35, kUmaCsvWaku = 36,
  kUmaCsvUmaban = 37, kUmaCsvBlinker = 38, kUmaCsvJockey = 39, kUmaCsvJockeyCode = 40,
  kUmaCsvKinryo = 41, kUmaCsvNinki = 42, kUmaCsvWinOdds = 43, kUmaCsvPlaceOdds = 44,
  kUmaCsvBodyWeight = 45, kUmaCsvWeightChange = 46, kUmaCsvInterval = 47, kUmaCsvHorseMark1 = 48,
  kUmaCsvZi = 49, kUmaCsvExtIndex = 50, kUmaCsvExtIndexRank = 51, kUmaCsvClassCode = 52,
  kUmaCsvTrackCode = 53, kUmaCsvDistance = 54, kUmaCsvRunners = 55, kUmaCsvRaceKindCode = 56,
  kUmaCsvRaceSymbolCode = 57, kUmaCsvWeightRuleCode = 58, kUmaCsvStartTime = 59, kUmaCsvAge = 60,
  kUmaCsvHorseSymbolCode = 61, kUmaCsvRaceName = 62, kUmaCsvClassName = 63, kUmaCsvOwnerCode = 64,
  kUmaCsvGoing = 65, kUmaCsvWeather = 66, kUmaCsvKakutei = 67, kUmaCsvHorseMark2 = 68,
  kUmaCsvHorseMark3 = 69, kUmaCsvPlace = 70, kUmaCsvRaceNo = 71, kUmaCsvMarketPrice = 72,
  kUmaCsvMarket = 73, kUmaCsvNameMeaning = 74, kUmaCsvJockeyComment = 75,
  kUmaCsvTrainerComment = 76, kUmaCsvRaceIdOld = 77, kUmaCsvNyusen = 78, kUmaCsvIjyoCode = 79,
  kUmaCsvPlaceNinki = 80, kUmaCsvZiRank = 81, kUmaCsvTrackCodeJv = 82, kUmaCsvJockeyChange = 83,
  kUmaCsvSameTrainerRunners = 84, kUmaCsvSpecialRaceName = 85, kUmaCsvDateS = 86,
  kUmaCsvHorseMark4 = 87, kUmaCsvHorseMark5 = 88, kUmaCsvHorseMark6 = 89, kUmaCsvHorseMark7 = 90,
  kUmaCsvHorseMark8 = 91, kUmaCsvGradeCode = 92, kUmaCsvRaceMark1 = 93, kUmaCsvRaceMark2 = 94,
  kUmaCsvRaceMark3 = 95, kUmaCsvCorners = 96, kUmaCsvFullGate = 97, kUmaCsvOwnerType = 98,
  kUmaCsvConditionText = 99, kUmaCsvSurface = 100, kUmaCsvCourseKubun = 101,
  kUmaCsvRecordByWaku = 102, kUmaCsvRecordByRunners = 103, kUmaCsvRecordByDirection = 104,
  kUmaCsvRecordBySeason = 105, kUmaCsvRecordByKinryo = 106, kUmaCsvRecordByNinki = 107,
  kUmaCsvRecordByCorner4 = 108, kUmaCsvRecordByRotation = 109, kUmaCsvRecordByRest = 110,
  kUmaCsvRecordByPci = 111, kUmaCsvRecordByPlace = 112, kUmaCsvRecordByDistance = 113,
  kUmaCsvRecordByDistanceRange = 114, kUmaCsvCautionComment = 115, kUmaCsvRecordSameCourse = 116,
  kUmaCsvRecordClassChange = 117, kUmaCsvRecordSameJockey = 118, kUmaCsvBreederType = 119,
  kUmaCsvUpsetTrend = 120,
};
// clang-format on

// The title of item 0..120 in the item-name line (empty for other codes).
std::string UmaAreaCsvTitle(int item);
// The item names of the chosen `items`, joined by ","; items with several
// fields give a name each; a code above 120 an empty field.
std::string UmaAreaCsvNames(const std::vector<int>& items, std::string_view surfaceLetter);

// The lines of the developer's view "CSV馬データ": per position present in
// both lines, Format("%-33s") of the name, a tab, "[", the value and "]".
// Both lines are split at commas and blanks outside quotes.
std::string UmaAreaCsvViewText(std::string_view names, std::string_view values);
// "CSV馬データ [" + name + "]" with the name cut so that the title before the
// bracket is at most 31 bytes.
std::string UmaAreaCsvViewTitle(std::string_view horseName);

}  // namespace zelq

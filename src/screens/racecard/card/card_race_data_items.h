#pragma once
// The race data items of a race card (codes 0 to 39): values of the card's
// race that the card's CSV outputs and the rankings add to their lines. The
// user picks them in the output item dialog (SetupDenOutItems); the list is
// kept in [DENMA_MAIN] RaceFieldFlag for the card and [DERK] RaceFieldFlag
// for the rankings (empty: the card's), three characters per entry.
// Their names are the foundation's DenItemNames.

#include <string>

namespace zelq {

class RaceCard;

inline constexpr int kRaceDataItemCount = 40;

// The items by the codes that the stored lists use (0..39), named after
// their names.
// clang-format off
enum RaceDataItem : int {
  kRaceDataRaceIdOld = 0, kRaceDataRaceIdNew = 1, kRaceDataShortName = 2, kRaceDataRaceName = 3,
  kRaceDataClassName = 4, kRaceDataClassCode = 5, kRaceDataGradeEdition = 6,
  kRaceDataAgeLimitCode = 7, kRaceDataRaceSymbolCode = 8, kRaceDataWeightRuleCode = 9,
  kRaceDataDistance = 10, kRaceDataTrackCode = 11, kRaceDataCourseKubun = 12,
  kRaceDataWinnerPrize = 13, kRaceDataStartTime = 14, kRaceDataRunners = 15, kRaceDataYear = 16,
  kRaceDataMonth = 17, kRaceDataDay = 18, kRaceDataPlace = 19, kRaceDataRaceNo = 20,
  kRaceDataRaceMark1 = 21, kRaceDataSurface = 22, kRaceDataConditionText = 23,
  kRaceDataRaceComment = 24, kRaceDataDateS = 25, kRaceDataGradeCode = 26, kRaceDataRaceMark2 = 27,
  kRaceDataRaceMark3 = 28, kRaceDataCorners = 29, kRaceDataFullGate = 30, kRaceDataTrackCodeJv = 31,
  kRaceDataLotteryExcluded = 32, kRaceDataGoing = 33, kRaceDataWeather = 34, kRaceDataSexLimit = 35,
  kRaceDataWeightRule = 36, kRaceDataAgeLimit = 37, kRaceDataMeeting = 38, kRaceDataWeekday = 39,
};
// clang-format on

// mode 0: the names of the chosen items joined with ","; mode 1 or 3: their
// values joined with ","; mode 1000 + k: the value of item k alone (the list
// is not read). `list` 0 is the card's list, 1 the rankings'. An empty list
// gives the empty text.
std::string RaceDataItemsText(const RaceCard& card, int mode, int list);

// The value of race data item k for the card's race; empty outside 0 to 39.
std::string RaceDataItemValue(const RaceCard& card, int item);

}  // namespace zelq

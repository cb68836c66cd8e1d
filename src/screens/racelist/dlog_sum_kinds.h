#pragma once
// The aggregation kinds of the race list (0 the list, 1-155 a grouping):
// their captions, their families and the grouping routine of each kind that
// is built. A grouping routine walks the aggregation range in list order and
// adds each row that passes the filters to the group of its key.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_sum_filters.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "screens/racelist/dlog_sum_ranges.h"

namespace zelq {

inline constexpr int kSumKindCount = 156;  // 0..155

// The kinds by the numbers that stored settings use (0 the list, 1-155 a
// grouping), named after their menu captions.
// clang-format off
enum SumKind : int {
  kSumKindList = 0, kSumKindJockey = 1, kSumKindTrainer = 2, kSumKindHorse = 3, kSumKindMonth = 4,
  kSumKindClass = 5, kSumKindPlace = 6, kSumKindDistance = 7, kSumKindAge = 8, kSumKindNinki = 9,
  kSumKindRunningStyle = 10, kSumKindGoing = 11, kSumKindCourse = 12, kSumKindKinryo = 13,
  kSumKindBodyWeight = 14, kSumKindWaku = 15, kSumKindUmaban = 16, kSumKindRaceNo = 17,
  kSumKindYear = 18, kSumKindWinOdds = 19, kSumKindRunners = 20, kSumKindNichiji = 21,
  kSumKindOwner = 22, kSumKindBreeder = 23, kSumKindSire = 24, kSumKindDamSire = 25,
  kSumKindColour = 26, kSumKindBirthMonth = 27, kSumKindHorseMark1 = 28, kSumKindInterval = 29,
  kSumKindPrevNyusen = 30, kSumKindPrevNinki = 31, kSumKindPrevClass = 32, kSumKindPrevPlace = 33,
  kSumKindPrevDistance = 34, kSumKindPrevRaceName = 35, kSumKindPrevJockey = 36,
  kSumKindPrevCourse = 37, kSumKindPrevGoing = 38, kSumKindPrevKinryo = 39,
  kSumKindPrevHorseMark1 = 40, kSumKindPrevRunningStyle = 41, kSumKindPrevRunners = 42,
  kSumKindPrevMargin = 43, kSumKindBlinker = 44, kSumKindJockeyTrainer = 45, kSumKindRaceName = 46,
  kSumKindGeneration = 47, kSumKindCorner1 = 48, kSumKindCorner4 = 49, kSumKindPrevCorner1 = 50,
  kSumKindPrevCorner4 = 51, kSumKindJockeyChange1 = 52, kSumKindJockeyChange2 = 53,
  kSumKindCheckSire = 54, kSumKindCheckDamSire = 55, kSumKindCheckNicks = 56,
  kSumKindCheckHorse = 57, kSumKindJockeyClass = 58, kSumKindTrainerClass = 59,
  kSumKindCourseKubun = 60, kSumKindRaceMark1 = 61, kSumKindIndexValue = 62, kSumKindIndexRank = 63,
  kSumKindIndexDiff = 64, kSumKindIndexRange = 65, kSumKindCorner3 = 66, kSumKindPrevCorner3 = 67,
  kSumKindPrevEachRace = 68, kSumKindCareer = 69, kSumKindCheckSireColour = 70,
  kSumKindCheckDamSireColour = 71, kSumKindHorseMark2 = 72, kSumKindHorseMark3 = 73,
  kSumKindPrevHorseMark2 = 74, kSumKindPrevHorseMark3 = 75, kSumKindCheckNicksColour = 76,
  kSumKindMarketPrice = 77, kSumKindMarket = 78, kSumKindPrevRaceMark1 = 79, kSumKindPci3 = 80,
  kSumKindJockeyTrainerType = 81, kSumKindPlacePay = 82, kSumKindWinPay = 83, kSumKindRpci = 84,
  kSumKindMeeting = 85, kSumKindPrevWaku = 86, kSumKindPrevUmaban = 87,
  kSumKindLast3fPointDiff = 88, kSumKindRaceOwner = 89, kSumKindWork1 = 90, kSumKindWork2 = 91,
  kSumKindWeekHistory = 92, kSumKindDayHistory = 93, kSumKindWork1Rank = 94, kSumKindWork2Rank = 95,
  kSumKindPrevPci3 = 96, kSumKindPrevRpci = 97, kSumKindMonthCumulative = 98,
  kSumKindWeekCumulative = 99, kSumKindDayCumulative = 100, kSumKindHorseMark4 = 101,
  kSumKindHorseMark5 = 102, kSumKindHorseMark6 = 103, kSumKindHorseMark7 = 104,
  kSumKindHorseMark8 = 105, kSumKindPrevHorseMark4 = 106, kSumKindPrevHorseMark5 = 107,
  kSumKindPrevHorseMark6 = 108, kSumKindPrevHorseMark7 = 109, kSumKindPrevHorseMark8 = 110,
  kSumKindRaceMark2 = 111, kSumKindRaceMark3 = 112, kSumKindPrevRaceMark2 = 113,
  kSumKindPrevRaceMark3 = 114, kSumKindCheckOwner = 115, kSumKindCheckRaceOwner = 116,
  kSumKindCourseGroup = 117, kSumKindWork1ByWork2 = 118, kSumKindPrevCourseGroup = 119,
  kSumKindJikeiOdds1 = 120, kSumKindJikeiOdds2 = 121, kSumKindJikeiOdds3 = 122,
  kSumKindJikeiOdds4 = 123, kSumKindJikeiNinki1 = 124, kSumKindJikeiNinki2 = 125,
  kSumKindJikeiNinki3 = 126, kSumKindJikeiNinki4 = 127, kSumKindPlaceOddsLow = 128,
  kSumKindPlaceNinki = 129, kSumKindJikeiPlaceNinki1 = 130, kSumKindJikeiPlaceNinki2 = 131,
  kSumKindJikeiPlaceNinki3 = 132, kSumKindJikeiPlaceNinki4 = 133, kSumKindJikeiPlaceOdds1 = 134,
  kSumKindJikeiPlaceOdds2 = 135, kSumKindJikeiPlaceOdds3 = 136, kSumKindJikeiPlaceOdds4 = 137,
  kSumKindNinkiTrend = 138, kSumKindPlaceNinkiTrend = 139, kSumKindPrevKakutei = 140,
  kSumKindWork2ByWork1 = 141, kSumKindCorner2 = 142, kSumKindPrevCorner2 = 143,
  kSumKindEachRace = 144, kSumKindPrevBodyWeight = 145, kSumKindCheckBreeder = 146,
  kSumKindResultCommentWords = 147, kSumKindForecastCommentWords = 148,
  kSumKindRaceCommentWords = 149, kSumKindKolCommentWords = 150, kSumKindKolMemoWords = 151,
  kSumKindCheckHorseCommentWords = 152, kSumKindWork1Words = 153, kSumKindWork2Words = 154,
  kSumKindBirthPlace = 155,
};
// clang-format on


// The short caption of a kind ("騎手"); empty outside 0-155.
std::string_view SumKindCaption(int kind);

// Families of kinds.
bool IsOpenSumKind(int kind);            // named groups: minimum race count, re-sorting
bool SumKindNeedsHorseData(int kind);
bool SumKindNeedsPrevRuns(int kind);
bool SumKindShowsPrevTrack(int kind);    // the "前走" track buttons
bool SumKindDragsName(int kind);         // a group name may be dragged out

// The help topic of the summary view showing the kind.
int SumHelpTopic(int kind);

// What a grouping routine reads.
struct SumBuildInput {
  const std::vector<OS_UD>* rows = nullptr;
  // The previous-run list, parallel to the rows; null until it is read.
  const std::vector<OS_UD>* prevRuns = nullptr;
  int first = 0, last = -1;
  SumFilters filters;
  SumFilterContext ctx;
  SumRanges ranges;
  int ninkiTrend = 0;  // the trend selector's item, -1 none
  bool meetingAreaByPlan = false;  // "表裏開催の判定基準": "事前の日程に準拠した区分"
  // Set for the drill-down's membership test (RowInSumGroup): where a
  // kind's rule and its drill-down part, the rule tests this flag beside
  // the grouping's condition.
  bool membership = false;
  int listMode = 0;                // 6: the interval list, whose previous-run list holds starting races
  bool useStartRace = false;       // "起走レースを反映する"
  // The previous-run kinds: what the list holds (1 previous, 2 next runs),
  // the list mode (6 interval lists) and the layoff boundaries in weeks.
  int prevRunMode = 0;
  int layoffWeeks = 10, longLayoffWeeks = 26;
  // The horse data read by "馬データ読込" (or the horse group); null when none.
  const HorseGroup* horses = nullptr;
  bool raceOwnersLoaded = false;  // the rows hold their race-time owners
  // The external index, work data and word list loaded into the list;
  // null when none.
  const SumLoadedData* loaded = nullptr;
  // The panel message of a kind that finds its data missing; may be null.
  std::string* message = nullptr;
};

// Row `index` of the input's rows, or null outside them.
inline const OS_UD* SumRowAt(const SumBuildInput& in, int index) {
  if (in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) return nullptr;
  return &(*in.rows)[static_cast<size_t>(index)];
}

// True when the kind has its grouping routine here.
bool SumKindBuilt(int kind);
// The key of a row for the on-demand kinds keyed by one row alone (1, 2);
// nullopt for other kinds. The drill-down into a group uses the same key.
std::optional<std::string> SumRowKey(int kind, const OS_UD& row);
// Runs the kind's grouping routine into `groups` (which it expects empty);
// false when the kind is not built.
bool BuildSumKindGroups(int kind, const SumBuildInput& in, SumGroups& groups);

// Linear search by exact key text (and second key text); -1 when absent.
int FindSumGroup(const SumGroups& groups, std::string_view key);
int FindSumGroupByKeys(const SumGroups& groups, std::string_view key, std::string_view key2);

}  // namespace zelq

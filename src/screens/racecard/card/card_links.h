#pragma once
// Links from a race card to the other screens: each command builds the open
// request of its screen from the card and opens it through the screen
// registry (app/screen_registry.h), which says in one message when a screen
// is not built yet. The card keeps no reference to what it opened; a screen
// that lives under the card is registered below the card's history node.
//
// The race searches (same conditions, course, name or graded race, the
// all-runner histories) and the meeting analyses are built here as plain
// values, so that their conditions can be checked without a window.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/open_requests_card.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// Commands of the card's menus, tool buttons and function keys.
enum class CardLink {
  // Whole race.
  kTimeRank, kHeadToHead, kOtherRank, kPrize, kOdds, kOddsBet, kOddsMenu, kBetMemo, kZosa,
  kCardAnalysis, kMeetingTimeAnalysis, kSameCourseTimeAnalysis,
  // Cursor runner.
  kHorseOdds, kJockeyData, kTrainerData, kOwnerData, kBreederData, kTrainerHorses,
  kJockeyHistory, kTrainerHistory, kJockeyTrainerHistory, kSireHistory, kPedigree, kSiblings,
  kHillTraining, kKeitoExplain, kSankuList,
  // All runners.
  kHillTrainingAll, kAllJockeys, kAllTrainers, kAllSires, kAllSiresSameCourse, kAllPairs,
};

// Runs a link for the card's cursor row; false when it was refused (with
// its message), did nothing (no cursor runner, a code of 0) or the screen
// did not open.
bool OpenCardLink(RaceCard& card, CardLink link);
// "この騎手の騎乗馬一覧" and the other lists of today's runners, Tag 0 to 5.
enum RunnerListTag : int {
  kRunnersOfJockey = 0,
  kRunnersOfTrainer = 1,
  kRunnersOfOwner = 2,
  kRunnersOfBreeder = 3,
  kRunnersOfSire = 4,
  kRunnersOfDamSire = 5,
};
bool OpenRunnerList(RaceCard& card, int tag);
// Same-course histories of all runners: Tag 0 and 1 (menus), 100 to 103
// (trend menu); `askFirst` is the trend menu's "実行前に条件や期間を指定する".
bool OpenSameCourseHistory(RaceCard& card, int tag, bool askFirst);
// The race searches for this race, a = kind + 100 × finishing range.
bool SearchSameRace(RaceCard& card, int a);
// Meeting analysis by the Tag of its command (0 to 5, 10, 11).
enum MeetingAnalysisTag : int {
  kMeetingThis = 0,
  kMeetingSamePlaceYear = 1,
  kMeetingSamePlaceTwoYears = 2,
  kMeetingLastYear = 3,
  kMeetingThreeYears = 4,
  kMeetingSamePlaceFourYears = 5,
  kMeetingLastWeek = 10,
  kMeetingLast30Days = 11,
};
bool OpenMeetingAnalysis(RaceCard& card, int tag);

// "JRA-VANﾃﾞｰﾀの表示" (developer mode only): the card's race record in the
// data dump window, titled with the window's caption; false outside
// developer mode or when the card holds no record.
bool ShowCardRaceRecord(const RaceCard& card);

// ---- the pieces, as values ----

// The refusal message of the odds screen (`horseOdds`: "馬別オッズ", which
// has no card-kind test) and of the bet memo; empty when allowed.
std::string OddsRefusal(const RaceCard& card, bool horseOdds);
std::string BetMemoRefusal(const RaceCard& card);

// The class group of the race search for a class byte (1 to 10); 0 for a
// byte outside the groups.
int RaceSearchClassGroup(int classByte);

// The search request of SearchSameRace; nothing for a virtual card without
// a special race number.
std::optional<DispRaceSearchReq> SameRaceSearch(const RaceCard& card, int a);
// The search request of a same-course history (see OpenSameCourseHistory);
// nothing when no runner has the codes.
std::optional<DispRaceSearchReq> SameCourseHistorySearch(const RaceCard& card, int tag,
                                                         bool askFirst);

// The meeting analysis request of a Tag, with the card's runner keys. Tags 10
// and 11 list the meeting days of the calendar.
DispMeetingAnalysisReq MeetingAnalysisRequest(const RaceCard& card, int tag);

// One slot of the flash finishing order: the horse number, the dead-heat
// mark (1: tied with the slot before) and the abnormality code (1 to 5 for
// 取消, 除外, 中止 and 失格).
struct FlashOrderSlot {
  int horseNo = 0;
  int deadHeat = 0;
  int abnormal = 0;
};
// Finishing positions by horse number (index 1 to `runners`; 0 none) of the
// 18 slots of a flash order. A slot marked as a dead heat shares the
// position of the slot before it, so a dead heat for first gives 1, 1, 3.
std::vector<int> CardFinishPositions(const std::array<FlashOrderSlot, 18>& order, int runners);

}  // namespace zelq

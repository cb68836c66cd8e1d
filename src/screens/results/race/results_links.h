#pragma once
// Links from the results window to the other screens: what a double click
// (or Enter) does by the item under the cursor, and the commands that open
// the screens around the shown race with the right key. Each opens through
// the screen registry (app/screen_registry.h), which says in one message
// when a screen is not built yet; a screen opened from here lives under the
// window's history node. The race searches are built as plain values so
// their conditions can be checked without a window.

#include <optional>
#include <string>
#include <string_view>

#include "app/open_requests_card.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

class ResultsScreen;

// What a double click on a runner's cell does.
enum class ResultDblAction {
  kNone, kHorseMark, kJockey, kAddedTime, kTrainer, kOwner, kBreeder, kPedigree, kComment,
  kPrevRun, kPrevJockey, kNextRun, kNextJockey, kSaleText, kLatestRun, kHorseData,
};
// By the item of the cursor column; nothing on the header row (0) or below
// the last runner. The added-time entry of items 10 and 11 acts only on the
// 成績 tab (tab 0).
ResultDblAction DoubleClickAction(int item, int tab, int row, int runnerCount);

// Names, jockey, trainer, owner, breeder, pedigree names, birthplace, sale
// market and Latin name: a cell of these items can be dragged to other
// windows (unless drags select ranges).
bool ResultItemDraggable(int item);

// The commands that open another screen.
enum class ResultLink {
  kJockey, kTrainer, kOwner, kBreeder, kHorseData, kPedigree, kRaceCard, kOdds, kBetMemo, kZosa,
  kMeetingAnalysis, kTimeAnalysis, kHillTraining, kSiblings, kMaresOffspring, kAllJockeys,
  kAllTrainers, kPrevRun, kNextRun, kLatestRun, kPrevJockey, kNextJockey, kSaleText,
  // The course and the user's notes.
  kCourseMap, kCourseRecords, kCourseRecordHistory, kDiary, kPlaceMemo, kCourseMemo, kRaceMemo,
  kRaceExternalFile, kHorseMemo, kJockeyMemo, kTrainerMemo,
  // Searches and lists over the race: all runners to the horse search, all
  // runners in the races of a chosen day, the week's special registrations,
  // the race that set the course record before this one, the day's WIN5.
  kSendToSuma, kDayHorseSearch, kSpecialRegistrations, kRecordRace, kWin5,
  // The sire line's explanation of the runner's sire.
  kKeitoExplain,
};
// Runs a link for horse number `runner` (0 for the commands about the whole
// race); false when it was refused (with its message), did nothing (no
// runner, a code of 0, no such run) or the screen did not open.
bool OpenResultLink(ResultsScreen& screen, ResultLink link, int runner, void* owner);

// The refusals of the odds and bet memo windows for fields of 19 runners or
// more; empty when allowed.
std::string ResultOddsRefusal(const S_SD& sd);
std::string ResultBetMemoRefusal(const S_SD& sd);

// The race searches of the 検索 menu: kind 0 same conditions, 1 same course,
// 3 same course and time of this year (run at once), 4 same name.
std::optional<DispRaceSearchReq> ResultRaceSearch(const S_SD& sd, int kind);
// Opens the race search of ResultRaceSearch (kinds 0, 1, 3, 4) or of the
// graded race (kinds 10-13: 同重賞・過去10年, its same-course, course-and-time
// and all-places forms) under the race-card root.
bool OpenResultSearch(ResultsScreen& screen, int kind, void* owner);
// The race-history lists of the 検索 menu: the runners of this race, their
// next or previous central runs, the jockeys, trainers and sires of all
// runners (also on this course), the jockey-trainer pairs, and the winners
// or all runners of this meeting or meeting day.
enum class ResultHistoryList {
  kThisRace, kNextRuns, kPrevRuns, kAllJockeys, kAllTrainers, kPairs, kJockeysSameCourse, kAllSires,
  kSiresSameCourse, kMeetingWinners, kMeetingAll, kDayWinners, kDayAll,
  // All runners' central runs: every one, those after and those before this race.
  kGroupAll, kGroupAfter, kGroupBefore,
};
bool OpenResultHistoryList(ResultsScreen& screen, ResultHistoryList list, void* owner);
// The race keys of the runners' next (or previous) runs at central courses,
// each followed by CR LF, in horse-number order.
std::string RunRaceKeyList(ResultsScreen& screen, bool next);

// The key of the race's web links: race key, month, day and "%2.2d%4.4d"
// of the track code and distance.
std::string ResultRaceLinkKey(const S_SD& sd);

// The graded-race items are shown for races with a special race number
// after 2008.
bool GradeItemsShown(const S_SD& sd);

// The memo file of a name (horse, jockey, trainer, owner...) of external
// file kind `kind`: inside the kind's folder whatever the name holds.
std::string ResultMemoFile(const S_SD& sd, int kind, std::string_view name);

}  // namespace zelq

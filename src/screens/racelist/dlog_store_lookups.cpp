// The race search's lookups over the store and the bet files.
#include "screens/racelist/dlog_store_lookups.h"

#include <algorithm>
#include <string>

#include "app/tvlm.h"
#include "bets/pmem_store.h"
#include "foundation/text_regex.h"
#include "foundation/win5_texts.h"
#include "intake/votes/place_by_votes.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {

// Answers the race search's questions about jockeys, trainers, horses, races and bets by passing
// each one on to the program's store or to a user-data helper. The class adds no data members, so
// what it returns depends on what those sources hold at the time of the call. Its own work is at
// the edges: failed lookups become 0 or empty text, negative odds become 0, and some arguments
// change order or form.
int StoreSearchLookups::KisiArea(int code) { return Vlm().FindKisi(code).KCArea; }
int StoreSearchLookups::ChokArea(int code) { return Vlm().FindChok(code).KCArea; }
int StoreSearchLookups::AgariRank(std::string_view runnerId) { return Vlm().GetAgariRank(runnerId); }

int StoreSearchLookups::WeeksSincePrevRun(std::string_view horseKey, std::string_view runnerId) {
  return Vlm().GetRestWeeks(horseKey, runnerId);
}

int StoreSearchLookups::RunsSinceLayoff(std::string_view horseKey, std::string_view runnerId) {
  return Vlm().GetRunsSinceRest(horseKey, runnerId);
}

int StoreSearchLookups::CareerRunNumber(std::string_view horseKey, std::string_view runnerId, int kind) {
  return Vlm().GetCareerRunNo(horseKey, runnerId, kind);
}

std::string StoreSearchLookups::PrevJockey(std::string_view runnerId) {
  return Vlm().GetRaceUmaItem(runnerId, {}, 5);
}

// 0 stands for a horse that is not found; the entry is read only after the lookup returned a
// non-negative result.
int StoreSearchLookups::SireOf(std::string_view horseKey) {
  UmaIndexEntry entry;
  if (Vlm().FindHorseByPedigreeNoStr(horseKey, 0, entry) < 0) return 0;
  return entry.UXKtF1Code;
}

bool StoreSearchLookups::IsCheckHorse(std::string_view horseKey) {
  // Type 0 is a valid check type, so the test is >= 0 and not > 0.
  return CheckHorses().CheckHorseType(horseKey) >= 0;
}

bool StoreSearchLookups::IsCourseInGroup(std::string_view group, std::string_view raceId, int trackCode,
                                         int distance) {
  // The zelq:: prefix is required: the unqualified name finds this method first and would call
  // itself without end.
  return zelq::IsCourseInGroup(group, raceId, trackCode, distance);
}

// A negative result is raised to 0, so callers never see odds below zero.
int StoreSearchLookups::FukuOddsLow(std::string_view raceId, int no, int runners, int abnormality, bool notP10) {
  // "旧" leaves the minimum-payout adjustment out.
  return std::max(0, GetFukuOddsLowByHyosu(raceId, no, runners, abnormality, notP10 ? 1 : 0));
}

int StoreSearchLookups::FukuOddsHigh(std::string_view raceId, int no, int runners, int abnormality) {
  return std::max(0, GetFukuOddsHighByHyosu(raceId, no, runners, abnormality));
}

std::string StoreSearchLookups::RaceMark(std::string_view raceKey, int kind) { return GetRaceMark(raceKey, kind); }
int StoreSearchLookups::RaceMarkIndex(std::string_view text) { return zelq::RaceMarkIndex(text); }
// The interface takes the set first, the free function takes the mark first.
int StoreSearchLookups::UmaMarkIndex(int set, std::string_view mark) { return zelq::UmaMarkIndex(mark, set); }

std::string StoreSearchLookups::UmaMarkRecord(std::string_view raceKey, int set) {
  return ReadUmaMarkRecord(raceKey, set);
}

std::string StoreSearchLookups::RaceComment(std::string_view raceKey) {
  std::string text;
  // Text the reader may have filled in is dropped when it reports failure.
  return GetRaceComment(raceKey, &text) ? text : std::string();
}

bool StoreSearchLookups::MatchText(std::string_view word, std::string_view text, bool ignoreCase, bool regex) {
  return zelq::MatchText(word, text, ignoreCase, regex).matched;
}

bool StoreSearchLookups::HasBetTickets(std::string_view raceId) { return zelq::HasBetTickets(raceId); }
int StoreSearchLookups::Win5Leg(std::string_view raceId) { return Win5LegOfRace(raceId); }

}  // namespace zelq

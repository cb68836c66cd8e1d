// The openers of the race list window.
#include "screens/racelist/dlog_search_openers.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_list_columns.h"

namespace zelq {
namespace {

// Numbers outside low..high are dropped silently. A list with none in range gives 0, which
// RaceMatches takes as no condition for the sets it tests, not as one that nothing meets.
template <class T>
T SetOf(const std::vector<int>& items, int low, int high) {
  T set = 0;
  for (const int i : items) {
    if (i >= low && i <= high) AddToSet(set, i);
  }
  return set;
}

// Comes first in each opener: the mode has to be in place before Create and InitListMode run, and
// conditions are written only afterwards so that the reset can't wipe them.
void Begin(RaceSearch& s, int mode) {
  s.ListMode = mode;
  s.Create();
  s.InitListMode();
}

}  // namespace

std::vector<std::string> SplitKeyLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t at = 0;
  // `<=` lets the pass at the very end run, which substr allows. "a", CR, LF, "b" gives "a" from 0
  // and "b" from 3; then `at` is 5, past the size of 4, and the loop ends.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Trimming only decides whether the line is blank; the line itself is stored with its spaces.
    if (!TrimView(line).empty()) lines.emplace_back(line);
    at = end + 1;
  }
  return lines;
}

void ApplyRaceSearchCond(const RaceSearchCond& c, RaceSearch& s) {
  TSrDlog& d = s.Cond;
  if (c.rangeKind != 0) s.RangeKind = c.rangeKind;
  if (!c.start.empty()) s.ReadFrom = c.start;
  if (!c.end.empty()) s.ReadTo = c.end;
  if (c.finishFrom > 0) d.ChakuLow = static_cast<uint8_t>(c.finishFrom);
  if (c.finishTo > 0) d.ChakuHigh = static_cast<uint8_t>(c.finishTo);
  if (c.popularityFrom > 0) d.NinkiLow = static_cast<uint8_t>(c.popularityFrom);
  if (c.popularityTo > 0) d.NinkiHigh = static_cast<uint8_t>(c.popularityTo);
  if (c.distanceFrom > 0) d.KyoriLow = static_cast<uint16_t>(c.distanceFrom);
  if (c.distanceTo > 0) d.KyoriHigh = static_cast<uint16_t>(c.distanceTo);
  if (c.trackCode > 0) d.JvTC = static_cast<uint8_t>(c.trackCode);
  if (!c.places.empty()) d.Place = SetOf<uint16_t>(c.places, 1, 10);
  if (!c.months.empty()) d.Month = SetOf<uint16_t>(c.months, 1, 12);
  if (!c.classes.empty()) d.Class1 = SetOf<uint16_t>(c.classes, 1, 11);
  if (!c.raceKinds.empty()) d.Class2 = SetOf<uint8_t>(c.raceKinds, 1, 2);
  if (!c.ages.empty()) d.Shubetsu = SetOf<uint8_t>(c.ages, 1, 4);
  if (!c.symbols.empty()) d.Gentei = SetOf<uint16_t>(c.symbols, 1, 11);
  // Surfaces count from 0, unlike the other sets: RaceMatches reads 0 as turf, 1 as dirt and 2 as
  // jump.
  if (!c.surfaces.empty()) d.Track = SetOf<uint8_t>(c.surfaces, 0, 2);
  // Only the value 2 sets a condition here; other values keep what the reset left.
  if (c.handicap == 2) d.Juryo = SetOf<uint8_t>({1}, 1, 4);
  if (!c.raceName.empty()) d.RaceName = c.raceName;
  if (c.specialRaceNo > 0) d.TokuNo = c.specialRaceNo;
  if (!c.jockeyCodes.empty()) d.Kishu = c.jockeyCodes;
  if (!c.trainerCodes.empty()) d.Chokyo = c.trainerCodes;
  if (!c.sireCodes.empty()) d.KettoF = c.sireCodes;
  if (c.pairs) d.KisiChokPair = true;
  if (!c.raceNumbers.empty()) d.RaceNo = SetOf<uint16_t>(c.raceNumbers, 1, 12);
  if (!c.raceKeys.empty()) s.RaceIdList = SplitKeyLines(c.raceKeys);
  if (!c.meetings.empty()) s.MeetingList = c.meetings;
}

SearchStart PrepareSearch(const DispRaceSearchReq& r, RaceSearch& s) {
  // A nonzero raceMode overrides listMode.
  Begin(s, r.cond.raceMode != 0 ? r.cond.raceMode : r.cond.listMode);
  ApplyRaceSearchCond(r.cond, s);
  if (r.runAtOnce) return {SearchStart::kRunList, r.item};
  return {SearchStart::kEditConditionThenReadPeriodSum, r.item};
}

SearchStart PrepareSearch(const DispKisiDlogReq& r, RaceSearch& s) {
  // The same flag picks the list mode and the field that receives the codes, so the two can't
  // disagree.
  Begin(s, r.trainers ? 1 : 0);
  (r.trainers ? s.Cond.Chokyo : s.Cond.Kishu) = r.codes;
  return {SearchStart::kEditConditionThenReadPeriodSum, 0};
}

SearchStart PrepareSearch(const DispSireDlogReq& r, RaceSearch& s) {
  Begin(s, 7);
  s.Cond.KettoF = r.codes;
  return {SearchStart::kEditConditionThenReadPeriodSum, 0};
}

SearchStart PrepareSearch(const DispRaceListDlogReq& r, RaceSearch& s) {
  Begin(s, 5);
  s.RangeKind = 6;
  if (!r.workData.empty()) {
    // The races of work data 1: the first 10 characters of each entry.
    s.RaceIdList.clear();
    for (const std::string& line : r.workData) {
      const std::string key(
          TrimView(std::string_view(line).substr(0, std::min<size_t>(10, line.size()))));
      // An entry shorter than 10 characters, or with a blank at either end of its first 10, falls
      // below the length after trimming and is skipped.
      if (key.size() == 10 && IsRaceKey(key)) s.RaceIdList.push_back(key);
    }
    return {SearchStart::kRunList, 0};
  }
  s.RaceIdList = SplitKeyLines(r.keys);
  // A negative kind means no comment search: the races are then listed at once.
  if (r.commentKind >= 0) {
    // The races found stay the range whatever the range dialog offers.
    s.RangeFixed = true;
    if (r.commentKind == 2) s.Cond.RaceComm = true;
    return {SearchStart::kStartCommentSearch, 0};
  }
  return {SearchStart::kRunList, 0};
}

int CommentSearchListTab(int commentKind) {
  return commentKind == 1 ? kListTabResultComments : kListTabAllComments;
}

SearchStart PrepareSearch(const DispRaceListDlogExReq& r, RaceSearch& s) {
  Begin(s, 5);
  s.RangeKind = 6;
  s.RaceIdList = SplitKeyLines(r.keys);
  if (!r.title.empty()) s.GroupTitle = r.title;
  // The preset packs two conditions into one number: 5 asks for finishing orders 1 to 5, 105 for
  // popularities 1 to 5. Other values leave both ranges as the reset set them.
  if (r.preset >= 1 && r.preset <= 28) {
    s.Cond.ChakuLow = 1;
    s.Cond.ChakuHigh = static_cast<uint8_t>(r.preset);
  } else if (r.preset >= 101 && r.preset <= 128) {
    s.Cond.NinkiLow = 1;
    s.Cond.NinkiHigh = static_cast<uint8_t>(r.preset - 100);
  }
  // tallyKind travels only with the immediate run; by way of the condition dialog the code is 0.
  if (r.openConditions) return {SearchStart::kEditConditionThenSearch, 0};
  return {SearchStart::kRunList, r.tallyKind};
}

SearchStart PrepareSearch(const DispDayRunnersDlogReq& r, RaceSearch& s) {
  Begin(s, 5);
  s.GroupTitle = r.title;
  s.RangeKind = 6;
  // The keys are taken over as they are, without the blank-line filter of SplitKeyLines.
  s.RaceIdList = r.runnerKeys;
  return {SearchStart::kRunList, 0};
}

SearchStart PrepareMainSearch(RaceSearch& s) {
  Begin(s, 4);
  return {SearchStart::kEditConditionThenReadPeriodSum, 0};
}

}  // namespace zelq

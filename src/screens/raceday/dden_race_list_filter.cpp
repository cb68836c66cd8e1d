/*
 * Decides which races of the day become rows of the list and supplies fixed parts of its sorting.
 * A race must first pass the narrowing groups of place, time, finish and surface; only then are
 * the pressed condition buttons combined with AND or OR. The place buttons depend on the loaded
 * day, so TakePlaces has to run after a load and before races are tested. The test itself changes
 * nothing in the filter or the race.
 */
#include "screens/raceday/dden_race_list_filter.h"

#include "screens/raceday/dden_race_day.h"

namespace zelq {
namespace {

// Only the first character counts: a mark that begins with a blank is taken as not set.
bool FilterMarkSet(const std::string& mark) { return !mark.empty() && mark[0] != ' '; }

}  // namespace

// The place codes in placeTag stay, since they belong to the loaded day and not to the user's
// choice.
void ListFilter::Reset() {
  placeDown.fill(false);
  time = Time::kAll;
  finish = Finish::kAll;
  surface = Surface::kAll;
  bets = false;
  marks.fill(false);
  checkHorses = false;
  comment = false;
}

bool ListFilter::AnyCondition() const {
  return bets || marks[0] || marks[1] || marks[2] || checkHorses || comment;
}

void ListFilter::TakePlaces(const RaceDay& day) {
  for (int slot = 0; slot < 3; ++slot) {
    const size_t s = static_cast<size_t>(slot);
    // A slot beyond the day's meetings gets 0; otherwise the code comes from the first race of
    // that meeting.
    const int tag = slot < day.MeetingCount
                        ? day.RaceRows[static_cast<size_t>(day.MeetingFirstRace[s])].PlaceCode
                        : 0;
    // The comparison needs the old code, so it must come before the new one is stored. A button
    // stays down when the next day has the same place in the same slot.
    if (tag != placeTag[s] || tag == 0) placeDown[s] = false;
    placeTag[s] = tag;
  }
}

bool PassesListFilter(const RaceTable& race, const ListFilter& f, bool useOr, bool started,
                      const std::function<bool()>& hasComment) {
  bool anyPlace = false, placeChosen = false;
  for (size_t s = 0; s < 3; ++s) {
    if (!f.placeDown[s]) continue;
    anyPlace = true;
    // Several pressed place buttons widen the choice: the race needs to match just one of them.
    // With none pressed, every place passes.
    placeChosen = placeChosen || f.placeTag[s] == race.PlaceCode;
  }
  if (anyPlace && !placeChosen) return false;
  // Post times compare as "hh:mm" texts.
  const bool morning = race.PostTime < "12:00";
  if (f.time == ListFilter::Time::kFrom9R && race.RaceNo < 9) return false;
  if (f.time == ListFilter::Time::kMorning && !morning) return false;
  if (f.time == ListFilter::Time::kAfternoon && morning) return false;
  if (f.finish == ListFilter::Finish::kNotEnded && started) return false;
  if (f.finish == ListFilter::Finish::kEnded && !started) return false;
  // The low two bits give the surface, 0 for turf and 1 for dirt. A race with 2 or 3 passes only
  // while the surface group is on kAll.
  const int surface = race.CourseFlags & 0x03;
  if (f.surface == ListFilter::Surface::kTurf && surface != 0) return false;
  if (f.surface == ListFilter::Surface::kDirt && surface != 1) return false;

  if (!f.AnyCondition()) return true;
  const std::string* marks[3] = {&race.RaceMark1, &race.RaceMark2, &race.RaceMark3};
  // Each pressed condition in turn; AND stops at the first that fails, OR at
  // the first that holds.
  auto decide = [&](bool pressed, const std::function<bool()>& holds, bool* result) {
    // Returning false means "not decided yet", so a button that is not pressed has no influence on
    // the result.
    if (!pressed) return false;
    const bool h = holds();
    if (useOr && h) *result = true;
    if (!useOr && !h) *result = false;
    // True tells the caller to stop: under OR after a condition that holds, under AND after one
    // that fails.
    return useOr == h;
  };
  // This is the answer if nothing decides: true for AND, false for OR. Under OR with bets and mark
  // 1 pressed, a race without bets goes on to the mark, and a set mark makes it pass.
  bool result = !useOr;
  if (decide(f.bets, [&] { return race.BetState != 0; }, &result)) return result;
  for (size_t k = 0; k < 3; ++k) {
    if (decide(f.marks[k], [&] { return FilterMarkSet(*marks[k]); }, &result)) return result;
  }
  if (decide(f.checkHorses, [&] { return race.CheckHorseCountOfRace != 0; }, &result)) return result;
  // Asked last, so hasComment is not called when an earlier condition has decided. An empty
  // function counts as no comment.
  if (decide(f.comment, [&] { return hasComment && hasComment(); }, &result)) return result;
  return result;
}

bool ListSortStartsAscending(int key) { return !(key == 9 || key == 16 || (key >= 19 && key <= 27)); }

std::string ListSortPostTime(const RaceTable& race) {
  // The replacements are compared as text with "hh:mm", so in ascending order they stand behind a
  // time such as "15:40".
  if (race.DataKind == '9') return "99:98";
  if (race.DataKind == '0') return "99:99";
  return race.PostTime;
}

}  // namespace zelq

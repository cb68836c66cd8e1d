/*
 * Connects the ranking to an open race card and prepares the card race's own data. The source
 * methods pass each request on to the card, the past-run services or the user's marks, check
 * horses and course groups. One piece of state is kept between calls: ExtIndex notes the value
 * type of each slot and ExtIndexType hands it back, so the value has to be fetched before its type
 * is asked. The free functions take the starting conditions and the header texts from the card's
 * header.
 */
#include "screens/analysis/card_rankings/time/time_rank_card.h"

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_rankings/time/time_rank_cells.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"

namespace zelq {

void CardTimeRankSource::CompleteRun(O_UD& runner, OS_UD& run) {
  EnsureRunLoaded(card_, runner, run);
}

std::string CardTimeRankSource::CourseGroups(const OS_UD& run) {
  return CurrentPastRunServices().CourseGroupsOfRun(run);
}

// Sets 1 to 8 sit at array places 0 to 7; any other set gives an empty text instead of reading
// past the array.
std::string CardTimeRankSource::TodayMark(const O_UD& runner, int set) {
  return set >= 1 && set <= 8 ? runner.OUUmaMark[static_cast<size_t>(set - 1)].str()
                              : std::string();
}

std::string CardTimeRankSource::RunMark(const OS_UD& run, int set) {
  // RunUmaMark takes a run that isn't const, hence the cast.
  return RunUmaMark(card_, const_cast<OS_UD&>(run), set);
}

int CardTimeRankSource::MarkIndex(std::string_view mark, int set) {
  return UmaMarkIndex(mark, set);
}

int CardTimeRankSource::CheckType(std::string_view horseKey) {
  return CheckHorses().CheckHorseTypeOr999(horseKey);
}

std::string CardTimeRankSource::RaceMark(const OS_UD& run, int k) {
  return GetRaceMark(RunRaceKey(run), k);
}

std::string CardTimeRankSource::CommentText(int item, const O_UD& runner, const OS_UD& run) {
  return CommentCellText(TimeRankTodayOf(card_), item, runner, run);
}

std::string CardTimeRankSource::RaceMarkKey(const OS_UD& run, int k) {
  return RaceMarkSortKey(GetRaceMark(RunRaceKey(run), k));
}

std::string CardTimeRankSource::CourseGroupKey(std::string_view codes) {
  return CourseGroupOrderKey(codes, 4);
}

void CardTimeRankSource::ExtIndex(const O_UD& runner, const OS_UD& run, int slot, int32_t* value,
                                  int* rank) {
  // The outputs start at "no value", so the caller gets defined results even if the service writes
  // nothing.
  int type = 0;
  *value = -999999;
  *rank = 0;
  CurrentPastRunServices().RunIndex(runner, run, slot, value, rank, &type);
  // Kept per slot and replaced by each call, so it describes the run asked for last.
  if (slot >= 0 && slot < 4) types_[slot] = type;
}

int CardTimeRankSource::ExtIndexType(int slot) { return slot >= 0 && slot < 4 ? types_[slot] : 0; }

std::string CardTimeRankSource::ExtIndexTitle(int slot) {
  return CurrentPastRunServices().IndexName(slot);
}

int CardTimeRankSource::ExtIndexOrder(int slot) { return RunExtIndexOrder(slot); }

void CardTimeRankSource::LoadMining(O_UD& runner, OS_UD& run) {
  CurrentPastRunServices().LoadRunMining(runner, run);
}

// Looks up the groups of the card's course and leaves the rest to the other overload, which uses
// the first code of them. The returned day number is on the scale TimeRank expects for its race
// day.
int TakeCardConditions(TimeRankConditions& c, const RaceCard& card) {
  const Denma& h = card.header;
  const std::string groups = CourseGroupsOfCourse(h.RaceId(), h.distance, h.trackCode);
  TakeCardConditions(c, h.place, h.distance, h.courseFlags, groups);
  return DateNumYymmdd(h.Date6());
}

TimeRankHeader ShowRaceHeader(const Denma& h) {
  TimeRankHeader v;
  v.date = Date6ToJpText(h.Date6());
  v.meeting = RaceKeyText(h.raceKey, 2);
  // Without a start time the panel says that this is a virtual card.
  v.time = h.startTime.empty() ? SJ(u8"仮想出馬表")
                               : StrFormat("%5s", h.startTime.c_str()) + SJ(u8"発走");
  v.raceNo = ZenkakuDigits(StrToIntZ(h.raceNo)) + SJ(u8"Ｒ");
  // A blank name leaves the title empty, which hides it. Edition 0 means no number; edition 12
  // puts "第12回" in front of the name.
  std::string name = StripSpaces(h.raceName, 60);
  if (!name.empty()) {
    if (h.edition != 0) name = SJ(u8"第") + std::to_string(h.edition) + SJ(u8"回") + name;
    v.title = " " + name + " ";
  }
  v.classText = RaceKindText(h.raceKind) + SJ(u8"・") + ClassText(h.classCode, h.courseFlags) +
                "(" + std::string(WeightTypeText(h.weightType)) + ")" +
                RaceSymbolText(h.raceSymbol);
  const CourseFlags f = h.courseFlags;
  v.distanceBack = (f & 0x03) == kCourseDirt ? 0xFFFFFF : 0xFFFF00;
  v.distance = std::string(SurfaceName(f)) + StrFormat("%4dm", h.distance);
  const bool flatTurf = (f & 0x03) == 0;
  // The inner or outer suffix is added on flat turf at these three racecourses and nowhere else.
  if (flatTurf && (h.place == 4 || h.place == 8 || h.place == 9)) {
    if ((f & kCourseOuter) != 0) {
      v.distance += SJ(u8"・外");
    } else if (h.place == 4) {
      // Racecourse 4 also has a straight course, recognised by direction 2, so "not outer" doesn't
      // yet mean inner there.
      v.distance +=
          CourseDirection(FullYear(h.year), 4, h.distance, f) == 2 ? SJ(u8"・直線") : SJ(u8"・内");
    } else {
      v.distance += SJ(u8"・内");
    }
  }
  return v;
}

}  // namespace zelq

/*
 * Answers a race card's questions about the races of a day from the race-day menu, and passes
 * marks, selection and reload requests back to it. Every method asks menu() afresh and copes with
 * there being none: queries then give 0, an empty string, false or -1, and commands do nothing.
 * Races are addressed by their index in the menu's day, so an index is meaningful only for the day
 * now loaded.
 */
#include "screens/racecard/card/card_dden_race_day.h"

#include "foundation/data_paths.h"
#include "foundation/file_info.h"
#include "foundation/str_format.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {

int DdenRaceDay::RaceCount() const {
  const TDden* m = menu();
  return m != nullptr ? m->Day.RaceCount : 0;
}

std::string DdenRaceDay::RaceLine(int index) const {
  const TDden* m = menu();
  return m != nullptr ? m->GetRaceLine(index) : std::string();
}

std::string DdenRaceDay::RunnerLine(int index, int horse) const {
  const TDden* m = menu();
  return m != nullptr ? m->GetRunnerLine(index, horse) : std::string();
}

bool DdenRaceDay::RaceRow(int index, CardDayRow& row) const {
  const TDden* m = menu();
  const RaceTable* t = m != nullptr ? m->Row(index) : nullptr;
  // Covers both a missing menu and an index without a row; the caller's row is left untouched in
  // either case.
  if (t == nullptr) return false;
  row.raceKey = t->RaceKey;
  row.raceNo = t->RaceNo;
  row.placeCode = t->PlaceCode;
  row.shortName = t->ShortName;
  row.postTime = t->PostTime;
  row.postTimeChanged = t->PostTimeChanged;
  row.distance = t->Distance;
  row.courseFlags = t->CourseFlags;
  row.courseChanged = t->CourseChanged;
  row.trackCode = t->TrackCode;
  row.courseDivision = t->CourseDivision;
  row.going = t->Going;
  row.weather = t->Weather;
  return true;
}

void DdenRaceDay::SetRaceMarks(int index, const std::array<std::string, 3>& marks) {
  TDden* m = menu();
  // RaceRows is indexed directly below, so the range has to be checked first.
  if (m == nullptr || !m->Day.ValidIndex(index)) return;
  RaceTable& t = m->Day.RaceRows[static_cast<size_t>(index)];
  t.RaceMark1 = marks[0];
  t.RaceMark2 = marks[1];
  t.RaceMark3 = marks[2];
}

int DdenRaceDay::StepRace(int index, int step, bool placeOrder) const {
  const TDden* m = menu();
  if (m == nullptr) return -1;
  // In place order the neighbour is plain arithmetic, and both ends must be valid: stepping back
  // from index 0 gives -1. Otherwise the menu chooses the neighbour and only the sign of step
  // counts.
  if (placeOrder) {
    const int next = index + step;
    return m->Day.ValidIndex(index) && m->Day.ValidIndex(next) ? next : -1;
  }
  return step > 0 ? m->NextRaceIndex(index) : m->PrevRaceIndex(index);
}

void DdenRaceDay::SelectRace(int index) {
  if (TDden* m = menu()) m->SelectRaceRow(index);
}

bool DdenRaceDay::PlainMeetingColours() const {
  const TDden* m = menu();
  return m != nullptr && (m->ParallelView() || m->NotPlaceColor);
}

void DdenRaceDay::ReloadDay() {
  if (TDden* m = menu()) m->ReloadRaceDay();
}

void DdenRaceDay::CompleteGoingWeather(int index) {
  TDden* m = menu();
  if (m == nullptr || !m->Day.ValidIndex(index)) return;
  const RaceTable& t = m->Day.RaceRows[static_cast<size_t>(index)];
  // The menu's refresh of item 14 (going) completes both when either is missing.
  const bool missing = t.Going == 0 || t.Going > 9 || t.Weather == 0 || t.Weather > 9;
  // One refresh is enough, so going takes precedence: with both missing item 14 is requested, with
  // only the weather missing item 15.
  if (missing) m->RefreshRaceState(index, t.Going == 0 || t.Going > 9 ? 14 : 15);
}

std::string DdenRaceDay::MeetingInfoTime() const {
  const TDden* m = menu();
  // The file path is built from the last six characters of the date, so anything but eight
  // characters is turned away first.
  if (m == nullptr || m->Day.DayDate.size() != 8) return {};
  const std::string path = EventFilePath(std::string_view(m->Day.DayDate).substr(2));
  if (path.empty()) return {};
  const DateTime t = FileDateByName(path);
  // A year of 0 or less means no usable file time, and the result is empty.
  if (t.year <= 0) return {};
  return StrFormat("%4.4d/%2.2d/%2.2d %2.2d:%2.2d:%2.2d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool DdenRaceDay::IsWin5Race(std::string_view raceKey) const {
  const TDden* m = menu();
  return m != nullptr && m->IsWin5Race(raceKey);
}

bool DdenRaceDay::FetchMeetingInfo() {
  TDden* m = menu();
  // True says that a menu was there to take the request, not that the fetch succeeded.
  if (m == nullptr) return false;
  m->spbJvKaisaiClick();
  return true;
}

}  // namespace zelq

/*
 * Gives a race card access to the race day of the menu that menu() returns. Each method asks for
 * that menu afresh and keeps no pointer to it. Without a menu the reads give 0, empty text, false
 * or -1, and the writes do nothing.
 */
#include "screens/racecard/dden_race_day.h"

#include "screens/raceday/race_day_menu.h"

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

// Returns false with `row` untouched when the menu or the row is missing, so a caller must test
// the result before using the values.
bool DdenRaceDay::RaceRow(int index, CardDayRow& row) const {
  const TDden* m = menu();
  const RaceTable* t = m != nullptr ? m->Row(index) : nullptr;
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
  if (m == nullptr || !m->Day.ValidIndex(index)) return;
  RaceTable& t = m->Day.RaceRows[static_cast<size_t>(index)];
  t.RaceMark1 = marks[0];
  t.RaceMark2 = marks[1];
  t.RaceMark3 = marks[2];
}

// In place order the step is plain index arithmetic without wrap-around: index 0 with step -1
// gives -1. Otherwise the menu's own order decides and just the sign of `step` counts, with 0
// going backwards.
int DdenRaceDay::StepRace(int index, int step, bool placeOrder) const {
  const TDden* m = menu();
  if (m == nullptr) return -1;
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

}  // namespace zelq

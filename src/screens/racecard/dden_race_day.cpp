#include "screens/racecard/dden_race_day.h"

#include "screens/raceday/race_day_menu.h"

namespace zelq {

int DdenRaceDay::RaceCount() const { return menu_.Day.RaceCount; }

std::string DdenRaceDay::RaceLine(int index) const { return menu_.GetRaceLine(index); }

std::string DdenRaceDay::RunnerLine(int index, int horse) const {
  return menu_.GetRunnerLine(index, horse);
}

bool DdenRaceDay::RaceRow(int index, CardDayRow& row) const {
  const RaceTable* t = menu_.Row(index);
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
  if (!menu_.Day.ValidIndex(index)) return;
  RaceTable& t = menu_.Day.RaceRows[static_cast<size_t>(index)];
  t.RaceMark1 = marks[0];
  t.RaceMark2 = marks[1];
  t.RaceMark3 = marks[2];
}

int DdenRaceDay::StepRace(int index, int step, bool placeOrder) const {
  if (placeOrder) {
    const int next = index + step;
    return menu_.Day.ValidIndex(index) && menu_.Day.ValidIndex(next) ? next : -1;
  }
  return step > 0 ? menu_.NextRaceIndex(index) : menu_.PrevRaceIndex(index);
}

void DdenRaceDay::SelectRace(int index) { menu_.SelectRaceRow(index); }

bool DdenRaceDay::PlainMeetingColours() const {
  return menu_.ParallelView() || menu_.NotPlaceColor;
}

}  // namespace zelq

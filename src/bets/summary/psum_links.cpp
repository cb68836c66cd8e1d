// The summary's drill-downs and links: a double click opens the race's
// results, a WIN5 day's result or the race-mark chooser, or in the year view
// the month's day totals; the race list and the race profit search take the
// gathered races (WIN5 days are not races and stay out).
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_lookups.h"
#include "app/tvlm.h"
#include "bets/summary/psum_screen.h"
#include "foundation/str_format.h"
#include "userdata/marks_race.h"

namespace zelq {

bool PsumScreen::OpenCell(int column, int gridRow, const OpenContext& ctx) {
  if (view == kPsumYearTotals) {
    if (gridRow < 1 || gridRow > 12) return false;
    view = kPsumMonthTotals;
    month = gridRow;
    Reload();
    return true;
  }
  if (view != kPsumMonthList) return false;
  TPsumData* row = MutableRowAt(gridRow);
  if (row == nullptr) return false;
  if (row->IsWin5()) {
    ShowWin5Result(row->RaceKey + row->Month + row->Day);
    return false;
  }
  if (column < 10 || column > 12) {
    Vlm().Screens().Call(DispRaceResultReq{row->RaceKey, row->Month + row->Day, {}, {}}, ctx);
    return false;
  }
  const std::string mark = ChooseRaceMark(row->RaceKey, column - 9, false, false);
  if (mark.empty()) return false;
  (column == 10 ? row->RaceMark1 : column == 11 ? row->RaceMark2 : row->RaceMark3) = mark;
  return true;
}

void PsumScreen::RereadMarks(std::string_view raceKey) {
  for (TPsumData& row : Rows) {
    if (row.IsWin5() || (!raceKey.empty() && row.RaceKey != raceKey)) continue;
    row.RaceMark1 = GetRaceMark(row.RaceKey, 1);
    row.RaceMark2 = GetRaceMark(row.RaceKey, 2);
    row.RaceMark3 = GetRaceMark(row.RaceKey, 3);
  }
}

bool PsumScreen::OpenRaceList(const OpenContext& ctx) const {
  std::string keys;
  for (const std::string& key : RaceKeys) keys += key + "\r\n";
  return Vlm().Screens().Call(DispRaceListDlogReq{keys, {}, {}}, ctx);
}

bool PsumScreen::OpenPlogRaces(const OpenContext& ctx) const {
  return Vlm().Screens().Call(OpenPlogRacesReq{RaceDates}, ctx);
}

bool PsumScreen::OpenPlogPeriod(const OpenContext& ctx) const {
  return Vlm().Screens().Call(
      DispPlogPeriodReq{StrFormat("%4.4d0101", year), StrFormat("%4.4d1231", year)}, ctx);
}

}  // namespace zelq

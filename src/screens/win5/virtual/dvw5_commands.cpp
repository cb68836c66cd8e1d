// Commands of the virtual WIN5 screen's menus that reach outside it: the
// legs' race marks and the race keys the race searches list.
#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/race_keys.h"
#include "foundation/refresh_codes.h"
#include "foundation/win5_texts.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "userdata/marks_race.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {

// A leg without a race row is left out, so the line position does not tell the leg.
std::string Dvw5Screen::LegRaceKeysText() const {
  std::string keys;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    if (const RaceTable* row = LegRow(leg)) keys += row->RaceKey.substr(0, 8) + "\r\n";
  }
  return keys;
}

// Walks from the year in kFirstWin5Day to the clock's current year; years for which no ids are
// collected add nothing.
std::string Dvw5Screen::AllWin5RaceKeysText() {
  std::string keys;
  const int last = Shared().clock().Now().year;
  for (int year = std::stoi(std::string(kFirstWin5Day.substr(0, 4))); year <= last; ++year) {
    std::vector<std::string> ids;
    if (!CollectWin5RaceIds(year, ids)) continue;
    for (const std::string& id : ids) keys += RaceIdToRaceKey(id) + "\r\n";
  }
  return keys;
}

// An empty answer from the dialog ends the command before anything is written.
bool Dvw5Screen::SetAllRaceMark(int kind) {
  if (kind < 1 || kind > 3) return false;
  std::string mark = UserDialogs().SelectRaceMark(false, false);
  if (mark.empty()) return false;
  // Four blanks after the first two bytes turn the whole mark into six blanks.
  if (mark.size() >= 6 && mark.compare(2, 4, "    ") == 0) mark = std::string(6, ' ');
  mark.resize(6, ' ');
  TVLM& v = Vlm();
  for (int leg = 0; leg < kW5Legs; ++leg) {
    // LegRaceIndex counts from 1, so a 0 becomes -1 and is expected to fail ValidIndex.
    const int index = LegRaceIndex[static_cast<size_t>(leg)] - 1;
    if (!Menu.Day.ValidIndex(index)) continue;
    RaceTable& row = Menu.Day.RaceRows[static_cast<size_t>(index)];
    // The mark goes to the mark store and to the day's row, so both agree when the broadcast goes
    // out.
    SetRaceMark(row.RaceKey, mark, kind, false);
    std::string* own[3] = {&row.RaceMark1, &row.RaceMark2, &row.RaceMark3};
    *own[kind - 1] = mark;
  }
  v.ChangedMarkKey.clear();
  v.ChangedMarkKind = kind + 50;
  BroadcastFormMessage(kRefreshMarks);
  return true;
}

}  // namespace zelq

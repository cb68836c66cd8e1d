// The race-day menu's list view: what its rows and cells read of the day,
// the stores and the clock.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/entry_votes.h"
#include "foundation/file_info.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/win5_texts.h"
#include "screens/raceday/race_day_menu.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// Horse-mark set n is kept (set 1 always; 2-8 by the main window's switches).
bool ListMarkSetInUse(int set) {
  // Indexed by the set number itself; the entries for 0 and 1 are fillers that are not read.
  static constexpr int kFlag[9] = {0, 0, 43, 44, 78, 79, 80, 81, 82};
  if (set == 1) return true;
  if (set < 2 || set > 8) return false;
  return Shared().MainWindow.WindowFlag.IsOn(kFlag[set]);
}

// Marked runners of a race in set n: the non-blank two-byte marks among the
// first `runners`, or the set's mark lines when every mark is blank.
int ListMarkCount(const RaceTable& race, int set) {
  const std::string record = ReadUmaMarkRecord(race.RaceKey, set);
  int count = 0;
  // The record has room for 18 runners, two bytes each from offset 6, so the third runner's mark
  // is at 10 and the marks end at 42. A shorter record ends the loop early.
  for (int n = 0; n < race.EntryCount && n < 18; ++n) {
    const size_t at = 6 + static_cast<size_t>(n) * 2;
    if (at + 2 > record.size()) break;
    if (record[at] != ' ' || record[at + 1] != ' ') ++count;
  }
  if (count == 0) {
    bool blank = true;
    // Looks at all 18 places, beyond the registered runners. A mark left on a higher number
    // therefore keeps the count at 0 instead of turning to the mark lines.
    for (size_t i = 6; i < record.size() && i < 42; ++i) blank = blank && record[i] == ' ';
    if (blank) count = CountVdumLines(race.RaceKey, set);
  }
  return count;
}

// Today's horse-weight file of the race holds its WH record.
bool ListHasBodyWeights(const std::string& raceId) {
  std::string text;
  if (!LoadTextFile(BataijuTempPath(raceId), &text)) return false;
  // The length test covers the 11 bytes before the race id and its 16. Comparing the id refuses a
  // file that belongs to another race.
  return text.size() >= 27 && text.starts_with("WH") && text.compare(11, 16, raceId) == 0;
}

}  // namespace

int TDden::ListRaceOfRow(int row) const {
  // The displayed row is turned into a position in listRows_ by the sort direction; a negative
  // result means no race there and becomes -1.
  const int visible = ListRowIndex(row, static_cast<int>(listRows_.size()), ListSortAscending);
  return visible < 0 ? -1 : listRows_[static_cast<size_t>(visible)];
}

DayClock TDden::ClockNow() const {
  const DateTime now = Shared().clock().Now();
  // The date has the form of Day.DayDate, so the two compare as text, and the time is in minutes
  // since midnight: 10:05 is 605.
  return DayClock{StrFormat("%4.4d%2.2d%2.2d", now.year, now.month, now.day), now.hour * 60 + now.minute};
}

bool TDden::RaceStarted(int index, int offset) const {
  if (!Day.ValidIndex(index)) return false;
  return HasRaceStarted(Day.DayDate, Day.RaceRows[static_cast<size_t>(index)].PostTime, offset, ClockNow());
}

void TDden::RefreshRaceState(int index, int item) {
  if (!Day.ValidIndex(index)) return;
  RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const bool started = RaceStarted(index, -3);
  // Passed as a function, so that the store is read only if the refresh calls it.
  auto stored = [&race] { return Vlm().GetJraRaceData(race.RaceKey, 0); };
  // A race of data kind '9' is cancelled, so no result is looked for.
  if (item == 16 && race.DataKind != '9') RefreshResultState(race, started, stored);
  // A value of 0 is unknown and one above 9 is not final: going carries +16 while only announced,
  // so 1 is held as 17. Values 1-9 are left alone.
  if ((item == 14 && (race.Going == 0 || race.Going > 9)) ||
      (item == 15 && (race.Weather == 0 || race.Weather > 9))) {
    RefreshGoingAndWeather(race, started, stored, Events);
  }
}

ListRaceFacts TDden::ListFacts(int index) const {
  ListRaceFacts f;
  if (!Day.ValidIndex(index)) return f;
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const DayClock now = ClockNow();
  f.today = Day.DayDate == now.today;
  f.postPassed = f.today && RaceStarted(index, -5);
  f.win5 = Win5LegOfRace(race.RaceId()) > 0;
  std::vector<const RaceTable*> visible;
  int at = -1;
  // The interval depends on the neighbours in the list as shown, not on the whole day. If the race
  // is not listed, its position stays -1.
  for (const int i : listRows_) {
    if (i == index) at = static_cast<int>(visible.size());
    visible.push_back(&Day.RaceRows[static_cast<size_t>(i)]);
  }
  f.interval = RaceInterval(visible, at, &f.sameTime);
  GetRaceComment(race.RaceKey, &f.comment);
  const std::vector<int> columns = ListColumns();
  // The excluded horses are counted only when column 19 is shown, which spares the lookup for each
  // row otherwise.
  const bool wantsExcluded = std::find(columns.begin(), columns.end(), 19) != columns.end();
  if (wantsExcluded) f.excluded = CountJogaiHorses(race.RaceId());
  for (int set = 1; set <= 8; ++set) {
    const bool shown = std::find(columns.begin(), columns.end(), 19 + set) != columns.end();
    // Set 1 belongs to column 20 and set 8 to column 27. A result of -1 means "not shown or not
    // kept", which differs from 0, a race without marks.
    f.markCounts[static_cast<size_t>(set - 1)] =
        shown && ListMarkSetInUse(set) ? ListMarkCount(race, set) : -1;
  }
  // The date is tested first, so that on other days no weight file is opened.
  f.bodyWeights = f.today && ListHasBodyWeights(race.RaceId());
  return f;
}

ListCellStyle TDden::ListStyle() const {
  ListCellStyle s;
  s.background = static_cast<Color>(Shared().MainWindow.BackColor);
  s.placeColours = !NotPlaceColor;
  s.meetingKeys = Day.MeetingKeys;
  return s;
}

void TDden::LoadEventLines() {
  // Emptied before anything can fail, so that a missing file leaves no events of the day loaded
  // before.
  Events = DayEventLines{};
  if (Day.DayDate.size() != 8) return;
  // The path takes the date without its century, "20240107" as "240107"; the length test above
  // makes the cut valid.
  const std::string path = EventFilePath(std::string_view(Day.DayDate).substr(2));
  std::string text;
  if (path.empty() || !LoadTextFile(path, &text)) return;
  // The event list leads each record with 8 characters of its own.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a line break is still taken.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines are dropped, and eight blanks stand in for the leading characters, so that field
    // positions match those of the event list.
    if (!line.empty()) Events.lines.push_back(std::string(8, ' ') + line);
    start = end + 1;
  }
  const DateTime written = FileDateByName(path);
  // Without a usable file date fetchedAt stays as the reset left it, while the lines are kept.
  if (written.year > 0) {
    Events.fetchedAt = StrFormat("%2.2d%2.2d%2.2d%2.2d", written.month, written.day, written.hour, written.minute);
  }
}

}  // namespace zelq

// The race-day menu's list view: what its rows and cells read of the day,
// the stores and the clock.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/entry_votes.h"
#include "foundation/file_info.h"
#include "foundation/shared_state.h"
#include "foundation/class_code.h"
#include "foundation/meeting_area.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_trim.h"
#include "foundation/text_files.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "userdata/comment_stores.h"
#include "userdata/course_groups.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// Horse-mark set n is kept (set 1 always; 2-8 by the main window's switches).
bool ListMarkSetInUse(int set) {
  // Indexed by set number, so entries 0 and 1 are only fillers: set 2 reads flag 43 and set 8
  // reads flag 82. The range test has to come before the lookup, or a set outside 2 to 8 would
  // read the wrong entry or run past the table.
  static constexpr int kFlag[9] = {0, 0, 43, 44, 78, 79, 80, 81, 82};
  if (set == 1) return true;
  if (set < 2 || set > 8) return false;
  return Shared().MainWindow.WindowFlag.IsOn(kFlag[set]);
}

// Marked runners of a race in set n: the non-blank two-byte marks among the
// first `runners` (at most 18).
int ListMarkedRunners(const RaceTable& race, int set, std::string* record) {
  *record = ReadUmaMarkRecord(race.RaceKey, set);
  int count = 0;
  for (int n = 0; n < race.EntryCount && n < 18; ++n) {
    // Marks start at byte 6 with two bytes a runner, so the third runner (n = 2) is at bytes 10
    // and 11. A record that ends early ends the count, and the runners beyond it are taken as
    // unmarked.
    const size_t at = 6 + static_cast<size_t>(n) * 2;
    if (at + 2 > record->size()) break;
    if ((*record)[at] != ' ' || (*record)[at + 1] != ' ') ++count;
  }
  return count;
}

// The cell's count: the marked runners, or the set's mark lines when every
// mark is blank.
int ListMarkCount(const RaceTable& race, int set) {
  std::string record;
  int count = ListMarkedRunners(race, set, &record);
  if (count == 0) {
    bool blank = true;
    // Bytes 6 to 41 are the 18 marks of two bytes. An empty or short record has nothing that is
    // not blank, so it falls back to the mark lines as well.
    for (size_t i = 6; i < record.size() && i < 42; ++i) blank = blank && record[i] == ' ';
    if (blank) count = CountVdumLines(race.RaceKey, set);
  }
  return count;
}

// Today's horse-weight file of the race holds its WH record.
bool ListHasBodyWeights(const std::string& raceId) {
  std::string text;
  if (!LoadTextFile(BataijuTempPath(raceId), &text)) return false;
  // The race id is compared at bytes 11 to 26, hence the least size of 27. The size test must stay
  // first, since compare throws when its start lies past the end of the text.
  return text.size() >= 27 && text.starts_with("WH") && text.compare(11, 16, raceId) == 0;
}

}  // namespace

int TDden::ListRaceOfRow(int row) const {
  // The sort direction is applied here and not in listRows_, which SortList keeps in ascending
  // order. Code that needs the race of a grid row has to come through this method.
  const int visible = ListRowIndex(row, static_cast<int>(listRows_.size()), ListSortAscending);
  return visible < 0 ? -1 : listRows_[static_cast<size_t>(visible)];
}

DayClock TDden::ClockNow() const {
  const DateTime now = Shared().clock().Now();
  // The time is minutes since midnight, so 14:35 gives 875. The date is eight digits, which lets
  // it be compared directly with Day.DayDate.
  return DayClock{StrFormat("%4.4d%2.2d%2.2d", now.year, now.month, now.day), now.hour * 60 + now.minute};
}

bool TDden::RaceStarted(int index, int offset) const {
  if (!Day.ValidIndex(index)) return false;
  return IsAtOrPastPostTime(Day.RaceRows[static_cast<size_t>(index)].PostTime, offset);
}

void TDden::RefreshRaceState(int index, int item) {
  if (!Day.ValidIndex(index)) return;
  RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const bool started = RaceStarted(index, -3);
  // Handed on as a function, so the store is read only if a refresher calls it.
  auto stored = [&race] { return Vlm().GetJraRaceData(race.RaceKey, 0); };
  // Called while cells are drawn and while sort texts are built, so each item is refreshed only
  // while it is still open: the result until the race's kind is '9', going and weather until their
  // code lies in 1 to 9.
  if (item == 16 && race.DataKind != '9') RefreshResultState(race, started, stored);
  if ((item == 14 && (race.Going == 0 || race.Going > 9)) ||
      (item == 15 && (race.Weather == 0 || race.Weather > 9))) {
    RefreshGoingAndWeather(race, started, stored, Events);
  }
}

// The columns on show decide which of the costlier facts are gathered. A fact whose column is
// hidden keeps its default, so the facts must be read again when the columns change.
ListRaceFacts TDden::FactsOfRace(int index, const std::vector<int>& columns) const {
  ListRaceFacts f;
  if (!Day.ValidIndex(index)) return f;
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const DayClock now = ClockNow();
  f.today = Day.DayDate == now.today;
  f.postPassed = f.today && RaceStarted(index, -5);
  f.win5 = IsWin5Race(race.RaceKey);
  std::vector<const RaceTable*> visible;
  int at = -1;
  // The interval is worked out among the races on show, in the order of listRows_. A race that the
  // filter has hidden leaves at as -1.
  for (const int i : listRows_) {
    if (i == index) at = static_cast<int>(visible.size());
    visible.push_back(&Day.RaceRows[static_cast<size_t>(i)]);
  }
  f.interval = RaceInterval(visible, at, &f.sameTime);
  GetRaceComment(race.RaceKey, &f.comment);
  const bool wantsExcluded = std::find(columns.begin(), columns.end(), 19) != columns.end();
  if (wantsExcluded) f.excluded = CountJogaiHorses(race.RaceId());
  // Set n belongs to column 19 + n, so set 1 is column 20 and set 8 is column 27. A count of -1
  // means the set is hidden or not in use, which is different from a count of 0.
  for (int set = 1; set <= 8; ++set) {
    const bool shown = std::find(columns.begin(), columns.end(), 19 + set) != columns.end();
    f.markCounts[static_cast<size_t>(set - 1)] =
        shown && ListMarkSetInUse(set) ? ListMarkCount(race, set) : -1;
  }
  f.bodyWeights = f.today && ListHasBodyWeights(race.RaceId());
  if (std::find(columns.begin(), columns.end(), 17) != columns.end() ||
      std::find(columns.begin(), columns.end(), 18) != columns.end()) {
    f.courseGroups = CourseGroupsOfCourse(race.RaceId(), race.Distance, race.TrackCode);
  }
  return f;
}

ListCellStyle TDden::ListStyle() const {
  ListCellStyle s;
  s.background = static_cast<Color>(Shared().MainWindow.BackColor);
  s.placeColours = !NotPlaceColor;
  s.meetingKeys = Day.MeetingKeys;
  return s;
}

// The filter panel and the sort of the list's rows.

bool TDden::RaceHasComment(int index) const {
  std::string text;
  // A stored comment of blanks alone counts as none.
  return Day.ValidIndex(index) && GetRaceComment(Day.RaceRows[static_cast<size_t>(index)].RaceKey, &text) &&
         !TrimView(text).empty();
}

void TDden::ApplyListFilter() {
  listRows_.clear();
  for (int i = 0; i < Day.RaceCount; ++i) {
    const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
    // The comment test goes in as a function, so the comment store is read only if the filter asks
    // for it.
    if (PassesListFilter(race, Filter, ListFilterOr, RaceStarted(i, -3), [&] { return RaceHasComment(i); })) {
      listRows_.push_back(i);
    }
  }
  // The rows were just collected in day order, so the current sort has to be put back on them.
  ResortList();
}

void TDden::ListFilterChanged() {
  ApplyListFilter();
  view_.RefreshGrids();
}

void TDden::SelectOnlyPlace(int slot) {
  // A slot whose tag is 0 is ignored, which leaves the filter as it was.
  if (slot < 0 || slot >= 3 || Filter.placeTag[static_cast<size_t>(slot)] == 0) return;
  Filter.placeDown.fill(false);
  Filter.placeDown[static_cast<size_t>(slot)] = true;
  ListFilterChanged();
}

// Builds a text whose plain comparison gives the wanted order, so numbers are padded with zeros to
// a fixed width: 9 runners give "009", which sorts before "016". The index must be valid, as it is
// not checked here.
std::string TDden::ListSortText(int index, int key) {
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const int surface = race.CourseFlags & 0x03;
  std::string prefix;
  switch (key) {
    case kRaceListPlace:
    case kRaceListWeather:
      prefix = RaceKeySortKey(race.RaceKey, Day.MeetingKeys);
      break;
    case kRaceListRaceNo:
      prefix = StrFormat("%2.2d", race.RaceNo);
      break;
    case kRaceListRaceName:
      prefix = StrFormat("%2.2d%3.3d%3.3d%4.4d", ClassRank9(race.ClassCode), race.RaceKind, surface, race.Distance);
      break;
    case kRaceListCourse:
      prefix = StrFormat("%3.3d%4.4d", surface, race.Distance);
      break;
    case kRaceListRunners:
      prefix = StrFormat("%3.3d", race.EntryCount);
      break;
    case kRaceListTickets:
      // Subtracted from 99 to turn the order round: state 3 gives "96" and comes before state 0
      // with "99".
      prefix = StrFormat("%2.2d", 99 - race.BetState);
      break;
    case kRaceListStartTime:
    case kRaceListVideo:
    case kRaceListRaceInterval:
      prefix = ListSortPostTime(race);
      break;
    case kRaceListRaceMark1:
    case kRaceListRaceMark2:
    case kRaceListRaceMark3: {
      const std::string& mark = key == 7 ? race.RaceMark1 : key == 12 ? race.RaceMark2 : race.RaceMark3;
      prefix = RaceMarkSortKey(mark);
      break;
    }
    case kRaceListCheckHorses:
      prefix = StrFormat("%2.2d", race.CheckHorseCountOfRace);
      break;
    case kRaceListRaceComment: {
      std::string text;
      GetRaceComment(race.RaceKey, &text);
      const std::string_view trimmed = TrimView(text);
      // The leading digit puts races with a comment, sorted by its text, before the races without
      // one.
      prefix = trimmed.empty() ? std::string("9") : "1" + std::string(trimmed);
      break;
    }
    case kRaceListGoing:
      // Within the same two leading characters, surface 1 gives "11" and surface 2 gives "02", so
      // surface 1 comes after the others. Post time decides next.
      prefix = RaceKeySortKey(race.RaceKey, Day.MeetingKeys).substr(0, 2) + (surface == 1 ? "1" : "0") +
               std::to_string(surface) + ListSortPostTime(race);
      break;
    case kRaceListResultState: {
      // Refreshed first, so that the sort uses the same state the cell will show.
      RefreshRaceState(index, 16);
      prefix = std::string(1, race.ResultState) + '\xFF';
      if (race.ResultState == ' ' && Day.DayDate == ClockNow().today && ListHasBodyWeights(race.RaceId())) {
        // In byte order '0' comes before 0xFF, so of the races with a blank state, those with body
        // weights come first and are ordered by post time.
        prefix = " 0" + race.PostTime + prefix;
      }
      break;
    }
    case kRaceListCourseMark:
    case kRaceListCourseMarkS:
      prefix = CourseGroupOrderKey(CourseGroupsOfCourse(race.RaceId(), race.Distance, race.TrackCode), 0) + '\xFF';
      break;
    case kRaceListExcluded:
      prefix = StrFormat("%4.4d", CountJogaiHorses(race.RaceId()));
      break;
    default:
      if (key >= 20 && key <= 27) {
        std::string record;
        // Key 20 is set 1 and key 27 is set 8. A set not in use gives "00" for every race.
        const int set = key - 19;
        prefix = StrFormat("%2.2d", ListMarkSetInUse(set) ? ListMarkedRunners(race, set, &record) : 0);
      }
      break;  // 28: day order alone
  }
  // The index makes each text unique and leaves ties in day order, so SortList needs no stable
  // sort.
  return prefix + StrFormat("%3.3d", index);
}

void TDden::SortList(int key) {
  if (listRows_.empty()) return;
  if (key < 0 || key >= kListSortKeys) key = 0;
  // A second request for the same key only flips the direction. The rows are still sorted again
  // below, always ascending.
  if (key == SortKinds[2]) {
    ListSortAscending = !ListSortAscending;  // the rows are read backwards
  } else {
    SortKinds[2] = key;
    ListSortAscending = ListSortStartsAscending(key);
  }
  // Each text is built once before the sort, because building one may read files or the store.
  std::vector<std::pair<std::string, int>> texts;
  for (const int index : listRows_) texts.emplace_back(ListSortText(index, key), index);
  std::sort(texts.begin(), texts.end(),
            [](const auto& a, const auto& b) { return TextLessCI{}(a.first, b.first); });
  for (size_t i = 0; i < texts.size(); ++i) listRows_[i] = texts[i].second;
}

void TDden::ResortList() {
  if (listRows_.empty()) return;
  const int key = SortKinds[2];
  const bool ascending = ListSortAscending;
  // With the key cleared, SortList cannot take this for a second click and flip the direction.
  // SortList then sets the key's own starting direction, so the saved one is put back afterwards.
  SortKinds[2] = -1;
  SortList(key);
  ListSortAscending = ascending;
}

void TDden::ListHeaderClicked(int key) {
  SortList(key);
  view_.RefreshGrids();
}

int TDden::PlaceOrder() {
  const char c = Vlm().DenmaMenu.WindowFlag.At(18);
  // Any character other than '0' to '4' reads as order 0.
  return c >= '0' && c <= '4' ? c - '0' : 0;
}

void TDden::mmSetPlaceOrderClick(int order) {
  if (order < 0 || order > 4) return;
  Vlm().DenmaMenu.WindowFlag.Set(18, static_cast<char>('0' + order));
  // Only a list sorted by key 0 is sorted again here, but the grids are redrawn in any case.
  if (SortKinds[2] == 0) ResortList();
  view_.RefreshGrids();
}

}  // namespace zelq

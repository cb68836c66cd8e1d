/*
 * Keeps the choice of meetings in step across three places: the key lists, the two year grids and
 * the list grid. A grid's cell states are derived from the calendar and from DoneList and SelList,
 * so the lists must be filled before the grids. User actions on a grid go through AddKaisai and
 * RemoveKaisai, which change SelList and the list grid and report success; only then does the
 * action change the cell's state. Held meetings in DoneList are never altered by these actions.
 * SelMode and SelYear have to be set before SetSelection, which reads the mode and in edit mode
 * fills the grids.
 */
#include "screens/analysis/meeting_pick/sel_sei_form.h"

#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// [DRNK] WindowFlag characters of the dialog.
constexpr int kSelSeiScreenNo = 72;  // the meeting selection in the screen list
constexpr int kSelSeiLargeFlag = EnlargeSwitchCharacter(kSelSeiScreenNo);
constexpr int kSelSeiSeasonFlag = 10;

// Characters 2 and 3 are the racecourse, character 4 the meeting. substr throws when it starts
// past the end, so AddListCell checks the length before it uses these.
int SelSeiKeyCourse(std::string_view key) { return StrToIntZ(key.substr(2, 2)); }
int SelSeiKeyMeeting(std::string_view key) { return StrToIntZ(key.substr(4, 1)); }

std::string SelSeiListLabel(std::string_view key) {
  return StrFormat("%4d", FullYear(key.substr(0, 2))) + SJ(u8"年") +
         PlaceName(SelSeiKeyCourse(key));
}

}  // namespace

// Year 2023, racecourse 5 and meeting 4 give "23054". The meeting must stay at 9 or below, as a
// second digit would lengthen the key.
std::string KaisaiSelKey(int year, int course, int meeting) {
  return StrFormat("%2.2d%2.2d%1d", year % 100, course, meeting);
}

// Swaps year and racecourse and appends day 1: "23054" becomes "052341". A key that is too short
// gives an empty text.
std::string SelSeiFirstDayKey(std::string_view key) {
  if (key.size() < 5) return {};
  return std::string(key.substr(2, 2)) + std::string(key.substr(0, 2)) + key[4] + "1";
}

bool SelSeiForm::Has(const std::vector<std::string>& list, const std::string& key) const {
  return std::find(list.begin(), list.end(), key) != list.end();
}

void SelSeiForm::SetSelection(const std::vector<std::string>& list) {
  ListRows.clear();
  ListTopRow = 0;
  if (SelMode == kSelSeiEdit) {
    SelList = list;
    DoneList.clear();
    // Sorted keys bring the meetings of one year and racecourse together, and so set the order of
    // the list rows. The order goes by the two-digit year, so "99" comes after "01".
    std::sort(SelList.begin(), SelList.end());
    for (const std::string& key : SelList) AddListCell(key, true);
    RefreshGrids();
  } else {
    DoneList = list;
    // Only a copy is sorted; DoneList keeps the caller's order.
    std::vector<std::string> sorted = DoneList;
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& key : sorted) AddListCell(key, false);
  }
}

void SelSeiForm::ClearSelection() {
  SelList.clear();
  RefreshGrids();
}

void SelSeiForm::FillYearGrid(int grid, int year) {
  SelSeiYearGrid& g = Grids[grid];
  g.year = year;
  // Emptying the cells first leaves a blank grid when the year has no calendar. Column 0, the
  // racecourse name, is not touched.
  for (auto& row : g.cells) {
    for (int c = 1; c <= kSelSeiMeetings; ++c) row[c].clear();
  }
  CalendarBlock block{};
  if (year < kCalendarFirstYear || !Vlm().GetCalendarYear(year, block)) return;
  for (int i = 0; i < kCalendarEntries; ++i) {
    const CalendarEntry e = GetCalendarEntry(block, i);
    // Racecourse 0 marks the end of the used entries. Racecourses above 10 and meeting numbers
    // outside 1 to 9 have no cell and are passed over.
    if (e.place() == 0) break;
    if (e.place() > kSelSeiCourses || e.kai() < 1 || e.kai() > kSelSeiMeetings) continue;
    std::string& cell = g.cells[e.place() - 1][e.kai()];
    // The meeting's first day decides; its later days add nothing.
    if (!cell.empty()) continue;
    const std::string key = KaisaiSelKey(year, e.place(), e.kai());
    // Held is tested first, so a meeting in both lists shows as held and cannot be toggled.
    cell = Has(DoneList, key) ? kSelSeiHeld : Has(SelList, key) ? kSelSeiChosen : kSelSeiFree;
  }
}

// Call this after each change of SelYear: the actions build their keys from GridYear, not from the
// year stored in the grid, and would otherwise act on a year other than the one shown.
void SelSeiForm::RefreshGrids() {
  FillYearGrid(0, SelYear);
  FillYearGrid(1, SelYear - 1);
}

// The year grid is left to the caller, who marks the cell when this returns true.
bool SelSeiForm::AddKaisai(int year, int course, int meeting) {
  const std::string key = KaisaiSelKey(year, course, meeting);
  if (Has(DoneList, key) || Has(SelList, key)) return false;
  SelList.push_back(key);
  AddListCell(key, true);
  return true;
}

bool SelSeiForm::RemoveKaisai(int year, int course, int meeting) {
  const std::string key = KaisaiSelKey(year, course, meeting);
  if (Has(DoneList, key) || !Has(SelList, key)) return false;
  // The test above guarantees that the key is found; erasing at end() would be undefined.
  SelList.erase(std::find(SelList.begin(), SelList.end(), key));
  ClearListCell(key);
  return true;
}

void SelSeiForm::AddListCell(std::string_view key, bool chosen) {
  if (key.size() < 5) return;
  const std::string label = SelSeiListLabel(key);
  auto row = std::find_if(ListRows.begin(), ListRows.end(),
                          [&](const SelSeiListRow& r) { return r.label == label; });
  if (row == ListRows.end()) {
    ListRows.push_back(SelSeiListRow{label, {}});
    // push_back may move the rows in memory, so the iterator is taken afresh.
    row = ListRows.end() - 1;
  }
  const int meeting = SelSeiKeyMeeting(key);
  if (meeting < 1 || meeting > kSelSeiMeetings) return;
  row->cells[meeting] = chosen ? CircledNum(meeting) : ZenkakuNum2(meeting);
  // The row is scrolled into view.
  const int at = static_cast<int>(row - ListRows.begin());
  // With 10 visible rows, index 12 gives top row 3, showing rows 3 to 12. An index below 9 leaves
  // the top row as it is.
  if (at - ListVisibleRows + 1 >= 0) ListTopRow = at - ListVisibleRows + 1;
}

void SelSeiForm::ClearListCell(const std::string& key) {
  const std::string label = SelSeiListLabel(key);
  auto row = std::find_if(ListRows.begin(), ListRows.end(),
                          [&](const SelSeiListRow& r) { return r.label == label; });
  if (row == ListRows.end()) return;
  const int meeting = SelSeiKeyMeeting(key);
  if (meeting >= 1 && meeting <= kSelSeiMeetings) row->cells[meeting].clear();
  // A row without meetings is removed; column 0 is left out of the test, as it holds no meeting.
  if (std::all_of(row->cells.begin() + 1, row->cells.end(),
                  [](const std::string& c) { return c.empty(); })) {
    ListRows.erase(row);
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs bounds in
    // order.
    ListTopRow = std::clamp(ListTopRow, 0, std::max(0, static_cast<int>(ListRows.size()) - 1));
  }
}

// A press elsewhere clears the flag, after which ToggleCell and CellInfoText do nothing.
void SelSeiForm::PressCell(int grid, int row, int col) {
  PressedMeetingCell = grid >= 0 && grid <= 1 && row >= 0 && row < kSelSeiCourses && col >= 1 &&
                       col <= kSelSeiMeetings;
}

void SelSeiForm::ToggleCell(int grid, int row, int col) {
  if (!PressedMeetingCell || grid < 0 || grid > 1 || row < 0 || row >= kSelSeiCourses || col < 1 ||
      col > kSelSeiMeetings) {
    return;
  }
  // The reference stays valid through the calls below, which change SelList and ListRows but not
  // Grids. Held and empty cells match neither branch.
  std::string& cell = Grids[grid].cells[row][col];
  const int year = GridYear(grid);
  if (cell == kSelSeiFree) {
    if (AddKaisai(year, row + 1, col)) cell = kSelSeiChosen;
  } else if (cell == kSelSeiChosen) {
    if (RemoveKaisai(year, row + 1, col)) cell = kSelSeiFree;
  }
}

// From the states "0", "1", "2" the first press gives "1", "1", "2", and the next "0", "0", "2".
void SelSeiForm::ToggleCourse(int grid, int row) {
  if (grid < 0 || grid > 1 || row < 0 || row >= kSelSeiCourses) return;
  const int year = GridYear(grid);
  auto& cells = Grids[grid].cells[row];
  bool added = false;
  for (int c = 1; c <= kSelSeiMeetings; ++c) {
    if (cells[c] == kSelSeiFree && AddKaisai(year, row + 1, c)) {
      cells[c] = kSelSeiChosen;
      added = true;
    }
  }
  if (added) return;
  for (int c = 1; c <= kSelSeiMeetings; ++c) {
    if (cells[c] == kSelSeiChosen && RemoveKaisai(year, row + 1, c)) cells[c] = kSelSeiFree;
  }
}

void SelSeiForm::SelectAll(int grid) { SelectSeason(grid, 0); }

void SelSeiForm::SelectSeason(int grid, int season) {
  if (grid < 0 || grid > 1) return;
  const int year = GridYear(grid);
  for (int r = 0; r < kSelSeiCourses; ++r) {
    for (int c = 1; c <= kSelSeiMeetings; ++c) {
      std::string& cell = Grids[grid].cells[r][c];
      if (cell != kSelSeiFree) continue;
      // Season 0 skips this test and takes every free meeting. Earlier choices remain, so spring
      // followed by autumn selects both.
      if (season != 0 &&
          MeetingSeason(SelSeiFirstDayKey(KaisaiSelKey(year, r + 1, c)), "") != season)
        continue;
      if (AddKaisai(year, r + 1, c)) cell = kSelSeiChosen;
    }
  }
}

void SelSeiForm::ResetGrid(int grid) {
  if (grid < 0 || grid > 1) return;
  const int year = GridYear(grid);
  for (int r = 0; r < kSelSeiCourses; ++r) {
    for (int c = 1; c <= kSelSeiMeetings; ++c) {
      std::string& cell = Grids[grid].cells[r][c];
      if (cell == kSelSeiChosen && RemoveKaisai(year, r + 1, c)) cell = kSelSeiFree;
    }
  }
}

std::string SelSeiForm::CellInfoText(int grid, int row, int col) const {
  if (!PressedMeetingCell || grid < 0 || grid > 1 || row < 0 || row >= kSelSeiCourses || col < 1 ||
      col > kSelSeiMeetings || Grids[grid].cells[row][col].empty()) {
    return {};
  }
  const std::string first = SelSeiFirstDayKey(KaisaiSelKey(GridYear(grid), row + 1, col));
  // The days are asked for with the first five characters, "05234" of "052341", which leave out
  // the day.
  return SjisCut(RaceKeyText(first, 6), 14) + " : " +
         Vlm().GetMeetingDaysText(first.substr(0, 5), 2);
}

std::string SelSeiForm::CountLabel() const {
  if (SelMode == kSelSeiView)
    return SJ(u8"選択開催数 ") + StrFormat("%d", static_cast<int>(DoneList.size()));
  return SJ(u8"既選択数 ") + StrFormat("%d", static_cast<int>(DoneList.size())) + SJ(u8"/追加 ") +
         StrFormat("%d", static_cast<int>(SelList.size()));
}

std::string SelSeiForm::SecondYearLabel() const {
  return StrFormat("%d", SelYear - 1) + SJ(u8"年");
}

// Keys were appended in the order of the user's actions; sorting gives the caller key order.
void SelSeiForm::Finish() {
  std::sort(SelList.begin(), SelList.end());
  SelDone = true;
}

void SelSeiForm::CloseWithoutSelection() {
  SelDone = false;
  SelList.clear();
}

std::string SelSeiCellText(std::string_view state, int meeting) {
  if (state == kSelSeiFree) return ZenkakuNum2(meeting);
  if (state == kSelSeiChosen || state == kSelSeiHeld) return CircledNum(meeting);
  return {};
}

// The state only decides whether there is a meeting at all: free, chosen and held cells share the
// season's colour.
std::optional<Color> SelSeiSeasonColor(std::string_view state, int year, int row, int col) {
  if (state.empty()) return std::nullopt;
  switch (MeetingSeason(SelSeiFirstDayKey(KaisaiSelKey(year, row + 1, col)), "")) {
    case kSeasonSpring:
      return ColorFromRgb(0x80FFFF);
    case kSeasonSummer:
      return ColorFromRgb(0x80FF80);
    case kSeasonAutumn:
      return ColorFromRgb(0xFFFF80);
    default:
      return std::nullopt;
  }
}

bool SelSeiLargeSetting() { return Shared().Drnk.WindowFlag.IsOn(kSelSeiLargeFlag); }
bool SelSeiSeasonSetting() { return Shared().Drnk.WindowFlag.IsOn(kSelSeiSeasonFlag); }

// Both switches are written, so pass the current value of the one that did not change.
void StoreSelSeiSettings(bool large, bool seasons) {
  Shared().Drnk.WindowFlag.SetOn(kSelSeiLargeFlag, large);
  Shared().Drnk.WindowFlag.SetOn(kSelSeiSeasonFlag, seasons);
}

}  // namespace zelq

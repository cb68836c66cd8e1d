#pragma once
// The meeting selection "開催成績選択" (TfmSelSei) without its widgets: the
// two year grids of racecourse by meeting number, the list of chosen
// meetings "選択開催リスト", the rules of adding and removing, the user's
// actions on the grids, the labels and the sizes. The dialog (ui/) only
// shows what this form holds and hands the user's actions to it.
//
// A meeting is a KaisaiSelKey "YYPPK": year mod 100, racecourse 01-10 and
// meeting number 1-9. Its first day's key "PPYYK1" gives its texts and season.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_requests_races.h"
#include "foundation/color.h"

namespace zelq {

inline constexpr int kSelSeiHelpContext = 26101;
inline constexpr int kSelSeiFirstYear = 1981;  // the year up-down's minimum
inline constexpr int kSelSeiCourses = 10;      // rows: racecourse codes 1 to 10
inline constexpr int kSelSeiMeetings = 9;      // columns 1 to 9; higher numbers are not shown

// Sizes at 100 %: the year grids and the list grid.
inline constexpr int kSelSeiGridWidth = 184;
inline constexpr int kSelSeiGridHeight = 193;
inline constexpr int kSelSeiRowHeight = 18;
inline constexpr int kSelSeiNameWidth = 36;
inline constexpr int kSelSeiCellWidth = 16;
inline constexpr int kSelSeiListCellWidth = 18;
inline constexpr int kSelSeiListNameWidth = 76;

// The modes (SelMode), as the callers' requests give them.
enum SelSeiMode : uint8_t {
  kSelSeiAdd = kSelectMeetingsAdd,
  kSelSeiView = kSelectMeetingsView,
  kSelSeiEdit = kSelectMeetingsEdit
};

// States of a year-grid cell: no such meeting, not chosen, chosen, held.
inline constexpr std::string_view kSelSeiNone = "";
inline constexpr std::string_view kSelSeiFree = "0";
inline constexpr std::string_view kSelSeiChosen = "1";
inline constexpr std::string_view kSelSeiHeld = "2";

// "%2.2d%2.2d%1d" of (year mod 100, course, meeting).
std::string KaisaiSelKey(int year, int course, int meeting);
// The first day's short race key "PPYYK1" of a KaisaiSelKey.
std::string SelSeiFirstDayKey(std::string_view key);

// A year grid (sgSelSei1, sgSelSei2): row r is racecourse r + 1, column c
// (1 to 9) meeting c; column 0 shows the racecourse name.
struct SelSeiYearGrid {
  int year = 0;
  std::array<std::array<std::string, kSelSeiMeetings + 1>, kSelSeiCourses> cells;
  const std::string& State(int row, int col) const { return cells[row][col]; }
};

// A row of the list grid sgDRL: its label ("2023年東京", also its lookup key)
// and in columns 1 to 9 the circled (chosen) or full-width (held) number.
struct SelSeiListRow {
  std::string label;
  std::array<std::string, kSelSeiMeetings + 1> cells;
};

class SelSeiForm {
 public:
  // The caller's meetings: in edit mode the preset SelList, else DoneList.
  // The list grid starts again from them.
  void SetSelection(const std::vector<std::string>& list);
  // Empties SelList and refills both year grids.
  void ClearSelection();
  // Grid 0 (SelYear) or 1 (SelYear - 1) from the calendar block of `year`.
  void FillYearGrid(int grid, int year);
  void RefreshGrids();
  // False, and nothing changes, for a held meeting or one chosen already /
  // one not chosen. `year` has four digits.
  bool AddKaisai(int year, int course, int meeting);
  bool RemoveKaisai(int year, int course, int meeting);
  // Puts the meeting into the list grid, in a new row when its year and
  // racecourse have none yet.
  void AddListCell(std::string_view key, bool chosen);

  // The year of a grid: SelYear, or SelYear - 1 for grid 1.
  int GridYear(int grid) const { return grid == 0 ? SelYear : SelYear - 1; }
  // A mouse press on a cell of a year grid: notes whether it hit a meeting
  // column, which the double click and Enter or Space ask.
  void PressCell(int grid, int row, int col);
  // Double click, Enter or Space on a meeting cell: "0" is chosen, "1" given
  // up; only while the last press hit a meeting cell.
  void ToggleCell(int grid, int row, int col);
  // A press on a racecourse name: every free meeting of the row chosen,
  // or, when there was none, every chosen one given up.
  void ToggleCourse(int grid, int row);
  // "全選択", "春" (1), "夏" (2), "秋" (3) and "リセット" of one grid.
  void SelectAll(int grid);
  void SelectSeason(int grid, int season);
  void ResetGrid(int grid);
  // lbKaiDate after a click on a cell: the meeting's heading and days, or
  // empty.
  std::string CellInfoText(int grid, int row, int col) const;
  // lbDRL: "既選択数 n/追加 m", in view mode "選択開催数 n".
  std::string CountLabel() const;
  // lbSelSei2: SelYear - 1 followed by "年".
  std::string SecondYearLabel() const;

  // "選択完了": SelList sorted and SelDone set. Any other close: SelList
  // emptied, so the caller sees no selection.
  void Finish();
  void CloseWithoutSelection();
  // Meetings read from a meeting list file (the whole text); the number added.
  int ReadMeetingList(std::string_view text);

  int SelYear = 0;
  uint8_t SelMode = kSelSeiAdd;
  std::vector<std::string> DoneList, SelList;
  bool SelDone = false;
  std::array<SelSeiYearGrid, 2> Grids;
  std::vector<SelSeiListRow> ListRows;
  // The list grid's first shown row and the rows it can show (set by the
  // dialog from its height).
  int ListTopRow = 0;
  int ListVisibleRows = 10;
  bool PressedMeetingCell = false;

 private:
  bool Has(const std::vector<std::string>& list, const std::string& key) const;
  void ClearListCell(const std::string& key);
};

// What a meeting cell of a year grid shows: "0" the full-width number, "1"
// and "2" the circled one; nothing for an empty state.
std::string SelSeiCellText(std::string_view state, int meeting);
// The background "季節による色分け" gives a cell of the state, the grid's
// year and position: the season's colour, none for season 0 or no state.
std::optional<Color> SelSeiSeasonColor(std::string_view state, int year, int row, int col);

// The stored switches of [DRNK] WindowFlag: "拡大" (character 13) and
// "季節による色分け" (character 10).
bool SelSeiLargeSetting();
bool SelSeiSeasonSetting();
void StoreSelSeiSettings(bool large, bool seasons);

}  // namespace zelq

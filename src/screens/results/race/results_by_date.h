#pragma once
// The results-by-date list ("成績日付検索メニュー"): the racing days of one
// year from the racing calendar, newest first, in one of three modes: a line
// per day with its meetings in their area slots (east main, west main,
// third), or a line per meeting with its main race, or with the main race's
// winner too. Cell texts and colours are decided here; the window draws them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "store/calendar_file.h"

namespace zelq {

// The first year of the list's year choice.
inline constexpr int kSeiMenuFirstYear = 1986;

// One line of the list.
struct TSeiFile {
  // Meeting keys of 6 characters (racecourse, two-digit year, meeting number
  // and day as upper-case hexadecimal digits). Date mode: the area slots;
  // other modes: slot 0.
  std::array<std::string, 3> MeetingKeys;
  bool Win5Flag = false;
  uint8_t StripeFlag = 0;
  std::string WinnerText;    // winner mode: the main race's winner
  std::string MainRaceText;  // grade character + race text; empty until first drawn
};

struct SeiMenuLine {
  std::string key;  // "yyyymmdd"
  TSeiFile file;
};

// Display modes (the option's two digits).
inline constexpr int kSeiMenuDateMode = 0;
inline constexpr int kSeiMenuRaceMode = 2;
inline constexpr int kSeiMenuWinnerMode = 4;

// The meeting key "%2.2d%2.2d%1X%1X" of a calendar entry in `year`.
std::string SeiMeetingKey(int year, const CalendarEntry& e);

struct SeiMenuCell {
  std::string text;
  Color font = 0x000000;
  Color back = 0;
};

class ResultsByDate {
 public:
  int mode = kSeiMenuDateMode;
  int placeFilter = 0;  // 0 all, 1..10 racecourse code
  int dayCount = 0;     // meeting days kept (のべ)
  // Lines ascending by date; row r of the grid shows line count - r - 1.
  std::vector<SeiMenuLine> lines;

  // Rebuilds the list from the calendar's block of `year` (nothing when the
  // calendar does not hold the year): the kept entries, the stripes.
  void LoadYear(int year);
  // The list on opening: `curYear`, or the year before when `curYear` has
  // no line yet (an early January), back to `curYear` when that one is
  // empty too. The year shown.
  int OpenYear(int curYear);
  // The same from a block in hand (null: the year is not held).
  void LoadBlock(int year, const CalendarBlock* block);
  // One meeting day of the calendar (REQUIRES: month, day valid).
  void AddMeetingDay(int year, int month, int day, const CalendarEntry& e);

  // The status bar's text.
  std::string StatusText() const;
  int rowCount() const { return static_cast<int>(lines.size()); }
  int columnCount() const;
  // The line of grid row `row` (0 newest); null outside the list.
  SeiMenuLine* LineOfRow(int row);
  // The meeting key a double click on (row, col) opens: date mode the
  // column's slot (columns 2..4), other modes slot 0; empty for none.
  std::string MeetingKeyAt(int row, int col) const;

  // The text and colours of a cell. `gridColor` is the grid's background.
  // Filling the main-race cache of a line reads the store.
  SeiMenuCell Cell(int row, int col, Color gridColor);
  // Options read when drawing.
  bool memoMarks = false, gradePrefix = true, preferFlat = true;
  enum Background : int { kBackNone = 0, kBackWeekday = 1, kBackByDate = 2, kBackEveryLine = 3 };
  int background = kBackByDate;

 private:
  void SetStripes();
};

// The list as its grid shows it on `gridColor`.
class ResultsByDateGrid : public GridSource {
 public:
  explicit ResultsByDateGrid(ResultsByDate& list) : list_(list) {}
  int RowCount() const override { return list_.rowCount(); }
  int ColumnCount() const override { return list_.columnCount(); }
  GridCell Cell(int row, int column) const override {
    const SeiMenuCell m = list_.Cell(row, column, gridColor);
    return ColouredCell(m.text, m.font, m.back);
  }

  Color gridColor = 0xFFFFFF;

 private:
  ResultsByDate& list_;
};

// Column 3's race text of a cached main-race text (grade character first),
// with the grade prefix when `prefix`; and its colour.
std::string SeiMainRaceCellText(const std::string& cached, bool prefix);
Color SeiMainRaceColor(const std::string& cached);

// Width in characters of the columns of a mode (column 1 three wider with
// the memo marks).
std::vector<int> SeiMenuColumnChars(int mode, bool memoMarks);

}  // namespace zelq

#pragma once
// The meeting calendar without widgets ("開催日程", form `TfmCald`): the
// central meeting days of one year, from the year's schedule file or else
// the racing calendar, as twelve months of three area rows (east main, west
// main, third meeting) by 31 days; the graded races of a day, the day
// memos, the meeting counts per racecourse and the outputs of the year.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"

namespace zelq {

inline constexpr int kCaldRows = 38;  // the day-number rows 0 and 37, three per month
inline constexpr int kCaldColumns = 32;
inline constexpr int kCaldEmphasisDiary = 11;  // "本日メモ" of the emphasis box

// A grid cell. `exists` is false for a day the month does not have (drawn
// empty in the button face colour).
struct CaldCell {
  std::string text;
  Color font = 0;
  Color back = 0;
  bool exists = true;
  bool small = false;  // a meeting text of 5 bytes or more
};

// What a double click on a day does.
struct CaldDayOpen {
  enum Kind { kFuture, kMeetingResults, kLocalResults };
  Kind kind = kLocalResults;
  std::string date6;
  std::string meetingKey;   // kMeetingResults: the 6-character meeting day
  bool cardNotYet = false;  // kFuture: no race card can be there yet
};

class CaldCalendar {
 public:
  int Year = 0;
  bool NotOpened = true;        // nothing is read until an open operation
  bool NotUseSchedule = false;  // "スケジュールデータを使わない(&C)"
  bool CheckMainPlace = false;  // "実質的な表裏の判別にする"
  bool Premium = false;         // "JRAプレミアム" (developer mode)
  bool SeasonType = false;      // "開催季節識別" (developer mode)
  bool ShowDates = false;       // "日付・曜日"
  int Emphasis = 0;             // 0 none, 1-10 a racecourse code, 11 the day memos
  // "yyyymmdd" + one to three meetings (racecourse, meeting, day: two digits each), sorted.
  std::vector<std::string> Days;
  std::vector<std::string> GradedLines;  // trimmed YS lines with a graded race
  std::set<std::string> DiaryDates;      // "yymmdd"

  void Open(int year);
  void LoadYear(int year);
  // "yymmdd" of a day of the shown year; empty for a day the month lacks.
  std::string Date6(int month, int day) const;
  // The meeting of an area row on a day: the short text ("3東8") or the
  // 14-character race id; `rule` keeps the area of the race id even when
  // CheckMainPlace is on.
  std::string CellMeeting(int month, int day, int area, bool rule, bool idStyle) const;
  bool HasMeeting(int month, int day) const;
  // The graded races of a day in style 0 (name, grade, course), 1 (the
  // announcement) or 2 (racecourse and abbreviation); trimmed.
  enum GradedStyle : int { kGradedPlain = 0, kGradedAnnouncement = 1, kGradedByPlace = 2 };
  std::string GradedRacesText(std::string_view date6, int style, int* count = nullptr) const;
  // True when the day is after today (for "出馬表" two days later); not
  // quiet, the message says so.
  bool IsNotYetProvided(int month, int day, std::string_view subject, bool quiet) const;
  // "◆" + caption, then the meetings and days per racecourse.
  std::string MeetingCountText(std::string_view caption) const;
  // The day-memo dates of the year (only with the day memos emphasised).
  void LoadDiaryDates();
  // True when `path` names a day memo of the shown year ("DI" + yy...).
  bool IsDiaryOfYear(std::string_view path) const;
  // The lines an output item writes: kinds 0, 1, 2, 20, 21; from 100 the
  // days from today ("本日以降").
  enum OutputKind : int {
    kOutRaceIds = 0, kOutDateMeetings = 1, kOutDateRaceKeys = 2, kOutDayLines = 20,
    kOutDayRaceKeys = 21, kOutFromToday = 100,
  };
  std::vector<std::string> OutputLines(int tag) const;

  // The grid's cell of row 0..37, column 0..31.
  CaldCell Cell(int row, int col) const;
  // A day's double click (area row of the clicked cell).
  CaldDayOpen DayOpenOf(int month, int day, int area) const;
  // The 18-character key of the race links of a meeting id.
  static std::string LinkKey(std::string_view raceId);
  // The month, day and area row of a grid cell; false for the fixed cells.
  static bool CellDay(int row, int col, int* month, int* day, int* area);

 private:
  const std::string* EntryOf(int month, int day) const;
  std::optional<Color> PremiumColor(const std::string& raceId) const;
};

// The calendar as its grid shows it, every text centred; a day that does
// not exist has no background (the window gives it the button colour), a
// small text is `smaller`.
class CaldGrid : public GridSource {
 public:
  explicit CaldGrid(const CaldCalendar& cald) : cald_(cald) {}
  int RowCount() const override { return kCaldRows; }
  int ColumnCount() const override { return kCaldColumns; }
  GridCell Cell(int row, int column) const override {
    const CaldCell d = cald_.Cell(row, column);
    GridCell c;
    c.text = d.text;
    c.font = d.font;
    if (d.exists) c.back = d.back;
    c.align = GridAlign::kCenter;
    c.smaller = d.small;
    return c;
  }

 private:
  const CaldCalendar& cald_;
};

// The items of the emphasis box and of the output menu.
const std::vector<std::string>& CaldEmphasisItems();
struct CaldOutputItem {
  const char8_t* caption;
  int kind;
};
const std::vector<CaldOutputItem>& CaldOutputItems();

}  // namespace zelq

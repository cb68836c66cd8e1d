#pragma once
// The meeting results menu without widgets ("開催成績メニュー"): the races of
// one meeting day at one racecourse that have final results, one row each
// with its winner and payouts, the day's payout averages and favourites
// statistics, and the meeting days it moves to (the day before and after at
// the same racecourse, the other racecourses of the date, the same day a
// year earlier or later). It reads only stored race, runner and payout
// records and the calendar.
//
// Meeting keys are 6 characters: racecourse code, two-digit year, meeting
// number and day of the meeting as one character each, upper-case
// hexadecimal like race keys (the calendar's own keys are turned to upper
// case; keys are compared without regard to case).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/enlarge_switches.h"
#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "foundation/place_tallies.h"
#include "intake/votes/hyosu_record.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr int kMseiScreenNo = 53;  // the meeting results menu in the screen list

inline constexpr int kMseiMaxRaces = 12;

// The grid's tabs.
enum MseiTab {
  kMseiTabWinner = 0,
  kMseiTabPay1 = 1,
  kMseiTabPay2 = 2,
  kMseiTabComment = 3,
  kMseiTabSales = 4,
  kMseiTabCount = 5
};

// Its settings: characters of [SEISEKI] "WindowFlag" (counted from 1).
namespace msei_flag {
inline constexpr int kStripes = 8;           // "背景色をストライプ表示にする"
inline constexpr int kVerticalLines = 26;    // "縦罫線を表示する"
inline constexpr int kHorizontalLines = 27;  // "横罫線を表示する"
// "この画面の表以外の文字等をを拡大する": the menu's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kMseiScreenNo);
inline constexpr int kNoTrifecta = 46;  // "単複シェア算出時に３連単を除外する"
}  // namespace msei_flag

// Bet-state flags of a row.
inline constexpr int kMseiRefund = 1;
inline constexpr int kMseiSpecialPay = 2;
inline constexpr int kMseiNotEstablished = 4;

// One race of the day (row r of the grid, r from 1).
struct MseiRow {
  std::string raceKey;              // 8 characters
  bool read = false;                // the winner's run was decoded
  OS_UD run;                        // the winner's run
  std::array<uint8_t, 31> horse{};  // horse number by finishing position (index = position)
  std::array<uint8_t, 31> ninki{};  // win popularity by finishing position
  std::array<bool, 7> tie{};        // a second horse shares position 1..5
  int tanPay = 0;
  std::array<int, 4> fukuPay{};
  std::array<int, 3> fukuNinki{};
  int wakuNinki = 0, umarenNinki = 0;
  std::array<int, 4> widePay{};
  std::array<int, 3> wideNinki{};
  int umatanNinki = 0, sanfukuNinki = 0, santanNinki = 0;
  int runners = 0;     // starters
  int betState = 0;    // kMseiRefund | kMseiSpecialPay | kMseiNotEstablished
  int recordFlag = 0;  // 1 standard-time race, 2 course record
  // The vote totals, read when the sales tab first draws the row: data kind
  // 0 not read yet, 1 no vote data, else the vote data's kind digit.
  HyosuSumRec votes;
};

// A cell: its text and colours; `uiFont` for the narrower UI font. The
// course-mark items hold course-group codes (4 characters each) that are
// drawn as labels (`labels` 1 large, 2 small) instead of text.
struct MseiCell {
  std::string text;
  Color font = 0;
  Color back = 0xFFFFFF;
  bool uiFont = false;
  int labels = 0;
};

// The left items by their codes, which the hidden flags count.
// clang-format off
enum MseiLeftItem : int {
  kMseiLeftRace = 0, kMseiLeftRaceName = 1, kMseiLeftRaceMark1 = 2, kMseiLeftRaceMark2 = 3,
  kMseiLeftRaceMark3 = 4, kMseiLeftDistance = 5, kMseiLeftBaba = 6, kMseiLeftRunners = 7,
  kMseiLeftBetState = 8, kMseiLeftWeather = 9, kMseiLeftCourseMark1 = 10, kMseiLeftCourseMark2 = 11,
  kMseiLeftStartTime = 12,
};
// clang-format on

// The left items (codes 0-12) in their display order, and the hidden flags
// by default ("1" hides the item of code position - 1; item 0 is always shown).
inline constexpr std::array<int, 13> kMseiLeftOrder = {0, 1, 2, 3, 4, 5, 10, 11, 6, 9, 7, 12, 8};
inline constexpr const char* kMseiHideDefault = "0001100001111";

class MeetingResults {
 public:
  std::string KaisaiKey;  // the meeting day shown
  // The hidden flags of the left items ([SEISEKI] "MseiHideFlag"); a shorter
  // text is completed from kMseiHideDefault.
  std::string LeftHidden = kMseiHideDefault;
  int RaceCount = 0;                // rows read
  std::string FirstDate, LastDate;  // "yymmdd" of the day's first and last race
  std::vector<MseiRow> rows;        // row r at rows[r - 1]
  std::string lbDate, lbKaisai, lbCourse, caption;
  // "単勝平均 ", "枠連平均 ", "馬連平均 ", "ワイド平均 ", "馬単平均　 ",
  // "３連複平均 ", "３連単平均 " lines; empty for a kind without payouts.
  std::array<std::string, 7> averages;
  // "1着馬".."3着馬" and "1人気".."3人気" lines.
  std::array<std::string, 3> chakuLines, ninkiLines;

  // Rebuilds everything for KaisaiKey; true when at least one race was read.
  // Only races whose race record is final (data kind 6 or 7) and whose
  // payout record is stored get a row.
  bool BuildResultMenu();
  // The row the cursor starts on (1-based; 0 without rows): with more than
  // two races the last one starting before 15:55, else the race before the last.
  int StartRow() const;
  const MseiRow* Row(int row) const;

  // The left items shown, in display order; whether one is hidden; a left
  // item shown or hidden (item 0 cannot be hidden).
  std::vector<int> LeftItems() const;
  bool IsLeftItemHidden(int item) const;
  void SetLeftItemHidden(int item, bool hidden);
  // The header text of a left item.
  static std::string LeftItemTitle(int item);
  // Grid columns: the left items, then the tab's columns.
  int ColumnCount(int tab) const;
  int FirstTabColumn() const { return static_cast<int>(LeftItems().size()); }
  // The left item of a column; -1 for a tab column.
  int LeftItemOf(int col) const;
  int ColumnUnits(int tab, int col) const;
  std::string HeaderText(int tab, int col) const;
  // A data cell of row 1..RaceCount.
  MseiCell Cell(int tab, int row, int col) const;
  // The race mark kind (1-3) of a column, 0 for others.
  int RaceMarkKindOf(int col) const;
  // The comment tab's column (the race comment) of a column.
  bool IsCommentColumn(int tab, int col) const;
  // The sales tab: the row's vote totals read once, and the day's label
  // ("有効票数計" and "概算売上げ"), empty until every row has been read.
  void LoadVoteTotals(int row);
  std::string VoteTotalsText() const;
  // The batch output's default file name of an output tag for the day.
  std::string BatchFileName(int tag) const;

  // Meeting days to move to; empty when there is none.
  std::string PrevDayKey() const;
  std::string NextDayKey() const;
  // The first meeting of FirstDate at a racecourse after this one (cyclic).
  std::string OtherPlaceKey() const;
  // Up to two meetings of FirstDate at other racecourses, in code order.
  std::vector<std::string> OtherPlaceKeys() const;
  // The same meeting number and day `step` years on, when the calendar holds it.
  std::string SameDayOfYear(int step) const;
  // The meeting days the calendar holds for a racecourse and year, in
  // meeting and day order.
  static std::vector<std::string> MeetingDaysOf(int place, int year);

 private:
  void ReadRace(MseiRow& row, std::string_view ra, std::string_view hr);
  void MakeLabels();

  std::array<int64_t, 7> paySums_{};
  std::array<int, 7> payCounts_{};
  std::array<DosuBytes, 3> chakuNinki_{};  // popularity of the 1st, 2nd, 3rd horse
  std::array<DosuBytes, 3> ninkiChaku_{};  // position of the 1st, 2nd, 3rd favourite
};

// The races as the grid shows them in the columns of a tab: the sales tab
// reads a race's vote totals when it first shows (and says so through
// `votesRead`); a cell without its own colour on the grid colour, striped
// when the results settings say so; a cell's label kind its tag.
class MseiGrid : public GridSource {
 public:
  explicit MseiGrid(MeetingResults& menu) : menu_(menu) {}
  int RowCount() const override { return menu_.RaceCount; }
  int ColumnCount() const override { return menu_.ColumnCount(tab); }
  std::optional<GridCell> TitleCell(int column) const override {
    GridCell c;
    c.text = menu_.HeaderText(tab, column);
    return c;
  }
  GridCell Cell(int row, int column) const override;

  int tab = kMseiTabWinner;
  std::function<void()> votesRead;

 private:
  MeetingResults& menu_;
};

}  // namespace zelq

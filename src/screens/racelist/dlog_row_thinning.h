#pragma once
// Thinning the race list: the row mark ★ (toggled, set over a selection or up
// to / from the cursor, spread to or moved onto neighbours, cleared,
// inverted) and the deletions (one row, marked, unmarked or scratched rows,
// and the three families that keep one row per horse, per race or per
// previous race). The rows are the window's list and its parallel
// previous-run list; grid rows are 1-based in display order (RowToListIndex).
//
// A duplicate family keeps what the original walk from the last row up
// keeps: per key, a fold from the lowest row up in which the survivor (L,
// further down) meets each earlier row (E) and the rule names the one that
// goes. The rows are then compacted once, the two lists together.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_work_data.h"
#include "store/os_ud.h"

namespace zelq {

// What the commands ask of the window.
class ThinningHost {
 public:
  virtual ~ThinningHost() = default;
  // A Yes/No question (information); true for Yes.
  virtual bool Confirm(std::string_view question) = 0;
  // One message (information).
  virtual void Say(std::string_view message) = 0;
  // Busy (nothing painted) with the hourglass; the duplicate loops also
  // drive the progress bar over `total` rows (0: no bar).
  virtual void BeginBusy(int total) { (void)total; }
  virtual void Progress(int done) { (void)done; }
  virtual void EndBusy() {}
  // After a change: the grids redrawn; after deletions also the range
  // information and the totals; then the aggregation on show.
  virtual void RowsChanged(bool deleted) = 0;
};

// The list the commands work on.
struct ThinningList {
  std::vector<OS_UD>* rows = nullptr;
  // The previous-run list, parallel to the rows (may be empty).
  std::vector<OS_UD>* zen = nullptr;
  int zenLoaded = 0;           // 0 none, 1 previous runs, 2 next runs
  int extIndexKind = 0;        // 0: no external index in the rows
  WorkDataLists* work = nullptr;     // work data 1 is list 0
  bool dateAscending = false;  // "日付昇順に表示する"
  bool sameDayOnly = false;    // "　[設定] 対象を同一日に限定する"

  size_t size() const { return rows == nullptr ? 0 : rows->size(); }
  // Grid row r (1-based) to the list index; -1 when r shows no row.
  long RowToListIndex(int gridRow) const;
};

// The row that a rule deletes when L (further down) meets E (earlier).
enum class ThinLoser : uint8_t { kNone, kLower, kEarlier };

// The rules by their tags, named after the menu captions ("...を残す").
// clang-format off
enum SameHorseRule : int {
  kKeepNewest = 0, kKeepOldest = 1, kKeepTopNinki = 2, kKeepLowNinki = 3,
  kKeepTopIndexRank = 4, kKeepLowIndexRank = 5, kKeepMaxIndex = 6, kKeepMinIndex = 7,
  kKeepMaxWork1 = 8, kKeepMinWork1NotZero = 9, kKeepMinWork1 = 10, kKeepTopKakutei = 11,
  kKeepLowKakutei = 12,
};
enum SameRaceRule : int {
  kKeepFirstHome = 0, kKeepLastHome = 1, kKeepTopNinkiHorse = 2, kKeepLowNinkiHorse = 3,
  kKeepInnermost = 4, kKeepOutermost = 5, kKeepTopIndexRankHorse = 12,
  kKeepMark1 = 21, kKeepMark8 = 28,  // 21-28: by the marks of set 1-8
  kKeepOneHorseNumber = 99,
};
enum SameZenRaceRule : int {
  kKeepZenFirstHome = 0, kKeepZenLastHome = 1, kKeepZenTopNinki = 2, kKeepZenLowNinki = 3,
};
// clang-format on

// The rule tables. Same horse, tags 0-12; same race, rules 0-5, 12, 21-28
// and 99 (the mark key of 21-28 comes with the rows); same previous race,
// tags 0-3 over the previous runs of L and E.
ThinLoser SameHorseLoser(int tag, const OS_UD& l, const OS_UD& e, int64_t workL, int64_t workE);
ThinLoser SameRaceLoser(int rule, const OS_UD& l, const OS_UD& e);
ThinLoser SameZenRaceLoser(int tag, const OS_UD& zenL, const OS_UD& zenE);

// Menu captions by tag (same race: the rule, 100 + the rule for the
// marked-only items); empty for a tag outside the family.
std::string SameHorseCaption(int tag);
std::string SameRaceCaption(int tag);
std::string SameZenRaceCaption(int tag);
// The questions asked before a family runs.
std::string SameHorseQuestion(int tag);
std::string SameRaceQuestion(int tag);
std::string SameZenRaceQuestion(int tag);
// The tags of the menus, in menu order.
const std::vector<int>& SameHorseTags();
const std::vector<int>& SameRaceRules();
// The sort key of a row's horse mark n (1-8) for rules 21-28: "%3.3d" of
// its position in set n's palette (999 when not there) and the mark.
std::string MarkRuleKey(const OS_UD& row, int n);
// The work value of work text 1: the number of its leading digits; false
// when the trimmed text is empty or does not begin with a digit.
bool WorkRuleValue(std::string_view text, int64_t* value);

// Removes row `index` and the previous-run entry of the same index; an index
// beyond the last row does nothing.
void DeleteRow(std::vector<OS_UD>& rows, std::vector<OS_UD>* zen, size_t index);
// Keeps the rows whose keep[i] is not 0 (and their previous-run entries),
// moving each survivor once; returns the rows removed.
size_t CompactRows(std::vector<OS_UD>& rows, std::vector<OS_UD>* zen, const std::vector<char>& keep);

// The duplicate passes over a list without questions: the keep flags of
// the walk's survivors. The work rules read work data 1 of each row.
std::vector<char> KeepSameHorse(const ThinningList& list, int tag);
std::vector<char> KeepSameRace(const ThinningList& list, int tag);
std::vector<char> KeepSameZenRace(const ThinningList& list, int tag);

// The commands of the race list window on its list.
class RowThinning {
 public:
  RowThinning(ThinningList list, ThinningHost& host) : list_(list), host_(host) {}

  // "行マーク": the row of grid row `curRow` (above 0) inverted, only while
  // the list itself is on show.
  bool ToggleRowMark(int curRow, bool listOnShow);
  // The selection's grid rows top..bottom (1 <= top <= bottom <= rows):
  // tag 0 marks, 1 clears; false when the range shows no rows.
  bool MarkRange(int top, int bottom, int tag);
  // Their race ids (18 characters, as CSV output writes them), CR LF after
  // each; empty when the range shows no rows.
  std::string RangeRaceIds(int top, int bottom) const;
  // The aggregation period of rows top and bottom: the smaller date key
  // (yymmdd) in `start`; false when either row shows no row.
  bool RangeDates(int top, int bottom, std::string* start, std::string* end) const;
  // "カーソル以上"/"以下" (tag 0 / 1) over the list: grid rows 1..cursor or
  // cursor..last after the question.
  bool MarkCursor(int tag, int cursorRow);
  // The neighbour marks, tags 0-3 (up, down, move up, move down).
  bool MarkNeighbours(int tag);
  bool ClearAllMarks();
  bool InvertAllMarks();

  // "カーソルのある行の削除": grid row `gridRow`, no question.
  bool DeleteCursorRow(int gridRow);
  // "マーク行★の削除" (true) and "マークしていない行の削除" (false).
  bool DeleteMarkedRows(bool marked);
  // "除外・取消馬データの削除".
  bool DeleteScratchedRows();
  // The three families by their menu tags.
  bool DeleteSameHorse(int tag);
  bool DeleteSameRace(int tag);
  bool DeleteSameZenRace(int tag);

  ThinningList& list() { return list_; }

 private:
  std::vector<OS_UD>& rows() { return *list_.rows; }
  bool Empty() const { return list_.size() == 0; }
  // Removes the rows not kept, under the busy state; true when any went.
  bool Compact(const std::vector<char>& keep);

  ThinningList list_;
  ThinningHost& host_;
};

}  // namespace zelq

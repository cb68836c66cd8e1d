#pragma once
// The race-card rankings "出馬表その他ランキング" without widgets: one
// RankingRow per runner of its card, the item lists of both grids for the
// current tab, the sort state and the per-runner values the cells and the
// sort keys share. The window (other/ui/derk_window.h) only shows what this holds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "store/o_ud.h"

namespace zelq {

class RaceCard;

inline constexpr int32_t kDerkNoDiff = -999999;
inline constexpr int kDerkExtSlots = 4;

struct RankingRow {
  O_UD* runner = nullptr;  // the card's runner row; not owned
  double perRunPrize = 0;  // total prize / (10 x (central + jump starts)); 0 without starts
  int32_t career = 0;      // the four overall result counts summed
  std::array<int32_t, kDerkExtSlots> extValue{};
  std::array<uint8_t, kDerkExtSlots> extRank{};  // 0: the slot is not loaded yet
  std::array<int32_t, kDerkExtSlots> extDiff{kDerkNoDiff, kDerkNoDiff, kDerkNoDiff, kDerkNoDiff};
};

// A row as opening makes it from its runner.
RankingRow MakeRankingRow(O_UD& runner);
// The card's row number (1-based) of a ranking row; 0 when it is not the
// card's.
int DerkCardRowOf(const RaceCard& card, const RankingRow& row);

// The item lists of the two grids; a boundary flag per position draws a
// line on the left edge of that column.
struct DerkLayout {
  std::vector<int> left, right;
  std::vector<uint8_t> leftBoundary, rightBoundary;
};

// Which optional data the rows hold (BuildLayout's scan).
struct DerkPresence {
  bool bodyWeight = false, winOdds = false, popularity = false, result = false;
  bool placeOdds = false, extIndex1 = false;
};

class DerkRanking {
 public:
  DerkRanking();

  // Rows of the card's runners in the card's order; takes over the card's
  // name of external-index slot 1 for item 21. Kept: the tab, the sort.
  void OpenRows(RaceCard& card);
  void ClearRows();
  RaceCard* card() const { return card_; }
  int kind() const;

  // Grid row r (1 = the first data row) to a row index: r - 1 ascending,
  // count - r descending; -1 outside the rows.
  int RowIndex(int gridRow) const;
  RankingRow* RowAt(int gridRow);
  std::vector<RankingRow>& rows() { return rows_; }
  const std::vector<RankingRow>& rows() const { return rows_; }

  // 0 on cards of kinds 1 to 3, outside the rows, without a bracket; else
  // the card's popularity, or the runner's own when that is 0.
  int GetPopularity(int index) const;
  // 0 under the same conditions; else the card's win odds / 10, or the
  // runner's own when that is below 0.9.
  double GetWinOdds(int index) const;
  // Values, ranks and differences of slot 0 to 3 for every row (the top
  // runner's difference is its lead over the second, 0 without one).
  void CalcExtIndexDiffs(int slot);
  // "初出走", "初・芝" / "初・ダ" / "初・障", or empty; "-不明-" outside.
  std::string FirstStartText(int index) const;
  // The right list holds one of the rate items 28, 29, 30, 73, 74, 75, 128.
  bool TabHasRateItem() const;

  DerkPresence ScanPresence() const;
  // Both lists for the current tab, dropping what the settings and the
  // data leave out.
  void BuildLayout();
  void AppendLayoutItems(const std::vector<int>& codes, const DerkPresence& p, bool right);
  // The code of a column of grid 1 (left) or 2 (right): 255 past the end,
  // -1 for a negative column.
  int ItemAt(int column, int grid) const;
  const DerkLayout& layout() const { return layout_; }

  // The right grid's fixed columns for the current tab.
  int FixedColumns() const;
  // A right-grid column's default pixels: u x width + margin + 4 (item 25
  // on a flat race of classes 16 to 64 of kinds 0 and 3, outside the
  // initial sizing, 15 characters).
  int DefaultWidth(int item, int unit, int margin, bool fromChange) const;

  int tab = 0;
  int sortItem = 2;
  bool ascending = true;
  int currentRow = 1, currentColumn = 0;
  std::array<int, kDerkTabs> fixedCounts{};

 private:
  RaceCard* card_ = nullptr;
  std::vector<RankingRow> rows_;
  DerkLayout layout_;
};

// The fixed layout of tab 0 to 7, or of the left grid (-1); 181 entries
// stand for the boundary line.
const std::vector<int>& DerkFixedLayout(int tab);
// The default layout string of user tab n (1 to 12).
std::string DerkDefaultUserLayout(int n);
// The shown codes of a user layout string: at most 255 entries; an entry
// naming a code above 201 is dropped.
std::vector<int> DerkUserLayoutItems(std::string_view layout);
// The stored layout of user tab n (1 to 12), its default when empty.
std::string DerkUserLayout(int n);

namespace derk {

// The horse-mark set (1 to 8) of items 3, 32, 33, 117 to 121 and of the
// previous-run marks 193 to 200; 0 otherwise.
int MarkSetOfItem(int code);
// Race mark 1, 2, 3 of items 71, 122, 123; 0 otherwise.
int RaceMarkOfItem(int code);
// The external-index slot 0 to 3 of an item; 0 for any other code.
int ExtIndexNumberOfItem(int code);
// A previous-run item: its title is white on maroon.
bool IsPrevRunItem(int code);
// The sire whose check type items 92, 93, 95 and 192 show: the sire, the
// dam's sire, the dam's dam's sire, the sire's dam's sire.
const FixedText<36>& TypeSireOfItem(const O_UD& r, int code);
// Rate items (28, 29, 30, 73, 74, 75, 128).
bool IsRateItem(int code);
// The items whose widths the user can keep.
bool IsResizableItem(int code);

}  // namespace derk
}  // namespace zelq

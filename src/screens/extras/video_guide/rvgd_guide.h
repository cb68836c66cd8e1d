#pragma once
// TfmRVGD's core, the race-video guide "レース映像ガイド" without its window:
// the race shown beside a video (loaded from its results, or from the
// day's race-card files while it has none), the grid's 28 items and six
// tabs, the two user layouts, the texts of the header and the bottom
// pages, and the moves to the previous or next race with results and to
// another racecourse of the day.

#include <array>
#include <string>
#include <vector>

#include "screens/lists/overseas_results/kaigai_list.h"
#include "screens/results/race/results_header.h"
#include "screens/results/race/results_loader.h"
#include "userdata/marks_palette.h"

namespace zelq {

inline constexpr int kRvgdItems = 28;
inline constexpr int kRvgdNoItem = 255;

// The table's items by the codes that the stored layouts use (0..27), named
// after their long names.
// clang-format off
enum RvgdItem : int {
  kRvgdItemChakujun = 0, kRvgdItemWaku = 1, kRvgdItemUmaban = 2, kRvgdItemHorseMark1 = 3,
  kRvgdItemHorseName = 4, kRvgdItemCheckHorseMark = 5, kRvgdItemSexAge = 6, kRvgdItemKinryo = 7,
  kRvgdItemJockey = 8, kRvgdItemTime = 9, kRvgdItemHoseiTime = 10, kRvgdItemMargin = 11,
  kRvgdItemPci = 12, kRvgdItemPassing = 13, kRvgdItemAve3f = 14, kRvgdItemLast3f = 15,
  kRvgdItemNinki = 16, kRvgdItemWinOdds = 17, kRvgdItemBodyWeight = 18, kRvgdItemWeightChange = 19,
  kRvgdItemTrainer = 20, kRvgdItemHorseMark2 = 21, kRvgdItemHorseMark3 = 22,
  kRvgdItemHorseMark4 = 23, kRvgdItemHorseMark5 = 24, kRvgdItemHorseMark6 = 25,
  kRvgdItemHorseMark7 = 26, kRvgdItemHorseMark8 = 27,
};
// clang-format on

// Tabs of the grid, in their order.
namespace rvgd_tab {
inline constexpr int kEntries = 0;  // "出馬"
inline constexpr int kOdds = 1;     // "オッズ"
inline constexpr int kUser1 = 2;    // "★出馬"
inline constexpr int kArrival = 3;  // "着順"
inline constexpr int kPassing = 4;  // "通過"
inline constexpr int kUser2 = 5;    // "★成績"
inline constexpr int kCount = 6;
}  // namespace rvgd_tab

// The tab captions.
std::string RvgdTabCaption(int tab);
// Rows in finishing order ("着順", "通過", "★成績").
bool RvgdFinishOrderTab(int tab);
bool RvgdUserTab(int tab);

// One grid item: heading, width in character cells, layout name.
struct RvgdItemInfo {
  const char8_t* heading;
  int width;
  const char8_t* name;
};
// REQUIRES: 0 <= item < kRvgdItems.
const RvgdItemInfo& RvgdItem(int item);
// Mark set 1-8 of a mark item (3 and 21-27), else 0.
int RvgdMarkSetOfItem(int item);
// The 28 layout names, for the layout dialog.
std::vector<std::string> RvgdLayoutNames();

// Item layout strings: 28 entries "1"/"0" + the item in two digits.
std::string RvgdDefaultLayout(int which);
// The stored string completed (short) or the default (empty).
std::string RvgdCompleteLayout(const std::string& stored, int which);
// The shown items in layout order.
std::vector<int> RvgdLayoutItems(const std::string& layout);
// Hides the first entry of the item; false when none was found.
bool RvgdHideItem(std::string& layout, int item);

// The race of the guide and its grid.
struct RvgdRace {
  S_SD sd;
  ResultLoad load;  // arrivalRows: the position table
  int standardTime = 0;
};

// A built other-racecourse item of "他場▼".
struct RvgdPlaceItem {
  std::string meetingKey;  // 6 characters
  std::string caption, hint;
  bool visible = false;
};

// The texts of the header and the bottom pages of a shown race.
struct RvgdTexts {
  std::string date, raceNo, meeting, classLine, caption, title, course, postTime, going, weather;
  Color courseColor = kResultWhite;
  bool goingAqua = false, weatherAqua = false;
  std::array<PayoutBox, 8> payouts;
  std::string lapHint, passing, lastFurlongs, average, cornerMemo;
  std::vector<LapPiece> laps;
};

class RvgdGuide {
 public:
  RvgdGuide();

  // ---- state the opener and the commands set ----
  std::string raceKey;   // 8 characters
  std::string monthDay;  // "mmdd"
  std::string firstKey;  // the race the guide was opened with
  int tab = 0;
  std::string layout1, layout2;

  // ---- loading ----
  // Whether the key's race has confirmed results (data kind 5, 6 or 7);
  // when so, the key becomes the current one.
  bool CheckResults(const std::string& key);
  // The race of the last successful check.
  bool LoadResults();
  // The current race from the day's race-card files.
  bool LoadEntries();
  // The opener's load: results (after one real-time fetch when missing),
  // else the card. False when nothing could be shown.
  bool Open();

  bool noResults() const { return noResults_; }
  bool loaded() const { return loaded_; }
  const RvgdRace& race() const { return race_; }
  RvgdRace& race() { return race_; }
  int runners() const { return race_.sd.EntryCount; }
  std::string RaceId() const;

  // ---- the grid ----
  void BuildColumns();
  int columnCount() const { return static_cast<int>(columns_.size()); }
  int ColumnItem(int col) const;
  // Slot 1..runners of grid row `row` (finishing order on the finishing
  // tabs), -1 outside or for an empty place.
  int RowRunner(int row) const;
  // The grid hides without results on the finishing tabs.
  bool GridShown() const;
  // The header (row 0) or runner cell.
  KaigaiCell Cell(int col, int row) const;
  // Column width in pixels for `charWidth`.
  int ColumnWidth(int col, int charWidth) const;

  // ---- texts ----
  RvgdTexts Texts() const;
  std::string NoDataText() const;

  // ---- commands ----
  bool NextRace();
  bool PrevRace();
  // "他場１".."他場３" and whether "最初に開いたレース" shows.
  std::array<RvgdPlaceItem, 3> BuildOtherPlaceMenu(bool* firstShown) const;
  // Moves to the same race number of a meeting key ("最初に開いたレース":
  // the first key itself); false when nothing there has results.
  bool MoveToPlace(const std::string& destination);
  // The horse mark of horse `slot` in set `set`; a refusal message when the
  // horse number is 19 or above. True when stored.
  bool SetMark(int slot, int set, const std::string& text);

 private:
  bool StepRace(bool forward);
  std::string ra_, hr_;
  RvgdRace race_;
  bool noResults_ = true;
  bool loaded_ = false;
  std::vector<int> columns_;
};

// The guide as its grid shows it: row 0 of the cells titles the columns.
class RvgdGrid : public GridSource {
 public:
  explicit RvgdGrid(const RvgdGuide& guide) : guide_(guide) {}
  int RowCount() const override { return guide_.GridShown() ? guide_.runners() : 0; }
  int ColumnCount() const override { return guide_.columnCount(); }
  std::optional<GridCell> TitleCell(int column) const override {
    GridCell c = guide_.Cell(column, 0);
    if (!c.font) c.font = 0x000000;
    return c;
  }
  GridCell Cell(int row, int column) const override { return guide_.Cell(column, row + 1); }

 private:
  const RvgdGuide& guide_;
};

// The mark menu of a set: one item per mark, a new column at every 16th;
// the window appends "-", "クリア(&C)" and "入力(&E)".
std::vector<UmaMarkPaletteItem> BuildMarkMenu(int set);

}  // namespace zelq

#pragma once
// DkaiRace: the result of one overseas race "海外成績" (form `TfmDKai`)
// without widgets. It reads the race line and the runner lines of the race
// from the overseas race files, places each runner in the grid row of its
// finish (a scratched runner in the highest free row at or below the field
// size), adds a row for the winner when no stored runner won, and answers
// the header texts, the cells, the pop-up, the drags, the bookmark and the
// drill-downs of its rows.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/open_request_base.h"
#include "foundation/color.h"
#include "screens/lists/overseas_results/kaigai_list.h"
#include "store/os_ud.h"

namespace zelq {

// Grid columns.
namespace dkai_col {
enum : int {
  kChaku = 0,
  kWaku,
  kUmaban,
  kName,
  kCheck,
  kSexAge,
  kFutan,
  kJockey,
  kTime,
  kMargin,
  kNinki,
  kBodyWeight,
  kTrainer,
  kOwner,
};
inline constexpr int kColumns = 14;
}  // namespace dkai_col

// One runner row: the run, and whether the horse index knows the horse.
struct DkaiRow {
  OS_UD run;
  bool inIndex = false;
};

// The texts of the header panel.
struct DkaiHeader {
  std::string date;       // "日付"
  std::string country;    // "国名"
  std::string title;      // " name " on its bevel; empty hides both
  std::string ownName;    // "RaceName": the race's own-language name
  std::string caption;    // the window's and its history node's caption
  std::string raceNum;    // "１１Ｒ"
  std::string field;      // "頭数"
  std::string weather;    // "天気"
  std::string going;      // "馬場"
  std::string track;      // the track of the race line's track code
  std::string distance;   // "%4.4dm"
  Color trackFont = 0;    // blue turf, green jumps, else black
  std::string className;  // the class, "・ハンデ" for a handicap
};

// One drawn cell, as the overseas results list draws its cells.
using DkaiCell = KaigaiCell;

// The items of the grid's pop-up for a row; `shown` false hides them all.
struct DkaiPopup {
  bool shown = false;
  std::string horse, pedigree, trainer, jockey, owner;  // captions
  bool showHorse = false;                               // the horse data and the pedigree table
  bool showTrainer = false;
  bool showJockey = false;
  bool showOwner = false;
};

// The track of a track code ("芝外(左)", "不明", ...).
std::string DkaiTrackText(int trackCode);
// The class text: "クラス不明" below class 4, "・ハンデ" added for a handicap.
std::string DkaiClassText(uint8_t cls, bool handicap);

class DkaiRace {
 public:
  inline static constexpr int kMaxSlot = 99;

  // Keeps the race id (18 characters; 17-18 may name a horse number) and the
  // horse key, and loads the race.
  bool OpenRace(std::string_view raceId, std::string_view horseKey);
  // The rows from the stored lines; false (no rows) when the race line or
  // the runner lines are missing.
  bool LoadRace();
  bool loaded() const { return loaded_; }
  const std::string& raceId() const { return raceId_; }
  const std::string& horseKey() const { return horseKey_; }

  // The header from the first runner row; empty without rows.
  DkaiHeader ShowHeader() const;

  // ---- the grid ----
  static std::string HeaderText(int column);
  static int ColumnUnits(int column);
  // Data rows of the grid (the header row not counted).
  int RowCount() const { return gridRows_; }
  // The runner of grid row `row` (1-99), or nullptr for an empty slot.
  const DkaiRow* RowAt(int row) const;
  int RunnerCount() const { return static_cast<int>(rows_.size()); }
  DkaiCell Cell(int column, int row) const;
  // What a drag from the cell hands out: columns 3, 7, 12 and 13.
  std::string DragText(int column, int row) const;

  // ---- commands ----
  DkaiPopup Popup(int row) const;
  // A double click or Enter on the cell: the jockey on 7, the trainer on
  // 12, the owner on 13, the horse elsewhere.
  void OpenCell(int column, int row, const OpenContext& ctx) const;
  void ShowHorse(int row, const OpenContext& ctx) const;
  void ShowPedigree(int row, const OpenContext& ctx) const;
  void ShowJockey(int row, const OpenContext& ctx) const;
  void ShowTrainer(int row, const OpenContext& ctx) const;
  void ShowOwner(int row, const OpenContext& ctx) const;

  // ---- the bookmark ----
  // Its key (race id characters 1-16) and title (the short race name).
  std::string BookmarkKey() const;
  std::string BookmarkTitle() const;
  bool Bookmarked() const;
  // Adds (on) or deletes the race's bookmark.
  void SetBookmark(bool on) const;

  // ---- developer dumps ----
  std::string DumpTitle() const;
  std::string DumpAll() const;
  // The runner record of the row's horse number (1-28); empty otherwise.
  std::string DumpRow(int row) const;

 private:
  void AddRunner(std::string_view record, int records);
  void AddWinner(std::string_view record);
  void Place(size_t index, int wanted, int start);
  bool Highlighted(const DkaiRow& r) const;

  std::string raceId_, horseKey_;
  std::string raLine_, seLines_;
  std::vector<DkaiRow> rows_;
  std::array<uint8_t, kMaxSlot + 1> slots_{};
  int largest_ = 0;
  int gridRows_ = 0;
  bool loaded_ = false;
};

// The race as its grid shows it: a cell without a colour of its own on the
// grid colour of its row's parity.
class DkaiGrid : public GridSource {
 public:
  explicit DkaiGrid(const DkaiRace& race) : race_(race) {}
  int RowCount() const override { return race_.RowCount(); }
  int ColumnCount() const override { return dkai_col::kColumns; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

 private:
  const DkaiRace& race_;
};

}  // namespace zelq

#pragma once
// TfmFuku's core, the racing-silks list "勝負服一覧" without its window: the
// runners of the race-video guide's race that have an owner, one column
// each, in horse-number or arrival order (mirrored with "逆"), the cells of
// its five rows, its sizes and the fetches of the silks pictures.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/grid_cell.h"
#include "screens/racecard/card/card_silks_panel.h"
#include "store/kc_record.h"
#include "store/uma_index_entry.h"

namespace zelq {

inline constexpr int kFukuPlaces = 28;
// One runner of the list.
struct TFukuData {
  std::string name;       // first part of the horse name
  std::string horseKey;   // 8 digits
  int32_t ownerCode = 0;  // 1-999999
  uint8_t wakuban = 0, umaban = 0, ninki = 0, nyusen = 0, chakujun = 0, ijoCode = 0;
  KCRecord jockey;
};

// The bottom row's modes and the column orders.
enum class FukuBottom { kMark = 0, kPopularity = 1, kFinish = 2 };

class FukuList {
 public:
  std::string raceKey;  // 8 characters, for the horse marks
  int runners = 0;
  bool mirrored = false;   // "逆"
  bool byArrival = false;  // "着順" down
  bool small = false;      // "小"
  FukuBottom bottom = FukuBottom::kMark;

  // Appends a runner that has an owner code 1-999999.
  void AddEntry(int32_t ownerCode, const std::string& horseKey, const KCRecord& jockey, int ijoCode,
                int chakujun, int nyusen, int ninki, int umaban, int wakuban,
                const std::string& name);
  int count() const { return static_cast<int>(entries_.size()); }
  const std::vector<TFukuData>& entries() const { return entries_; }
  // The finishing-order map from the entries.
  void BuildOrder();
  // The entry (0-based) shown in column `col`; -1 for none.
  int ColumnEntry(int col) const;
  // The cell of row 0-4 of a column.
  FukuCell Cell(int col, int row) const;
  FukuGridSize Size() const { return SizeFukuGrid(small); }
  // Sum of the rows' heights + the row count + 6.
  int ClientHeight() const;
  // "全取得": fetches every entry's silks through `fetch` (owner code ->
  // result) in list order with the progress bar, and stops at the first
  // result below -1; gives the number asked. Without `fetch`, JV-Link's
  // fetch reporting only failures other than a missing picture.
  int FetchAll(const std::function<int(int32_t)>& fetch = {}) const;

 private:
  std::vector<TFukuData> entries_;
  std::array<int, kFukuPlaces> order_{};  // place -> entry number from 1, 0 empty
};

// The list as its grid shows it: a column per entry, each cell's text (the
// window's delegate paints the rest from the list).
class FukuGrid : public GridSource {
 public:
  explicit FukuGrid(const FukuList& list) : list_(list) {}
  int RowCount() const override { return kFukuRows; }
  int ColumnCount() const override { return list_.count(); }
  GridCell Cell(int row, int column) const override {
    GridCell c;
    c.text = list_.Cell(column, row).paint.text;
    return c;
  }

 private:
  const FukuList& list_;
};

}  // namespace zelq

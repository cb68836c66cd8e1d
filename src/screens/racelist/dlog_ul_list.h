#pragma once
// The matched-horses list "戦歴・該当馬リスト" (TfmDlogUL) as data: one row
// per horse of a horse-data group with its name, check type, sex and age,
// trainer, finish counts, prize, owner, sire, dam, dam's sire, breeder,
// coat, birth date and birthplace; the sort by any column and what a double
// click opens. The Qt window (ui/dlog_window_ul.h) draws what this holds.

#include <string>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/racelist/dlog_horse_group.h"
#include "store/kc_record.h"

namespace zelq {

inline constexpr int kDlogULColumns = 14;
// The grid's columns, named after their titles.
// clang-format off
enum DlogULColumn : int {
  kULName = 0, kULCheck = 1, kULSexAge = 2, kULTrainer = 3, kULDosu = 4, kULPrize = 5,
  kULOwner = 6, kULSire = 7, kULDam = 8, kULDamSire = 9, kULBreeder = 10, kULCoat = 11,
  kULBirthDate = 12, kULBirthplace = 13,
};
// clang-format on

struct DlogULCell {
  std::string text;
  Color color = 0x000000;
  Color background = 0xFFFFFF;
  bool narrow = false;     // "MS UI Gothic" (columns 0 and 6-10)
  int badgeType = -1;      // column 1: the check type drawn as a badge
};

// What a double click on a data cell opens.
struct DlogULOpen {
  enum What { kNone, kHorse, kTrainer, kPedigree };
  What what = kNone;
  std::string horseKey;
  KCRecord trainer;
};

class DlogULList {
 public:
  std::vector<TUList> Horses;
  int SortCol = 0;
  bool Ascending = true;
  std::string Caption;     // "該当馬一覧 " + title
  std::string Title;
  std::string CountText;   // status panel 0: " n 頭"
  std::string SortText;    // status panel 1: "ソート：...順(昇順)"

  // Fills the list with `title` and the horses, sorted by the current column.
  void SetHorses(std::string title, std::vector<TUList> horses);
  // The list index of grid row r (1-based): forwards when ascending.
  int RowToIndex(int row) const;
  // Column c again flips the direction; a new one sorts ascending, columns
  // 4 and 5 descending.
  void SortByColumn(int c);
  // The current column again, with the direction a new column takes.
  void Resort();
  int RowCount() const { return static_cast<int>(Horses.size()) + 1; }

  static std::string ColumnTitle(int c);
  // Width in character units of the grid font.
  static int ColumnWidth(int c);
  static const std::string& Notice();

  // Row 0 is the title row.
  DlogULCell Cell(int col, int row) const;
  // The sort key of a horse in column c (followed by its name).
  std::string SortKey(const TUList& u, int c) const;
  // The text copied or dragged from a data cell; empty for the other columns.
  std::string EditText(int col, int row) const;
  DlogULOpen DblClickTarget(int col, int row) const;

 private:
  const TUList* At(int row) const;
  void SortBy(int c);
};

// The list's grid: source row r is grid row r + 1, under the title row.
// The names, the trainer, the pedigree and the breeder drag out as the
// cell's edit text.
class DlogULGrid : public GridSource {
 public:
  explicit DlogULGrid(const DlogULList& list) : list_(list) {}
  int RowCount() const override { return static_cast<int>(list_.Horses.size()); }
  int ColumnCount() const override { return kDlogULColumns; }
  std::optional<GridCell> TitleCell(int column) const override { return OfCell(list_.Cell(column, 0)); }
  GridCell Cell(int row, int column) const override { return OfCell(list_.Cell(column, row + 1)); }
  std::optional<std::string> EditText(int row, int column) const override {
    return list_.EditText(column, row + 1);
  }
  static bool Drags(int column) {
    return column == 0 || column == 3 || (column >= 6 && column <= 10) || column == 13;
  }

 private:
  static GridCell OfCell(const DlogULCell& c) { return ColouredCell(c.text, c.color, c.background); }
  const DlogULList& list_;
};

}  // namespace zelq

#pragma once
// "開催成績一覧": one meeting laid out as eight days by twelve races, each race
// a block of four grid rows (the field size and short name; the surface and
// distance; the winner with its mark; a rule). The slots are read from the
// meeting's race file and runner index as the time analysis reads them: a
// final race record with registered runners gives its slot, the winner being
// the first runner entry whose final order is 1.

#include <array>
#include <string>
#include <string_view>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "foundation/vga_colors.h"
#include "store/os_ud.h"

namespace zelq {

inline constexpr int kKSeiDays = 8;
inline constexpr int kKSeiRaces = 12;
inline constexpr int kKSeiSlots = kKSeiDays * kKSeiRaces;
inline constexpr int kKSeiColumns = kKSeiDays + 1;
inline constexpr int kKSeiRows = 1 + kKSeiRaces * 4;

// A cell as the list paints it: colours in the VGA palette; a cell without a
// background of its own has the grid colour.
struct KSeiCell {
  std::string text;  // code page 932
  Color font = vga::kBlack;
  Color back = 0;
  bool plainBack = true;
  bool filled = false;   // a slot with a race
  bool smaller = false;  // the winner's line, two points smaller
  bool rule = false;     // the line under a race block along the bottom pixel row
};

class KSeiList {
 public:
  // The short race key of the meeting's first day (PPYYK1); empty before one is chosen.
  std::string MeetingKey;
  std::array<OS_UD, kKSeiSlots> Slots{};

  // The meeting of a KaisaiSelKey (YYPPK) becomes MeetingKey.
  void SetMeeting(std::string_view kaisaiSelKey);
  // Clears the slots and fills them from the meeting's files; true when a
  // race was found.
  bool LoadMeeting();
  // "開催" before a meeting, else "2024年 １回東京".
  std::string Label() const;
  // Slot of day 1-8 and race 1-12, or nullptr.
  const OS_UD* Slot(int day, int race) const;
  // The cell of column c and row r.
  KSeiCell Cell(int c, int r) const;
};

// The table as its grid shows it: row 0 of the cells titles the columns,
// each text 2 pixels down.
class KSeiGrid : public GridSource {
 public:
  explicit KSeiGrid(const KSeiList& list) : list_(list) {}
  int RowCount() const override { return kKSeiRows - 1; }
  int ColumnCount() const override { return kKSeiColumns; }
  std::optional<GridCell> TitleCell(int column) const override { return Cell(-1, column); }
  GridCell Cell(int row, int column) const override {
    const KSeiCell k = list_.Cell(column, row + 1);
    GridCell c = PlainBackCell(k);
    c.smaller = k.smaller;
    c.rule = k.rule;
    c.textTop = true;
    return c;
  }

 private:
  const KSeiList& list_;
};

}  // namespace zelq

#pragma once
// What the sibling search's window shows beside the cells (bro_list.h): the
// display-item buttons, the age labels, the lower grid's titles and widths,
// the texts a drag hands out, the info panel's lines, the F-key labels and
// the enlargement kept for the run.

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/grid_cell.h"
#include "screens/pedigree/siblings/bro_list.h"

namespace zelq {

inline constexpr int kBroDisplayItems = 9;
inline constexpr int kBroUpperColumns = 2 + kBroSlots;

// The caption and hint of a display-item button ("馬名" .. "生産者").
std::string BroItemCaption(int item);
std::string BroItemHint(int item);

// "(2022年産)～" of the low age, "(1993年産)" of the high one.
std::string BroAgeLowLabel(int age);
std::string BroAgeHighLabel(int age);
// The default age range of searches ([MAIN_WINDOW] WindowFlag characters
// 19-20 and 21-22, each the age + 1): the low age at least 2, a high age
// below 2 read as 12.
void BroDefaultAges(int* low, int* high);

// The lower grid: 9 columns, a tenth (the dam number) in the developer mode.
int BroLowerColumns();
std::string BroLowerTitle(int col);
int BroLowerUnits(int col);
// The upper grid's header text of a column.
std::string BroUpperTitle(const BroList& list, int col);

// F3 "血統表", F8 "出力" (blank in offspring mode), F10 "再読込", F12 "閉じる".
std::vector<std::string> BroFunctionKeyLabels(int mode);

// The text a drag from a cell hands out; empty for an item that drags
// nothing.
std::string BroUpperEditText(BroList& list, int row, int col, int item);
std::string BroLowerEditText(BroList& list, int row, int k, int col);

// The info panel of a row.
struct BroRowInfo {
  std::string name, sire, dam, damHint, damSire, damSire2, damSireHint, breeder, sexAge;
  Color sireBack = 0, damSireBack = 0, breederBack = 0;
};
BroRowInfo BroInfoOf(const BroList& list, int row, Color infoBack);

// "この画面の表以外の文字等をを拡大する": read when a window is made and
// written back when it closes; [MAIN_WINDOW] DBroLarge, 1 on.
struct BroWindowState : StatePart {
  int DBroLarge = 0;
};
inline BroWindowState& BroSettings() { return Vlm().Part<BroWindowState>(); }

// The upper grid: a row by birth year, the header white on green, an age
// not searched silver on gray, the sort column on lime; each text 2 pixels
// down on the main window's background.
class BroUpperGrid : public GridSource {
 public:
  explicit BroUpperGrid(BroList& list) : list_(list) {}
  int RowCount() const override { return list_.Count(); }
  int ColumnCount() const override { return kBroUpperColumns; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

  bool dispMaster = false;

 private:
  BroList& list_;
};

// The lower grid: the shown row's foals, white titles on black.
class BroLowerGrid : public GridSource {
 public:
  explicit BroLowerGrid(BroList& list) : list_(list) {}
  int RowCount() const override { return static_cast<int>(slots_.size()); }
  int ColumnCount() const override { return BroLowerColumns(); }
  std::optional<GridCell> TitleCell(int column) const override {
    return ColouredCell(BroLowerTitle(column), 0xFFFFFF, 0x000000);
  }
  GridCell Cell(int row, int column) const override;

  // The row shown and its non-empty slots, youngest first.
  void Show(int row, std::vector<int> list) {
    row_ = row;
    slots_ = std::move(list);
  }
  int row() const { return row_; }
  int SlotOf(int gridRow) const;

  bool dispMaster = false;

 private:
  BroList& list_;
  int row_ = -1;
  std::vector<int> slots_;
};

}  // namespace zelq

#pragma once
// The cells of the bet memo's grid dgPmem: row 0 the header, ticket i on row
// i + 1, then the "買い目追加" row. A cell is one to three lines of text (a
// multi ticket's row is three default rows high), each with its colour.

#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

struct PmemCellLine {
  std::string text;
  Color font = 0;
  bool bold = false;
};

struct PmemCell {
  Color background = 0xFFFFFF;
  std::vector<PmemCellLine> lines;
};

// Columns shown: 5 fixed and one right-hand item, or every item with
// RightColumn 9 (six of them while no external index is in use).
int PmemColumnCount(const BetMemo& m);
int PmemRowCount(const BetMemo& m);
// The right-hand item of grid column `col` (5 and on); -1 for the fixed ones.
int PmemRightItemOfColumn(const BetMemo& m, int col);
std::string PmemHeaderText(const BetMemo& m, int col);
// The title of right-hand item `item` (PmemRightItem 0-7).
std::string PmemRightItemTitle(int item);
// Width of a column in characters.
int PmemColumnChars(int col);
// Rows of multi tickets are three rows high.
int PmemRowLines(const BetMemo& m, int row);

// The popularity rank of the ticket's combination (win and place: the
// horse's); 0 when unknown.
int PmemComboRank(const TOddsData& odds, const TFoData& fo);

PmemCell PmemCellAt(const BetMemo& m, int row, int col);

}  // namespace zelq

#pragma once
// The look of every cell of the race-card rankings' two grids, decided
// without a widget in the race card's CellPaint manner: the title row (the
// sort item on lime, previous-run items on maroon, mark symbols, year
// titles, index names, time-series timings, rate-type titles) and the text,
// colours, font and alignment of each of the 202 items for each runner.
// One delegate paints both grids from it.

#include <string>
#include <vector>

#include "foundation/grid_shape.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class DerkRanking;
class RaceCard;
struct O_UD;
struct RankingRow;

// The switches the cells read, from the settings as they are now.
struct DerkDrawState {
  bool stripes = false;
  bool noResults = false;
  bool fadeMark1 = false;
  int fadeSet = 0;  // 2 to 8, else none
  bool underline = false;
  int rateType = 1;
  bool commentFont = false;
  bool extIndexes = false;
  bool checkHorseColour = false;
  bool damLineColour = false;
  bool fillyRaceColour = false;
  int currentYear = 0;
};
DerkDrawState ReadDerkDrawState();

// Where a cell is and what the grid knows of it.
struct DerkCellArgs {
  int gridRow = 0;  // 0 the title row
  int item = 0;
  bool boundary = false;  // the column's boundary line
  bool selected = false;  // inside the selection
  bool multiSelection = false;
  bool focused = false;
  bool currentRow = false;
};

CellPaint DerkCell(DerkRanking& m, const DerkDrawState& s, const DerkCellArgs& a);

// The counts of one of the two grids (`tag` 1 the left, 2 the right): the
// title row and a row a runner, a column an item of its list. The window's
// delegate paints every cell from DerkCell.
class DerkGrid : public PaintedGridSource {
 public:
  DerkGrid(const DerkRanking& ranking, int tag) : ranking_(ranking), tag_(tag) {}
  int RowCount() const override;
  int ColumnCount() const override;

 private:
  const DerkRanking& ranking_;
  int tag_;
};

// The title-row text of an item.
std::string DerkTitleText(const DerkRanking& m, const DerkDrawState& s, int item);
// "◇本年" as "%4.4d年" of the year, "◇前年" the same of the year before.
std::string YearTitle(const std::string& header, int year);
// A rate item's title under rate type 0 ("勝率"), 1 (unchanged), 2 ("複勝率").
std::string RateTitle(const std::string& header, int rateType);

// A row is faded: "消" in horse mark 1 with that switch, or in the fading set.
bool DerkRowFaded(const DerkDrawState& s, const RankingRow& row);

// The comment text of items 38 to 48 (96 to 106 as 38 to 48) of row
// `index`; empty outside the rows. They are the race card's comments under
// the card's own item codes (DerkCardCommentItem; 0 for other items).
int DerkCardCommentItem(int item);
std::string CommentText(DerkRanking& m, int item, int index);

// V of items 139 to 160 from the card's odds block (a share item takes the
// V of the odds item before it); 0 or below: none.
double CombinationFlowValue(const RaceCard& card, const O_UD& runner, int item);
// The standard weight (kg) of a runner in the card's race; below 1 when it
// cannot be determined.
int StandardWeightOf(const RaceCard& card, const O_UD& runner);
// The days from the runner's birth to the card's race day; -1 when the
// horse key or the birth date is too short to tell.
int DaysSinceBirth(const RaceCard& card, const O_UD& runner);
// The result-count group (DosuGroup) of a rate item.
int RateItemGroup(int item);
// The runner that items 175 and 176 measure against: for the top runner
// the first other of rank 1 or 2, for the others the first of rank 1 (mining
// ranks, or the head-to-head ranks with `headToHead`); nullptr without one.
const O_UD* DerkReferenceRunner(const DerkRanking& m, const O_UD& r, bool headToHead);

// Item 25's text and its colours on top of `p.style`.
void ClassEarningsCell(DerkRanking& m, const RankingRow& row, bool faded, CellPaint& p);

// The widening of the long comment columns (38 to 48) to the free width
// while every column is in view; `widths` changes in place.
void Panel4Resize(const std::vector<int>& items, std::vector<int>& widths,
                  const std::vector<int>& defaults, int gridWidth, int scrollBarWidth,
                  int visibleColumns, int fixedColumns);

}  // namespace zelq

// The race card grids' drawing handler without a widget: what one cell shows.
#include "screens/racecard/card_cell_style.h"
#include "screens/racecard/past_run_items.h"
#include "screens/racecard/race_card.h"

namespace zelq {
namespace {

// Not owned. While it is null, CurrentRunnerCells answers with a neutral source.
RunnerCellSource* g_runnerCells = nullptr;

// Gives -1 outside the vector, so neighbouring columns can be compared without a range check at
// each call.
int At(const std::vector<int>& v, int k) {
  return k >= 0 && k < static_cast<int>(v.size()) ? v[static_cast<size_t>(k)] : -1;
}

// A past-run column that starts a group of columns gets a black line at
// its left edge.
bool StartsGroup(const GridCellArgs& a, int k) {
  const std::vector<int>& cols = *a.columns;
  const int count = static_cast<int>(cols.size());
  if (k <= 0 || k >= count) return false;
  const int item = cols[static_cast<size_t>(k)] % 1000;
  if (item == 61 || item == 62) return false;
  const bool hasNext = k + 1 < count;
  if (!a.layoutItems.empty()) {
    const int here = At(a.layoutItems, k);
    // The column must differ from the one before and match the one after, so a group of a single
    // column gets no line here.
    if (here != At(a.layoutItems, k - 1) && hasNext && here == At(a.layoutItems, k + 1)) return true;
  }
  const int run = cols[static_cast<size_t>(k)] / 1000;
  // The same rule by run number: with the codes 1005, 2005 and 2006, the column 2005 starts run 2
  // and gets the line.
  return cols[static_cast<size_t>(k - 1)] / 1000 != run && hasNext &&
         cols[static_cast<size_t>(k + 1)] / 1000 == run;
}

// The first column of its run: the first column, or the previous one comes
// from another layout item or shows another run.
bool FirstOfRun(const GridCellArgs& a, int k) {
  // Has to come first, since the tests below read column k - 1.
  if (k == 0) return true;
  const std::vector<int>& cols = *a.columns;
  if (!a.layoutItems.empty() && At(a.layoutItems, k) != At(a.layoutItems, k - 1)) return true;
  return cols[static_cast<size_t>(k - 1)] / 1000 != cols[static_cast<size_t>(k)] / 1000;
}

}  // namespace

RunnerCellSource& CurrentRunnerCells() {
  static RunnerCellSource neutral;
  return g_runnerCells != nullptr ? *g_runnerCells : neutral;
}

// The source must outlive its use here; null brings back the neutral one.
void SetRunnerCells(RunnerCellSource* source) { g_runnerCells = source; }

CellPaint CardGridCell(RaceCard& card, const CardDrawState& s, const GridCellArgs& a) {
  CellPaint p;
  if (card.busy || a.columns == nullptr) {
    p.skip = true;
    return p;
  }
  // The right grid counts its columns from 0 again: with a split of 4, its column 2 is column 6 of
  // the whole list.
  const int k = a.col + (a.rightGrid ? a.split : 0);
  const int code = At(*a.columns, k);
  if (code < 0) {
    p.skip = true;
    return p;
  }
  // Code 3012 is item 12 of past run 3, and code 12 is the runner's own item 12. Negative codes
  // have already left above.
  const int n = code / 1000, item = code % 1000;
  if (a.row == 0) {
    p.style.back = vga::kBtnFace;
    if (n >= 1) {
      const bool multi = k < static_cast<int>(a.multiRunSet.size()) && a.multiRunSet[static_cast<size_t>(k)] == 1;
      const PastRunCaption c = PastRunItemCaption(item, n, s, multi, FirstOfRun(a, k));
      p.text = c.text;
      p.style.text = c.textColor;
      p.style.back = c.back;
      p.style.bold = c.bold;
    } else {
      CurrentRunnerCells().Caption(card, s, item, a.tabKind, k, p);
    }
    if (p.text == "|") p.style.bold = true;
    return p;
  }
  // Both limits are needed, as the runner count may differ from the size of the vector indexed
  // below.
  if (a.row > card.runnerCount || a.row > static_cast<int>(card.runners.size())) {
    p.skip = true;
    return p;
  }
  const O_UD& runner = card.runners[static_cast<size_t>(a.row - 1)];
  const RowLook look = RunnerRowLook(s, runner, a.row, a.selected, a.multiSelection);
  if (n >= 1) {
    const bool line = StartsGroup(a, k);
    // The group line takes one pixel of the cell's width. groupLine is set only afterwards because
    // this assignment replaces the whole of p.
    p = PastRunCell(card, s, code, a.row, look, a.charWidth, a.cellWidth - (line ? 1 : 0));
    p.groupLine = line;
  } else {
    p.style.back = look.back;
    p.style.text = look.text;
    CurrentRunnerCells().Cell(card, s, item, a.row, look, p);
  }
  // Comes after the cell was built, so that the selection overrides colours the item chose for
  // itself.
  if (look.selected) {
    p.style.text = vga::kWhite;
    p.style.back = vga::kNavy;
  }
  p.underline = s.underlineCursor && a.row == card.currentRow;
  p.focusFrame = a.focused;
  return p;
}

}  // namespace zelq

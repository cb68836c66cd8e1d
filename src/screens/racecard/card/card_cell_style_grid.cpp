// The race card grids' drawing handler without a widget: what one cell shows.
#include "screens/racecard/card/card_cell_style_grid.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_items_caption.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Works out the content and look of one grid cell from its column code, which holds the past run's
// number times 1000 plus the item. CardGridCell() treats row 0 as captions and the rows below as
// runners; run 0 means the runner's own items, higher numbers a past run. Runner items get their
// texts through this shared source, or a built-in one while none is set. Row colours come first,
// then text and special renderings, and the selection last, so that it wins over the item's
// colours.
RunnerCellSource* g_runnerCells = nullptr;

int At(const std::vector<int>& v, int k) {
  // -1 stands for no entry, so neighbours beyond either end, or a shorter layout list, can be
  // compared without a test before each call.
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
    // A group needs at least two columns: the layout item changes here and the next column still
    // has the new one.
    if (here != At(a.layoutItems, k - 1) && hasNext && here == At(a.layoutItems, k + 1)) return true;
  }
  const int run = cols[static_cast<size_t>(k)] / 1000;
  // The same test by run number: with codes 1005, 2003, 2007 the line falls on 2003, but with
  // 1005, 2003, 3007 that column stands alone and gets none.
  return cols[static_cast<size_t>(k - 1)] / 1000 != run && hasNext &&
         cols[static_cast<size_t>(k + 1)] / 1000 == run;
}

// The first column of its run: the first column, or the previous one comes
// from another layout item or shows another run.
bool FirstOfRun(const GridCellArgs& a, int k) {
  // This has to come first, as the tests below read column k - 1.
  if (k == 0) return true;
  const std::vector<int>& cols = *a.columns;
  if (!a.layoutItems.empty() && At(a.layoutItems, k) != At(a.layoutItems, k - 1)) return true;
  return cols[static_cast<size_t>(k - 1)] / 1000 != cols[static_cast<size_t>(k)] / 1000;
}

// The special renderings of runner items.
void RunnerSpecials(RaceCard& card, int item, int runnerNo, const RowLook& look, CellPaint& p) {
  const O_UD& runner = card.runners[static_cast<size_t>(runnerNo - 1)];
  if (item >= 153 && item <= 157) {
    // Items 153 to 157 are entries 0 to 4 of the bar colours.
    p.style.back = kBarColors[item - 153];
  } else if ((item >= 186 && item <= 193) || item == 219) {
    p.buttonFaceLine = true;
  } else if (item == 84) {
    p.playGlyph = CurrentRunnerCells().HasTrainingVideo(card, runnerNo);
  } else if (item == 228 && runner.OUOwnrCode >= 1) {
    if (look.selected) {
      p.style.back = vga::kNavy;
    } else if (!look.faded) {
      // The row's background is passed as the fallback. A faded row skips the owner's colour, yet
      // its silks are still set below.
      p.style.back = CheckOwnerColorOr(runner.OUOwnrName, static_cast<int>(p.style.back));
    }
    p.silksOwner = runner.OUOwnrCode;
  } else if (item == 4) {
    const int type = CheckHorses().CheckHorseType(runner.OUIndex.UXCode.view());
    if (type >= 0) {
      CellPiece label;
      label.left = 2;
      label.top = 2;
      label.fill = true;
      label.rounded = true;
      // Within a selection a faded runner's label keeps the colours of its check type.
      const bool plain = look.faded && !look.selected;
      label.back = plain ? vga::kSilver : CheckHorseList::CheckHorseTypeColor(type);
      label.textColor = plain ? vga::kWhite : CheckHorseList::CheckHorseTypeFontColor(type);
      label.text = CheckHorseList::CheckHorseTypeName(type);
      p.pieces.push_back(label);
    }
  }
}

}  // namespace

void RunnerCellSource::Caption(RaceCard& card, const CardDrawState&, int item, int tabKind,
                               int column, CellPaint& p) {
  const ItemCaptionText c = ItemCaption(card, item, 0, item, tabKind, column);
  p.text = c.caption;
  // The default value means no colour of its own, so the one the caller has already set stays.
  if (c.text != kCaptionDefaultColor) p.style.text = c.text;
  if (c.back != kCaptionDefaultColor) p.style.back = c.back;
  p.style.bold = c.bold;
}

void RunnerCellSource::Cell(RaceCard& card, const CardDrawState&, int item, int runnerNo,
                            const RowLook&, CellPaint& p) {
  p.text = RunnerItemText(card, item, runnerNo, 0);
}

int RunnerCellSource::Width(RaceCard& card, int item) { return RunnerItemWidthOnCard(item, card.kind); }

RunnerCellSource& CurrentRunnerCells() {
  // The built-in source stands in while none is set, so callers always get a usable reference.
  static RunnerCellSource neutral;
  return g_runnerCells != nullptr ? *g_runnerCells : neutral;
}

// The source is not owned: it must live as long as it is set, and null brings back the built-in
// one.
void SetRunnerCells(RunnerCellSource* source) { g_runnerCells = source; }

CellPaint CardGridCell(RaceCard& card, const CardDrawState& s, const GridCellArgs& a) {
  CellPaint p;
  if (card.busy || a.columns == nullptr) {
    p.skip = true;
    return p;
  }
  // The right grid continues the column list at split: its column 2 with a split of 5 is entry 7.
  const int k = a.col + (a.rightGrid ? a.split : 0);
  const int code = At(*a.columns, k);
  if (code < 0) {
    p.skip = true;
    return p;
  }
  // 2048 is item 48 of past run 2; 153 is item 153 of the runner.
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
  // Row n shows runner n, so the row is checked against both counts before the vector is indexed.
  if (a.row > card.runnerCount || a.row > static_cast<int>(card.runners.size())) {
    p.skip = true;
    return p;
  }
  const O_UD& runner = card.runners[static_cast<size_t>(a.row - 1)];
  const RowLook look = RunnerRowLook(s, runner, a.row, a.selected, a.multiSelection);
  if (n >= 1) {
    // Found before the cell is built, because PastRunCell() replaces p as a whole; the line's
    // pixel is taken off the width passed to it.
    const bool line = StartsGroup(a, k);
    p = PastRunCell(card, s, code, a.row, look, a.charWidth, a.cellWidth - (line ? 1 : 0));
    p.groupLine = line;
  } else {
    int runnerItem = item;
    // With the siblings moved down, items 17 to 20 become 78 to 81, and the font, text and
    // placement all follow the new number.
    if (a.tabKind == 3 && a.siblingsDown && item >= 17 && item <= 20) runnerItem = item + 61;
    p.style.back = look.back;
    p.style.text = look.text;
    p.style.font = RunnerItemFont(runnerItem, s.commentFont);
    RunnerCellSource& source = CurrentRunnerCells();
    if ((runnerItem >= 158 && runnerItem <= 163) || (runnerItem >= 186 && runnerItem <= 193) ||
        runnerItem == 219) {
      // These items are prepared for the runner before Cell() asks for their text.
      source.PrepareRunner(card, runnerItem, a.row);
    }
    source.Cell(card, s, runnerItem, a.row, look, p);
    // Placement depends on whether there is a text, so it has to follow Cell().
    p.style.draw = RunnerItemDraw(runnerItem, !p.text.empty());
    RunnerSpecials(card, runnerItem, a.row, look, p);
  }
  // Applied last, so a selected cell of a coloured bar also turns navy.
  if (look.selected) {
    p.style.text = vga::kWhite;
    p.style.back = vga::kNavy;
  }
  p.underline = s.underlineCursor && a.row == card.currentRow;
  p.focusFrame = a.focused;
  return p;
}

}  // namespace zelq

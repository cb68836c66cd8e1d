// The title row and the group rows of the summary grid, and its cell text.
#include "screens/racelist/dlog_sum_grid_cells.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_measures.h"
#include "screens/racelist/dlog_sum_row_colours.h"

namespace zelq {

namespace sum_cells {

// Turns the summary engine's groups into grid cells: row 0 is the title, row r shows group r - 1.
// A column is first mapped to a summary item through the layout, and the item picks the text: the
// rank, the group key or a measure worked out with the totals. The stripe and SumCellStyle come
// first, the content is laid over them, and the selection colours go on last. The text for copying
// is made from the raw key, not from the drawn cell.
constexpr Color kBlack = ColorFromRgb(0x000000);
constexpr Color kWhite = ColorFromRgb(0xFFFFFF);
constexpr Color kBlue = ColorFromRgb(0x0000FF);
constexpr Color kNavy = ColorFromRgb(0x000080);
constexpr Color kLime = ColorFromRgb(0x00FF00);

void SelectedColours(SumGridCell& c) {
  c.font = kWhite;
  c.back = kNavy;
}

}  // namespace sum_cells

using sum_cells::SelectedColours;

int SumGridData::ColumnItem(int column) const {
  // The -1 given outside the layout matches no item, so a group cell there keeps its background
  // and an empty text.
  if (columns == nullptr || column < 0 || column >= static_cast<int>(columns->size())) return -1;
  return (*columns)[static_cast<size_t>(column)];
}

const TDLDosu* SumGridData::Group(int gridRow) const {
  if (engine == nullptr || gridRow < 1 || gridRow > static_cast<int>(engine->groups.size())) return nullptr;
  return &engine->groups[static_cast<size_t>(gridRow - 1)];
}

bool SumKindHighlightsSort(int kind) { return IsOpenSumKind(kind); }

bool SumKindKeyGothic(int kind) {
  switch (kind) {
    case kSumKindOwner: case kSumKindBreeder: case kSumKindSire: case kSumKindDamSire:
    case kSumKindCheckSire: case kSumKindCheckDamSire: case kSumKindCheckNicks: case kSumKindMarket:
    case kSumKindRaceOwner: case kSumKindCheckOwner: case kSumKindCheckRaceOwner:
    case kSumKindCheckBreeder:
      return true;
    default: return false;
  }
}

SumGridCell SumTitleCell(const SumGridData& d, int column) {
  SumGridCell c;
  c.paint = true;
  const int item = d.ColumnItem(column);
  c.text = item == 1 ? d.kindCaption : std::string(SumItemTitle(item));
  const int kind = d.engine != nullptr ? d.engine->kind : 0;
  // Without the item >= 0 test a column outside the layout would count as sorted whenever sortItem
  // is -1 too.
  const bool sorted = item >= 0 && d.engine != nullptr && item == d.engine->sortItem;
  if (SumKindHighlightsSort(kind) && sorted) {
    c.font = sum_cells::kBlack;
    c.back = sum_cells::kLime;
  } else {
    c.font = sum_cells::kWhite;
    c.back = kSumTitleGreen;
  }
  return c;
}

SumGridCell SumGroupCell(const SumGridData& d, int column, int gridRow, bool multiSelected) {
  const TDLDosu* g = d.Group(gridRow);
  if (g == nullptr) return {};
  const int kind = d.engine->kind;
  Color back = d.stripes && gridRow % 2 == 0 ? d.alternate : d.base;
  SumCellStyle(kind, gridRow, back, g->key);
  SumGridCell c;
  c.paint = true;
  c.font = sum_cells::kBlack;
  c.back = back;
  // Set before the switch so that SumKeyCell starts from navy as its row background; the second
  // call at the end is still needed, because the cases replace c or its colours.
  if (multiSelected) SelectedColours(c);
  const int item = d.ColumnItem(column);
  switch (item) {
    case kSumItemRank:
      // The rank is the grid row itself, so it follows the order in which engine->groups stands.
      c.text = std::to_string(gridRow);
      c.centred = true;
      c.font = sum_cells::kWhite;
      c.back = sum_cells::kBlue;
      break;
    case kSumItemGroup: c = SumKeyCell(d, *g, gridRow, c.back); break;
    default:
      if (item < 0 || item >= kSumItemCount) break;
      // Counts show also for an empty group; the rest only with runs.
      if (g->Runs() == 0 && item != 2 && item != 17 && !(item >= 22 && item <= 26)) break;
      {
        SumItemTextOptions o = d.text;
        o.kindCaption = d.kindCaption;
        const SumItemCell t = SumItemText(item, *g, d.engine->totals, o);
        c.text = t.text;
        c.font = t.color;
      }
      break;
  }
  if (multiSelected) SelectedColours(c);
  return c;
}

std::string SumGridEditText(const SumGridData& d, int column, int gridRow) {
  const TDLDosu* g = d.Group(gridRow);
  if (g == nullptr || d.ColumnItem(column) != kSumItemGroup) return {};
  switch (d.engine->kind) {
    // Jockey and trainer groups are keyed by code, so the name has to be looked up.
    case kSumKindJockey:
      return StripSpacesIfOpt(TrimBlanks(Vlm().GetKisiByCodeStr(g->key).KCName.view()), 8);
    case kSumKindTrainer:
      return StripSpacesIfOpt(TrimBlanks(Vlm().GetChokByCodeStr(g->key).KCName.view()), 8);
    case kSumKindOwner:
    case kSumKindBreeder:
    case kSumKindSire:
    case kSumKindDamSire:
    case kSumKindColour:
    case kSumKindBirthMonth:
    case kSumKindMarket:
      // The key must equal this word exactly; the red font in the key column needs it only
      // somewhere in the key.
      if (g->key == SJ(u8"不明")) return {};
      return g->key;
    // Kinds drawn in parts give their raw key here, such as the ten code characters of a jockey
    // and trainer pair.
    default: return g->key;
  }
}

}  // namespace zelq

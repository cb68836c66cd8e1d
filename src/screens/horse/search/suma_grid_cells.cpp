/*
 * Supplies the grid with the texts and colours of the horse list. Grid rows and columns count from
 * 0 here while list rows count from 1, and HorseAt does the conversion and the range checks for
 * the other methods. CellAt collects the flags, shared settings and current search into a context,
 * and SumaCellOf turns the horse and column item into a cell.
 */
#include "screens/horse/search/suma_grid_cells.h"

#include "foundation/shared_state.h"
#include "foundation/text_case.h"
#include "foundation/text_regex.h"
#include "screens/horse/search/suma_settings.h"

namespace zelq {

std::optional<GridCell> SumaGridCells::TitleCell(int column) const {
  if (column < 0 || column >= ColumnCount()) return GridCell{};
  const SumaCell title = SumaTitleCell(ItemAt(column), list_.SortItem);
  return ColouredCell(title.text, title.color, title.background);
}

GridCell SumaGridCells::Cell(int row, int column) const {
  if (HorseAt(row, column) == nullptr) return {};
  const SumaCell c = CellAt(row, column);
  return ColouredCell(c.text, c.color, c.background);
}

// The pointer leads into list_.Horses, so it must not be kept across a change to the list.
TXuma* SumaGridCells::HorseAt(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return nullptr;
  const int at = list_.RowToIndex(row + 1);
  return at < 0 ? nullptr : &list_.Horses[static_cast<size_t>(at)];
}

int SumaGridCells::ItemAt(int column) const {
  return column >= 0 && column < ColumnCount() ? columns_[static_cast<size_t>(column)].item : -1;
}

bool SumaGridCells::SeparatorAt(int column) const {
  return column >= 0 && column < ColumnCount() && columns_[static_cast<size_t>(column)].separator;
}

SumaCell SumaGridCells::CellAt(int row, int column) const {
  TXuma* h = HorseAt(row, column);
  if (h == nullptr) return {};
  SumaCellContext x;
  x.row = row + 1;
  x.rowNumbers = flags_.IsOn(suma_flag::kRowNumbers);
  x.dosuSet = dosuSet;
  x.showMaiden = flags_.IsOn(suma_flag::kShowMishouri);
  x.developer = Shared().DeveloperMode;
  // The extended display takes effect only in developer mode.
  x.extDisp = extDispMode && x.developer;
  // The settings' switches the other lists read too ([MAIN_WINDOW] WindowFlag).
  x.commentNarrow = Shared().MainWindow.WindowFlag.IsOn(39);
  x.checkHorseAqua = Shared().MainWindow.WindowFlag.IsOn(25);
  x.background = SumaRowBackground(flags_.IsOn(suma_flag::kStripes), x.row, column < fixedColumns);
  // Without a search text no searchHit is set.
  if (search != nullptr && !search->CommText.empty()) {
    x.searchScope = search->CommScope;
    const bool matchCase = Shared().FindMatchCase;
    const bool regex = Shared().FindRegex;
    // When case is ignored the pattern is put in upper case once here, and MatchText is told to
    // ignore case through !matchCase.
    const std::string pattern = matchCase ? search->CommText : UpperCaseSjis(search->CommText);
    // Captures copies, so the test does not depend on `search` or the shared settings afterwards.
    x.searchHit = [pattern, matchCase, regex](std::string_view text) {
      return MatchText(pattern, text, !matchCase, regex).matched;
    };
  }
  return SumaCellOf(*h, ItemAt(column), x);
}

// Here `row` counts from 1 and comes after the column. Row 0 becomes -1 in HorseAt and gives an
// empty text.
std::string SumaGridCells::dgSuma1GetEditText(int column, int row, const std::string& request) const {
  TXuma* h = HorseAt(row - 1, column);
  if (h == nullptr || row < 1) return {};
  return SumaEditText(*h, ItemAt(column), request == SumaCommentRequest(), flags_.IsOn(suma_flag::kShowMishouri));
}

}  // namespace zelq

/*
 * Describes one grid cell as text for the data dump window. CardTableColumn turns the grid's
 * column into one of the whole table, ItemPropertyText looks that column up in the card's column
 * tables, and ShowItemProperty displays the result in developer mode only.
 */
#include "screens/racecard/card/card_item_property.h"

#include "foundation/input_dialogs.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_items.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

// "label<tabs>: value" with the value starting at the third tab stop (a
// label of 16 bytes or more gets one tab).
std::string ItemPropertyLine(const char8_t* label, const std::string& value) {
  std::string line = detail::SjisFromU8(label);
  // With stops every 8 columns, 3 bytes take three tabs and 9 bytes take two, both ending at
  // column 24. Long labels need the fixed 1, since the subtraction gives 0 from 24 bytes and wraps
  // from 32.
  const size_t tabs = line.size() >= 16 ? 1 : 3 - line.size() / 8;
  line.append(tabs, '\t');
  return line + ": " + value + "\r\n";
}

}  // namespace

int CardTableColumn(const RaceCard& card, const CardCellPlace& cell) {
  return cell.col + (cell.mainGrid ? 0 : card.columns.splitCount);
}

std::string ItemPropertyText(const RaceCard& card, const CardCellPlace& cell) {
  const CardColumns& columns = card.columns;
  const int sCol = CardTableColumn(card, cell);
  // Both limits guard the array read; outside them the source is -1, for which RunnerItemName
  // returns an empty name.
  const bool inTable = sCol >= 0 && sCol < columns.count && sCol < kMaxCardColumns;
  const int source = inTable ? columns.sourceItem[static_cast<size_t>(sCol)] : -1;
  const int code = ColumnCodeAt(columns, sCol);
  std::string t = SJ(u8"【") + (cell.mainGrid ? SJ(u8"正") : SJ(u8"副")) + SJ(u8"グリッド ( Row= ") +
                  std::to_string(cell.row) + " , Col= " + std::to_string(cell.col) + SJ(u8" / 横計 ") +
                  std::to_string(cell.gridColumns) + SJ(u8" セル ) 】") + "\r\n\r\n";
  t += ItemPropertyLine(u8"連続桁(SCol)", std::to_string(sCol));
  t += ItemPropertyLine(u8"項目名[OCN]", "[" + RunnerItemName(source) + "]");
  t += ItemPropertyLine(u8"項目番号(OCN)", std::to_string(source));
  t += ItemPropertyLine(u8"展開番号(CN)", std::to_string(code));
  t += ItemPropertyLine(u8"過去走(ZN)", std::to_string(code >= 0 ? code / 1000 : 0));
  // A past-run column code is the run number times 1000 plus the item: 2045 is item 45 of run 2.
  if (code >= 1000) {
    const int set = PastRunSetOfColumn(columns, sCol);
    const int item = code % 1000;
    // Sets count from 1, so set 2 is shown as "B (2)".
    t += ItemPropertyLine(u8"過去走タイプ(zt)",
                          std::string(1, static_cast<char>('A' + set - 1)) + " (" + std::to_string(set) + ")");
    t += ItemPropertyLine(u8"過去走項目番号(KN)", std::to_string(item));
    t += ItemPropertyLine(u8"過去走項目名[KN]", "[" + PastRunItemName(item) + "]");
  }
  return t;
}

bool ShowItemProperty(const RaceCard& card, const CardCellPlace& cell) {
  if (!Shared().DeveloperMode) return false;
  ShowDataDump(ItemPropertyText(card, cell), SJ(u8"項目属性"));
  return true;
}

}  // namespace zelq

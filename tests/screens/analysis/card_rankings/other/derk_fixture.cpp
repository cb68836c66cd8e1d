/*
 * Fills a race card in memory, opens the rankings over it and draws single cells from it. Tests
 * may change runners, odds or draw state after MakeCard, since each Cell call draws afresh; values
 * worked out while opening the rows need another OpenRows.
 */
#include "derk_fixture.h"

#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_ext_indexes.h"

namespace zelq::test {

void DerkTest::MakeCard(int n, uint8_t kind) {
  card_.kind = kind;
  card_.raceKey = "05243111";
  card_.header.raceKey = card_.raceKey;
  card_.header.place = 5;
  card_.header.year = "24";
  card_.header.month = "06";
  card_.header.dayOfMonth = "01";
  card_.header.raceNo = "11";
  card_.header.distance = 1600;
  card_.header.courseFlags = 0;
  card_.runners.assign(static_cast<size_t>(n), O_UD{});
  card_.runnerCount = n;
  for (int h = 1; h <= n; ++h) {
    O_UD& r = Runner(h);
    r.OUUmaban = static_cast<uint8_t>(h);
    // Brackets end at 8, so horses 9 and up share the last one.
    r.OUWakuban = static_cast<uint8_t>(std::min(h, 8));
    r.OUIndex.UXCode = StrFormat("202010%2.2d", h);
    r.OUZogen = 999;
    for (auto& mark : r.OUUmaMark) mark = "  ";
  }
  m_.OpenRows(card_);
  m_.BuildLayout();
}

CellPaint DerkTest::Cell(int item, int row) {
  DerkCellArgs a;
  a.gridRow = row;
  a.item = item;
  return DerkCell(m_, s_, a);
}

void DerkTest::SetExtSlot(const std::vector<int32_t>& values, const std::vector<int>& ranks,
                          bool smallerFirst) {
  CardExtSlot& slot = card_.indexes.ext[0];
  slot.read = true;
  slot.title = "IDX";
  slot.valueType = 0;
  slot.smallerFirst = smallerFirst;
  slot.values.fill(kNoIndexValue);
  for (size_t i = 0; i < values.size(); ++i) {
    // The lists start with horse 1, the slot's arrays at index 1; ranks must be at least as long
    // as values.
    slot.values[i + 1] = values[i];
    slot.ranks[i + 1] = ranks[i];
  }
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  s_.extIndexes = true;
}

}  // namespace zelq::test

// The results grid's cells: header titles and colours, the items about the
// race result, highlights and the selection.
#include "screens/results/race/results_cells.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ResultCellsTest : public test::VlmTest {
 protected:
  ResultCellsTest() {
    sd_.PlaceCode = "05";
    sd_.Year2 = "24";
    sd_.KaisaiChar = '3';
    sd_.NichiChar = '1';
    sd_.RaceNo = "01";
    sd_.EntryCount = 3;
    sd_.Distance = 1600;
    const int times[] = {945, 948, 968};
    for (int n = 1; n <= 3; ++n) {
      SU_SD& r = sd_.Runners[static_cast<size_t>(n - 1)];
      r.Umaban = static_cast<uint8_t>(n);
      r.Nyusen = r.Chakujun = r.RowPos = static_cast<uint8_t>(n);
      r.RaceTime = static_cast<uint16_t>(times[n - 1]);
      r.Horse.UXCode = "2110000" + std::to_string(n);
      load_.arrivalRows[static_cast<size_t>(n)] = static_cast<uint8_t>(n);
      sd_.TimeByArrival[static_cast<size_t>(n)] = r.RaceTime;
      sd_.ArrivalOrder[static_cast<size_t>(n)] = static_cast<uint8_t>(n);
    }
    map_.items = {0, 4, 24, 207, 208, 14, 15};
    map_.boundary.assign(map_.items.size() + 1, false);
    st_.map = &map_;
  }
  CellPaint Cell(int item, int row, bool multi = false) {
    const auto it = std::find(map_.items.begin(), map_.items.end(), item);
    return ResultGridCell(sd_, load_, st_, static_cast<int>(it - map_.items.begin()), row, multi, false);
  }
  S_SD sd_;
  ResultLoad load_;
  ColumnMap map_;
  ResultGridState st_;
};

TEST_F(ResultCellsTest, MarginChartAndSpeedsGuardTheTime) {
  EXPECT_EQ(Cell(24, 1).text, SJ(u8"◆") + std::string(23, '='));
  EXPECT_EQ(Cell(24, 1).style.text, 0x0000FFu);  // red for the first three
  EXPECT_EQ(Cell(24, 3).text, std::string(23, ' ') + SJ(u8"◆"));  // 2.3 s behind
  sd_.Runners[2].RaceTime = 1200;  // far behind: no more than 23 blanks
  EXPECT_EQ(Cell(24, 3).text, std::string(23, ' ') + SJ(u8"◆"));
  EXPECT_EQ(Cell(207, 1).text, " 60.95");
  EXPECT_EQ(Cell(208, 1).text, " 16.93");
  sd_.Runners[0].RaceTime = 0;  // no time: nothing, never a division by 0
  EXPECT_EQ(Cell(207, 1).text, "");
  EXPECT_EQ(Cell(208, 1).text, "");
  EXPECT_EQ(Cell(24, 1).text, "");
}

TEST_F(ResultCellsTest, HeadersRefundsHighlightsAndSelection) {
  EXPECT_EQ(Cell(14, 0).text, SJ(u8" Ave-3F"));
  EXPECT_EQ(Cell(14, 0).style.back, 0xC0C0C0u);  // silver
  sd_.TrackFlags = 2;  // a jump race retitles 14 and 15
  EXPECT_EQ(Cell(14, 0).text, SJ(u8"平均3F"));
  EXPECT_EQ(Cell(15, 0).text, SJ(u8"平1F"));
  sd_.TrackFlags = 0;
  // The 上り tab: the sorted column aqua, the others blue.
  st_.tab = 4;
  st_.sortItem = 15;
  st_.sortedRunners = {3, 1, 2};
  EXPECT_EQ(Cell(15, 0).style.back, 0xFFFF00u);
  EXPECT_EQ(Cell(4, 0).style.back, 0xFF0000u);
  EXPECT_EQ(Cell(4, 0).style.text, 0xFFFFFFu);
  EXPECT_EQ(ResultRowRunner(sd_, load_, st_, 1), 3);
  st_.tab = 0;
  // A refunded runner.
  sd_.Runners[1].RefundFlag = 1;
  EXPECT_EQ(Cell(0, 2).text, SJ(u8"返"));
  EXPECT_EQ(Cell(0, 2).style.back, 0x0000FFu);
  EXPECT_EQ(Cell(0, 2).style.text, 0xFFFFFFu);
  EXPECT_EQ(Cell(0, 1).style.back, 0xFFFF00u);  // arrival 1: aqua
  // The runner the window was opened for, and the caller's horses.
  st_.requestedKey = "0524310103";
  const std::vector<std::string> list = {"21100001"};
  st_.highlight = &list;
  st_.stripes = false;
  EXPECT_EQ(Cell(4, 3).style.back, 0x80FFFFu);  // light yellow
  EXPECT_EQ(Cell(4, 1).style.back, 0x80FF80u);  // light green
  EXPECT_NE(Cell(24, 1).style.back, 0x80FF80u);  // not an identifying column
  // Inside a selection of several cells: white on navy.
  EXPECT_EQ(Cell(4, 1, true).style.back, 0x800000u);
  EXPECT_EQ(Cell(4, 1, true).style.text, 0xFFFFFFu);
}

}  // namespace
}  // namespace zelq

// The CSV image of the WIN5 data grid over two days written by hand: the
// title line and the items of several fields, the number settings, a
// selection as tab-separated text, and bounds beyond the grid.
#include "screens/win5/list/win5_grid_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/win5/list/win5_items.h"
#include "support/test_vlm.h"
#include "win5_fixture.h"

namespace zelq {
namespace {

class Win5GridCsvTest : public test::VlmTest {
 protected:
  void SetUp() override {
    later.CarryOverIn = 500000000;
    later.RefundVotes = 0;
    rows = {&later, &earlier};
  }
  TDLW5Data later = test::Win5Row("20240526");
  TDLW5Data earlier = test::Win5Row("20240519");
  std::vector<const TDLW5Data*> rows;
  Win5CsvContext context;
};

TEST_F(Win5GridCsvTest, TitlesAndTheFieldsOfEveryDay) {
  const std::vector<int> items{0, 2, 4, 6, 8, 12, 13, 22, 133};
  std::string titles = Win5ItemName(0) + SJ(u8",競馬場1,競馬場2,競馬場3,競馬場4,競馬場5,") +
                       Win5ItemName(4) + "," + Win5ItemName(6) + SJ(u8",番1,番2,番3,番4,番5,") +
                       Win5ItemName(12) + "," + Win5ItemName(13) + "," + Win5ItemName(22) +
                       SJ(u8",順");
  // 16 x 16 x 10 x 12 x 18 combinations; the legs at Tokyo (05) and Kyoto
  // (08); the support of the five winners 8.00 / (odds + 0.5) added up to
  // 81.1 %; the carry-over of 500,000,000 yen over 8,000,000 votes at a rate
  // of 70.0 %: +89.29 % of the pool of 560,000,000 yen and an expected value
  // of (5,600,000 + 5,000,000) / 8,000,000.
  const std::string expected =
      titles + "\r\n" +
      SJ(u8"\"2024. 5.26\",東京,京都,,,,\"552,960\",\"1,234,560\", 3, 7, 1,12, "
         u8"5,+89.29,1.325,81.1,1") +
      "\r\n" +
      SJ(u8"\"2024. 5.19\",東京,京都,,,,\"552,960\",\"1,234,560\", 3, 7, 1,12, 5,,0.700,81.1,2") +
      "\r\n";
  EXPECT_EQ(Win5GridCsvText(items, rows, {}, false, context), expected);
}

TEST_F(Win5GridCsvTest, NumberSettingsAndASelectionAsTabs) {
  const std::vector<int> items{0, 4, 5, 6, 7};
  context.numbers = {.noCommas = true, .units = true};
  // Columns 1-2 of the second row only.
  EXPECT_EQ(
      Win5GridCsvText(items, rows, {1, 2, 2, 2}, true, context),
      Win5ItemName(4) + "\t" + Win5ItemName(5) + "\r\n" + SJ(u8"552960通り\t8000000票") + "\r\n");
  // One column: no title line.
  EXPECT_EQ(Win5GridCsvText(items, rows, {3, 3, 1, 1}, false, context), SJ(u8"1234560円") + "\r\n");
  // Bounds beyond the grid are kept within it.
  context.numbers = {};
  EXPECT_EQ(Win5GridCsvText(items, rows, {4, 99, 2, 99}, false, context), "50\r\n");
}

// Every item writes as many fields on every line as it has titles, also the
// marks, the main legs and the popularities of legs without one.
TEST_F(Win5GridCsvTest, TitlesAndFieldsStayInStep) {
  later.WinNinki[4] = 0;
  later.MainLeg2 = 99;
  for (int item = 0; item < kWin5ItemCount; ++item) {
    SCOPED_TRACE(item);
    const size_t titles = Win5CsvTitles(item).size();
    EXPECT_EQ(Win5CsvCells(item, later, 1, context).size(), titles);
    EXPECT_EQ(Win5CsvCells(item, earlier, 2, context).size(), titles);
  }
  EXPECT_EQ(Win5CsvTitles(97).front(), "[" + SJ(u8"印") + "]1");
  EXPECT_EQ(Win5CsvTitles(164).back(), Win5ItemName(164) + "2");
}

}  // namespace
}  // namespace zelq

// The card's tool bar: widths, captions, the flow into rows and the
// indicator rules.
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_tool_bar.h"

namespace zelq {
namespace {

TEST(CardToolBarTest, WidthsByPositionSizeAndScale) {
  struct Case {
    int index, size, percent, want;
  };
  const Case cases[] = {
      {0, 1, 100, 82},   {12, 1, 100, 66},  {12, 3, 100, 68},  {18, 2, 100, 25},
      {23, 0, 100, 56},  {0, 7, 100, 82},   // an unknown size counts as large
      {0, 1, 150, 123},  {0, 2, 110, 28},  // 27.5 to the even 28
      {12, 1, 125, 82},  {11, 0, 110, 45},  // 45.1
      {3, 0, 125, 52},   // 52.5 to the even 52
      {0, 1, 24, 82},    // 24 or less counts as 100
      {24, 1, 100, 0},   {-1, 1, 100, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolButtonWidth(c.index, c.size, c.percent), c.want)
        << c.index << " size " << c.size << " at " << c.percent;
  }
}

TEST(CardToolBarTest, CaptionsBySize) {
  struct Case {
    int index, size;
    const char8_t* want;
  };
  const Case cases[] = {
      {0, 1, u8"ファイル出力"}, {0, 3, u8"出力"},     {0, 2, u8"出"},       {0, 0, u8"出力"},
      {1, 3, u8"他レース"},     {1, 2, u8"他レ"},     {13, 2, u8"オッズ"},  {13, 0, u8"オッズ"},
      {14, 0, u8"結果"},        {14, 1, u8"レース結果"}, {18, 1, u8"閉じる"}, {18, 3, u8""},
      {18, 0, u8""},            {19, 2, u8"★項目設定"}, {23, 2, u8"Ｐ"},      {23, 0, u8"ﾊﾟﾄﾞｯｸ"},
      {16, 1, u8""},            {2, 1, u8""},         {11, 9, u8"勝負服等"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolButtonCaption(c.index, c.size), detail::SjisFromU8(c.want))
        << c.index << " size " << c.size;
  }
}

// All positions with their widths in size `size`, shown by `flags`.
ToolBarInput ToolBarCaseInput(int width, int size, const std::string& flags) {
  ToolBarInput in;
  in.barWidth = width;
  in.buttonHeight = 24;
  in.size = size;
  for (int p = 0; p < kToolBarPositionCount; ++p) {
    ToolBarItem& it = in.items[static_cast<size_t>(p)];
    it.shown = flags[static_cast<size_t>(p)] == '1';
    it.width = ToolButtonWidth(p, size, 100);
    it.secondShown = it.shown;
    it.secondWidth = p == 2 ? 30 : p == 4 ? 42 : 16;
    if (p == 14) it.secondShown = false;
  }
  return in;
}

TEST(CardToolBarTest, FlowIntoRowsWorkedByHand) {
  // Only the fixed positions (and 5 in the second case) shown.
  const std::string fixed = "010000000000000000110000";
  // Small size, 100 pixels: "★項目設定" runs past the edge and starts row 2
  // at 1, then the row is set flush right: 100 - 57 - 30 = 13, plus its
  // offset 3.
  ToolBarLayout a = LayOutToolBar(ToolBarCaseInput(100, 0, fixed));
  EXPECT_EQ(a.rows, 2);
  EXPECT_EQ(a.height, 52);
  EXPECT_EQ(a.places[1].left, 1);
  EXPECT_EQ(a.places[18].left, 49);
  EXPECT_EQ(a.places[18].top, 2);
  EXPECT_EQ(a.places[19].left, 16);
  EXPECT_EQ(a.places[19].top, 26);
  // Large size, 200 pixels, "タイムランク" shown: the anchor is 48, the
  // second row starts at 48 and the flush-right start 69 goes back to the
  // 82-pixel grid: 0 × 82 + 48.
  std::string withRank = fixed;
  withRank[5] = '1';
  ToolBarLayout b = LayOutToolBar(ToolBarCaseInput(200, 1, withRank));
  EXPECT_EQ(b.rows, 2);
  EXPECT_EQ(b.places[5].left, 48);
  EXPECT_EQ(b.places[18].left, 130);
  EXPECT_EQ(b.places[19].left, 48);
  EXPECT_EQ(b.places[19].top, 26);
  EXPECT_EQ(b.places[19].secondLeft, 48 + 67 - 1);
}

TEST(CardToolBarTest, AtMostFiveRowsAndOneRowWhenWide) {
  struct Case {
    int width, size, rows;
  };
  const Case cases[] = {{3000, 1, 1}, {3000, 0, 1}, {60, 1, 5}, {60, 2, 5}, {20, 0, 5}};
  for (const Case& c : cases) {
    const ToolBarLayout l = LayOutToolBar(ToolBarCaseInput(c.width, c.size, kToolBarDefaultFlags));
    EXPECT_EQ(l.rows, c.rows) << c.width << " size " << c.size;
    EXPECT_EQ(l.height, c.rows * 24 + 4);
    for (const ToolBarPlace& p : l.places) EXPECT_LE(p.row, 5);
  }
}

TEST(CardToolBarTest, LargeRowsKeepTheGridAndTheLastRowEndsRight) {
  for (int width : {500, 700, 900}) {
    const ToolBarLayout l = LayOutToolBar(ToolBarCaseInput(width, 1, kToolBarDefaultFlags));
    ASSERT_GE(l.rows, 2) << width;
    // The anchor of the first row is "タイムランク" (position 5).
    const int grid = l.places[5].row == 1 ? l.places[5].left % 82 : l.places[1].left % 82;
    for (int row = 2; row <= l.rows; ++row) {
      int first = 1 << 30;
      for (int p : ToolBarOrder()) {
        const ToolBarPlace& at = l.places[static_cast<size_t>(p)];
        if (at.shown && at.row == row && at.left < first) first = at.left;
      }
      EXPECT_EQ(first % 82, grid) << width << " row " << row;
    }
    // "★項目設定" ends the last row within 30 + 82 pixels of the right edge.
    const ToolBarPlace& last = l.places[19];
    EXPECT_EQ(last.row, l.rows);
    EXPECT_LE(last.left + 67, width);
    EXPECT_GT(last.left + 67, width - 30 - 82 - 67);
  }
}

TEST(CardToolBarTest, BetCaptions) {
  struct Case {
    BetButtonInput in;
    const char8_t* caption;
    BetButtonState::Colour colour;
  };
  const Case cases[] = {
      {{false, 1, true, true, 2}, u8"買い目", BetButtonState::kBlack},  // no race key
      {{true, 1, false, true, 2}, u8"買い目･投票", BetButtonState::kBlack},
      {{true, 0, false, false, 0}, u8"買い目", BetButtonState::kBlack},
      {{true, 2, true, false, 0}, u8"買い目", BetButtonState::kRed},
      {{true, 3, true, true, 0}, u8"買い目･投票", BetButtonState::kRed},  // no vote record
      {{true, 1, true, true, 1}, u8"未投票", BetButtonState::kRed},
      {{true, 1, true, true, 2}, u8"投票済", BetButtonState::kBlue},
      {{true, 1, true, false, 2}, u8"買い目･投票", BetButtonState::kRed},  // check off
  };
  for (const Case& c : cases) {
    const BetButtonState st = BetButtonOf(c.in);
    EXPECT_EQ(st.caption, detail::SjisFromU8(c.caption));
    EXPECT_EQ(st.colour, c.colour);
  }
}

TEST(CardToolBarTest, OddsBoldRule) {
  struct Case {
    int raceDate, today;
    const char* timing;
    char dataKind;
    bool bold;
  };
  const Case cases[] = {
      {20261213, 20261213, "4", '7', false},  // final odds loaded
      {20261213, 20261213, "1", '7', true},
      {20261210, 20261213, "", '7', true},    // nothing loaded yet
      {20261215, 20261213, "6", '2', true},   // two days ahead, odds of the day before
      {20261215, 20261213, "2", '2', false},  // ahead, a timing not kept fresh
      {20261215, 20261213, "", '2', false},
      {20261213, 20261213, "0", '9', false},  // cancelled
      {20261213, 20261213, "0", '0', false},  // deleted
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OddsFetchBold(c.raceDate, c.today, c.timing, c.dataKind), c.bold)
        << c.raceDate << " " << c.timing << " " << c.dataKind;
  }
}

TEST(CardToolBarTest, PaddockDateAndResultMark) {
  struct Case {
    int raceDate, today;
    bool enabled;
  };
  const Case cases[] = {{20120921, 20261213, false}, {20120922, 20261213, true},
                        {20261213, 20261213, true},  {20261214, 20261213, false}};
  for (const Case& c : cases) EXPECT_EQ(PaddockEnabled(c.raceDate, c.today), c.enabled) << c.raceDate;
  EXPECT_TRUE(ResultBold(true, false, '7'));
  EXPECT_FALSE(ResultBold(true, true, '7'));
  EXPECT_FALSE(ResultBold(false, false, '7'));
  EXPECT_FALSE(ResultBold(true, false, '9'));
}

}  // namespace
}  // namespace zelq

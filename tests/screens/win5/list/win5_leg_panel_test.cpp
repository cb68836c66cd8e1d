// The leg panel's cells: the provisional payout with its caps, the legs'
// decision order in the order, vote and parlay items, a dead-heat leg, and
// what a double click on a leg opens.
#include "screens/win5/list/win5_leg_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/code_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "support/test_vlm.h"
#include "win5_fixture.h"

namespace zelq {
namespace {

using namespace win5_color;

class Win5LegPanelTest : public test::VlmTest {
 protected:
  TDLW5Data row = test::Win5Row("20240526");
  Win5LegCell Cell(int item, int leg) const { return Win5LegItemCell(item, row, leg, {}); }
};

TEST_F(Win5LegPanelTest, ProvisionalPayoutAndItsCaps) {
  struct Case {
    int total, rate, valid;
    const char* date;
    const char8_t* text;
    Color font;
    bool back;
  };
  for (const Case& c : {
           // x = 1234 tens of yen: ten yen above 12,340.
           Case{12340, 1000, 100, "20240526", u8"   12350円", kBlue, false},
           Case{8000000, 700, 50, "20240526", u8"  1120万円", kRed, false},
           Case{8000000, 700, 1, "20240526", u8" 56000万円", kRed, false},
           Case{10000000, 700, 1, "20240526", u8"6億円orMax", kBlack, true},
           // The lower cap before 7 June 2014.
           Case{8000000, 700, 1, "20140601", u8"2億円orMax", kBlack, true},
           Case{8000000, 700, 0, "20240526", u8"ｷｬﾘｰｵｰﾊﾞｰ?", kBlack, true},
           Case{0, 700, 50, "20240526", u8"", kBlack, false},  // no votes known
       }) {
    SCOPED_TRACE(c.valid);
    row.TotalVotes = c.total;
    row.Win5Rate = c.rate;
    row.ValidVotes[1] = c.valid;
    row.Date = c.date;
    const Win5Line l = Cell(17, 1).line;
    EXPECT_EQ(l.text, detail::SjisFromU8(c.text));
    EXPECT_EQ(l.font, c.font);
    EXPECT_EQ(!l.plainBack, c.back);
  }
}

TEST_F(Win5LegPanelTest, TheDecisionOrder) {
  row.ValidVotes = {400000, 90000, 30000, 2000, 50};
  // Settled in the order they were run: plain ordinals, no circled numbers.
  EXPECT_EQ(Cell(0, 0).line.text, "1st");
  EXPECT_EQ(Cell(0, 4).line.text, "5th");
  EXPECT_EQ(Cell(0, 4).line.back, kLightGrey);
  EXPECT_EQ(Cell(15, 0).line.text, "   400000");
  EXPECT_EQ(Cell(18, 0).line.text, "        4.5");
  EXPECT_EQ(Cell(18, 1).line.text, "       54.0");  // 4.5 x 12.0
  // Leg 2 cut the tickets first, leg 1 second.
  row.VoteOrder = {1, 0, 2, 3, 4};
  EXPECT_EQ(Cell(0, 0).line.text, "1-2");
  EXPECT_EQ(Cell(0, 0).line.back, kYellow);
  EXPECT_EQ(Cell(0, 2).line.text, "3rd");
  EXPECT_EQ(Cell(15, 0).line.text, "  400000" + SJ(u8"②"));
  EXPECT_EQ(Cell(18, 1).line.text, "      12.0" + SJ(u8"①"));
  EXPECT_EQ(Cell(18, 0).line.text, "      54.0" + SJ(u8"②"));
  EXPECT_EQ(Cell(16, 4).line.text, " 0.0006%");
}

TEST_F(Win5LegPanelTest, ADeadHeatLeg) {
  // Leg 2 won by horses 1 (1.8) and 4 (4.0) together.
  row.DeadHeat[2] = 1;
  row.Winner[5] = 4;
  row.WinNinki[5] = 4;
  row.WinOdds[5] = 40;
  const Win5LegCell number = Cell(7, 2);
  ASSERT_TRUE(number.split);
  EXPECT_EQ(number.halves[0].text, "1");
  EXPECT_EQ(number.halves[1].text, "4");
  const auto frame = static_cast<uint8_t>(UmabanToWaku(4, 16));
  EXPECT_EQ(number.halves[1].back, WakuColor(frame));
  EXPECT_EQ(number.halves[1].font, WakuFontColor(frame));
  EXPECT_EQ(Cell(11, 2).line.text, "1/4");
  const Win5LegCell odds = Cell(12, 2);
  EXPECT_EQ(odds.line.text, SJ(u8"合1.2"));  // 10 / (10 / 18 + 10 / 40) = 12.4
  EXPECT_EQ(odds.line.back, kAqua);
  EXPECT_TRUE(odds.centred);
  EXPECT_EQ(odds.smallerBy, 1);
  row.WinOdds[5] = 0;
  EXPECT_EQ(Cell(12, 2).line.text, SJ(u8"同着"));
  EXPECT_EQ(Cell(16, 2).line.back, kAqua);
  EXPECT_FALSE(Cell(7, 1).split);
}

TEST_F(Win5LegPanelTest, WhatADoubleClickOpens) {
  EXPECT_EQ(Win5LegOpenOf(row, 0, 7), Win5LegOpen::kHorse);
  EXPECT_EQ(Win5LegOpenOf(row, 0, 8), Win5LegOpen::kHorse);
  EXPECT_EQ(Win5LegOpenOf(row, 0, 9), Win5LegOpen::kJockey);
  EXPECT_EQ(Win5LegOpenOf(row, 0, 10), Win5LegOpen::kTrainer);
  EXPECT_EQ(Win5LegOpenOf(row, 0, 4), Win5LegOpen::kResults);
  row.DeadHeat[0] = 1;  // a dead heat: its race's results
  EXPECT_EQ(Win5LegOpenOf(row, 0, 8), Win5LegOpen::kResults);
  EXPECT_EQ(Win5LegOpenOf(row, 5, 4), Win5LegOpen::kNothing);
}

}  // namespace
}  // namespace zelq

// The cells of the race list's items.
#include "screens/simulation/simx_items.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"

namespace zelq {
namespace {

// Each test starts from a row with horses 5, 3 and 7 placed among twelve runners and four tickets
// bought. Cell passes the current row, view and bet on every call, so a change made between two
// calls shows in the next one.
class SimxItemsTest : public ::testing::Test {
 protected:
  SimxItemsTest() {
    row_.ChakuUmaban = {5, 3, 7, 0, 0};
    row_.Tosu = 12;
    row_.TicketCount = 4;
  }
  SimxCell Cell(int item) { return SimxItemCell(row_, item, view_, bet_, ""); }
  TSimxData row_;
  SimxCellView view_;
  TSrSimxBet bet_;
};

TEST_F(SimxItemsTest, PlacesAreJoinedByTheirDeadHeats) {
  row_.Douchaku[1] = true;  // place 3 dead-heated with place 2
  EXPECT_EQ(Cell(23).text, " 5- 3= 7");
  // Brackets of horses 5, 3 and 7 of twelve runners: the first four
  // brackets hold one horse each, the others two.
  EXPECT_EQ(Cell(25).text, SJ(u8"５-３=６"));
}

TEST_F(SimxItemsTest, PayoutItemsFollowTheDisplaySwitch) {
  row_.Pay[simx_pay::Bracket] = 840;
  EXPECT_EQ(Cell(14).text, "   840");
  // The bracket payout stays set, yet the quinella's takes its place in the cell. With exactaView
  // on, neither of them shows, and the cell is empty until an exacta payout exists.
  row_.Pay[simx_pay::Quinella] = 1230;
  EXPECT_EQ(Cell(14).text, "  1230");
  view_.exactaView = true;
  EXPECT_EQ(Cell(14).text, "");
  row_.Pay[simx_pay::Exacta] = 2450;
  EXPECT_EQ(Cell(14).text, "  2450");
  row_.Pay[simx_pay::Trifecta] = 15600;
  // No trio payout: eight blanks, then the trifecta.
  EXPECT_EQ(Cell(15).text, "        " + std::string("    15600"));
  EXPECT_EQ(SimxItemTitle(15, true), SJ(u8"  ３連複　 ３連単"));
  EXPECT_EQ(SimxItemTitle(15, false), SJ(u8" ワイド"));
}

TEST_F(SimxItemsTest, NoHitLeavesTheReturnAndPayoutCellsEmpty) {
  EXPECT_EQ(Cell(9).text, "");
  EXPECT_EQ(Cell(22).text, "");
  // Without tickets there is no stake to divide by, and the return cell must stay empty.
  row_.TicketCount = 0;
  EXPECT_EQ(Cell(9).text, "");
  row_.TicketCount = 4;
  // Four tickets at 100 yen cost 400 yen, and 12000 / 400 is 30 times the stake, shown as 3000.0%.
  row_.HitPay = 12000;
  EXPECT_EQ(Cell(9).text, " 3000.0%");
  EXPECT_EQ(Cell(9).back, vga::kYellow);
  EXPECT_EQ(Cell(22).text, SJ(u8"   12000円"));
  EXPECT_EQ(Cell(22).font, vga::kRed);
  // The combined odds are held in hundredths: 2500 reads 25.00.
  row_.GouseiOdds = 2500;
  EXPECT_EQ(Cell(26).text, "  25.00");
  EXPECT_EQ(Cell(26).back, vga::kAqua);
}

TEST_F(SimxItemsTest, HorseAByFinishPopularityOrIndexRank) {
  row_.AChaku = 2;
  row_.ANinki = 5;
  row_.AIndexRank = 1;
  // One cell, three sources: horseView 0 shows AChaku, 1 shows ANinki and 2 shows AIndexRank. The
  // finish of 2 has a background colour, the popularity of 5 has none.
  EXPECT_EQ(Cell(10).text, " 2");
  EXPECT_TRUE(Cell(10).back.has_value());
  view_.horseView = 1;
  EXPECT_EQ(Cell(10).text, " 5");
  EXPECT_FALSE(Cell(10).back.has_value());
  view_.horseView = 2;
  EXPECT_EQ(Cell(10).text, " 1");
  EXPECT_EQ(Cell(11).text, "");
}

}  // namespace
}  // namespace zelq

// Sorting the bet memo's tickets: the whole list by each code of the sort
// menu, a group of neighbouring rows, and the column titles.
#include <gtest/gtest.h>

#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class BetMemoSortTest : public test::BetMemoTest {
 protected:
  // Index: area, bet type, horses, amount, odds.
  //   0: B win 3, 2, 5.0      1: A quinella 1-2, 1, 12.0
  //   2: B win 1, 5, 3.0      3: A trio 1-2-3, 1, none
  //   4: A win 2, 3, 12.0
  // The stake is 12; the index values: horse 1 100, horse 2 50, the
  // others none.
  void Five() {
    Start(16);
    Add(kFoWin, 3, 0, 0, 50, 2).Area = 1;
    Add(kFoQuinella, 1, 2, 0, 120, 1).Area = 0;
    Add(kFoWin, 1, 0, 0, 30, 5).Area = 1;
    Add(kFoTrio, 1, 2, 3, 0, 1).Area = 0;
    Add(kFoWin, 2, 0, 0, 120, 3).Area = 0;
    for (size_t i = 0; i < m.Tickets.size(); ++i) m.Tickets[i]->Points = static_cast<int32_t>(i);
    m.Memo.Stake = 12;
    m.ExtIndexValue.fill(-999999);
    m.ExtIndexValue[1] = 100;
    m.ExtIndexValue[2] = 50;
  }
  // The list as the fixture's indexes (kept in Points).
  std::vector<int> Order() const {
    std::vector<int> out;
    for (const auto& t : m.Tickets) out.push_back(t->Points);
    return out;
  }
};

TEST_F(BetMemoSortTest, EachCodeGivesItsOrder) {
  struct Case {
    int code;
    std::vector<int> order;
  };
  const Case cases[] = {
      {3, {1, 4, 0, 2, 3}},  // odds high first; equal odds keep their order
      {4, {3, 2, 0, 1, 4}},
      {5, {2, 4, 0, 1, 3}},
      {6, {1, 3, 0, 4, 2}},
      {7, {4, 2, 1, 0, 3}},
      {8, {3, 0, 1, 2, 4}},
      // Profit if hit: 2400, 300, 0, -200; the ticket without odds last.
      {10, {4, 2, 1, 0, 3}},
      {11, {4, 2, 1, 0, 3}},
      // Index sums 150, 100, 50, then the ones holding horses without one.
      {9, {1, 2, 4, 3, 0}},
      {1201, {4, 1, 3, 2, 0}},
      {1203, {4, 1, 3, 0, 2}},
      {1005, {4, 1, 3, 2, 0}},
      {2001, {2, 4, 0, 1, 3}},
      {2101, {4, 2, 0, 1, 3}},
      {2004, {2, 0, 4, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Five();
    m.SortTickets(c.code);
    EXPECT_EQ(Order(), c.order);
  }
  // Low sums first: the negative ones in numeric order.
  Five();
  m.ExtIndexLowFirst = true;
  m.SortTickets(9);
  EXPECT_EQ(Order(), (std::vector<int>{0, 3, 4, 2, 1}));
}

TEST_F(BetMemoSortTest, TicketMarksAndVoteReceiptsOrderTheirTickets) {
  Five();
  m.Tickets[1]->Mark = SJ(u8"◎");
  m.Tickets[3]->Mark = SJ(u8"○");
  m.SortTickets(12);  // marked first, then by area, bet type and horses
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 4, 2, 0}));
  Five();
  m.Tickets[2]->VoteRef = "06011010001";
  m.SortTickets(50);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 3, 4, 2}));
}

TEST_F(BetMemoSortTest, GroupSortsMoveOnlyTheirGroup) {
  // Areas B A B A A: the last group holds tickets 3 and 4.
  Five();
  m.SortTicketGroup(5, 4);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 4, 3}));
  for (int row : {0, 6}) {
    Five();
    m.SortTicketGroup(5, row);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4}));
  }
  // The selected rows 2-4 by odds low first; rows 1 and 5 stay.
  Five();
  m.SortTicketGroup(3004, 3, 2, 4);
  EXPECT_EQ(Order(), (std::vector<int>{0, 3, 2, 1, 4}));
  // One ticket: nothing to sort.
  Start(16);
  Add(kFoWin, 1);
  m.SortTickets(3);
  m.SortTicketGroup(5, 1);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:1-0-0"}));
}

TEST_F(BetMemoSortTest, ColumnTitlesGiveTheirCodes) {
  Five();
  m.RightColumn = kPmemVirtualProfit;  // column 5 shows "仮想利益"
  EXPECT_EQ(m.TitleSortCode(5), 10);
  EXPECT_EQ(m.TitleSortCode(0), 1201);
  EXPECT_EQ(m.TitleSortCode(4), 6);
  m.RightColumn = kPmemAllRight;
  EXPECT_EQ(m.TitleSortCode(5), 7);
  EXPECT_EQ(m.TitleSortCode(13), 50);
  EXPECT_EQ(m.TitleSortCode(14), 0);  // the sort menu instead
}

TEST_F(BetMemoSortTest, HorseMarksOrderByTheirPlaceInThePalette) {
  Start(16);
  Add(kFoWin, 1);
  Add(kFoWin, 2);
  Add(kFoWin, 3);
  Add(kFoQuinella, 3, 1);
  for (size_t i = 0; i < m.Tickets.size(); ++i) m.Tickets[i]->Points = static_cast<int32_t>(i);
  // No marks in the race: the order stays.
  m.SortTickets(2);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
  m.SortTickets(16);
  EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
  // Horse 1 the palette's third mark, horse 2 its first, horse 3 its second.
  ASSERT_GE(UmaMarkCount(1), 3);
  ASSERT_TRUE(SetUmaMark("0524321101", UmaMarkText(1, 2), true, 1));
  ASSERT_TRUE(SetUmaMark("0524321102", UmaMarkText(1, 0), true, 1));
  ASSERT_TRUE(SetUmaMark("0524321103", UmaMarkText(1, 1), true, 1));
  // Marks values: win 1 (2), win 2 (0), win 3 (1), quinella 3-1 (1, 2).
  m.SortTickets(2);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 0}));
  m.SortTickets(2016);  // by bet type, then the marks of the combination
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0, 3}));
}

TEST_F(BetMemoSortTest, TicketsWithoutAProfitComeLastByTheirOdds) {
  Start(16);
  Add(kFoWin, 1, 0, 0, 80, 0);  // no amount
  Add(kFoTrioBox, 1, 0, 0, 30, 1).MultiSpec = "000000111000000000000000";
  Add(kFoWin, 2, 0, 0, 0, 1);  // no odds
  Add(kFoWin, 3, 0, 0, 50, 2);
  for (size_t i = 0; i < m.Tickets.size(); ++i) m.Tickets[i]->Points = static_cast<int32_t>(i);
  m.Memo.Stake = 4;
  m.SortTickets(10);
  EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1, 0}));
}

}  // namespace
}  // namespace zelq

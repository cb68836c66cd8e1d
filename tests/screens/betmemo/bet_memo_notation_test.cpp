// The typed notation of the bet memo: tickets, combination code lines and
// amounts with their distribution.
#include <gtest/gtest.h>

#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

class BetMemoNotationTest : public test::BetMemoTest {
 protected:
  // A continuous ticket entry on a new empty row of an empty memo.
  void Enter(int runners, const std::string& raceKey = "05243211") {
    Start(runners, raceKey);
    m.Memo.RunnerCount = static_cast<uint8_t>(runners);
    m.InputMode = kPmemTicketEntry;
    m.EditRow = m.InsertTicket(0);
  }
};

TEST_F(BetMemoNotationTest, TicketTextsGiveTheirTickets) {
  struct Case {
    const char* text;
    int runners;
    const char* raceKey;
    bool accepted;
    std::vector<std::string> tickets;
  };
  const std::vector<std::string> unchanged = {"0:0-0-0"};
  const Case cases[] = {
      {"5-3", 16, "05243211", true, {"3:3-5-0"}},
      // 2004, 8 runners: no quinella, bracket quinella instead.
      {"5-3", 8, "05043211", true, {"2:3-5-0"}},
      {"3,5", 16, "05243211", true, {"3:3-5-0"}},
      {"W36", 16, "05243211", true, {"2:3-6-0"}},
      {"W3-6", 16, "05243211", true, {"2:3-6-0"}},
      {"W19", 16, "05243211", false, unchanged},
      {"BS1-2-3-4", 16, "05243211", true, {"6:1-2-3", "6:1-2-4", "6:1-3-4", "6:2-3-4"}},
      {"BR1 2", 16, "05243211", true, {"5:1-2-0", "5:2-1-0"}},
      {"NRA3",
       10,
       "05243211",
       true,
       {"5:3-1-0", "5:3-2-0", "5:3-4-0", "5:3-5-0", "5:3-6-0", "5:3-7-0", "5:3-8-0", "5:3-9-0",
        "5:3-10-0"}},
      {"NQA3", 5, "05243211", true, {"5:1-3-0", "5:2-3-0", "5:4-3-0", "5:5-3-0"}},
      {"DUA1-2",
       5,
       "05243211",
       true,
       {"3:1-2-0", "3:1-3-0", "3:1-4-0", "3:1-5-0", "3:2-3-0", "3:2-4-0", "3:2-5-0"}},
      {"DV1-2 3 4", 16, "05243211", true, {"7:1-2-3", "7:1-2-4"}},
      {"T1 2 99", 16, "05243211", true, {"0:1-0-0", "0:2-0-0"}},
      {"R1-2", 2, "05243211", false, unchanged},
      {"S3 1 2", 16, "05243211", true, {"6:1-2-3"}},
      {"V3 1 2", 16, "05243211", true, {"7:3-1-2"}},
      {"S1 1 2", 16, "05243211", false, unchanged},
      {"X1-2", 16, "05243211", false, unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Enter(c.runners, c.raceKey);
    int row = m.EditRow;
    EXPECT_EQ(m.ParseTicketText(c.text, row, -1), c.accepted);
    EXPECT_EQ(Tickets(), c.tickets);
    EXPECT_EQ(row, c.accepted ? static_cast<int>(c.tickets.size()) - 1 : 0);
  }
}

TEST_F(BetMemoNotationTest, FullWidthTextReadsAsHalfWidthAndOneTicketFormsKeepTheAmount) {
  Enter(16);
  m.Tickets[0]->Amount = 7;
  m.Tickets[0]->Mark = SJ(u8"◎");
  int row = 0;
  EXPECT_TRUE(m.ParseTicketText(SJ(u8"ｓ３－１－２"), row, -1));
  EXPECT_TRUE(m.ParseTicketText(SJ(u8"Ｓ３－１－２"), row, -1));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"6:1-2-3"}));
  EXPECT_EQ(m.Tickets[0]->Amount, 7);
  EXPECT_EQ(m.Tickets[0]->Mark, SJ(u8"◎"));
  // "0" and "C" clear the edited ticket.
  EXPECT_TRUE(m.ParseTicketText("0", row, -1));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:0-0-0"}));
  EXPECT_EQ(m.Tickets[0]->Amount, 0);
}

TEST_F(BetMemoNotationTest, SeveralTicketsGoBeforeTheTicketsThatFollow) {
  Enter(16);
  Add(kFoWin, 9).Area = 2;
  m.Tickets[0]->Area = 2;
  int row = 0;
  EXPECT_TRUE(m.ParseTicketText("BU1 2 3", row, -1));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"3:1-2-0", "3:1-3-0", "3:2-3-0", "0:9-0-0"}));
  EXPECT_EQ(row, 2);
  for (const auto& t : m.Tickets) EXPECT_EQ(t->Area, 2);  // the edited row's area
  // Without an input running nothing is read.
  m.InputMode = kPmemNoInput;
  EXPECT_FALSE(m.ParseTicketText("1-2", row, -1));
}

TEST_F(BetMemoNotationTest, CodeLinesTakeOnlyCombinationsWithinTheField) {
  Enter(16);
  int row = 0;
  // Horse 20 lies beyond the field of 16: the line is skipped.
  EXPECT_TRUE(m.ParseTicketCodes("03032000\r\n05010200\r\n07010203\r\n", row, 1));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"5:1-2-0", "7:1-2-3"}));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(m.Tickets[0]->Area, 1);
  // Brackets beyond 8 and a lone bad line: nothing taken.
  int again = 1;
  EXPECT_FALSE(m.ParseTicketCodes("02010900", again, -1));
  EXPECT_FALSE(m.ParseTicketCodes("060102", again, -1));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"5:1-2-0", "7:1-2-3"}));
}

TEST_F(BetMemoNotationTest, AmountTextsSetOrSpreadTheAmounts) {
  struct Case {
    const char* text;
    std::vector<int> odds10;  // area A tickets, then area B ones after a 0
    int budget;
    bool accepted;
    std::vector<int> amounts;
  };
  const Case cases[] = {
      {"12", {20}, 0, true, {12}},
      // 3000 yen for equal payouts at 2.0 and 4.0: 2000 and 1000 yen.
      {"A", {20, 40}, 30, true, {20, 10}},
      // Composite odds 1.00: no profit to make, nothing changes.
      {"A+5", {10}, 0, true, {1}},
      {"A=50", {20, 40}, 0, true, {25, 13}},
      {"Z#10", {20, 30, 40}, 0, true, {3, 3, 3}},
      {"Z*4", {20, 40}, 0, true, {4, 4}},
      // Area A at 2.0, area B at 4.0: B pays back the 2000 yen.
      {"X20", {20, 0, 40}, 0, true, {15, 5}},
      {"A", {20}, 0, false, {1}},
      {"A?5", {20}, 0, false, {1}},
      {"Q5", {20}, 0, false, {1}},
      // What one ticket holds (99,999 units) and no more: the old amount
      // stays, never wrapped or read as 0.
      {"99999", {20}, 0, true, {99999}},
      {"100000", {20}, 0, false, {1}},
      {"30000000", {20}, 0, false, {1}},
      {"99999999999999", {20}, 0, false, {1}},
      // A total too long for 32 bits is refused, not read as the budget.
      {"Z*99999999999", {20}, 30, false, {1}},
      // A spread that would give one ticket more stops at the bound.
      {"Z*200000", {20}, 0, true, {99999}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Start(16);
    m.InputMode = kPmemAmountEntry;
    m.Memo.Budget = c.budget;
    int area = 0;
    for (int o : c.odds10) {
      if (o == 0 && area == 0) {
        area = 1;
        continue;
      }
      Add(kFoWin, static_cast<int>(m.Tickets.size()) + 1, 0, 0, o).Area =
          static_cast<uint8_t>(area);
    }
    m.RefreshTickets();
    int beeps = 0;
    m.Beep = [&] { ++beeps; };
    int row = 0;
    EXPECT_EQ(m.ParseAmountText(c.text, row), c.accepted);
    EXPECT_EQ(Amounts(), c.amounts);
    EXPECT_EQ(beeps, std::string(c.text) == "A?5" ? 1 : 0);
  }
}

TEST_F(BetMemoNotationTest, ClearingAllAmountsEndsTheEntry) {
  Start(16);
  m.InputMode = kPmemAmountEntry;
  Add(kFoWin, 1, 0, 0, 20, 5);
  Add(kFoWin, 2, 0, 0, 20, 6);
  int row = 1;
  EXPECT_FALSE(m.ParseAmountText("cl", row));
  EXPECT_EQ(Amounts(), (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace zelq

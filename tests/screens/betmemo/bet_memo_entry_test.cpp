// The services through which the bet entry dialog writes into the memo,
// without the dialog.
#include <gtest/gtest.h>

#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

class BetMemoEntryTest : public test::BetMemoTest {
 protected:
  void Two() {
    Start(16);
    Add(kFoWin, 1, 0, 0, 0, 0);
    Add(kFoWin, 2, 0, 0, 0, 0);
    m.RefreshTickets();
  }
  int beeps = 0;
  void SetUp() override {
    m.Beep = [this] { ++beeps; };
  }
};

TEST_F(BetMemoEntryTest, LineEditingFollowsTheEntrySteps) {
  struct Case {
    char steps;
    std::vector<int> columns;  // from the ticket on
  };
  const Case cases[] = {
      {'0', {1, 4, 1}}, {'1', {1, 2, 4}}, {'2', {1, 3, 4}}, {'3', {1, 2, 3, 4, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Bets().WindowFlag.Set(pmem_flag::kEntrySteps, c.steps);
    std::vector<int> seen{1};
    while (seen.size() < c.columns.size()) seen.push_back(BetMemo::NextInputColumn(seen.back()));
    EXPECT_EQ(seen, c.columns);
  }
  Bets().WindowFlag.Set(pmem_flag::kEntrySteps, '3');
  Two();
  ASSERT_TRUE(m.StartLineEdit(2));
  m.BeginInput();
  EXPECT_EQ(m.EntryTicketText("3-5", -1, false), kPmemEntryNext);
  EXPECT_EQ(m.EditCol, kPmemColMark);
  EXPECT_EQ(m.EntryMarkText(SJ(u8"◎")), kPmemEntryNext);
  EXPECT_EQ(m.EntryOddsText("3.25"), kPmemEntryNext);
  EXPECT_EQ(m.EditCol, kPmemColAmount);
  // A new line: the amount adds a row after it and goes on there.
  EXPECT_EQ(m.EntryAmountText("5"), kPmemEntryNext);
  EXPECT_EQ(m.EditRow, 3);
  EXPECT_EQ(m.TicketCount(), 4);
  const TFoData& fo = *m.Tickets[2];
  EXPECT_EQ(Ticket(fo), "3:3-5-0");
  EXPECT_EQ(fo.Mark, SJ(u8"◎"));
  EXPECT_EQ(fo.Odds10, 33);
  EXPECT_EQ(fo.Amount, 5);
  EXPECT_EQ(m.EntryTicketText("W19", -1, false), kPmemEntryRefused);
  EXPECT_EQ(beeps, 1);
}

TEST_F(BetMemoEntryTest, ContinuousEntriesStayForTheNextTicket) {
  Two();
  ASSERT_TRUE(m.StartTicketEntry(2));
  EXPECT_EQ(m.EntryTicketText("1-2", 3, false), kPmemEntryStay);
  EXPECT_EQ(m.TicketCount(), 4);  // an empty row after it
  EXPECT_EQ(m.EditRow, 3);
  EXPECT_EQ(m.Tickets[2]->Area, 3);
  // An empty text on the empty row: the input is over, without a beep.
  EXPECT_EQ(m.EntryTicketText("", -1, false), kPmemEntryClose);
  EXPECT_EQ(beeps, 0);
  // Odds: 3.2 stores 32, 0.5 none; marks: "!|" clears, "◎" sets.
  m.EndInput(m.EditRow);
  ASSERT_TRUE(m.StartOddsEntry(0));
  EXPECT_EQ(m.EntryOddsText("3.2"), kPmemEntryStay);
  EXPECT_EQ(m.EntryOddsText("0.5"), kPmemEntryStay);
  EXPECT_EQ(m.Tickets[0]->Odds10, 32);
  EXPECT_EQ(m.Tickets[1]->Odds10, 0);
  m.EndInput(m.EditRow);
  m.Tickets[1]->Mark = SJ(u8"○");
  ASSERT_TRUE(m.StartMarkEntry(0));
  EXPECT_EQ(m.EntryMarkText(SJ(u8"◎")), kPmemEntryStay);
  EXPECT_EQ(m.EntryMarkText("!|"), kPmemEntryStay);
  EXPECT_EQ(m.EntryMarkText(SJ(u8"▲")), kPmemEntryClose);  // after the last ticket
  EXPECT_EQ(m.Tickets[0]->Mark, SJ(u8"◎"));
  EXPECT_EQ(m.Tickets[1]->Mark, "");
}

TEST_F(BetMemoEntryTest, KeysMoveThroughTheTickets) {
  Two();
  ASSERT_TRUE(m.StartAmountEntry(0));
  EXPECT_EQ(m.EntryKey(kPmemEntryKeyUp), kPmemEntryStay);  // the first ticket
  EXPECT_EQ(m.EditRow, 0);
  EXPECT_EQ(m.EntryKey(kPmemEntryKeyDown), kPmemEntryNext);
  EXPECT_EQ(m.EditRow, 1);
  EXPECT_EQ(m.EntryKey(kPmemEntryKeyDown), kPmemEntryStay);
  EXPECT_EQ(m.EntryKey(kPmemEntryKeyTicket), kPmemEntryNext);
  EXPECT_EQ(m.InputMode, kPmemEditLine);
  EXPECT_EQ(m.EditCol, kPmemColTicket);
  m.EndInput(m.EditRow);
  // F7 from a new empty row: the first ticket without an amount.
  ASSERT_TRUE(m.StartTicketEntry(2));
  EXPECT_EQ(m.EntryKey(kPmemEntryKeyAmount), kPmemEntryNext);
  EXPECT_EQ(m.TicketCount(), 2);
  EXPECT_EQ(m.EditRow, 0);
  EXPECT_EQ(m.InputMode, kPmemAmountEntry);
  // F7 with only an empty row: nothing to move to.
  Start(16);
  ASSERT_TRUE(m.StartTicketEntry(0));
  EXPECT_EQ(m.EntryKey(kPmemEntryKeyAmount), kPmemEntryStay);
}

}  // namespace
}  // namespace zelq

// Editing the bet memo's tickets: the cursor, the input modes and the typed
// input line, the row commands and the commands over a selection.
#include <gtest/gtest.h>

#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

class BetMemoEditTest : public test::BetMemoTest {
 protected:
  // Four win tickets on horses 1-4, amounts 1-4, areas A-D.
  void Four() {
    Start(16);
    for (int h = 1; h <= 4; ++h) Add(kFoWin, h, 0, 0, 20 * h, h).Area = static_cast<uint8_t>(h - 1);
    m.RefreshTickets();
  }
};

TEST_F(BetMemoEditTest, CursorWrapsBetweenTheAddRowAndTheFirstTicket) {
  Four();
  EXPECT_EQ(m.CursorStep(4, 1), 0);   // Down on the add row
  EXPECT_EQ(m.CursorStep(0, -1), 4);  // Up on the first ticket
  EXPECT_EQ(m.CursorStep(1, 1), 2);
  EXPECT_EQ(m.NextTicketIndex(3), -1);
  EXPECT_EQ(m.PrevTicketIndex(4), -1);
  EXPECT_EQ(m.PrevTicketIndex(0), -2);
}

TEST_F(BetMemoEditTest, EachInputStartsWhereItShould) {
  struct Case {
    const char* what;
    int index;
    int mode, row, col, count;
  };
  const Case cases[] = {
      // F6 on the third ticket: an empty row before it.
      {"F6", 2, kPmemTicketEntry, 2, 1, 5},
      // Shift+F7 on the second ticket starts on the first.
      {"Shift+F7", 1, kPmemOddsEntry, 0, 3, 4},
      {"Shift+F6", 3, kPmemMarkEntry, 0, 2, 4},
      // F7 on the add row starts on the first ticket.
      {"F7", 4, kPmemAmountEntry, 0, 4, 4},
      {"F7 on the third", 2, kPmemAmountEntry, 2, 4, 4},
      // F2 on the add row edits a new row.
      {"F2", 4, kPmemEditNewLine, 4, 1, 5},
      {"Insert", 1, kPmemEditNewLine, 1, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Four();
    const std::string w = c.what;
    const bool started = w == "F6"             ? m.StartTicketEntry(c.index)
                         : w == "Shift+F7"     ? m.StartOddsEntry(c.index)
                         : w == "Shift+F6"     ? m.StartMarkEntry(c.index)
                         : w.starts_with("F7") ? m.StartAmountEntry(c.index)
                         : w == "F2"           ? m.StartLineEdit(c.index)
                                               : m.StartInsertLine(c.index);
    ASSERT_TRUE(started);
    m.BeginInput();
    EXPECT_EQ(m.InputMode, c.mode);
    EXPECT_EQ(m.EditRow, c.row);
    EXPECT_EQ(m.EditCol, c.col);
    EXPECT_EQ(m.TicketCount(), c.count);
    // Leaving the input with the row still empty removes it again.
    m.InputExit();
    EXPECT_EQ(m.TicketCount(), 4);
    EXPECT_EQ(m.InputMode, kPmemNoInput);
  }
  // Shift+F6 and Shift+F7 on the add row do nothing.
  Four();
  EXPECT_FALSE(m.StartOddsEntry(4));
  EXPECT_FALSE(m.StartMarkEntry(4));
}

TEST_F(BetMemoEditTest, TypedLineWalksTheColumnsOfALine) {
  Four();
  ASSERT_TRUE(m.StartLineEdit(4));
  m.BeginInput();
  PmemInputStep s = m.InputEnter("9-1");
  EXPECT_TRUE(s.running);
  EXPECT_EQ(m.EditCol, kPmemColMark);
  EXPECT_TRUE(s.markMenu);
  EXPECT_EQ(Tickets().back(), "3:1-9-0");
  EXPECT_EQ(m.Tickets.back()->Area, 3);  // the area of the ticket above
  s = m.InputEnter(SJ(u8"◎○"));
  EXPECT_EQ(m.Tickets.back()->Mark, SJ(u8"◎"));
  s = m.InputEnter("12.5");
  EXPECT_EQ(m.Tickets.back()->Odds10, 125);
  s = m.InputEnter("3");
  EXPECT_FALSE(s.running);
  EXPECT_EQ(m.Tickets.back()->Amount, 3);
  EXPECT_EQ(m.EditRow, 5);  // the add row
  // A refused text beeps and stays.
  ASSERT_TRUE(m.StartLineEdit(0));
  s = m.InputEnter("W19");
  EXPECT_TRUE(s.running);
  EXPECT_TRUE(s.beep);
  EXPECT_EQ(s.text, "W19");
  EXPECT_EQ(Tickets()[0], "0:1-0-0");
}

TEST_F(BetMemoEditTest, ContinuousEntriesGoFromTicketToTicket) {
  Start(16);
  ASSERT_TRUE(m.StartTicketEntry(0));
  m.BeginInput();
  PmemInputStep s = m.InputEnter("BS1-2-3-4");
  EXPECT_TRUE(s.running);
  EXPECT_EQ(m.EditRow, 4);
  EXPECT_EQ(m.TicketCount(), 5);
  m.EndInput(m.EditRow);  // Esc
  EXPECT_EQ(m.TicketCount(), 4);
  ASSERT_TRUE(m.StartAmountEntry(4));
  for (int i = 0; i < 4; ++i) s = m.InputEnter("1");
  EXPECT_FALSE(s.running);
  EXPECT_EQ(Amounts(), (std::vector<int>{1, 1, 1, 1}));
  // Odds from the first ticket; "(無し)" in the mark entry stores no mark.
  m.Tickets[1]->Mark = SJ(u8"◎");
  ASSERT_TRUE(m.StartMarkEntry(2));
  s = m.InputEnter(SJ(u8"▲"));
  EXPECT_TRUE(s.markMenu);
  s = m.InputEnter("  ");
  EXPECT_EQ(m.Tickets[0]->Mark, SJ(u8"▲"));
  EXPECT_EQ(m.Tickets[1]->Mark, "");
  m.EndInput(m.EditRow);
  ASSERT_TRUE(m.StartOddsEntry(1));
  s = m.InputEnter("0.5");  // below 1.0: none
  EXPECT_EQ(m.Tickets[0]->Odds10, 0);
  s = m.InputEnter("3");
  EXPECT_EQ(m.Tickets[1]->Odds10, 30);
  m.EndInput(m.EditRow);
  // Enter on an empty new row ends a ticket entry.
  ASSERT_TRUE(m.StartTicketEntry(4));
  s = m.InputEnter("");
  EXPECT_FALSE(s.running);
  EXPECT_EQ(m.TicketCount(), 4);
}

TEST_F(BetMemoEditTest, DeleteActsOnTheColumnOfTheSelection) {
  Four();
  m.Tickets[1]->Mark = SJ(u8"◎");
  m.DeleteCells(2, 2, 2);  // the mark column of one row
  EXPECT_EQ(m.Tickets[1]->Mark, "");
  EXPECT_EQ(m.TicketCount(), 4);
  m.DeleteCells(4, 2, 3);
  EXPECT_EQ(Amounts(), (std::vector<int>{1, 0, 0, 4}));
  m.DeleteCells(0, 1, 3);  // three rows from column 0
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:4-0-0"}));
}

TEST_F(BetMemoEditTest, RangeCommandsActOnTheSelectedRows) {
  Four();
  m.ApplyToRows(kPmemRangeCopy, 2, 4);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:1-0-0", "0:2-0-0", "0:3-0-0", "0:4-0-0",
                                                 "0:2-0-0", "0:3-0-0", "0:4-0-0"}));
  Four();
  m.ApplyToRows(kPmemRangeAmount, 1, 2, 9);
  m.ApplyToRows(kPmemRangeAmount, 3, 4, -1);  // a negative amount does nothing
  EXPECT_EQ(Amounts(), (std::vector<int>{9, 9, 3, 4}));
  m.ApplyToRows(kPmemRangeArea + 7, 1, 4);
  m.ApplyToRows(kPmemRangeArea + 8, 1, 1);  // beyond the 8 areas
  for (const auto& t : m.Tickets) EXPECT_EQ(t->Area, 7);
  m.ApplyToRows(kPmemRangeMark, 2, 3);
  EXPECT_EQ(m.MarkedTickets(), (std::vector<int>{1, 2}));
  m.ApplyToRows(kPmemRangeTicketMark, 1, 4, 0, SJ(u8"◎○"));
  EXPECT_EQ(Messages().back(), SJ(u8"買い目印に指定した文字列 [◎○] は文字数がオーバーしています."));
  for (const auto& t : m.Tickets) EXPECT_EQ(t->Mark, "");
  m.ApplyToRows(kPmemRangeTicketMark, 1, 2, 0, SJ(u8"◎"));
  m.ApplyToRows(kPmemRangeTicketMark, 1, 1, 0, "!|");
  EXPECT_EQ(m.Tickets[0]->Mark, "");
  EXPECT_EQ(m.Tickets[1]->Mark, SJ(u8"◎"));
}

TEST_F(BetMemoEditTest, AreasStepAndWrapOverRealTicketsOnly) {
  Four();
  m.Tickets[0]->Area = 7;  // "H"
  m.IncTicketAreas(0, false);
  EXPECT_EQ(m.Tickets[0]->Area, 0);
  EXPECT_EQ(m.Tickets[1]->Area, 1);
  m.InsertTicket(2);  // an empty row takes the area of the row above
  EXPECT_EQ(m.Tickets[2]->Area, 1);
  m.IncTicketAreas(1, true);
  EXPECT_EQ(m.Tickets[1]->Area, 2);
  EXPECT_EQ(m.Tickets[2]->Area, 1);  // no ticket: skipped
  EXPECT_EQ(m.Tickets[3]->Area, 3);
  m.ChangeAreasFrom(3, 5);
  EXPECT_EQ(m.Tickets[4]->Area, 5);
  m.ClearFrom(3);
  EXPECT_EQ(m.TicketCount(), 3);
  m.ClearUpTo(1);
  EXPECT_EQ(m.TicketCount(), 1);
}

}  // namespace
}  // namespace zelq

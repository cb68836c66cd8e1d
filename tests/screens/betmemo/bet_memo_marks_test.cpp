// Row marks of the bet memo: the marking commands, the commands on marked
// tickets, duplicates, areas by bet type, the mouse and the row exchange.
#include <gtest/gtest.h>

#include "bet_memo_fixture.h"

namespace zelq {
namespace {

using BetMemoMarksTest = test::BetMemoTest;

// One character per ticket in list order, so a whole marking result compares as a single string.
// Only kFoFilter1 counts; a refunded ticket shows as M or a dot like the others.
std::string MarkRow(const BetMemo& m) {
  std::string s;
  for (const auto& t : m.Tickets) s += (t->Flags & kFoFilter1) != 0 ? 'M' : '.';
  return s;
}

TEST_F(BetMemoMarksTest, OddsMarkingsTakeTicketsWithoutOddsOnlyWhenAsked) {
  struct Case {
    const char* what;
    bool noOdds;  // "「以上」に無投票目(オッズの無い目)も含める"
    const char* marks;
  };
  // Odds 0, 5.0, 15.0, 120.0, 600.0 (the first two marked before), and a
  // refunded ticket without odds, marked.
  const Case cases[] = {
      {"under 10", true, ".M...M"},       {"under 10", false, ".M...M"},
      {"from 100", true, "M..MMM"},       {"from 100", false, "...MMM"},
      {"from 500", false, "....MM"},      {"at least 10.0", true, "M.MMMM"},
      {"at least 10.0", false, "..MMMM"}, {"at most 15.0", true, ".MM..M"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + (c.noOdds ? " with" : " without"));
    Start(16);
    // The setting is stored as a character and matters to the lower bounds only: "under 10"
    // expects the same row with '1' and with '0'.
    Bets().WindowFlag.Set(pmem_flag::kNoOddsAtLeast, c.noOdds ? '1' : '0');
    for (int o : {0, 50, 150, 1200, 6000}) Add(kFoWin, 1, 0, 0, o).Flags = kFoFilter1;
    Add(kFoWin, 2).Flags = kFoRefunded | kFoFilter1;
    // Stops at the fifth ticket, so the refunded sixth keeps its mark. The two marks set here show
    // that a command also takes marks away: "from 100" without the setting turns MM...M into
    // ...MMM.
    for (int i = 0; i < 5; ++i) m.Tickets[static_cast<size_t>(i)]->Flags = i < 2 ? kFoFilter1 : 0;
    const std::string w = c.what;
    if (w == "under 10") m.MarkByOddsBand(0);
    if (w == "from 100") m.MarkByOddsBand(1);
    if (w == "from 500") m.MarkByOddsBand(2);
    // Limits are in tenths like Odds10, so 100 means 10.0. The first argument picks the direction,
    // 0 for at least and 1 for at most, and the limit itself counts: 150 marks the 15.0 ticket.
    if (w == "at least 10.0") m.MarkByOdds(0, 100);
    if (w == "at most 15.0") m.MarkByOdds(1, 150);
    EXPECT_EQ(MarkRow(m), c.marks);
  }
}

TEST_F(BetMemoMarksTest, HorseMarkingAddsTheTicketsThatHoldTheHorse) {
  Start(16);
  Add(kFoBracket, 3, 5);  // horse 5 of 16 runs in bracket 3
  Add(kFoBracket, 2, 4);
  Add(kFoQuinella, 4, 5);
  Add(kFoWin, 6);
  // The box's horse fields are 1-0-0, yet it must be marked for horse 5; comparing Horse1 to
  // Horse3 alone would miss it.
  TFoData& multi = Add(kFoTrioBox, 1);
  multi.MultiSpec = std::string(kMultiSpecShort, '0');
  Add(kFoTrifecta, 1, 2, 5);
  Add(kFoWin, 7).Flags = kFoFilter1;  // already marked: stays
  m.MarkHorse(5);
  EXPECT_EQ(MarkRow(m), "M.M.MMM");
}

TEST_F(BetMemoMarksTest, DuplicatesAreDeletedOrSummedIntoTheTopmost) {
  for (bool sum : {false, true}) {
    SCOPED_TRACE(sum ? "sum" : "delete");
    Start(16);
    Add(kFoWin, 9, 0, 0, 0, 7);
    // The areas differ on purpose: the same bet type and horses make a duplicate even across
    // areas. The amounts 1, 2 and 4 sum to 7, while deleting leaves the topmost 1.
    for (int a : {1, 2, 4}) Add(kFoQuinella, 1, 2, 0, 0, a).Area = static_cast<uint8_t>(a);
    m.RefreshTickets();
    if (sum) {
      m.SumDuplicates();
    } else {
      m.DeleteDuplicates();
    }
    EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:9-0-0", "3:1-2-0"}));
    EXPECT_EQ(Amounts(), (std::vector<int>{7, sum ? 7 : 1}));
    EXPECT_EQ(m.Tickets[1]->Area, 1);
  }
}

TEST_F(BetMemoMarksTest, MarkedTicketsTakeAnAreaAnAmountOrGo) {
  Start(16);
  for (int h = 1; h <= 4; ++h) Add(kFoWin, h, 0, 0, 0, h);
  m.Tickets[1]->Flags = m.Tickets[3]->Flags = kFoFilter1;
  m.SetMarkedArea(8);  // at the area count of 8: nothing
  for (const auto& t : m.Tickets) EXPECT_EQ(t->Area, 0);
  m.SetMarkedArea(2);
  EXPECT_EQ(m.Tickets[3]->Area, 2);
  EXPECT_EQ(m.Tickets[2]->Area, 0);
  m.ClearMarkedAmounts();
  EXPECT_EQ(Amounts(), (std::vector<int>{1, 0, 3, 0}));
  m.MarkArea(2);
  EXPECT_EQ(MarkRow(m), ".M.M");
  // The marks move from horses 2 and 4 to horses 1 and 3, so deleting the marked tickets leaves 2
  // and 4, both unmarked.
  m.InvertAllMarks();
  m.DeleteMarked(0);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:2-0-0", "0:4-0-0"}));
  m.Tickets[0]->Flags |= kFoFilter1;
  m.DeleteMarked(1);  // the unmarked ones
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:2-0-0"}));
  m.ClearAllMarks();
  m.DeleteMarked(1);
  EXPECT_TRUE(m.Tickets.empty());
}

TEST_F(BetMemoMarksTest, RightClicksExchangeTwoRowsAndShiftClicksMarkARange) {
  Start(16);
  for (int h = 1; h <= 8; ++h) {
    TFoData& fo = Add(kFoWin, h, 0, 0, 0, h);
    // The last digit is the ticket's starting row, which shows after the exchange whether the
    // reference moved with the ticket.
    fo.VoteRef = "0601101000" + std::to_string(h);
  }
  EXPECT_TRUE(m.GridMouseDown(0, 3, true, false));
  EXPECT_TRUE(m.MoveMode);
  EXPECT_TRUE(m.GridMouseDown(0, 7, true, false));
  EXPECT_FALSE(m.MoveMode);
  EXPECT_EQ(Ticket(*m.Tickets[2]), "0:7-0-0");
  EXPECT_EQ(Ticket(*m.Tickets[6]), "0:3-0-0");
  // Horse 7 now stands in row 3, but the reference there still ends in 3: the exchange moves the
  // bet and leaves VoteRef with the row.
  EXPECT_EQ(m.Tickets[2]->VoteRef, "06011010003");
  EXPECT_EQ(m.Tickets[6]->VoteRef, "06011010007");
  EXPECT_EQ(m.Tickets[2]->Flags & kFoCurrent, 0);
  // Shift+click from row 2 to row 5 marks rows 2-5; Shift with the right
  // button clears the same range.
  m.GridMouseDown(0, 2, false, false);
  // The range starts at the cell clicked last, here row 2, and this click becomes the next
  // starting point.
  m.GridMouseDown(0, 5, false, true);
  EXPECT_EQ(MarkRow(m), ".MMMM...");
  m.GridMouseDown(0, 4, true, true);
  // The range ran upwards from row 5 to row 4, so rows 2 and 3 keep their marks.
  EXPECT_EQ(MarkRow(m), ".MM.....");
  // Clicks off column 0 or on the title only remember the cell.
  EXPECT_FALSE(m.GridMouseDown(1, 2, false, false));
  EXPECT_FALSE(m.GridMouseDown(0, 0, false, false));
  EXPECT_EQ(m.ClickRow, 0);
}

TEST_F(BetMemoMarksTest, AreasFollowTheBetTypes) {
  struct Case {
    int tag;
    const char* areas;
  };
  // With 4 areas: a trio (class 6) goes to C under "固定".
  const Case cases[] = {{0, "ACCDDD"}, {1, "DBBAAA"}, {10, "ABBCCD"}, {11, "ABBCDA"}};
  // Tag 0 matches the bet type modulo the 4 areas (trio 6 gives C, trifecta 7 gives D) and tag 1
  // mirrors it from D down. Tag 10 hands out areas in order of each type's first appearance. A
  // trio box goes with the trio throughout.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    Start(16);
    Bets().WindowFlag.Set(pmem_flag::kAreaCount, '0');
    Bets().WindowFlag.Set(pmem_flag::kAreaCount + 1, '4');
    Add(kFoWin, 1);
    Add(kFoTrio, 1, 2, 3);
    Add(kFoTrioBox, 1).MultiSpec = std::string(kMultiSpecShort, '0');
    Add(kFoQuinella, 1, 2);
    // A second trio after the quinella separates tag 11 from tag 10: each change of type from the
    // row above takes the next area, so this trio gets D rather than B, and the trifecta wraps to
    // A.
    if (c.tag == 11) {
      Add(kFoTrio, 2, 3, 4);
    } else {
      Add(kFoQuinella, 2, 3);
    }
    Add(kFoTrifecta, 1, 2, 3);
    m.SpreadAreasByBetType(c.tag);
    std::string areas;
    for (const auto& t : m.Tickets) areas += AreaLetter(t->Area);
    EXPECT_EQ(areas, c.areas);
  }
}

}  // namespace
}  // namespace zelq

// The bulk replacement of horse numbers and bet types in a memo's tickets.

#include <gtest/gtest.h>

#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {
namespace {

// Rewrites the tickets of a bet memo in bulk and compares the list left behind with the one
// expected. A case lets Start build an empty memo with a given number of runners, puts tickets in
// with Add, calls ReplaceHorse or ConvertBetType with a scope, and reads the list back through
// Tickets() as "type:h1-h2-h3". The number of runners matters, since it limits the horse numbers
// accepted and decides which horses share a bracket.
class BetMemoReplaceTest : public BetMemoTest {
 protected:
  // Left at its defaults, the scope limits nothing, so that only the bet type and the horses
  // decide what changes.
  BetMemo::RepScope all_;
};

struct HorseCase {
  int type, h1, h2, h3;
  const char* keep;  // the ticket after 3 -> 5 with "置換しない"
  bool invalid;      // deleted with "削除する"
};

TEST_F(BetMemoReplaceTest, HorseThreeBecomesFiveByBetType) {
  // Unordered types are sorted again after the change: quinella 3-4 becomes 5-4 and is stored as
  // 4-5, while exacta 4-3 becomes 4-5 in its own order. Exacta 5-3 would hold horse 5 twice, so it
  // is invalid and stays as it was or is deleted. The trifecta keeps its horse 3 under both
  // settings.
  const HorseCase cases[] = {
      {kFoQuinella, 3, 8, 0, "3:5-8-0", false}, {kFoQuinella, 3, 4, 0, "3:4-5-0", false},
      {kFoQuinella, 3, 5, 0, "3:3-5-0", true},  {kFoWide, 8, 3, 0, "4:5-8-0", false},
      {kFoExacta, 4, 3, 0, "5:4-5-0", false},   {kFoExacta, 5, 3, 0, "5:5-3-0", true},
      {kFoTrio, 1, 3, 7, "6:1-5-7", false},     {kFoTrio, 3, 5, 9, "6:3-5-9", true},
      {kFoWin, 3, 0, 0, "0:5-0-0", false},      {kFoPlace, 4, 0, 0, "1:4-0-0", false},
      {kFoTrifecta, 3, 1, 2, "7:3-1-2", false},
  };
  for (const HorseCase& c : cases) {
    for (bool del : {false, true}) {
      Start(14);
      Add(c.type, c.h1, c.h2, c.h3);
      // The result is true even when the ticket is left alone or deleted; false is kept for
      // refused numbers.
      ASSERT_TRUE(m.ReplaceHorse(3, 5, all_, del));
      if (del && c.invalid) {
        EXPECT_TRUE(Tickets().empty()) << c.keep;
      } else {
        EXPECT_EQ(Tickets(), std::vector<std::string>{c.keep}) << del;
      }
    }
  }
}

TEST_F(BetMemoReplaceTest, BracketQuinellaOnlyWhereBracketsHoldOneHorse) {
  Start(14);  // brackets 1 and 2 hold one horse each
  Add(kFoBracket, 1, 3);
  Add(kFoBracket, 2, 4);
  ASSERT_TRUE(m.ReplaceHorse(1, 2, all_, false));
  // With 14 runners horses 3 and 4 share bracket 3, so this call changes neither ticket; the call
  // before it turned 1-3 into 2-3.
  ASSERT_TRUE(m.ReplaceHorse(3, 4, all_, false));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"2:2-3-0", "2:2-4-0"}));
  Start(17);
  Add(kFoBracket, 1, 3);
  // With 17 runners horses 1 and 2 are both in bracket 1, so the bracket ticket stays.
  ASSERT_TRUE(m.ReplaceHorse(1, 2, all_, false));
  EXPECT_EQ(Tickets(), std::vector<std::string>{"2:1-3-0"});
}

TEST_F(BetMemoReplaceTest, BadNumbersAreRefusedAndChangeNothing) {
  // 0 and 19 lie outside 1 to 18, 4 to 4 changes nothing, and 15 is a possible number but beyond
  // the 14 runners.
  for (auto [a, b] : {std::pair{0, 3}, std::pair{3, 19}, std::pair{4, 4}, std::pair{3, 15}}) {
    Start(14);
    Add(kFoWin, 3);
    ClearNotices();
    EXPECT_FALSE(m.ReplaceHorse(a, b, all_, true)) << a << "," << b;
    EXPECT_EQ(Tickets(), std::vector<std::string>{"0:3-0-0"});
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), SJ(u8"指定した馬番が不正です"));
  }
}

TEST_F(BetMemoReplaceTest, ScopesBySelectionAreaAndMarks) {
  Start(14);
  Add(kFoWin, 3).Area = 0;
  Add(kFoWin, 3).Area = 1;
  Add(kFoWin, 3).Area = 2;
  Add(kFoWin, 3).Flags = kFoFilter1;
  BetMemo::RepScope sel{true, 0, 2, 3, 6};  // grid rows 2-3: tickets 1 and 2
  ASSERT_TRUE(m.ReplaceHorse(3, 5, sel, false));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:3-0-0", "0:5-0-0", "0:5-0-0", "0:3-0-0"}));
  // A selection starting at row 0, the title row, covers no ticket; the call still succeeds and
  // ticket 1 keeps horse 5.
  BetMemo::RepScope badSel{true, 0, 0, 3, 6};
  ASSERT_TRUE(m.ReplaceHorse(5, 6, badSel, false));
  EXPECT_EQ(Tickets()[1], "0:5-0-0");
  // Item 9 takes the tickets flagged kFoFilter1: ticket 0 also holds horse 3 but has no flag, so
  // only ticket 3 changes.
  BetMemo::RepScope marked{false, 9};
  ASSERT_TRUE(m.ReplaceHorse(3, 7, marked, false));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:3-0-0", "0:5-0-0", "0:5-0-0", "0:7-0-0"}));
  // Item 2 stands for Area 1, one above the stored value; ticket 2 holds horse 5 too but is in
  // Area 2 and stays.
  BetMemo::RepScope areaB{false, 2};
  ASSERT_TRUE(m.ReplaceHorse(5, 8, areaB, false));
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"0:3-0-0", "0:8-0-0", "0:5-0-0", "0:7-0-0"}));
  // InRepScope takes the index in the ticket list, not the grid row. Item 10 takes in ticket 1 but
  // not ticket 2, item 11 both.
  for (int item : {10, 11}) {
    BetMemo::RepScope s{false, item};
    EXPECT_TRUE(m.InRepScope(1, s));
    EXPECT_EQ(m.InRepScope(2, s), item == 11);
  }
}

TEST_F(BetMemoReplaceTest, MultiTicketsAreNeverTouched) {
  Start(14);
  TFoData& multi = Add(kFoTrioBox, 1);
  multi.MultiSpec = "000000" + std::string(18, '0');
  ASSERT_TRUE(m.ReplaceHorse(1, 5, all_, true));
  m.ConvertBetType(7, all_);
  EXPECT_EQ(Tickets(), std::vector<std::string>{"72:1-0-0"});
}

TEST_F(BetMemoReplaceTest, TrioBecomesItsSixTrifectasInOrder) {
  Start(14);
  TFoData& trio = Add(kFoTrio, 2, 5, 9, 0, 1);
  trio.Area = 3;
  trio.Mark = "A";
  // The win ticket behind the trio shows that the six trifectas take the trio's place in the list
  // and that other types pass through mode 7 unchanged.
  Add(kFoWin, 1, 0, 0, 0, 4);
  m.ConvertBetType(7, all_);
  EXPECT_EQ(Tickets(), (std::vector<std::string>{"7:2-5-9", "7:2-9-5", "7:5-2-9", "7:5-9-2",
                                                 "7:9-2-5", "7:9-5-2", "0:1-0-0"}));
  for (int i = 0; i < 6; ++i) {
    const TFoData& fo = *m.Tickets[static_cast<size_t>(i)];
    EXPECT_EQ(fo.Amount, 1);
    EXPECT_EQ(fo.Area, 3);
    EXPECT_EQ(fo.Mark, "A");
  }
}

// A replaced or converted ticket names another combination: its old odds go,
// to be filled again from the race's; an unchanged ticket keeps them.
TEST_F(BetMemoReplaceTest, ChangedTicketsDropTheirOdds) {
  Start(14);
  Add(kFoWin, 3, 0, 0, 45);
  Add(kFoWin, 7, 0, 0, 88);
  ASSERT_TRUE(m.ReplaceHorse(3, 5, all_, false));
  EXPECT_EQ(m.Tickets[0]->Odds10, 0);
  EXPECT_EQ(m.Tickets[1]->Odds10, 88);
  m.ConvertBetType(4, all_);  // win to place
  EXPECT_EQ(m.Tickets[1]->Odds10, 0);
}

TEST_F(BetMemoReplaceTest, ConversionsBetweenTwoHorseTypes) {
  struct Case {
    int mode, type, h1, h2;
    std::vector<std::string> after;
  };
  // Mode 2 sorts exacta 7-2 into quinella 2-7, while mode 3 keeps the exacta and gives 2-7. Mode 6
  // needs two exactas to cover both orders of one quinella. A ticket whose type the mode does not
  // convert stays, as the place ticket under mode 4.
  const Case cases[] = {
      {0, kFoQuinella, 2, 7, {"4:2-7-0"}},
      {1, kFoWide, 2, 7, {"3:2-7-0"}},
      {2, kFoExacta, 7, 2, {"3:2-7-0"}},
      {3, kFoExacta, 7, 2, {"5:2-7-0"}},
      {4, kFoWin, 7, 0, {"1:7-0-0"}},
      {5, kFoPlace, 7, 0, {"0:7-0-0"}},
      {6, kFoQuinella, 2, 7, {"5:2-7-0", "5:7-2-0"}},
      {6, kFoBracket, 2, 7, {"2:2-7-0"}},  // quinella is sold
      {4, kFoPlace, 7, 0, {"1:7-0-0"}},
  };
  for (const Case& c : cases) {
    Start(14);
    Add(c.type, c.h1, c.h2);
    m.ConvertBetType(c.mode, all_);
    EXPECT_EQ(Tickets(), c.after) << c.mode;
  }
}

}  // namespace
}  // namespace zelq::test

// The bet entry dialog's computations: the typed ticket's normalisation, the
// keypad, the amount list, the allocation line, the next mode and the
// dialog's place.
#include "bets/entry/entry_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "bets/fo_data.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(EntryDialogTest, TypedTicketsGetTheirBetTypeLetter) {
  struct Case {
    const char* text;
    int betType;
    const char* sent;
  } const cases[] = {
      {"3-5", kFoQuinella, "U3-5"},
      {"b 1,2,3", kFoTrio, "BS1,2,3"},
      {"NQ3,5", kFoQuinella, "NQ3,5"},
      {"cl", kFoTrio, "CL"},
      {"  r1-2 ", kFoQuinella, "R1-2"},     // a type letter is kept
      {"d 1-2 3", kFoTrifecta, "DV1-2 3"},  // after a prefix the type's letter
      {"NRA3", kFoQuinella, "NRA3"},
      // Where quinella is not sold the shorter list's letters "TFWRSV" are
      // those of win, place, bracket quinella, exacta, trio, trifecta.
      {"1-2", kFoBracket, "W1-2"},
      {"1-2", kFoExacta, "R1-2"},
      {"1-2-3", kFoTrifecta, "V1-2-3"},
      {"", kFoQuinella, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeEntryTicket(c.text, c.betType), c.sent) << c.text;
}

TEST(EntryDialogTest, KeypadComposesTheAmountWithinItsLimits) {
  struct Case {
    const char* what;
    int start;
    std::vector<int> keys;
    int amount;
  } const cases[] = {
      {"digits", 0, {1, 2, 3}, 123},
      {"a leading 0 on an empty amount", 0, {0, 0, 5}, 5},
      {"00", 0, {3, kKeypadDoubleZero}, 300},
      {"00 on nothing", 0, {kKeypadDoubleZero}, 0},
      {"00 from 100001 on", 100001, {kKeypadDoubleZero}, 100001},
      // Nothing past what one ticket holds (99,999 units, 9,999,900 yen).
      {"00 up to the bound", 999, {kKeypadDoubleZero}, 99900},
      {"00 past the bound", 1000, {kKeypadDoubleZero}, 1000},
      {"a digit up to the bound", 9999, {9}, 99999},
      {"a digit past the bound", 10000, {0}, 10000},
      {"the Part's 1,000,000,900 yen is not reached", 0, {1, 0, 0, 0, 0, 0, 0, 9}, 10000},
      {"BS", 123, {kKeypadBack}, 12},
      {"clear", 123, {kKeypadClear}, 0},
  };
  for (const Case& c : cases) {
    EntryKeypad pad;
    pad.Amount = c.start;
    pad.AmountFresh = false;
    for (int k : c.keys) pad.Press(k);
    EXPECT_EQ(pad.Amount, c.amount) << c.what;
  }
}

TEST(EntryDialogTest, KeypadDisplayAndAFreshAmount) {
  EntryKeypad pad;
  pad.Load(7);  // the owner's default amount
  EXPECT_EQ(pad.Display(), std::string("         700") + SJ(u8"円"));
  pad.Press(1);  // the first key replaces it
  EXPECT_EQ(pad.Amount, 1);
  pad.Press(kKeypadBack);
  EXPECT_EQ(pad.Display(), std::string("          00") + SJ(u8"円"));
  pad.Press(1);
  pad.Press(5);
  EXPECT_EQ(pad.Display(), std::string("       1,500") + SJ(u8"円"));
  pad.Load(1000000);
  EXPECT_EQ(pad.Display(), std::string(" 100,000,000") + SJ(u8"円"));
  // An amount wider than the field is shown whole, not cut to 12.
  pad.Load(10000009);
  EXPECT_EQ(pad.Display(), std::string("1,000,000,900") + SJ(u8"円"));
  pad.Load(99999);
  EXPECT_EQ(pad.Display(), std::string("   9,999,900") + SJ(u8"円"));
}

TEST(EntryDialogTest, AmountListByRate) {
  EXPECT_EQ(AmountListLabel(0, 0), std::string("  100") + SJ(u8"円"));
  EXPECT_EQ(AmountListLabel(17, 0), std::string("10000") + SJ(u8"円"));
  EXPECT_EQ(AmountListLabel(10, 1), std::string(" 15000") + SJ(u8"円"));
  EXPECT_EQ(AmountListValue(10, 0), 15);
  EXPECT_EQ(AmountListValue(10, 1), 150);
  EXPECT_EQ(AmountListValue(17, 3), 100000);
}

TEST(EntryDialogTest, AllocationLineByRuleAndScope) {
  struct Case {
    int rule, scope, amount;
    const char* line;
  } const cases[] = {
      {0, 0, 30, "30"}, {1, 0, 30, "Z 30"}, {2, 1, 5, "T+5"}, {3, 2, 20, "W=20"},
      {4, 3, 2, "X*2"}, {5, 4, 10, "M#10"}, {2, 5, 5, "A+5"}, {1, 16, 3, "L 3"},
  };
  for (const Case& c : cases) EXPECT_EQ(AllocationLine(c.rule, c.scope, c.amount), c.line);
  EXPECT_EQ(AllocationRuleName(2), SJ(u8"同利益配分(+)"));
  EXPECT_EQ(AllocationScopeName(1), SJ(u8"Ｔ:A+B+C"));
}

TEST(EntryDialogTest, EntryStepsGiveTheNextMode) {
  // Steps 0: ticket → amount → ticket.
  EXPECT_EQ(NextEntryMode(kEntryTicketMode, 0), kEntryAmountMode);
  EXPECT_EQ(NextEntryMode(kEntryAmountMode, 0), kEntryTicketMode);
  // Steps 3: ticket → mark → odds → amount → ticket.
  int mode = kEntryTicketMode;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(mode = NextEntryMode(mode, 3));
  EXPECT_EQ(seen,
            (std::vector<int>{kEntryMarkMode, kEntryOddsMode, kEntryAmountMode, kEntryTicketMode}));
  EXPECT_EQ(NextEntryMode(kEntryTicketMode, 2), kEntryOddsMode);
  EXPECT_EQ(NextEntryMode(kEntryMarkMode, 1), kEntryAmountMode);
}

TEST(EntryDialogTest, StoredPlaceOffTheScreenOpensCentred) {
  EXPECT_EQ(EntryPlacement(-1, 1000, 400), 300);
  EXPECT_EQ(EntryPlacement(990, 1000, 400), 300);  // past screen - 20
  EXPECT_EQ(EntryPlacement(980, 1000, 400), 980);
  EXPECT_EQ(EntryPlacement(120, 1000, 400), 120);
}

TEST(EntryDialogTest, CaptionsAndHelpByMode) {
  EXPECT_EQ(EntryCaption(kEntryTicketMode), SJ(u8"買い目入力"));
  EXPECT_EQ(EntryCaption(kEntryMarkMode), SJ(u8"買い目印入力"));
  EXPECT_EQ(EntryHelpContext(kEntryAmountMode), 20705);
  EXPECT_EQ(EntryHelpContext(kEntryMarkMode), 20703);
}

}  // namespace
}  // namespace zelq

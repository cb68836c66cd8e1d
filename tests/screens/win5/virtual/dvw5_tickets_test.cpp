// The virtual WIN5 screen's ticket area without a window: tickets made from
// the selection, their combinations, duplicates, marks and amounts, the
// totals and balance, the ticket texts, the grid's cells and sync mode.
#include "screens/win5/virtual/dvw5_tickets.h"

#include <gtest/gtest.h>

#include "bets/pw_store.h"
#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace dvw5_tickets_test {
namespace {

class TicketView final : public Dvw5View {
 public:
  void CloseScreen() override {}
};

// A WIN5-mode day of five legs of 12 runners at Tokyo (05), races 8 to 12;
// horse h is the h-th favourite.
class Dvw5TicketsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    menu_.Day.DayDate = "20240602";
    s_ = std::make_unique<Dvw5Screen>(menu_, view_, Dvw5Sources{});
    s_->SimulationMode = false;
    for (int leg = 0; leg < 5; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      s_->Win5.RunnerCounts[i] = 12;
      s_->TanRate[i] = 800;
      s_->Win5.RaceKeys[i] =
          "052431" + std::string(8 + leg > 9 ? "1" : "0") + std::to_string((8 + leg) % 10);
      for (int h = 1; h <= 12; ++h) {
        s_->TanOdds[i][static_cast<size_t>(h)] = 10 * h + 5;
        s_->TanNinki[i][static_cast<size_t>(h)] = static_cast<uint8_t>(h);
      }
    }
    t_ = std::make_unique<Dvw5Tickets>(*s_);
  }
  // Selects exactly these horses per leg.
  void Select(const std::array<std::vector<int>, 5>& legs) {
    for (auto& row : s_->SelMarks) row.fill(0);
    for (size_t i = 0; i < 5; ++i) {
      for (const int h : legs[i]) s_->SelMarks[i][static_cast<size_t>(h)] = 1;
    }
  }
  TW5FoData& Ticket(int n) { return *s_->FocusList[static_cast<size_t>(n)]; }
  const std::string& Last() { return env_.messenger().texts().back(); }

  HeadlessDdenView menuView_;
  TDden menu_{menuView_};
  TicketView view_;
  std::unique_ptr<Dvw5Screen> s_;
  std::unique_ptr<Dvw5Tickets> t_;
};

TEST_F(Dvw5TicketsTest, TicketsFromTheSelectionAndTheirTotals) {
  Select({{{1, 2}, {3}, {4, 5, 6}, {7}, {8, 9}}});
  ASSERT_TRUE(t_->AddSelection(true));
  EXPECT_EQ(t_->Cursor, 0);
  EXPECT_EQ(Ticket(0).Amount, 1);
  EXPECT_EQ(Ticket(0).Points, 12);
  // An empty leg: no combinations, nothing added to the totals.
  Select({{{1}, {}, {4}, {7}, {8}}});
  ASSERT_TRUE(t_->AddSelection(false));
  EXPECT_EQ(t_->Cursor, 0);
  EXPECT_EQ(Ticket(1).Points, 0);
  EXPECT_EQ(t_->TotalCombos, 12);
  EXPECT_EQ(t_->TotalStake, 12);
  EXPECT_EQ(s_->Win5.TotalStake, 12);
  EXPECT_EQ(s_->Win5.TotalPoints, 12);
  EXPECT_EQ(t_->TensuText, SJ(u8"点数計 ： 12 点( 2 件)"));
  EXPECT_EQ(t_->KingakuText, SJ(u8"金額計 ： 1,200 円"));
  EXPECT_FALSE(t_->ShushiShown);  // no result yet

  // Inserted before the cursor; the cursor's ticket refilled.
  Select({{{3}, {3}, {3}, {3}, {3}}});
  ASSERT_TRUE(t_->InsertSelection());
  EXPECT_EQ(Ticket(0).Points, 1);
  EXPECT_EQ(Ticket(1).Points, 12);
  Ticket(0).Amount = 7;
  Ticket(0).VoteRef = "0210150001";
  Select({{{1, 2}, {1, 2}, {3}, {3}, {3}}});
  ASSERT_TRUE(t_->CopySelectionToCursor());
  EXPECT_EQ(Ticket(0).Points, 4);
  EXPECT_EQ(Ticket(0).Amount, 7);              // the amount stays
  EXPECT_EQ(Ticket(0).VoteRef, "0210150001");  // and the receipt

  // Without a cursor ticket the cursor commands do nothing.
  t_->Cursor = -1;
  EXPECT_FALSE(t_->InsertSelection());
  EXPECT_FALSE(t_->CopySelectionToCursor());
  EXPECT_FALSE(t_->DelThisFocus());
  EXPECT_EQ(s_->FocusList.size(), 3u);
  ASSERT_TRUE(t_->AddEmpty());
  EXPECT_EQ(t_->Cursor, 3);
  EXPECT_EQ(Ticket(3).Amount, 1);
  EXPECT_EQ(Ticket(3).Points, 0);
}

TEST_F(Dvw5TicketsTest, AScratchedHorseNeverEntersATicket) {
  s_->Win5.Scratched[2][4] = 1;  // leg 3, horse 5
  Select({{{1}, {2}, {5}, {4}, {6}}});
  ASSERT_TRUE(t_->AddSelection(true));
  EXPECT_EQ(Ticket(0).Points, 0);
  EXPECT_EQ(s_->SelMarks[2][5], 0);  // cleared in the selection too
  // Loading a ticket back replaces the whole selection.
  Select({{{1, 2, 3}, {2}, {6}, {4}, {6}}});
  t_->LoadFocusToMarks(0);
  EXPECT_EQ(s_->SelMarks[0][1], 1);
  EXPECT_EQ(s_->SelMarks[0][2], 0);
  EXPECT_EQ(s_->SelMarks[2][6], 0);
}

TEST_F(Dvw5TicketsTest, DuplicatesAreMarkedAndDeletedKeepingTheFirst) {
  for (int n = 0; n < 3; ++n) {
    Select({{{1, 2}, {3}, {4}, {5}, {6}}});
    t_->AddSelection(false);
    Ticket(n).Amount = n + 1;  // the amount does not make a ticket different
  }
  Select({{{1}, {3}, {4}, {5}, {6}}});
  t_->AddSelection(false);
  EXPECT_EQ(t_->DuplicateFlags(), (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(t_->Duplicates(), t_->DuplicateFlags());
  EXPECT_TRUE(t_->IsDuplicateFocus(2));
  EXPECT_FALSE(t_->IsDuplicateFocus(3));
  t_->MarkDupFocus();
  EXPECT_EQ(t_->MarkedCount(), 3);

  EXPECT_EQ(t_->DelDupFocus(), 2);
  EXPECT_EQ(Last(), SJ(u8"2 件の重複した買い目を削除しました."));
  ASSERT_EQ(s_->FocusList.size(), 2u);
  EXPECT_EQ(Ticket(0).Amount, 1);
  EXPECT_EQ(t_->Duplicates(), (std::vector<bool>{false, false}));  // kept anew
  EXPECT_EQ(t_->DelDupFocus(), 0);
  EXPECT_EQ(Last(), SJ(u8"重複した買い目はありませんでした."));

  // In simulation mode no ticket counts as a duplicate.
  Select({{{1}, {3}, {4}, {5}, {6}}});
  t_->AddSelection(false);
  EXPECT_TRUE(t_->IsDuplicateFocus(2));
  s_->SimulationMode = true;
  EXPECT_FALSE(t_->IsDuplicateFocus(2));
}

TEST_F(Dvw5TicketsTest, MarksByRowsRangesAndQuestions) {
  for (int n = 0; n < 5; ++n) {
    Select({{{n + 1}, {1}, {1}, {1}, {1}}});
    t_->AddSelection(false);
  }
  t_->Cursor = 2;
  t_->MarkUpperLower(1);  // first..cursor
  EXPECT_EQ(t_->MarkedCount(), 3);
  t_->ClearAllMarks();
  t_->MarkUpperLower(2);  // cursor..last
  EXPECT_EQ(t_->MarkedCount(), 3);
  EXPECT_EQ(Ticket(1).Flags & kW5FoMarked, 0);
  t_->ClearAllMarks();
  // Shift + click: from the row pressed before; an earlier row outside the
  // list marks only this one.
  t_->MarkBetween(3, 1, true);
  EXPECT_EQ(t_->MarkedCount(), 3);
  t_->MarkBetween(2, 2, false);
  EXPECT_EQ(t_->MarkedCount(), 2);
  t_->ClearAllMarks();
  t_->MarkBetween(-1, 4, true);
  EXPECT_EQ(t_->MarkedCount(), 1);
  t_->ToggleMark(0);
  EXPECT_EQ(t_->MarkedCount(), 2);

  // Deleting the unmarked ones asks first; No keeps them.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(t_->DelMarkFocus(1));
  EXPECT_EQ(Last(), SJ(u8" マークされていない買い目を削除しますか？  "));
  EXPECT_EQ(s_->FocusList.size(), 5u);
  EXPECT_TRUE(t_->DelMarkFocus(1));
  ASSERT_EQ(s_->FocusList.size(), 2u);
  EXPECT_EQ(t_->Cursor, 1);  // kept inside the list
  EXPECT_TRUE(t_->DelMarkFocus(0));
  EXPECT_EQ(Last(), SJ(u8" マークされた買い目を削除しますか？  "));
  EXPECT_TRUE(s_->FocusList.empty());
  EXPECT_FALSE(t_->GridShown);
  EXPECT_TRUE(t_->TensuText.empty());
  EXPECT_FALSE(t_->DelAllFocus());  // nothing asked for an empty list
  EXPECT_EQ(Last(), SJ(u8" マークされた買い目を削除しますか？  "));
}

TEST_F(Dvw5TicketsTest, TheAmountEntryTakesZeroToTenThousand) {
  test::FakeCommonDialogs dialogs;
  Select({{{1}, {1}, {1}, {1}, {1}}});
  t_->AddSelection(true);
  struct Case {
    const char* typed;
    int32_t amount;
  };
  for (const Case c : {Case{"0", 0}, Case{"abc", 0}, Case{" 25 ", 25}, Case{"-3", 25},
                       Case{"10001", 25}, Case{"10000", 10000}, Case{"", 10000}, Case{"7", 7}}) {
    dialogs.onText = [&](std::string* text) {
      EXPECT_EQ(*text, "1");
      *text = c.typed;
      return true;
    };
    t_->EntFocusBuy();
    EXPECT_EQ(Ticket(0).Amount, c.amount) << c.typed;
  }
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"金額の指定"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"１点あたりの金額を指定して下さい(x100円/100円単位)"));
  // Cancelled: nothing changes. The range form prices the given tickets.
  dialogs.onText = nullptr;
  EXPECT_FALSE(t_->EntFocusBuy());
  t_->AddSelection(false);
  t_->AddSelection(false);
  dialogs.onText = [](std::string* text) {
    *text = "3";
    return true;
  };
  EXPECT_TRUE(t_->RangeSetBuy({1, 2}));
  EXPECT_EQ(Ticket(0).Amount, 7);
  EXPECT_EQ(Ticket(2).Amount, 3);
  EXPECT_EQ(t_->TotalStake, 13);
}

TEST_F(Dvw5TicketsTest, TheBalanceOfAFinishedWin5) {
  // No winners, the pot carried over: the stake is lost.
  Select({{{1, 2, 3}, {1, 2}, {1, 2}, {1}, {1}}});
  t_->AddSelection(true);
  s_->Win5.CarryOut = 300000000;
  t_->UpdateFocusTotals();
  EXPECT_TRUE(t_->ShushiShown);
  EXPECT_EQ(t_->ShushiText, SJ(u8" 収支：-1,200円 "));
  EXPECT_EQ(t_->ShushiColour, 0xFFFF80);  // light cyan

  // A payout of 500,000,000 yen per 100 yen on ten units: above 2^31 yen.
  s_->Win5.CarryOut = 0;
  s_->Win5.Winners = {{{1, 0}, {2, 0}, {1, 0}, {1, 0}, {1, 0}}};
  s_->Win5.PayoutCount = 1;
  s_->Win5.PayoutText =
      "7000"
      "0102010101"
      "500000000"
      "0000000001";
  Ticket(0).Amount = 10;
  t_->UpdateFocusTotals();
  EXPECT_EQ(Ticket(0).Payout, 500000000);
  EXPECT_EQ(t_->TotalPayout, 5000000000LL);
  EXPECT_EQ(t_->ShushiText, SJ(u8" 払戻計：5,000,000,000円  収支：+4,999,988,000円 "));
  EXPECT_EQ(t_->ShushiColour, 0x00FFFF);  // yellow
  EXPECT_TRUE(t_->IsFocusHit(0));

  // A scratched horse in a ticket before the result: the refund alone.
  s_->Win5.PayoutCount = 0;
  s_->Win5.PayoutText.clear();
  s_->Win5.Winners = {};
  s_->Win5.Scratched[0][2] = 1;  // leg 1, horse 3
  t_->UpdateFocusTotals();
  EXPECT_EQ(Ticket(0).Refunded, 4);
  EXPECT_EQ(t_->ShushiText, SJ(u8" 返還計：4,000 円　金額計 ： 12,000 円 "));
  EXPECT_EQ(t_->ShushiColour, -1);
}

TEST_F(Dvw5TicketsTest, AHitNeedsTheWinnerOrItsDeadHeatPartnerInEveryLeg) {
  Select({{{1, 2}, {3}, {4}, {5}, {6}}});
  t_->AddSelection(true);
  s_->Win5.Winners = {{{7, 2}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}};
  EXPECT_TRUE(t_->IsFocusHit(0));
  s_->Win5.Winners[1] = {0, 0};  // no result: a 0 never matches
  EXPECT_FALSE(t_->IsFocusHit(0));
}

TEST_F(Dvw5TicketsTest, TheTicketTexts) {
  // One horse per leg, popularities 1, 3, 2, 10, 5.
  Select({{{1}, {3}, {2}, {10}, {5}}});
  t_->AddSelection(true);
  EXPECT_EQ(t_->FocusText(0, 2), SJ(u8"人気 [ 1]-[ 3]-[ 2]-[10]-[ 5] (和 21) "));
  EXPECT_EQ(t_->FocusText(0, 0), "[1]-[3]-[2]-[10]-[5]");
  Select({{{1, 12}, {3}, {}, {10}, {5}}});
  t_->CopySelectionToCursor();
  EXPECT_EQ(t_->FocusText(0, 1), SJ(u8"[ 1,12]-[ 3]-[未]-[10]-[ 5]"));
  EXPECT_EQ(t_->FocusText(0, 7), SJ(u8"[未]"));  // leg 3 only
  EXPECT_EQ(t_->FocusText(0, 5), SJ(u8"[ 1,12]"));
  Select({{{1, 12}, {3}, {4, 6}, {10}, {5}}});
  t_->CopySelectionToCursor();
  EXPECT_EQ(t_->FocusText(0, 2), SJ(u8"人気 [ 1,12]-[ 3]-[ 4, 6]-[10]-[ 5] (4点)"));
  EXPECT_EQ(t_->FocusText(0, 101), SJ(u8"東京 8R  1,12\r\n東京 9R  3\r\n東京10R  4, 6\r\n"
                                      u8"東京11R 10\r\n東京12R  5\r\n\r\n"
                                      u8"  [ 2 x 1 x 2 x 1 x 1 = 4 点 ]\r\n"));
  // The details: the finishing order only once leg 1 has valid votes.
  const std::string details = t_->FocusDetails(0);
  EXPECT_TRUE(details.starts_with("[1,12]-[3]-[4,6]-[10]-[5] (4")) << details;
  EXPECT_NE(details.find(SJ(u8"【人気】\r\n東京 8R  1,12\r\n")), std::string::npos);
  EXPECT_EQ(details.find(SJ(u8"【着順】")), std::string::npos);
  s_->Win5.LegCounts[0] = 500;
  EXPECT_NE(t_->FocusDetails(0).find(SJ(u8"【着順】")), std::string::npos);
}

TEST_F(Dvw5TicketsTest, TheTicketGridsCells) {
  for (int n = 0; n < 5; ++n) {
    Select({{{1}, {2}, {3}, {4}, {5}}});
    t_->AddSelection(false);
  }
  Select({{{1, 2}, {2}, {}, {4}, {5}}});
  t_->AddSelection(false);
  t_->Cursor = 5;
  const std::vector<bool> dup = t_->DuplicateFlags();
  EXPECT_EQ(t_->FocusCell(1, 0, dup).text, SJ(u8"(番)01-02-03-04-05"));
  EXPECT_EQ(t_->FocusCell(1, 0, dup).colour, 0x0000FFu);  // a duplicate
  EXPECT_EQ(t_->FocusCell(1, 5, dup).text, SJ(u8"[頭] 2x 1x未x 1x 1"));
  EXPECT_EQ(t_->FocusCell(0, 5, dup).text, SJ(u8"→ 6"));
  EXPECT_TRUE(t_->FocusCell(0, 5, dup).bold);
  EXPECT_EQ(t_->FocusCell(3, 0, dup).text, SJ(u8"x @100円"));
  Ticket(1).Amount = 0;
  EXPECT_EQ(t_->FocusCell(3, 1, dup).text, SJ(u8" (未指定)"));
  // Row 5 with a refunded combination, then also a hit.
  s_->Win5.Scratched[0][0] = 1;
  t_->UpdateFocusTotals();
  EXPECT_EQ(t_->FocusCell(0, 4, dup).text, SJ(u8"返 5"));
  EXPECT_EQ(t_->FocusCell(5, 4, dup).text, SJ(u8"(返     1点)"));
  s_->Win5.Winners = {{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}};
  EXPECT_EQ(t_->FocusCell(0, 4, dup).text, SJ(u8"的中"));
  EXPECT_EQ(t_->FocusCell(0, 4, dup).back, 0x00FFFF);
  Ticket(4).Flags |= kW5FoMarked;
  EXPECT_EQ(t_->FocusCell(0, 4, dup).back, 0x0000FF);
}

TEST_F(Dvw5TicketsTest, TheLimitOfTenThousandTickets) {
  s_->FocusList.reserve(kDvw5MaxTickets);
  for (size_t n = 0; n < kDvw5MaxTickets; ++n) AddW5Fo(s_->FocusList).Amount = 1;
  Select({{{1}, {1}, {1}, {1}, {1}}});
  const std::string limit = SJ(u8"買い目は最大１万件までです.これ以上追加できません.");
  EXPECT_FALSE(t_->AddSelection(true));
  EXPECT_EQ(Last(), limit);
  EXPECT_FALSE(t_->AddEmpty());
  EXPECT_FALSE(
      t_->ReadIpatString("FFFF00000000000000000000"
                         "00001"));
  EXPECT_EQ(s_->FocusList.size(), kDvw5MaxTickets);

  // Sync mode with no cursor ticket: the message, and sync switched off.
  s_->Linked = true;
  t_->Cursor = -1;
  EXPECT_FALSE(t_->SyncSelection());
  EXPECT_FALSE(s_->Linked);
  EXPECT_EQ(Last(), SJ(u8"買い目は最大１万件までです．これ以上買い目を追加できませんので、同期モー"
                       u8"ドをオフにします."));
  EXPECT_EQ(s_->FocusList.size(), kDvw5MaxTickets);
  EXPECT_EQ(Ticket(9999).Points, 0);
}

TEST_F(Dvw5TicketsTest, SyncModeWritesTheSelectionIntoTheCursorTicket) {
  s_->Linked = true;
  // Nothing chosen and no cursor: nothing happens.
  EXPECT_TRUE(t_->SyncSelection());
  EXPECT_TRUE(s_->FocusList.empty());
  Select({{{1}, {2}, {3}, {4}, {5}}});
  EXPECT_TRUE(t_->SyncSelection());
  ASSERT_EQ(s_->FocusList.size(), 1u);
  EXPECT_EQ(t_->Cursor, 0);
  EXPECT_EQ(Ticket(0).Amount, 1);
  Select({{{1, 6}, {2}, {3}, {4}, {5}}});
  t_->SyncSelection();
  ASSERT_EQ(s_->FocusList.size(), 1u);
  EXPECT_EQ(Ticket(0).Points, 2);
  // Off: the selection leaves the tickets alone.
  s_->Linked = false;
  Select({{{1}, {2}, {3}, {4}, {5}}});
  t_->SyncSelection();
  EXPECT_EQ(Ticket(0).Points, 2);
}

TEST_F(Dvw5TicketsTest, AVoteCodeBecomesATicketWithoutAnAmount) {
  // Leg 1 horses 1 and 2, then horse 1 of every other leg.
  TW5FoData model;
  for (const int at : {0, 1, 18, 36, 54, 72}) model.Picks[static_cast<size_t>(at)] = 1;
  model.Amount = 3;
  const std::string code = EncodeW5VoteCode(model);
  ASSERT_TRUE(t_->ReadIpatString("  " + code + " "));
  EXPECT_EQ(Ticket(0).Amount, 0);
  EXPECT_EQ(Ticket(0).Points, 2);
  EXPECT_EQ(Ticket(0).Picks, model.Picks);
  EXPECT_FALSE(t_->ReadIpatString("   "));
  EXPECT_FALSE(t_->ReadIpatString("XYZ"));
  EXPECT_EQ(Last(), SJ(u8"文字列が正しくありません.\r\n\r\n[XYZ]"));
  EXPECT_EQ(s_->FocusList.size(), 1u);
}

TEST_F(Dvw5TicketsTest, TheDaysLineKeepsTheTicketsButNotTheirMarks) {
  s_->Win5.LegOrder = {0, 1, 2, 3, 4};
  Select({{{1, 2}, {3}, {4}, {5}, {6}}});
  t_->AddSelection(true);
  Ticket(0).Amount = 2;
  Ticket(0).Flags = kW5FoMarked;
  Ticket(0).VoteResult = 11;
  Ticket(0).VoteRef = "0210153001";
  t_->UpdateFocusTotals();
  s_->SaveFocusList();
  // Date, race keys, runners, winners, first count, sales, valid votes,
  // carry-overs, payouts, stake 4, combinations 2, leg order, nine empty
  // fields, one ticket: result, combinations, code, amount, refunded,
  // payout, receipt and two empty fields.
  EXPECT_EQ(ReadPwCsvLine("20240602"),
            "20240602,05243108,05243109,05243110,05243111,05243112,12,12,12,12,12,"
            "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,4,2,01234,,,,,,,,,,1,"
            "11,2,C0000800010000200004000000002,2,0,0,0210153001,,");
  // Read back, the ticket is the same less its mark.
  TWin5Data day;
  TW5FoList list;
  ASSERT_EQ(ParsePwCsvLine(ReadPwCsvLine("20240602"), day, list), 0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->Picks, Ticket(0).Picks);
  EXPECT_EQ(list[0]->Amount, 2);
  EXPECT_EQ(list[0]->Flags, 0);
  EXPECT_EQ(list[0]->VoteRef, "0210153001");
}

}  // namespace
}  // namespace dvw5_tickets_test
}  // namespace zelq

// The simulation's marks: by position around the cursor, by hit, by range
// of payout, payout popularity and return, by race id, the deletion of
// marked rows and the duplicates.
#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/simulation/simx_screen.h"
#include "simx_fixture.h"

namespace zelq {
namespace {

class SimxMarksTest : public test::SimxTest {
 protected:
  SimxScreen screen_{lookups_, sources_};

  // Race `race` of 東京 on 12 May 2024 (rows list the higher race first).
  TSimxData& AddRow(int race, int hitPay = 0) {
    TSimxData r;
    r.Place = "05";
    r.Year = "24";
    r.KaiCode = '2';
    r.NichiCode = '6';
    r.Month = "05";
    r.Day = "12";
    r.RaceNo = (race < 10 ? "0" : "") + std::to_string(race);
    r.TicketCount = 4;
    r.HitPay = hitPay;
    screen_.run().Rows.push_back(r);
    return screen_.run().Rows.back();
  }
  // Rows 12 down to 1 in the list.
  void TwelveRows() {
    for (int race = 1; race <= 12; ++race) AddRow(race, race % 3 == 0 ? 500 : 0);
    screen_.SortNow();
  }
  std::string Marks() {
    std::string s;
    for (int i = 0; i < screen_.RowCount(); ++i)
      s += (screen_.RowAt(i).RowFlags & 1) != 0 ? '1' : '0';
    return s;
  }
  std::string Races() {
    std::string s;
    for (int i = 0; i < screen_.RowCount(); ++i) s += screen_.RowAt(i).RaceNo + " ";
    return s;
  }
};

TEST_F(SimxMarksTest, TheCursorCommandsWorkFromTheFirstRowOrToTheLast) {
  TwelveRows();
  ASSERT_EQ(screen_.RowAt(0).RaceNo, "12");
  // The cursor on the fifth row.
  screen_.MarkCursorRange(0, 4);
  EXPECT_EQ(Marks(), "111110000000");
  screen_.MarkCursorRange(1, 4);
  EXPECT_EQ(Marks(), "111111111111");
  screen_.MarkCursorRange(20, 2);
  EXPECT_EQ(Marks(), "000111111111");
  screen_.MarkCursorRange(21, 10);
  EXPECT_EQ(Marks(), "000111111100");
  screen_.MarkCursorRange(2, 0);
  EXPECT_EQ(Marks(), "100111111100");
  screen_.ToggleRowMark(0);
  EXPECT_EQ(Marks(), "000111111100");
  // Deleting from the cursor down, then the cursor row.
  screen_.MarkCursorRange(41, 10);
  EXPECT_EQ(Races(), "12 11 10 09 08 07 06 05 04 03 ");
  screen_.MarkCursorRange(4, 0);
  EXPECT_EQ(Races(), "11 10 09 08 07 06 05 04 03 ");
  screen_.MarkCursorRange(40, 1);
  EXPECT_EQ(Races(), "09 08 07 06 05 04 03 ");
}

TEST_F(SimxMarksTest, HitsMissesAllAndTheDeletionOfMarkedRows) {
  TwelveRows();
  screen_.MarkRange(6, 0, screen_.RowCount() - 1);
  // Races 12, 9, 6, 3 were hit.
  EXPECT_EQ(Marks(), "011011011011");
  // The hits join the marks already there.
  screen_.MarkRange(5, 0, 11);
  EXPECT_EQ(Marks(), "111111111111");
  screen_.MarkRange(2, 11, 0);
  EXPECT_EQ(Marks(), "000000000000");
  screen_.MarkRange(5, 0, 11);
  // The marked block counts them.
  EXPECT_EQ(screen_.summary().markCount, SJ(u8"マーク 4 件 (マーク率 33.3%)"));
  screen_.DeleteMarkedRows(false);
  EXPECT_EQ(Races(), "12 09 06 03 ");
  screen_.MarkRange(1, 0, 0);
  screen_.MarkRange(3, 0, 3);
  EXPECT_EQ(Races(), "12 ");
}

TEST_F(SimxMarksTest, RangesOfPayoutPopularityAndReturn) {
  TSimxData& a = AddRow(1);
  a.Pay[simx_pay::Place] = 300;
  a.Pay[simx_pay::Place + 1] = 1200;
  a.Pay[simx_pay::Place + 2] = 2000;
  TSimxData& b = AddRow(2);
  // Two place payouts only.
  b.Pay[simx_pay::Place] = 1000;
  b.Pay[simx_pay::Place + 1] = 1500;
  TSimxData& c = AddRow(3, 800);
  c.PayNinkiL[9] = 120;
  c.Pay[simx_pay::Trifecta] = 25000;
  screen_.SortNow();
  // Rows: 3, 2, 1.
  screen_.MarkByRange(101, 1000, 1500);
  EXPECT_EQ(Marks(), "011");
  screen_.MarkRange(1, 0, 2);
  screen_.MarkByRange(106, 1000, 1500);
  EXPECT_EQ(Marks(), "010");
  screen_.MarkRange(1, 0, 2);
  screen_.MarkByRange(259, 100, 150);
  EXPECT_EQ(Marks(), "100");
  screen_.MarkRange(1, 0, 2);
  // 800 yen over 4 tickets returns 200 %.
  screen_.MarkByRange(595, 150, 200);
  EXPECT_EQ(Marks(), "100");
  screen_.MarkRange(1, 0, 2);
  screen_.MarkByRange(140, 1, 999999999);
  EXPECT_EQ(Marks(), "100");
  const SimxScreen::MarkAsk ask = SimxScreen::MarkRangeAsk(259);
  EXPECT_EQ(ask.high, 4896);
  EXPECT_EQ(SimxScreen::MarkRangeAsk(252).high, 36);
  EXPECT_EQ(SimxScreen::MarkRangeAsk(250).high, 18);
  EXPECT_EQ(SimxScreen::MarkRangeAsk(103).step, 100);
}

TEST_F(SimxMarksTest, RaceIdsMarkTheFirstRowOfTheirRace) {
  TwelveRows();
  AddRow(5);
  screen_.SortNow();
  const int count = screen_.MarkRaceIds(
      {"RX2024051205020605", "05242611", "  ", "9924051205020601", "2024051205020699"});
  EXPECT_EQ(count, 2);
  // Race 11, then the first of the two rows of race 5.
  EXPECT_EQ(Marks(), "0100000100000");
}

TEST_F(SimxMarksTest, DuplicatesKeepTheEarlierRow) {
  AddRow(1).Tickets = {{3, 1, 2, 0, 0}};
  AddRow(1).Tickets = {{3, 1, 3, 0, 0}};
  AddRow(1).Tickets = {{3, 1, 2, 0, 0}};
  AddRow(2);
  for (TSimxData& r : screen_.run().Rows) r.TicketCount = static_cast<uint16_t>(r.Tickets.size());
  screen_.run().Rows[0].HitPay = 1;
  screen_.SortNow();
  screen_.Duplicates(3);
  EXPECT_EQ(Marks(), "0101");
  screen_.MarkRange(1, 0, 3);
  // Different tickets are different data.
  screen_.Duplicates(1);
  ASSERT_EQ(screen_.RowCount(), 3);
  EXPECT_EQ(screen_.RowAt(1).HitPay, 1);
  screen_.Duplicates(0);
  ASSERT_EQ(screen_.RowCount(), 2);
  EXPECT_EQ(screen_.RowAt(1).HitPay, 1);
}

TEST_F(SimxMarksTest, TheLinksHandEachRaceOfTheirSetOnce) {
  AddRow(1, 300);
  AddRow(2);
  AddRow(1, 300).RowFlags = 1;
  AddRow(3).RowFlags = 1;
  screen_.SortNow();
  EXPECT_EQ(screen_.LinkRaceKeys(0),
            (std::vector<std::string>{"05242601", "05242602", "05242603"}));
  EXPECT_EQ(screen_.LinkRaceKeys(1), (std::vector<std::string>{"05242601"}));
  EXPECT_EQ(screen_.LinkRaceKeys(2), (std::vector<std::string>{"05242602", "05242603"}));
  EXPECT_EQ(screen_.LinkRaceKeys(4), (std::vector<std::string>{"05242601", "05242603"}));
  EXPECT_EQ(screen_.LinkRaceKeys(1, true), (std::vector<std::string>{"2024051205242601"}));
}

TEST_F(SimxMarksTest, TheRaceListCommandsNameRacesOrRunners) {
  TSimxData& a = AddRow(1, 300);
  a.AUmaban = 7;
  a.Tickets = {{5, 7, 3, 0, 0}, {5, 7, 12, 0, 0}, {5, 3, 7, 0, 0}};
  TSimxData& b = AddRow(2);
  b.AUmaban = 4;
  b.BUmaban = 9;
  b.Tickets = {{7, 4, 9, 1, 0}, {0, 2, 0, 0, 0}};
  screen_.SortNow();
  screen_.run().Bet.FoType = kSimxExacta;
  screen_.run().Bet.FoStyle = 42;
  EXPECT_EQ(screen_.ListKeys(0, 1, 0), (std::vector<std::string>{"05242602", "05242601"}));
  EXPECT_EQ(screen_.ListKeys(0, 0, 1), (std::vector<std::string>{"05242601"}));
  // A found and B not: A's runner alone.
  EXPECT_EQ(screen_.ListKeys(1, 2, 1), (std::vector<std::string>{"0524260107"}));
  EXPECT_EQ(screen_.ListKeys(1, 1, 0), (std::vector<std::string>{"0524260209"}));
  // Every ticket horse once, ascending; then without A and B.
  EXPECT_EQ(screen_.ListKeys(2, 1, 0),
            (std::vector<std::string>{"0524260201", "0524260202", "0524260204", "0524260209",
                                      "0524260103", "0524260107", "0524260112"}));
  EXPECT_EQ(screen_.ListKeys(2, 2, 0),
            (std::vector<std::string>{"0524260201", "0524260202", "0524260103", "0524260112"}));
  EXPECT_EQ(screen_.ListKeys(2, 0, 0), (std::vector<std::string>{"0524260202"}));
  // Styles without A or B, and the bracket quinella's tickets, list nothing.
  screen_.run().Bet.FoStyle = 45;
  EXPECT_TRUE(screen_.ListKeys(1, 0, 0).empty());
  screen_.run().Bet.FoType = kSimxBracket;
  EXPECT_TRUE(screen_.ListKeys(2, 1, 0).empty());
}

}  // namespace
}  // namespace zelq

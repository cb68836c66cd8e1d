// The bet memo's outputs without the window: the formatted text, the PAT
// file's suggested name, the range bit of the selected rows, the vote's
// counts and the odds-source text.
#include "screens/betmemo/bet_memo_outputs.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bet_memo_fixture.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

class BetMemoOutputsTest : public test::BetMemoTest {};

// Race "05243211": Tokyo (05), meeting 3, day 2, race 11, on June 1st. The
// lines as the formatted text lays them out: the race number once, each
// label once per bet type (nine bytes), "%8.1f %7d" of odds and yen.
TEST_F(BetMemoOutputsTest, FormattedTextListsTheSingleTicketsByBetType) {
  Start(16);
  Add(kFoQuinella, 1, 5, 0, 1234, 1);
  Add(kFoWin, 3, 0, 0, 52, 2);
  Add(kFoQuinella, 2, 8, 0, 90, 4).Mark = SJ(u8"消");  // struck out
  Add(kFoWin, 7, 0, 0, 0, 0);
  Add(kFoTrio, 2, 4, 6, 1500, 3);
  AddFo(m.Tickets);  // an empty row
  TFoData& multi = Add(kFoTrioFormation, 1, 0, 0, 0, 1);
  multi.Points = 10;
  std::string out;
  WritePmemFormattedText(m.Memo, m.Tickets, 0, &out);
  const std::string expected =
      std::string("\r\n") + SJ(u8" 6月  1日  3回東京2日") + "\r\n" + "\r\n" + "11R   " +
      SJ(u8"単勝     ") + " 3   " + "      5.2" + "     200" + "\r\n" + "      " + "         " +
      " 7   " + "      0.0" + "       0" + "\r\n" + "      " + SJ(u8"馬連     ") + " 1- 5" +
      "    123.4" + "     100" + "\r\n" + "      " + SJ(u8"３複     ") + " 2- 4- 6" + "    150.0" +
      "     300" + "\r\n" + SJ(u8"      合計                  ") + "      600" + "\r\n" + "\r\n";
  EXPECT_EQ(out, expected);

  // Only the row-marked trio: the race number on it, the total its amount.
  m.Tickets[4]->Flags |= kFoFilter1;
  out.clear();
  WritePmemFormattedText(m.Memo, m.Tickets, 1, &out);
  EXPECT_NE(out.find("11R   " + SJ(u8"３複     ") + " 2- 4- 6"), std::string::npos);
  EXPECT_NE(out.find(SJ(u8"合計                  ") + "      300"), std::string::npos);
}

TEST_F(BetMemoOutputsTest, FormattedTextOfOnlyMultiOrStruckTicketsHasTheHeadingAndZero) {
  Start(16);
  Add(kFoTrioFormation, 1, 0, 0, 0, 1).Points = 10;
  Add(kFoWin, 2, 0, 0, 30, 1).Mark = SJ(u8"消");
  std::string out;
  WritePmemFormattedText(m.Memo, m.Tickets, 0, &out);
  EXPECT_EQ(out, std::string("\r\n") + SJ(u8" 6月  1日  3回東京2日") + "\r\n\r\n" +
                     SJ(u8"      合計                  ") + "        0" + "\r\n\r\n");
}

TEST_F(BetMemoOutputsTest, PatBetNameLiesInTheBetMemoFolderWithoutAPatFolder) {
  Start(16);
  m.Memo.Month = "05";
  m.Memo.Day = "26";
  TVLM& v = Vlm();
  v.PatBetDir.clear();
  v.PatBetRaceFName.clear();  // expands to nothing
  EXPECT_EQ(PatBetOutputName(m.Memo), v.PmemDir + "240526.BET");
  v.PatBetRaceFName = "%R1R.BET";
  EXPECT_EQ(PatBetOutputName(m.Memo).substr(0, v.PmemDir.size()), v.PmemDir);
  v.PatBetDir = v.VelmorDir + "PAT/";
  EXPECT_EQ(PatBetOutputName(m.Memo).substr(0, v.PatBetDir.size()), v.PatBetDir);
}

// The selection's rows set the range bit, every other ticket loses it;
// the clearing form takes it off all of them. Empty rows are left alone.
TEST_F(BetMemoOutputsTest, MarkSelectedRowsSetsTheRangeBitOfTheSelectedRowsOnly) {
  Start(16);
  for (int h = 1; h <= 4; ++h) Add(kFoWin, h);
  m.Tickets[0]->Flags |= kFoFilter2;
  MarkSelectedRows(m.Tickets, 2, 3, false);
  const auto bits = [&] {
    std::vector<bool> out;
    for (const auto& t : m.Tickets) out.push_back((t->Flags & kFoFilter2) != 0);
    return out;
  };
  EXPECT_EQ(bits(), (std::vector<bool>{false, true, true, false}));
  MarkSelectedRows(m.Tickets, 2, 3, true);
  EXPECT_EQ(bits(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(BetMemoOutputsTest, VoteCountsTheTicketsOfTheFilterAndThoseWithoutAmount) {
  Start(16);
  Add(kFoWin, 1, 0, 0, 0, 0);
  Add(kFoWin, 2, 0, 0, 0, 3).Flags |= kFoFilter1;
  Add(kFoWin, 3, 0, 0, 0, 0).Mark = SJ(u8"消");
  AddFo(m.Tickets);
  EXPECT_TRUE(AnyRowMarked(m.Tickets));
  const PmemVoteCount all = CountVoteTickets(m.Tickets, 0);
  EXPECT_EQ(all.tickets, 2);
  EXPECT_EQ(all.withoutAmount, 1);
  const PmemVoteCount marked = CountVoteTickets(m.Tickets, 1);
  EXPECT_EQ(marked.tickets, 1);
  EXPECT_EQ(marked.withoutAmount, 0);
  m.Tickets[1]->Flags = 0;
  EXPECT_FALSE(AnyRowMarked(m.Tickets));
}

TEST_F(BetMemoOutputsTest, OddsSourcesTextNamesEveryKind) {
  Start(16);
  const std::string text = OddsSourcesText(m.Odds());
  const std::string head = SJ(u8"現在読み込まれている各オッズの情報源\r\n\n単複枠連\t");
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_NE(text.find("\r\n" + SJ(u8"ワイド　　") + "\t"), std::string::npos);
  EXPECT_NE(text.find("\r\n" + SJ(u8"成績  　") + "\t"), std::string::npos);
}

}  // namespace
}  // namespace zelq

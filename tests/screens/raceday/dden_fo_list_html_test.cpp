// The bet tickets of a race as an HTML table: the chosen columns, the rows
// and their states, the totals, the filters and the escaping of the user's
// and the data's texts.
#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "bets/bets_state.h"
#include "bets/fo_data.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/raceday/dden_fo_list_html.h"
#include "userdata/marks_horse.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class FoListHtmlTest : public test::VlmTest {
 protected:
  FoListHtmlTest() {
    race_.RaceKey = "05243111";
    race_.Month = "06";
    race_.Day = "02";
    race_.RunnerCount = 10;
    race_.Stake = 12;  // 1,200 yen
  }
  TFoData& Add(int type, int h1, int h2, int amount, int odds10) {
    TFoData& fo = AddFo(list_);
    fo.BetType = static_cast<uint8_t>(type);
    fo.Horse1 = static_cast<uint8_t>(h1);
    fo.Horse2 = static_cast<uint8_t>(h2);
    fo.Amount = amount;
    fo.Odds10 = odds10;
    return fo;
  }
  std::string Write(int filter, std::string_view title = {}, int markSet = 1) {
    std::string out;
    odds_ = std::make_unique<TOddsData>();
    written_ = WriteFoListHtml(&out, 1, true, filter, race_, list_, *odds_, title, markSet);
    return out;
  }

  TPmemData race_;
  TFoList list_;
  std::unique_ptr<TOddsData> odds_;
  bool written_ = false;
};

// The mark column reads the mark set the caller names, 1-8 (the bet memo
// uses eight); any other set reads set 1.
TEST_F(FoListHtmlTest, TheMarkColumnReadsTheNamedSetOfEight) {
  Bets().OutFieldFlag = "111";
  Add(kFoWin, 3, 0, 1, 25);
  ASSERT_TRUE(SetUmaMark("0524311103", SJ(u8"◎"), true, 1));
  ASSERT_TRUE(SetUmaMark("0524311103", SJ(u8"▲"), true, 5));
  EXPECT_NE(Write(0, {}, 5).find(SJ(u8"▲")), std::string::npos);
  EXPECT_EQ(Write(0, {}, 5).find(SJ(u8"◎")), std::string::npos);
  EXPECT_NE(Write(0, {}, 9).find(SJ(u8"◎")), std::string::npos);
}

TEST_F(FoListHtmlTest, NothingWithoutAColumnChoiceOrTickets) {
  Bets().OutFieldFlag = "";
  Add(kFoWin, 3, 0, 1, 25);
  EXPECT_EQ(Write(0), "");
  EXPECT_FALSE(written_);
  Bets().OutFieldFlag = "100";
  list_.clear();
  EXPECT_EQ(Write(0), "");
  EXPECT_FALSE(written_);
}

TEST_F(FoListHtmlTest, RowsStatesAndTotals) {
  // No., 券種, オッズ, 金額, 仮想払戻, 目印 (one column switched off).
  Bets().OutFieldFlag = "100102105106107104003";
  const HtmlCellTags& t = HtmlTags();
  Add(kFoWin, 3, 0, 2, 25).Flags = kFoHit;                  // 的, 2.5 x 200 yen
  Add(kFoPlace, 4, 0, 0, 9).Flags = kFoRefunded;            // 消 (no amount), odds 0.9 not shown
  Add(kFoQuinella, 0, 0, 1, 50);                            // no first horse: skipped
  TFoData& marked = Add(kFoQuinella, 3, 4, 1, 9);
  marked.Flags = kFoRefunded;                               // an amount, no result: 消
  marked.Mark = "<&";
  TFoData& multi = Add(86, 3, 0, 2, 123);                   // 5 combinations at 2 units
  multi.Points = 5;
  const std::string out = Write(0, "<b>&");
  EXPECT_TRUE(written_);
  const std::string blank = SJ(u8"<TD>　</TD>");
  const std::string expected =
      "<H3>[ 2024. 6. 2 ]" + SJ(u8"　　３回東京１日目11Ｒ　　【") + "&lt;b&gt;&amp;" + SJ(u8"】") + "</H3>\r\n" +
      HtmlTableTag() + "\r\n" +
      "<TR BGCOLOR=\"blue\">" + "<TH><FONT COLOR=\"white\">No.</FONT></TH>" +
      SJ(u8"<TH><FONT COLOR=\"white\">券種</FONT></TH>") + SJ(u8"<TH><FONT COLOR=\"white\">オッズ</FONT></TH>") +
      SJ(u8"<TH><FONT COLOR=\"white\">金額</FONT></TH>") + SJ(u8"<TH><FONT COLOR=\"white\">仮想払戻</FONT></TH>") +
      SJ(u8"<TH><FONT COLOR=\"white\">目印</FONT></TH>") + "</TR>\r\n" +
      // 1: hit
      "<TR>" + HtmlCell(SJ(u8"的 1"), 12, {}, 0, 0, "yellow") + t.HtmlTdNowrapCenter + SJ(u8"単勝</TD>") +
      t.HtmlTdNowrapRight + "2.5</TD>" + t.HtmlTdNowrapRight + "200</TD>" + t.HtmlTdNowrapRight + "500</TD>" +
      blank + "</TR>\r\n" +
      // 2: refunded without an amount
      "<TR>" + HtmlCell(SJ(u8"消 2"), 12, {}, 0, 0, "lime") + t.HtmlTdNowrapCenter + SJ(u8"複勝</TD>") + blank +
      blank + blank + blank + "</TR>\r\n" +
      // 3: refunded with an amount, no result yet; its mark escaped
      "<TR>" + HtmlCell(SJ(u8"消 3"), 12, {}, 0, 0, "lime") + t.HtmlTdNowrapCenter + SJ(u8"馬連</TD>") + blank +
      t.HtmlTdNowrapRight + "100</TD>" + blank + t.HtmlTdNowrapCenter + "&lt;&amp;</TD>" + "</TR>\r\n" +
      // 4: a multi ticket
      "<TR>" + HtmlCell("4", 12, {}, 0, 0, "silver") + t.HtmlTdNowrapCenter + SJ(u8"３連単</TD>") +
      t.HtmlTdNowrapRight + SJ(u8"計5点<BR>合成オッズ<BR><B>12.3</B></TD>") + t.HtmlTdNowrapRight +
      SJ(u8"@200<BR>合計金額<BR>   1000</TD>") + t.HtmlTdNowrapCenter + SJ(u8"一括購入</TD>") + blank + "</TR>\r\n" +
      // totals: 1 + 1 + 1 + 5 points, the race's stake
      "<TR BGCOLOR=\"aqua\">" + HtmlCell(SJ(u8"合計"), 12, {}, 0, 0, "aqua") + blank + blank + t.HtmlTdNowrapRight +
      "1200</TD>" + blank + blank + "</TR>\r\n" + "</TABLE>\r\n<BR><BR>\r\n";
  EXPECT_EQ(out, expected);

  // A filter writes its tickets only and no totals row.
  list_[0]->Flags |= kFoFilter1;
  const std::string filtered = Write(1);
  EXPECT_EQ(filtered.find("aqua"), std::string::npos);
  size_t rows = 0;
  for (size_t at = filtered.find("<TR>"); at != std::string::npos; at = filtered.find("<TR>", at + 1)) ++rows;
  EXPECT_EQ(rows, 1u);
  // The points: one single ticket and a multi ticket of 10 combinations.
  Bets().OutFieldFlag = "103";
  list_.clear();
  Add(kFoWin, 1, 0, 1, 20);
  Add(86, 3, 0, 1, 0).Points = 10;
  EXPECT_NE(Write(0).find(t.HtmlTdNowrapRight + "11" + SJ(u8"点") + "</TD>"), std::string::npos);
}

}  // namespace
}  // namespace zelq

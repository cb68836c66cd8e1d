// The grid output's items, HTML cell and CSV fields, written from their
// rules: a stored race's result items, another run's items (a previous run
// and a next run known only from a race card), names escaped, and the vote
// items of stored vote counts.
#include "screens/results/race/results_grid_item_output.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "results_votes_fixture.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

const std::string kRight = "<TD ALIGN=\"right\">";
// The opening of a no-wrap centred cell (code 12) before its colour.
const std::string kCentre = "<TD NOWRAP  ALIGN=\"center\"";

struct ItemCase {
  int item;
  std::string html;
  std::string csv;
};

class GridItemsTest : public test::VlmTest {
 protected:
  void Open(int runners) {
    test::StoreResultRace("2024060805020301", '7', runners);
    ASSERT_TRUE(screen_.OpenRace("05242301"));
    ctx_ = screen_.ItemContext();
  }
  void Check(const ItemCase& c, int runner) {
    EXPECT_EQ(GridItemHtml(ctx_, c.item, runner), c.html) << c.item;
    EXPECT_EQ(GridItemCsv(ctx_, c.item, runner, ','), c.csv) << c.item;
  }
  ResultsScreen screen_{nullptr};
  GridItemContext ctx_;
};

TEST_F(GridItemsTest, ResultItemsOfTheSecond) {
  // Horse 2 of a 1600 m turf race: bracket 1, 1:34.7 (the winner 1:34.6),
  // last 3F 34.2 (second best), 56.0 kg, 480 kg.
  Open(3);
  const std::string empty = "<TD>" + SJ(u8"　") + "</TD>";
  const ItemCase cases[] = {
      {1, kRight + "1</TD>", ",1"},
      {14, kRight + "36.30</TD>", "36.30"},  // (94.7 - 34.2) x 60 / 1000
      {15, "<TD ALIGN=\"right\" BGCOLOR=\"#00ffff\">34.2</TD>", "34.2"},
      {52, "<TD ALIGN=\"right\" BGCOLOR=\"#00ffff\">2</TD>", "2"},
      {26, kRight + "1.00.5</TD>", "1.00.5"},
      {59, kRight + "0.1</TD>", "0.1"},
      {60, kRight + "0.1</TD>", "0.1"},
      {206, kRight + "11.84</TD>", "11.84"},  // 94.7 / 1600 x 200
      {207, kRight + "60.82</TD>", "60.82"},  // km/h
      {208, kRight + "16.90</TD>", "16.90"},  // m/s
      {151, "<TD NOWRAP  ALIGN=\"right\">11.7%</TD>", "11.7"},  // 56.0 / 480 x 100
      // No corner positions: the empty cell; corner 4 still writes 0.
      {13, empty, ",,,0"},
      // One tenth behind the winner: one blank before the diamond.
      {24, "<TD NOWRAP ><FONT COLOR=\"red\">_" + SJ(u8"◆") + std::string(22, '=') + "</FONT></TD>",
       "\" " + SJ(u8"◆") + std::string(22, '=') + "\""},
      // No standard time: no corrected times.
      {10, empty, ""},
      {81, empty, ""},
  };
  for (const ItemCase& c : cases) Check(c, 2);
  // The winner has no time behind anyone.
  EXPECT_EQ(GridItemCsv(ctx_, 59, 1, ','), "");
  EXPECT_EQ(GridItemCsv(ctx_, 60, 1, ','), "0.0");
}

TEST_F(GridItemsTest, VoteItemsOfStoredVotes) {
  Open(3);
  test::RaceVoteSpec spec;
  spec.runners = 3;
  spec.tan = {600, 300, 100};
  spec.fuku = {500, 300, 1};
  test::StoreRaceVotes("2024060805020301", spec);
  const ItemCase cases[] = {
      {72, "<TD ALIGN=\"right\"><FONT COLOR=\"green\">600</FONT></TD>", "600"},
      {73, "<TD ALIGN=\"right\"><FONT COLOR=\"green\">500</FONT></TD>", "500"},
      {110, kRight + "60.0%</TD>", "60.0"},  // 600 of 1000
      {111, kRight + "62.4%</TD>", "62.4"},  // 500 of 801
      {108, "<TD ALIGN=\"right\" BGCOLOR=\"#ffff00\"> 1</TD>", "1"},
  };
  for (const ItemCase& c : cases) Check(c, 1);
  EXPECT_EQ(GridItemCsv(ctx_, 107, 1, ','), "83.3");
  // Fewer than two place votes: no place odds, still two fields.
  EXPECT_EQ(GridItemHtml(ctx_, 71, 3), "<TD>" + SJ(u8"　") + "</TD>");
  EXPECT_EQ(GridItemCsv(ctx_, 71, 3, ','), ",");
}

// Another run of the horse as the per-horse loader leaves it.
TEST(GridItemOtherRunTest, PreviousRunAndRaceCardEntry) {
  test::TestVlm env;
  S_SD sd;
  sd.PlaceCode = "05";
  sd.ClassCode = 16;
  SU_SD& r = sd.Runners[0];
  r.Umaban = 1;
  r.ExtraFlags = kExtraPrevSummary | kExtraPrevDetail | kExtraNextSummary | kExtraNextDetail;
  r.Prev.PrevId = "202405120502010805";  // 東京, horse 5
  r.Prev.Interval = 4;
  SuRunDetail& p = r.Prev.Run;
  p.RaceName = SJ(u8"<青葉>&賞");
  p.ClassCode = 16;
  p.Chakujun = 1;
  p.Ninki = 3;
  p.Odds = 52;
  p.Kyakusitu = 1;
  p.Corner = {3, 0, 4, 2};
  r.Prev.UmaMarks[0] = SJ(u8"◎");
  r.Next.NextId = "2024070605020311";  // a race card entry: 16 characters
  r.Next.Interval = 1;
  r.Next.Run.RaceName = SJ(u8"次走");
  GridItemContext ctx;
  ctx.sd = &sd;
  const std::string pink = " BGCOLOR=\"#ffc0c0\">";
  const std::string unconfirmed = kCentre + pink + "<FONT COLOR=\"gray\">" + SJ(u8"未確") + "</FONT></TD>";
  // With the default settings a zero corner is a blank and a full-width
  // blank, and CSV fields holding a blank are quoted.
  const ItemCase cases[] = {
      {61, kCentre + ">4</TD>", "4"},
      {84, kCentre + " BGCOLOR=\"yellow\">" + SJ(u8"連闘") + "</TD>", "1"},
      {62, "<TD NOWRAP  ALIGN=\"center\">2024. 5.12</TD>", "\"2024. 5.12\""},
      {63, kCentre + " BGCOLOR=\"yellow\">" + SJ(u8"東京") + "</TD>", SJ(u8"東京")},
      // The name escaped in HTML, quoted only by the comma rule in CSV.
      {64, kCentre + ">&lt;" + SJ(u8"青葉") + "&gt;&amp;" + SJ(u8"賞") + "</TD>", SJ(u8"<青葉>&賞")},
      {66, "<TD ALIGN=\"center\" BGCOLOR=\"yellow\">" + SJ(u8"１") + "</TD>", "1,0"},
      {67, "<TD ALIGN=\"center\" BGCOLOR=\"lime\">3</TD>", "3"},
      {68, kCentre + "><FONT COLOR=\"blue\">" + SJ(u8"先行") + "</FONT></TD>", SJ(u8"先行")},
      {135, "<TD ALIGN=\"right\" BGCOLOR=\"lime\">5.2</TD>", "5.2"},
      {170, "<TD NOWRAP ><FONT COLOR=\"blue\">03- " + SJ(u8"　") + "04-02</FONT></TD>", "3,,4,2"},
      // The entry known from a race card: pink, "未確" where a result is needed.
      {85, kCentre + pink + "2024. 7. 6</TD>", "\"2024. 7. 6\""},
      {86, kCentre + pink + SJ(u8"東") + "11R</TD>", SJ(u8"東京")},
      {87, kCentre + pink + SJ(u8"次走") + "</TD>", SJ(u8"次走")},
      {89, unconfirmed, ","},
      {90, unconfirmed, ""},
      {91, unconfirmed, ""},
  };
  for (const ItemCase& c : cases) {
    EXPECT_EQ(GridItemHtml(ctx, c.item, 1), c.html) << c.item;
    EXPECT_EQ(GridItemCsv(ctx, c.item, 1, ','), c.csv) << c.item;
  }
  // The horse's mark of set 1 in the previous race; set 2 is blank.
  EXPECT_EQ(GridItemCsv(ctx, 194, 1, ','), SJ(u8"◎"));
  EXPECT_NE(GridItemHtml(ctx, 194, 1).find(SJ(u8"◎")), std::string::npos);
  EXPECT_EQ(GridItemCsv(ctx, 195, 1, ','), "");
}

}  // namespace
}  // namespace zelq

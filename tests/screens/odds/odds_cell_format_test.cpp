// How the odds of one combination look: the colour bands, the five
// display modes with their vote-mode fonts, the rounding of estimated votes,
// the wide cell's both-odds rule and the sales texts.
#include "screens/odds/odds_cell_format.h"

#include <gtest/gtest.h>

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// Background the tests hand in, so an expected back of kBack means the formatter chose none of its
// own.
constexpr Color kBack = 0xDDFFFF;

// Each band includes its lower bound: 9.9 is still light yellow, 10.0 already light aqua.
// Backgrounds mark the bands from 1.0 to below 20.0; above that the font carries the band, until
// 1000.0 returns to plain black.
TEST(OddsCellFormat, ColourBandsByOdds) {
  struct Case {
    double v;
    Color font, back;
  };
  const Case cases[] = {
      {0.9, vga::kBlack, kBack},
      {1.0, vga::kBlack, odds_colors::kLightYellow},
      {9.9, vga::kBlack, odds_colors::kLightYellow},
      {10.0, vga::kBlack, odds_colors::kLightAqua},
      {19.9, vga::kBlack, odds_colors::kLightAqua},
      {20.0, vga::kRed, kBack},
      {49.9, vga::kRed, kBack},
      {50.0, vga::kMaroon, kBack},
      {99.9, vga::kMaroon, kBack},
      {100.0, vga::kBlue, kBack},
      {999.9, vga::kBlue, kBack},
      {1000.0, vga::kBlack, kBack},
  };
  for (const Case& c : cases) {
    // Built anew for each value, because a band may set just one of the two colours and would
    // otherwise show the one left by the case before.
    CellFormatResult r{{}, vga::kBlack, kBack};
    OddsColorBands(c.v, r);
    EXPECT_EQ(r.font, c.font) << c.v;
    EXPECT_EQ(r.back, c.back) << c.v;
  }
}

// The added 0.99 lifts fractions of a hundredth or more to the next vote while whole counts stay:
// 900 votes give 9.00 + 0.99 = 9.99, cut to 9.
TEST(OddsCellFormat, EstimatedVotesAddNinetyNineHundredthsBeforeTruncating) {
  // A share of 80.0 / 100 / (79.95 + 0.05) = 1 % of the pool.
  EXPECT_EQ(EstimatedVotes(80.0, 79.95, 900), 9);    // exactly 9.0
  // 9.02 + 0.99 = 10.01, cut to 10; plain truncation or rounding to nearest would give 9.
  EXPECT_EQ(EstimatedVotes(80.0, 79.95, 902), 10);   // 9.02
  EXPECT_EQ(EstimatedVotes(80.0, 79.95, 1000), 10);  // exactly 10.0
  EXPECT_DOUBLE_EQ(OddsSharePercent(80.0, 79.95), 1.0);
}

// Only the pair 1-2 is priced, as bracket quinella and as quinella. The context holds pointers to
// odds_ and marks_, so a test can change either between two calls without setting up the context
// again.
class OddsModeCells : public ::testing::Test {
 protected:
  void SetUp() override {
    odds_.RunnerCount = 3;
    odds_.OddsFlags = kOddsAllOdds;
    // Rates are stored in tenths of a percent and odds tenfold: 800 is 80.0 %, the 123 below is
    // 12.3.
    odds_.ReturnRates.fill(800);
    odds_.TotalVotes.fill(1000);
    odds_.WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 2))] = 123;
    odds_.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 123;
    ctx_.odds = &odds_;
    ctx_.voteMarks = marks_.data();
    ctx_.backColor = kBack;
  }
  TOddsData odds_;
  std::array<uint8_t, vote_slot::kCount + 1> marks_{};
  OddsCellContext ctx_;
};

TEST_F(OddsModeCells, EveryDisplayModeOfAQuinellaCell) {
  struct Case {
    int mode;
    const char* text;
    Color font, back;
  };
  // 12.3 at 80 %: share 80 / 12.35 = 6.48 %, votes Trunc(0.8 / 12.35 x 1000 + 0.99) = 65.
  const Case cases[] = {
      {kDispOdds, "  12.3", vga::kMaroon, kBack},
      {kDispColour, "  12.3", vga::kBlack, odds_colors::kLightAqua},
      {kDispShare, "  6.5%", vga::kBlue, kBack},
      {kDispVote, "  12.3", vga::kMaroon, kBack},
      {kDispVotes, "    65", vga::kGreen, kBack},
  };
  for (const Case& c : cases) {
    ctx_.dispMode = c.mode;
    // The price is stored under 1-2 and asked for as 2-1: a quinella cell takes its horses in
    // either order.
    const CellFormatResult r = FormatUmarenCell(ctx_, 2, 1);
    EXPECT_EQ(r.text, c.text) << c.mode;
    EXPECT_EQ(r.font, c.font) << c.mode;
    EXPECT_EQ(r.back, c.back) << c.mode;
  }
  // A horse with itself or outside the runners: nothing.
  EXPECT_EQ(FormatUmarenCell(ctx_, 1, 1).text, "");
  EXPECT_EQ(FormatUmarenCell(ctx_, 1, 4).text, "");
}

TEST_F(OddsModeCells, VoteModeFontsOfMarkedAndUnmarkedCells) {
  ctx_.dispMode = kDispVote;
  // Unmarked: the bracket quinella black, the quinella maroon.
  EXPECT_EQ(FormatWakurenCell(ctx_, 1, 2).font, vga::kBlack);
  EXPECT_EQ(FormatUmarenCell(ctx_, 1, 2).font, vga::kMaroon);
  // Marked (slot 37 + 1 and 73 + 0): white on blue.
  marks_[static_cast<size_t>(vote_slot::kWakuren + WakuPairIndex(1, 2))] = 1;
  marks_[static_cast<size_t>(vote_slot::kUmaren + UmarenPairIndex(1, 2))] = 1;
  for (const CellFormatResult& r : {FormatWakurenCell(ctx_, 1, 2), FormatUmarenCell(ctx_, 1, 2)}) {
    EXPECT_EQ(r.font, vga::kWhite);
    EXPECT_EQ(r.back, vga::kBlue);
  }
  EXPECT_EQ(vote_slot::kUmaren + UmarenPairIndex(1, 2), 73);
}

TEST_F(OddsModeCells, AWideCellNeedsBothOdds) {
  const size_t p = static_cast<size_t>(UmarenPairIndex(1, 3));
  // Low odds of 1.5 with the high odds still unset: half a range is not shown.
  odds_.WideOddsLow[p] = 15;
  ctx_.dispMode = kDispOdds;
  EXPECT_EQ(FormatWideCell(ctx_, 1, 3, false).text, "");
  odds_.WideOddsHigh[p] = 21;
  const CellFormatResult r = FormatWideCell(ctx_, 3, 1, false);
  EXPECT_EQ(r.text, "  1.5" + SJ(u8"～") + "  2.1");
  EXPECT_EQ(r.font, vga::kMaroon);
  // Share: 80 / 100 / (1.5 + 2.1) x 200 / 3 = 14.8 %.
  ctx_.dispMode = kDispShare;
  EXPECT_EQ(FormatWideCell(ctx_, 1, 3, false).text, " 14.8%");
}

TEST_F(OddsModeCells, ExactaOddsEstimatedFromWinAndQuinellaOdds) {
  // The exacta is left out of the flags, so the cell can show nothing but an estimate.
  odds_.OddsFlags = kOddsTanFukuWaku | kOddsUmaren;
  odds_.TanOdds[1] = 20;
  odds_.TanOdds[2] = 40;
  odds_.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 50;
  ctx_.dispMode = kDispOdds;
  // Switch off or no estimate asked: nothing.
  EXPECT_EQ(FormatUmatanCell(ctx_, 1, 2, true, false).text, "");
  ctx_.umatanEstimate = true;
  EXPECT_EQ(FormatUmatanCell(ctx_, 1, 2, false, false).text, "");
  // (2.0 / 4.0 + 1) x 5.0 = 7.5.
  EXPECT_EQ(FormatUmatanCell(ctx_, 1, 2, true, false).text, "   7.5");
  // The last argument widens the text from six characters to seven; the value stays.
  EXPECT_EQ(FormatUmatanCell(ctx_, 1, 2, true, true).text, "    7.5");
}

TEST(OddsCellFormat, SalesTexts) {
  EXPECT_EQ(OddsSalesText(0), "");
  // Counts are in units of 100 yen; 10000 is still written out in yen, one more switches to the
  // larger unit.
  EXPECT_EQ(OddsSalesText(10000), " 1,000,000" + SJ(u8"円"));
  // 1,000,100 yen in units of 10,000 yen, the rest dropped.
  EXPECT_EQ(OddsSalesText(10001), "     100" + SJ(u8"万円"));
  // 12,345,678,900 yen is 123.46 units of 100 million, cut to 123.
  EXPECT_EQ(OddsSalesText(123456789), "     123" + SJ(u8"億円"));
}

}  // namespace
}  // namespace zelq

// The numbers behind the odds window's labels, dialogs and charts over
// hand-made races: the share statistics, the odds bands, the caption's pool
// totals, the chart colours and points, the place payout estimate and the
// texts of the information commands.
#include "screens/odds/odds_share_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/odds_texts.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/odds/odds_chart_data.h"
#include "screens/odds/odds_info_texts.h"
#include "screens/odds/odds_place_estimate.h"
#include "screens/odds/odds_source_caption.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Show loads each race into the same screen and returns a reference to it. A reference taken from
// the first call therefore also shows the results of later calls, which the tests with several
// races use.
class OddsShareStatsTest : public test::VlmTest {
 protected:
  OddsScreen& Show(const TOddsData& odds, const std::string& raceKey) {
    test::ShowRaceOnScreen(w_.screen, odds, raceKey);
    return w_.screen;
  }
  test::RecordingOddsView w_;
};

TEST_F(OddsShareStatsTest, QuinellaOddsFallIntoTheirBands) {
  struct Case {
    int32_t stored;
    int band;
  };
  // Stored odds are tenths, so the lower limits are 1.0, 10.0, 20.0, 40.0, 70.0, 100.0 and 300.0,
  // each part of its own band: 99 is band 0 and 100 is band 1. Values below 10, with 0 for no odds
  // among them, belong to no band and give -1.
  const Case cases[] = {{9, -1},     {10, 0},     {99, 0},     {100, 1},    {199, 1},   {200, 2},
                        {399, 2},    {400, 3},    {699, 3},    {700, 4},    {999, 4},   {1000, 5},
                        {2999, 5},   {3000, 6},   {99999, 6},  {0, -1}};
  for (const Case& c : cases) EXPECT_EQ(RenRangeBand(c.stored), c.band) << c.stored;

  // A 2024 race of 4 runners (quinella sold) with pairs at the edges: each
  // band gets rate / 1000 / (odds + 0.05).
  TOddsData o;
  // Four runners make six pairs. Pair 3-4 is left at 0 on purpose: it must add to no band and must
  // not be divided by.
  o.RunnerCount = 4;
  o.OddsFlags = kOddsAllOdds;
  o.ReturnRates[kBetUmaren] = 800;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 99;    // 9.9
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 3))] = 100;   // 10.0
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 4))] = 2999;  // 299.9
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(2, 3))] = 3000;  // 300.0
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(2, 4))] = 500;   // 50.0
  OddsShareStats s;
  // The share sums are passed empty, so the band shares can only come from the odds themselves.
  CalcShareStats("05241111", o, OddsShareSums{}, s);
  // The rate 800 is 80.0 %, thus 0.8. Pair 1-2 at 9.9 gives 0.8 / 9.95 in band 0, pair 2-4 at 50.0
  // falls into band 3, and bands 2 and 4 have no pair and stay 0.
  const double expected[kRenRangeBands] = {0.8 / 9.95, 0.8 / 10.05, 0, 0.8 / 50.05, 0, 0.8 / 299.95, 0.8 / 300.05};
  for (int b = 0; b < kRenRangeBands; ++b) EXPECT_NEAR(s.RenRangeShares[static_cast<size_t>(b)], expected[b], 1e-12) << b;
}

TEST_F(OddsShareStatsTest, SalesRatioLabelShowsOnlyWithBothTotals) {
  struct Case {
    int64_t win, place;
    bool shown;
    std::string text;
    Color font, back;
  };
  // The text is place sales over win sales: 2500 / 1000 = 250.0%. Colours are written blue, green,
  // red from the high byte down, so 0x0000FF is red and 0x8080FF a light red. With either total at
  // 0 there is no ratio, and the label keeps its default black on white.
  const Case cases[] = {
      {1000, 2500, true, SJ(u8"単複売上比  250.0%"), 0x000000, 0x8080FF},  // above twice the win sales
      {1000, 1000, true, SJ(u8"単複売上比  100.0%"), 0x0000FF, 0xFFFFFF},
      {1000, 200, true, SJ(u8"単複売上比   20.0%"), 0x000000, 0xFF8080},
      {0, 2500, false, "", 0x000000, 0xFFFFFF},
      {1000, 0, false, "", 0x000000, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    TOddsData o;
    o.TotalVotes[kBetTan] = c.win;
    o.TotalVotes[kBetFuku] = c.place;
    OddsShareStats s;
    CalcShareStats("05241111", o, OddsShareSums{}, s);
    EXPECT_EQ(s.TanFukuR.visible, c.shown) << c.win << "/" << c.place;
    EXPECT_EQ(s.TanFukuR.text, c.text);
    EXPECT_EQ(s.TanFukuR.font, c.font);
    EXPECT_EQ(s.TanFukuR.back, c.back);
  }
}

TEST_F(OddsShareStatsTest, SpreadsOfTheWinAndQuinellaShares) {
  // Eighteen runners, win rate 80.0 %: horse h's share 0.8 / (h + 1.05).
  OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey);
  double q = 0;
  for (int h = 1; h <= 18; ++h) q += std::pow(0.8 / (h + 1.05), 2);
  // This variance takes 1/18 as the mean share, as if the shares summed to 1. They need not do so,
  // and the value can then be zero or negative, which is why it is checked before the square root.
  const double v = (q - 1.0 / 18) / 18;
  ASSERT_GT(v, 0);
  EXPECT_NEAR(s.ShareStats.TanShareSD, std::sqrt(v), 1e-12);
  EXPECT_EQ(s.ShareStats.TShareSD.text, SJ(u8"単勝シェアの標準偏差 ") + StrFormat("%5.2f", 100 * std::sqrt(v)));
  // The hint carries the stored return rate in tenths of a per cent, 800 for 80.0 %.
  EXPECT_EQ(s.ShareStats.TShareSD.hint, "KGRT:800");
  // The quinella spread halves each horse's pair sum (a pair counts for both).
  double rq = 0;
  for (int h = 1; h <= 18; ++h) rq += std::pow(s.ShareSums.Ren[static_cast<size_t>(h)] / 2, 2);
  // The same form as for the win shares, again with eighteen horses as the count.
  const double rv = (rq - 1.0 / 18) / 18;
  ASSERT_GT(rv, 0);
  EXPECT_EQ(s.ShareStats.RShareSD.text, SJ(u8"馬別連勝シェアの標準偏差 ") + StrFormat("%5.2f", 100 * std::sqrt(rv)));

  // Only one horse with win odds: (s^2 - 1) / 1 is not positive, no spread.
  TOddsData one = test::ThreeRunnerRace();
  // Index 0 is not a horse; only horse 1 has odds, 2.0. Its share is 0.8 / 2.05 = 0.390, the
  // square 0.152, and 0.152 - 1 is negative.
  one.TanOdds = {0, 20, 0, 0};
  Show(one, test::kThreeRunnerRaceKey);
  // The screen held the spread of the eighteen runners before this, so the zero and the empty text
  // also show that old values do not remain.
  EXPECT_EQ(s.ShareStats.TanShareSD, 0);
  EXPECT_TRUE(s.ShareStats.TShareSD.text.empty());
  EXPECT_FALSE(s.ShareStats.TShareSD.visible);
}

TEST_F(OddsShareStatsTest, ArraysOfABetTypeNotLoadedAreClearedAfterARaceThatHadThem) {
  OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey);
  // These checks make sure that the arrays were filled at first. Without them the zeros expected
  // later would prove nothing.
  ASSERT_GT(s.ShareSums.SanrentanFirst[1], 0);
  ASSERT_GT(s.ShareSums.UmatanFirst[1], 0);
  ASSERT_GT(s.UmatanFromSanrentan[static_cast<size_t>(UmatanPairIndex(1, 2))], 0);
  struct Case {
    const char* what;
    uint8_t missing;
  };
  for (const Case& c : {Case{"trifecta", kOddsSanrentan}, Case{"exacta", kOddsUmatan}}) {
    // The full race is shown again before each case, since the case before it has left one bet
    // type cleared.
    Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey);
    TOddsData next = test::EighteenRunnerRace();
    // The operator ~ turns the flag into an int, so the mask is cast back to the byte width of the
    // flags. The odds are set to zero along with the flag, so that the race looks as if the bet
    // type had not been loaded.
    next.OddsFlags &= static_cast<uint8_t>(~c.missing);
    if (c.missing == kOddsSanrentan) next.SanrentanOdds.fill(0);
    if (c.missing == kOddsUmatan) next.UmatanOdds.fill(0);
    Show(next, test::kEighteenRunnerRaceKey);
    for (int h = 1; h <= 18; ++h) {
      const size_t i = static_cast<size_t>(h);
      if (c.missing == kOddsSanrentan) {
        // Shares are not negative, so one sum of 0 stands for all four arrays.
        EXPECT_EQ(s.ShareSums.SanrentanFirst[i] + s.ShareSums.SanrentanSecond[i] + s.ShareSums.SanrentanThird[i] +
                      s.ShareSums.SanrentanTotal[i], 0) << c.what << " " << h;
        // The bet type that is still loaded must keep its sums; clearing everything would fail
        // here.
        EXPECT_GT(s.ShareSums.UmatanFirst[i], 0);
      } else {
        EXPECT_EQ(s.ShareSums.UmatanFirst[i] + s.ShareSums.UmatanSecond[i], 0) << c.what << " " << h;
        EXPECT_GT(s.ShareSums.SanrentanFirst[i], 0);
      }
    }
    if (c.missing == kOddsSanrentan) {
      // The exacta values derived from the trifecta odds depend on the missing type as well and
      // have to go with it. ASSERT stops at the first leftover instead of reporting each pair.
      for (const int32_t v : s.UmatanFromSanrentan) ASSERT_EQ(v, 0) << c.what;
    }
  }
}

TEST_F(OddsShareStatsTest, TopThreePlaceShareShowsInListViewsOfLargerFields) {
  TOddsData o = test::EighteenRunnerRace();
  // The share adds up the horses by popularity, so the ranks must exist before FukuTop3Share is
  // called. They are worked out once here and copied into each case.
  RankOddsPopularity(o, true);
  struct Case {
    int runners, view, places;
    bool shown, text;
  };
  // A stored place count of 0 means that the count follows from the runners: three places from
  // eight runners on, fewer for seven. A stored 2 hides the label even with eighteen runners, and
  // view 1 does not show it at all.
  const Case cases[] = {{18, 0, 0, true, true},  {18, 16, 3, true, true}, {18, 1, 0, false, false},
                        {18, 0, 2, false, false}, {7, 0, 0, false, false}, {8, 33, 0, true, true}};
  for (const Case& c : cases) {
    TOddsData r = o;
    r.RunnerCount = c.runners;
    r.FukuPlaces = static_cast<uint8_t>(c.places);
    const OddsStatLabel l = FukuTop3Share(r, c.view);
    EXPECT_EQ(l.visible, c.shown) << c.runners << " " << c.view;
    EXPECT_EQ(!l.text.empty(), c.text) << c.runners << " " << c.view;
  }
  // Horses 1-3 are the three favourites.
  TOddsData r = o;
  // The expected figure is built from the single place probabilities, so this checks which horses
  // are added and not the probability itself.
  const double sum = CalcPlaceProbability(r, 1) + CalcPlaceProbability(r, 2) + CalcPlaceProbability(r, 3);
  EXPECT_EQ(FukuTop3Share(r, 0).text, StrFormat(SJ(u8"複勝上位人気３頭シェア合計 [ %4.1f%% ]").c_str(), 100 * sum));
}

TEST_F(OddsShareStatsTest, PoolTotalsAtTheBandEdges) {
  struct Case {
    int64_t votes;
    const char8_t* text;
  };
  // A vote is 100 yen, so 100000000 votes are 10 billion yen. Each edge value still belongs to the
  // lower band with its finer format: 10000 votes give 100.0 with a decimal, 10001 votes give 100
  // without one. Up to 10 votes the amount is in plain yen, and 0 gives no text.
  const Case cases[] = {{100000001, u8" 約 100億円"}, {100000000, u8" 約 100.0億円"}, {1000001, u8" 約 1.0億円"},
                        {1000000, u8" 約 10000万円"}, {10001, u8" 約 100万円"},      {10000, u8" 約 100.0万円"},
                        {11, u8" 約 0.1万円"},        {10, u8" 1000円"},            {1, u8" 100円"},
                        {0, u8""}};
  for (const Case& c : cases) EXPECT_EQ(OddsPoolTotalText(c.votes), detail::SjisFromU8(c.text)) << c.votes;
  // Halves go to the even neighbour.
  EXPECT_EQ(OddsPoolTotalText(102500000), SJ(u8" 約 102億円"));
  // 102.5 goes down to 102 and 103.5 goes up to 104. Rounding halves upwards would turn the first
  // into 103, so both values are needed to tell the two rules apart.
  EXPECT_EQ(OddsPoolTotalText(103500000), SJ(u8" 約 104億円"));
}

TEST_F(OddsShareStatsTest, CaptionNamesTheSourceTimingAndPoolOfTheView) {
  TOddsData o = test::ThreeRunnerRace();
  // The first slot serves win, place and bracket quinella together, the second one the quinella.
  // They get different sources here so that a caption reading the wrong slot is noticed.
  o.Sources = {kSourceVotes, kSourceRealtime, 0, 0, 0, 0};
  o.Timings = {"4    ", "01230", "", "", "", ""};
  // 12345 votes are 1234500 yen, shown as 123 in units of ten thousand yen; the exact count
  // appears only in the hint.
  o.TotalVotes[kBetUmaren] = 12345;
  // The expected texts use the same name functions as the caption, so the cases test the choice of
  // slot and the layout, not the wording of the names.
  const std::string votes = OddsSourceName(kSourceVotes) + " [" + OddsTimingName("4    ") + "]";
  const std::string rt = OddsSourceName(kSourceRealtime) + " [" + OddsTimingName("01230") + "]";
  struct Case {
    int view;
    uint8_t flags;
    std::string text;
  };
  // View 3 has no odds of its own under its flags and is estimated from the quinella, so it names
  // the quinella's source and shows no total. View 4 has only the first group loaded and gets no
  // caption.
  const Case cases[] = {
      {0, kOddsAllOdds, SJ(u8"情報 : ") + votes + SJ(u8" 単勝 約 100.0万円")},
      {7, kOddsAllOdds, SJ(u8"情報 : ") + votes},  // bracket quinella sold nothing: no type, no total
      {1, kOddsAllOdds, SJ(u8"情報 : ") + rt + SJ(u8" 馬連 約 123万円")},
      {3, kOddsTanFukuWaku | kOddsUmaren, SJ(u8"情報 : ") + rt + SJ(u8" の馬連オッズからの推定値")},
      {4, kOddsTanFukuWaku, ""},
  };
  for (const Case& c : cases) {
    TOddsData r = o;
    r.OddsFlags = c.flags;
    const OddsSourceCaption cap = ShowOddsSource(r, "05241811", c.view, 0, {});
    EXPECT_EQ(cap.text, c.text) << c.view;
  }
  EXPECT_EQ(ShowOddsSource(o, "05241811", 1, 0, {}).hint,
            SJ(u8"情報 : ") + rt + SJ(u8" 馬連 約 123万円 ( 12345 票)"));
  // A void race replaces the whole caption and empties the hint, even though odds, sources and
  // totals are still there.
  o.RaceVoid = 1;
  const OddsSourceCaption cancelled = ShowOddsSource(o, "05241811", 0, 0, {});
  EXPECT_TRUE(cancelled.voidRace);
  EXPECT_EQ(cancelled.text, SJ(u8"このレースは中止または無効です"));
  EXPECT_TRUE(cancelled.hint.empty());
}

TEST_F(OddsShareStatsTest, ChartColoursOfATwelveRunnerRaceAndThePositions) {
  struct Case {
    int scheme, runners, horse, position;
    Color colour;
  };
  // Runners fill eight brackets from the back: with 12, brackets 5 to 8 hold two horses each. With
  // 17, horses 15 to 17 share bracket 8, so 15 is its first and gets the full pink. With 18, horse
  // 15 is the third of bracket 7 and gets a light orange, while 18 is the third of bracket 8.
  const Case cases[] = {
      // "馬番順" in 12 runners: horses 1-4 alone in their brackets.
      {1, 12, 1, 1, 0xFFFFFF}, {1, 12, 2, 1, 0x000000}, {1, 12, 3, 1, 0x0000FF}, {1, 12, 4, 1, 0xFF0000},
      {1, 12, 5, 1, 0x00FFFF}, {1, 12, 6, 1, 0x80FFFF},   // yellow, light yellow
      {1, 12, 11, 1, 0xFF00FF}, {1, 12, 12, 1, 0xFF80FF},  // pink, light pink
      {1, 17, 15, 1, 0xFF00FF}, {1, 17, 17, 1, 0xFFC0FF}, {1, 18, 15, 1, 0x80C0FF}, {1, 18, 18, 1, 0xFFC0FF},
      // By position: the first colour, the 18th, and band 0 (position 0) the last.
      {0, 12, 0, 1, 0x00FFFF}, {0, 12, 0, 18, 0x40A000}, {0, 12, 0, 19, 0x00FFFF}, {0, 12, 0, 0, 0x40A000},
      // Bracket colours: black's 0 becomes gray.
      {2, 12, 1, 1, 0xFFFFFF}, {2, 12, 2, 1, 0x808080}, {2, 12, 3, 1, 0x2020FF},
      // Any other scheme: the horse colour (horse - 1) mod 16.
      {3, 12, 17, 1, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartColor(c.scheme, c.runners, c.horse, c.position), c.colour)
        << c.scheme << " " << c.runners << " " << c.horse << " " << c.position;
  }
}

TEST_F(OddsShareStatsTest, ChartPointsOfTheThreeCharts) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
  // Horses without a card popularity are left out of the charts, so each one gets a value first.
  for (TOddsUma& u : s.UmaList) u.TanNinki = u.Umaban;
  // The blank in this name tells the charts apart: the pie label drops it, the bar label keeps it.
  s.UmaList[1].Bamei = SJ(u8"ウマ 2");
  // The inputs hold pointers into the screen, so the changes made to s further down are seen by
  // later calls without building them again.
  const ChartInputs in{s.Odds, &s.NinkiOrder, &s.UmaList, &s.ShareSums, &s.ShareStats};
  // Horse-number order with colours by position: slot p holds horse p.
  const std::vector<ChartPoint> pie = TanSharePie(in, true, kChartByPosition);
  // The points come in reverse order, the last horse first. Horse 1 is therefore pie[2] and has
  // the colour of position 1.
  ASSERT_EQ(pie.size(), 3u);
  EXPECT_EQ(pie[0].label, SJ(u8"(03)ウマ3"));
  EXPECT_EQ(pie[1].label, SJ(u8"(02)ウマ2"));
  EXPECT_EQ(pie[2].colour, ChartColor(0, 3, 1, 1));
  // The value is a percentage rounded to two decimals: 0.8 / 2.05 = 0.39024, times 10000 rounds to
  // 3902, which gives 39.02.
  EXPECT_DOUBLE_EQ(pie[2].value, std::nearbyint(0.8 / 2.05 * 10000) / 100);
  // A horse without a card popularity has no slice.
  s.UmaList[2].TanNinki = 0;
  EXPECT_EQ(TanSharePie(in, false, kChartByHorse).size(), 2u);
  const ShareBarSeries bars = ShareBars(in, false);
  ASSERT_EQ(bars.ren.size(), 2u);
  EXPECT_EQ(bars.ren[1].label, SJ(u8"(01)ウマ1"));
  // Each pair counts for two horses, so the sum is halved and then turned into per cent, which
  // makes the factor 50.
  EXPECT_DOUBLE_EQ(bars.ren[1].value, s.ShareSums.Ren[1] * 50);
  EXPECT_EQ(bars.win[0].label, SJ(u8"(02)ウマ 2"));
  EXPECT_EQ(ShareBarsAxisMax(3), 50);
  const std::vector<ChartPoint> range = RangeBars(in);
  // The seven bands are reversed too: the last point is band 0, odds 1.0 to 9.9 written as yen for
  // a stake of 100, and the first one is 300.0 and above.
  ASSERT_EQ(range.size(), 7u);
  EXPECT_EQ(range.back().label, SJ(u8"  100～  990円"));
  EXPECT_EQ(range.back().colour, 0x40A000u);
  EXPECT_EQ(range.front().label, SJ(u8"30000～       "));
  // No win odds: every chart stays empty.
  s.OwnOdds.OddsFlags = kOddsUmaren;
  EXPECT_TRUE(TanSharePie(in, true, 0).empty());
  // The bands are made of quinella odds, which are still flagged as loaded, yet this chart also
  // needs the win odds.
  EXPECT_TRUE(RangeBars(in).empty());
}

TEST_F(OddsShareStatsTest, PlaceEstimateStaysWithinThePlaceOdds) {
  struct Case {
    const char* what;
    int runners, h, j, k;
  };
  const Case cases[] = {{"3 runners", 3, 2, 1, 3}, {"3 runners, partner 3", 3, 2, 3, 1},
                        {"18 runners, outsider partners", 18, 2, 17, 18}, {"18 runners, favourites", 18, 2, 1, 3},
                        {"7 runners", 7, 2, 5, 6}};
  for (const Case& c : cases) {
    TOddsData o = c.runners == 3 ? test::ThreeRunnerRace() : test::EighteenRunnerRace();
    o.RunnerCount = c.runners;
    // Place odds of 1.2 to 1.6 mean a payout of 120 to 160 yen for 100, the bounds checked below.
    // Horse 2 is the estimated horse in each case, so only its entry is set.
    o.FukuOddsLow[2] = 12;
    o.FukuOddsHigh[2] = 16;
    const std::string key = c.runners == 3 ? test::kThreeRunnerRaceKey : test::kEighteenRunnerRaceKey;
    const int yen = EstimatePlacePayout(o, key, c.h, c.j, c.k, false);
    EXPECT_GE(yen, 120) << c.what;
    EXPECT_LE(yen, 160) << c.what;
    // Developer mode keeps the value unbounded.
    const int raw = EstimatePlacePayout(o, key, c.h, c.j, c.k, true);
    // The normal result is the developer value cut to the bounds and nothing else, so both modes
    // must share one calculation.
    EXPECT_EQ(yen, std::clamp(raw, 120, 160)) << c.what;
  }
  // Seven runners without a stored count: two paid places, as if stored.
  TOddsData seven = test::EighteenRunnerRace();
  seven.RunnerCount = 7;
  // Developer mode is used here because bounded values could be equal by chance and hide a wrong
  // place count.
  const int guessed = EstimatePlacePayout(seven, test::kEighteenRunnerRaceKey, 4, 1, 2, true);
  seven.FukuPlaces = 2;
  EXPECT_EQ(guessed, EstimatePlacePayout(seven, test::kEighteenRunnerRaceKey, 4, 1, 2, true));
  // With three places the result has to differ. This proves that the place count matters, without
  // which the equality above would say little.
  seven.FukuPlaces = 3;
  EXPECT_NE(guessed, EstimatePlacePayout(seven, test::kEighteenRunnerRaceKey, 4, 1, 2, true));
}

TEST_F(OddsShareStatsTest, SourceDialogNamesEveryBetGroup) {
  TOddsData o;
  // The slots follow the order of the lines: win with place and bracket, quinella, wide, exacta,
  // trio, trifecta. Filled slots stand at the first and fourth place, so a shifted index would
  // show.
  o.Sources = {kSourceVotes, 0, 0, kSourceRealtime, 0, 0};
  o.Timings = {"4    ", "", "", "01230", "", ""};
  // The results line has a source but no timing, so it ends without the brackets that the bet
  // groups show even when empty.
  o.ResultSource = 0;
  const std::string none = SJ(u8"データ無し");
  const std::string expected = SJ(u8"現在読み込まれている各オッズの情報源\r\n\n単複枠連\t") + OddsSourceName(1) + " [" +
                               OddsTimingName("4    ") + "]\r\n" + SJ(u8"馬連　　\t") + none + " []\r\n" +
                               SJ(u8"ワイド　　\t") + none + " []\r\n" + SJ(u8"馬単　　\t") + OddsSourceName(2) +
                               " [" + OddsTimingName("01230") + "]\r\n" + SJ(u8"３連複　　\t") + none + " []\r\n" +
                               SJ(u8"３連単　　\t") + none + " []\r\n" + SJ(u8"成績　　\t") + none;
  EXPECT_EQ(OddsSourceDialogText(o), expected);
  EXPECT_EQ(OddsSourceName(0), none);
}

TEST_F(OddsShareStatsTest, WinAgainstExactaWheelTotals) {
  // Three runners: exacta-first sums 0.3, 0.165, 0.075; every exacta share
  // (75.0 % x sum) is below the win share 80.0 % / odds, so each horse
  // counts with its exacta wheel.
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
  // The wheel sums add up to 0.54, times 0.75 gives 40.50%, and the combined odds are 1 / 0.54 =
  // 1.85. As long as no horse has a mark, the second section equals the first and the third is
  // left out.
  const std::string all = SJ(u8"◆全体\r\n　シェア合計   40.50%　　合成オッズ   1.85");
  const std::string notErased = SJ(u8"\r\n\r\n◆消し以外\r\n　シェア合計   40.50%　　合成オッズ   1.85");
  EXPECT_EQ(TanSumText(*s.Odds, s.ShareSums, s.UmaList, 1), all + notErased);
  // The marks are set in column 1, the column named by the last argument. Horse 3 is erased: (0.3
  // + 0.165) x 0.75 = 34.88%. Only horse 1 counts as marked, 0.3 x 0.75 = 22.5%; the erase mark
  // does not make horse 3 a marked horse.
  s.UmaList[0].Marks[1] = SJ(u8"◎");
  s.UmaList[2].Marks[1] = SJ(u8"消");
  EXPECT_EQ(TanSumText(*s.Odds, s.ShareSums, s.UmaList, 1),
            all + SJ(u8"\r\n\r\n◆消し以外\r\n　シェア合計   34.88%　　合成オッズ   2.15") +
                SJ(u8"\r\n\r\n◆印馬\r\n　シェア合計   22.50%　　合成オッズ   3.33"));
  // Without any win odds there is nothing to compare, and the whole text is empty instead of
  // showing zeros.
  s.OwnOdds.TanOdds.fill(0);
  EXPECT_TRUE(TanSumText(*s.Odds, s.ShareSums, s.UmaList, 1).empty());
}

TEST_F(OddsShareStatsTest, DeveloperLabelPicksTheCheapestWheelPerHorse) {
  // Three runners: exacta-first sums 0.3, 0.165, 0.075, trifecta-first
  // sums 0.3, 0.175, 0.06. Horse 1: 10/T equals 10/U, "S"; horse 2: the
  // exacta wheel is cheapest, "U"; horse 3: 10/T above 10/U, "S". Best
  // 0.3 + 0.165 + 0.06 = 0.525, 100 / 0.525 = 190.5 %; TS 8/20.5 + 8/40.5
  // + 8/100.5, T the same with 7.5, U 0.75 x 0.54, S 0.75 x 0.535.
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
  // The closing letters follow the horse numbers. Horse 1 ties at 0.3 and gets S, horse 2 takes
  // 0.165 over 0.175 and gets U, horse 3 takes 0.06 over 0.075 and gets S.
  EXPECT_EQ(TanOptValueText(*s.Odds, s.ShareSums), SJ(u8"3頭 190.5% (TS:66.7/T:62.6/U:40.5/S:40.1) SUS"));
  s.OwnOdds.OddsFlags = kOddsTanFukuWaku;  // without exacta odds: nothing
  EXPECT_EQ(TanOptValueText(*s.Odds, s.ShareSums), "");
}

TEST_F(OddsShareStatsTest, BasicDataDumpListsRatesAndShareTotals) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey);
  const std::string dump = BasicDataDumpText(s.RaceKey, *s.Odds);
  EXPECT_TRUE(dump.starts_with("\r\n" + SJ(u8"レースID(開催)　05241111 (")));
  EXPECT_NE(dump.find(SJ(u8"単勝還元率　　　80.0%\r\n")), std::string::npos);
  // The stored place count is printed as it is, here 0, and not as a number worked out from the
  // runners. The blank line after it is part of the check.
  EXPECT_NE(dump.find(SJ(u8"３連単還元率　　72.5%\r\n複勝対象数　　　0\r\n\r\n")), std::string::npos);
  // Quinella: 775 / 50.5 + 775 / 100.5 + 775 / 200.5 per cent.
  EXPECT_NE(dump.find(SJ(u8"馬連シェア計　　") + StrFormat("%5.1f%%", 775 / 50.5 + 775 / 100.5 + 775 / 200.5)),
            std::string::npos);
  // The wide total has no line at all for this race; a line with 0.0% would fail.
  EXPECT_EQ(dump.find(SJ(u8"ワイドシェア")), std::string::npos);
}

}  // namespace
}  // namespace zelq

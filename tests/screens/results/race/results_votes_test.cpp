// The vote view of a stored race: the record as the window loads it, its
// refunds from the race result, the grid's shape and cells by tab and
// mode, the popularity lists, the summary panel, the horse selector and the
// temporary change of one runner's votes.
#include "screens/results/race/results_votes.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "intake/odds/odds_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "results_fixture.h"
#include "results_votes_fixture.h"
#include "screens/results/race/results_cells.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_vote_cells.h"
#include "screens/results/race/results_vote_layout.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

constexpr const char* kVoteRace = "2024060805020311";  // 東京 2回3日 11R
constexpr const char* kVoteKey = "05242311";

class ResultVotesTest : public test::VlmTest {
 protected:
  // Stores the race and its votes and opens it in a window without widgets.
  ResultVotes& Open(int runners, const test::RaceVoteSpec& spec, const test::RacePaySpec* pays = nullptr) {
    test::StoreResultRace(kVoteRace, '7', runners);
    if (pays != nullptr) test::StoreRacePayouts(kVoteRace, *pays);
    test::StoreRaceVotes(kVoteRace, spec);
    return Reopen();
  }
  ResultVotes& Reopen() {
    screen_ = std::make_unique<ResultsScreen>(nullptr);
    EXPECT_TRUE(screen_->OpenRace(kVoteKey));
    ResultVotes& v = screen_->votes();
    EXPECT_TRUE(v.LoadHyosu(screen_->sd(), false));
    return v;
  }
  CellPaint Cell(int tab, int col, int row, int mode = 0) {
    ResultVotes& v = screen_->votes();
    v.tab = tab;
    v.mode = mode;
    return VoteGridCell(v, screen_->sd(), screen_->load(), VoteCellContext{}, col, row, false);
  }
  const S_SD& sd() const { return screen_->sd(); }

  std::unique_ptr<ResultsScreen> screen_;
};

test::RaceVoteSpec Votes(int n) {
  test::RaceVoteSpec s;
  s.runners = n;
  for (int h = 1; h <= n; ++h) {
    s.tan.push_back(1000 - 10 * h);
    s.fuku.push_back(800 - 10 * h);
  }
  return s;
}

TEST_F(ResultVotesTest, ExactaPopularityOfAFullFieldListsZeroVotesLast) {
  test::RaceVoteSpec spec = Votes(18);
  spec.exacta = {{{3, 1}, 500}, {{2, 1}, 300}, {{1, 2}, 300}, {{18, 17}, 1}};
  ResultVotes& v = Open(18, spec);
  EXPECT_EQ(v.rec.LoadedParts, kHyosuAllParts);
  const VoteGridShape shape = VoteGridShapeOf(10, 18);
  EXPECT_EQ(shape.cols, 51);  // 17 blocks of 18 exactas
  EXPECT_EQ(shape.rows, 19);
  const std::vector<VotePopEntry>& list = v.Popularity(kVoteExacta);
  ASSERT_EQ(list.size(), 306u);
  // Rank, combination and odds of each block; equal votes in ascending order.
  EXPECT_EQ(Cell(10, 0, 1).text, "  1");
  EXPECT_EQ(Cell(10, 1, 1).text, " 3- 1");
  EXPECT_EQ(Cell(10, 1, 2).text, " 1- 2");
  EXPECT_EQ(Cell(10, 1, 3).text, " 2- 1");
  EXPECT_EQ(Cell(10, 1, 4).text, "18-17");
  // Then the exactas without votes, in ascending numbers, to the last cell.
  EXPECT_EQ(Cell(10, 1, 5).text, " 1- 3");
  EXPECT_EQ(Cell(10, 48, 18).text, "306");
  EXPECT_EQ(Cell(10, 49, 18).text, "18-16");
  EXPECT_EQ(Cell(10, 50, 18).text, "");  // no votes, no odds
  EXPECT_EQ(Cell(10, 1, 0).text, SJ(u8" 馬単"));
  // Votes in full on the popularity tab, the share of the pool otherwise.
  EXPECT_EQ(Cell(10, 2, 1, 3).text, "       500");
  EXPECT_EQ(Cell(10, 2, 1, 2).text, StrFormat("  %6.2f%%", 500 * 100.0 / 1101));
  EXPECT_EQ(Cell(4, 3, 1, 2).text, StrFormat("%5.2f%%", 500 * 100.0 / 1101));
}

TEST_F(ResultVotesTest, ShapesOfTheTabs) {
  struct Case {
    int tab, n, cols, rows;
  };
  for (const Case c : {Case{1, 5, 15, 13}, Case{1, 16, 15, 17}, Case{0, 5, 21, 6}, Case{2, 5, 20, 18},
                       Case{5, 18, 20, 17}, Case{4, 7, 8, 8}, Case{7, 5, 16, 13}, Case{8, 18, 36, 19},
                       Case{8, 2, 4, 19}, Case{11, 18, 138, 19}, Case{12, 18, 816, 19}, Case{13, 9, 10, 10}}) {
    const VoteGridShape s = VoteGridShapeOf(c.tab, c.n);
    EXPECT_EQ(s.cols, c.cols) << c.tab << " " << c.n;
    EXPECT_EQ(s.rows, c.rows) << c.tab << " " << c.n;
    EXPECT_EQ(static_cast<int>(s.widths.size()), c.cols);
    EXPECT_EQ(s.lines, c.tab == 4 || c.tab == 6 || c.tab == 13);
  }
  EXPECT_EQ(VoteGridShapeOf(9, 18).widths[2], 12);
  EXPECT_EQ(VoteGridShapeOf(8, 18).widths[2], 9);
}

TEST_F(ResultVotesTest, FiveRunnersBracketsAndPlaceCombinations) {
  test::RaceVoteSpec spec = Votes(5);
  spec.bracket = {{{1, 2}, 50}, {{2, 3}, 40}};
  spec.quinella = {{{1, 2}, 70}};
  test::RacePaySpec pays;
  pays.quinella = {{{1, 2}, 480}};
  ResultVotes& v = Open(5, spec, &pays);
  EXPECT_EQ(v.rec.PlacesPaid, 2);  // 5 sold runners
  // The bracket matrix keeps its 13 rows; its labels and headers.
  EXPECT_EQ(Cell(1, 7, 2).text, "1-1");
  EXPECT_EQ(Cell(1, 8, 1).text, SJ(u8" １枠"));
  EXPECT_EQ(Cell(1, 8, 11).text, SJ(u8" ８枠"));
  EXPECT_EQ(Cell(1, 13, 12).text, "5-8");
  EXPECT_EQ(Cell(1, 3, 6).text, "");  // no runner 6
  // Place combinations of horse 1: the quinella 1-2 paid, whatever the row.
  v.selected = 1;
  for (int row = 3; row <= 5; ++row) {
    const CellPaint c = Cell(13, 2, row);
    EXPECT_FALSE(c.text.empty()) << row;
    EXPECT_EQ(c.style.back, vga::kRed) << row;
    EXPECT_EQ(c.style.text, vga::kWhite) << row;
  }
  EXPECT_NE(Cell(13, 3, 2).style.back, vga::kRed);
  EXPECT_EQ(Cell(13, 2, 2).text, "");  // the same runner twice
  EXPECT_EQ(Cell(13, 2, 0).text, SJ(u8"相手２"));
  // Quinella triangle: the paid pair's partner on red, pairs beyond the field empty.
  EXPECT_EQ(Cell(2, 0, 1).text, " 2");
  EXPECT_EQ(Cell(2, 0, 1).style.back, vga::kRed);
  EXPECT_EQ(Cell(2, 0, 2).style.back, vga::kSilver);
  EXPECT_EQ(Cell(2, 0, 5).text, "");
}

TEST_F(ResultVotesTest, OnePlaceVoteShowsNoPlaceOdds) {
  test::RaceVoteSpec spec = Votes(8);
  spec.fuku[3] = 1;  // horse 4
  spec.fuku[4] = 2;  // horse 5
  ResultVotes& v = Open(8, spec);
  const auto oddsOf = [&](int horse) { return Cell(0, 11, sd().Runners[static_cast<size_t>(horse - 1)].RowPos).text; };
  EXPECT_EQ(oddsOf(4), "");
  EXPECT_NE(oddsOf(5), "");
  v.tab = 6;
  EXPECT_EQ(HorseSelectorCaption(v, sd(), 4), SJ(u8"からの３連単オッズ　　単勝 4.0 (4番人気)  "));
  EXPECT_NE(HorseSelectorCaption(v, sd(), 5).find(SJ(u8"/  複勝 ")), std::string::npos);
  v.tab = 13;
  EXPECT_EQ(HorseSelectorCaption(v, sd(), 4).substr(0, 14), SJ(u8"の相手別の複勝"));
  const std::vector<std::string> lines = HorseSelectorLines(sd());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].substr(0, 12), SJ(u8"１枠１番　ゼ"));
}

TEST_F(ResultVotesTest, SummaryPanelOfAStoredRace) {
  test::RaceVoteSpec spec = Votes(5);
  spec.totals = {123456789, 1000, 0, 0, 0, 0, 0, 0};
  spec.trifecta = {{{1, 2, 3}, 300000}};
  spec.totals[7] = 5000000;
  test::RacePaySpec pays;
  pays.trifecta = {{{1, 2, 3}, 123450}};
  ResultVotes& v = Open(5, spec, &pays);
  const VoteSummary s = BuildVoteSummary(v, sd(), false);
  EXPECT_EQ(s.amount, SJ(u8" 約  128億円"));
  EXPECT_EQ(s.totals[0], " 123456789");
  EXPECT_EQ(s.totalSum, StrFormat("%10d", 123456789 + 1000 + 5000000));
  EXPECT_EQ(s.dataKind, SJ(u8"[確定票数]"));
  EXPECT_EQ(s.betName, SJ(u8"単複票数"));
  EXPECT_EQ(s.divisor, SJ(u8"x1票"));
  // Payout x votes passes 32 bits: 12,345 x 300,000 x 10 / 5,000,000.
  EXPECT_EQ(s.returns[7], "   7407.0%");
  EXPECT_EQ(s.returns[2], "");  // an empty pool
  // Win pays 350 yen on 990 votes of a 123,456,789-vote pool.
  EXPECT_EQ(s.returns[0], StrFormat("%9.1f%%", 35.0 * 990 * 10 / 123456789));
}

TEST_F(ResultVotesTest, AmountsOfTheWholeSales) {
  struct Case {
    int64_t win;
    const char8_t* text;
  };
  test::StoreResultRace(kVoteRace, '7', 5);
  for (const Case c : {Case{123456789, u8" 約  123億円"}, Case{500, u8" 約    5万円"},
                       Case{9999000000, u8" 約 9999億円"}, Case{99995000000, u8" 約   10兆円"}}) {
    test::RaceVoteSpec spec = Votes(5);
    spec.totals = {c.win, 0, 0, 0, 0, 0, 0, 0};
    test::StoreRaceVotes(kVoteRace, spec);
    ResultVotes& v = Reopen();
    EXPECT_EQ(BuildVoteSummary(v, sd(), false).amount, detail::SjisFromU8(c.text)) << c.win;
  }
}

TEST_F(ResultVotesTest, MoneyTextsAndDivisors) {
  struct Money {
    int64_t votes;
    const char8_t* text;
    Color color;
  };
  for (const Money m : {Money{99, u8"  9900", vga::kGreen}, Money{150, u8"   2万", vga::kBlue},
                        Money{999949, u8"9999万", vga::kBlue}, Money{1234567, u8" 1.2億", vga::kRed},
                        Money{123456789, u8" 123億", vga::kRed}}) {
    const HyosuMoney got = FormatHyosuMoney(m.votes);
    EXPECT_EQ(got.text, detail::SjisFromU8(m.text)) << m.votes;
    EXPECT_EQ(got.color, m.color) << m.votes;
  }
  struct Scale {
    int64_t votes;
    int divisor;
  };
  for (const Scale s : {Scale{9999999, 1}, Scale{10000000, 10}, Scale{99999999, 10}, Scale{100000000, 100},
                        Scale{999999999, 100}, Scale{1000000000, 1000}}) {
    EXPECT_EQ(HyosuDisplayScale(s.votes), s.divisor) << s.votes;
  }
}

TEST_F(ResultVotesTest, ScratchedRunnerIsRefundedFromTheResult) {
  test::StoreResultRace(kVoteRace, '7', 8);
  test::StoreRunnerAbnormality(kVoteRace, 8, 1);
  test::RaceVoteSpec spec = Votes(8);
  spec.quinella = {{{1, 8}, 60}, {{1, 2}, 90}};
  test::StoreRaceVotes(kVoteRace, spec);
  ResultVotes& v = Reopen();
  EXPECT_EQ(v.rec.RunnerRefund[8], 1);
  EXPECT_EQ(v.rec.Refunded[kVoteWin], 920);
  EXPECT_EQ(v.rec.Refunded[kVoteQuinella], 60);
  EXPECT_EQ(v.rec.PlacesPaid, 2);  // 7 sold runners
  // Its quinella is left out of the popularity list; its votes show fuchsia.
  const std::vector<VotePopEntry>& list = v.Popularity(kVoteQuinella);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].b, 2);
  const int row = sd().Runners[7].RowPos;
  EXPECT_EQ(Cell(0, 8, row).style.text, vga::kFuchsia);
  EXPECT_EQ(Cell(0, 9, row).text, "");  // no share
  EXPECT_EQ(Cell(0, 0, row).text, SJ(u8"消"));  // scratched; "返" only with a refund in the payouts
}

TEST_F(ResultVotesTest, TemporaryChangeOfOneRunnersVotes) {
  ResultVotes& v = Open(5, Votes(5));
  const int64_t total = v.rec.Totals[kVoteWin];
  EXPECT_TRUE(v.SetRunnerVotes(sd(), kVoteWin, 2, 5000));
  EXPECT_EQ(v.rec.Tan[2], 5000);
  EXPECT_EQ(v.rec.Totals[kVoteWin], total + 5000 - 980);
  EXPECT_TRUE(v.loaded());
  // Refused values say so and change nothing.
  const size_t said = env_.messenger().texts().size();
  EXPECT_FALSE(v.SetRunnerVotes(sd(), kVoteWin, 2, 0));
  EXPECT_FALSE(v.SetRunnerVotes(sd(), kVotePlace, 2, 100000001));
  ASSERT_EQ(env_.messenger().texts().size(), said + 2);
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"この値は指定できません"));
  // A pool beyond 100,000,000 is ignored.
  EXPECT_TRUE(v.SetRunnerVotes(sd(), kVoteWin, 3, 100000000));
  EXPECT_EQ(v.rec.Tan[3], 970);
  // A reload brings the stored votes back.
  v.Forget();
  EXPECT_TRUE(v.LoadHyosu(sd(), false));
  EXPECT_EQ(v.rec.Tan[2], 980);
}

TEST_F(ResultVotesTest, ModesOfAQuinellaCell) {
  test::RaceVoteSpec spec = Votes(5);
  spec.quinella = {{{1, 2}, 400}, {{1, 3}, 100}};
  ResultVotes& v = Open(5, spec);
  v.selected = 1;
  const std::string odds = Cell(2, 1, 1, 0).text;
  EXPECT_EQ(odds.size(), 6u);
  EXPECT_EQ(Cell(2, 1, 1, 0).style.text, vga::kMaroon);
  EXPECT_EQ(Cell(2, 1, 1, 2).text, StrFormat("%6.2f%%", 80.0));
  EXPECT_EQ(Cell(2, 1, 1, 3).text, "    400");
  EXPECT_EQ(Cell(2, 1, 1, 3).style.text, vga::kGreen);
  EXPECT_EQ(Cell(2, 1, 1, 4).text, SJ(u8"    4万"));
  EXPECT_EQ(Cell(2, 1, 3, 0).text, "");  // 1-4 has no votes
  // Mode 5: odds x votes against the pool, in per cent.
  const int x = static_cast<int>(std::stod(odds) * 10 + 0.5);
  EXPECT_EQ(Cell(2, 1, 1, 5).text, StrFormat("%6.2f%%", x * 400.0 / 500 * 10));
}

TEST_F(ResultVotesTest, HitTestsAgainstThePaidCombinations) {
  S_SD s;
  s.WakuPair[0] = {3, 5};
  s.UmarenPair[0] = {4, 9};
  s.WidePair[2] = {4, 7};
  s.UmatanPair[0] = {9, 4};
  s.SanrenpukuTriple[0] = {4, 7, 9};
  s.SanrentanTriple[0] = {9, 4, 7};
  EXPECT_TRUE(IsWakurenHit(s, 5, 3));
  EXPECT_TRUE(IsUmarenHit(s, 9, 4));
  EXPECT_TRUE(IsWideHit(s, 7, 4));
  EXPECT_FALSE(IsWideHit(s, 0, 0));
  EXPECT_TRUE(IsUmatanHit(s, 9, 4));
  EXPECT_FALSE(IsUmatanHit(s, 4, 9));
  EXPECT_TRUE(IsSanrenpukuHit(s, 9, 7, 4));
  EXPECT_TRUE(IsSanrentanHit(s, 9, 4, 7));
  EXPECT_FALSE(IsSanrentanHit(s, 4, 9, 7));
}

TEST_F(ResultVotesTest, NoVotesStoredLeavesTheRecordNotLoaded) {
  test::StoreResultRace(kVoteRace, '7', 5);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace(kVoteKey));
  EXPECT_FALSE(s.votes().LoadHyosu(s.sd(), false));
  EXPECT_EQ(s.votes().rec.LoadedParts, kHyosuReadFailed);
  EXPECT_FALSE(VoteTabReady(s.votes(), 0));
  const CellPaint c = VoteGridCell(s.votes(), s.sd(), s.load(), VoteCellContext{}, 0, 1, false);
  EXPECT_TRUE(c.skip);
}

// The results grid's vote items read the counts on the first cell that
// needs them and keep them; a failed read is not retried on every paint.
TEST_F(ResultVotesTest, GridVoteItemsReadTheCountsOnce) {
  test::StoreResultRace(kVoteRace, '7', 5);
  test::StoreRaceVotes(kVoteRace, Votes(5));
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace(kVoteKey));
  ColumnMap map;
  map.items = {72, 73, 107, 108, 110, 111};
  map.boundary.assign(map.items.size() + 1, false);
  ResultGridState st;
  st.map = &map;
  st.votes = &s.votes();
  const SU_SD& horse1 = s.sd().Runners[0];
  ASSERT_EQ(horse1.Umaban, 1);
  EXPECT_EQ(s.votes().rec.LoadedParts, 0);
  struct Case {
    int item;
    const char* text;
  };
  // Win votes 990 of 4850, place 790 of 3850.
  const Case cases[] = {{72, "     990"}, {73, "     790"}, {107, "  79.8%"},
                        {108, " 1"},       {110, "  20.4%"},  {111, "  20.5%"}};
  for (const Case& c : cases) EXPECT_EQ(ResultItemText(s.sd(), s.load(), st, horse1, c.item), c.text) << c.item;
  EXPECT_TRUE(s.votes().loaded());
  // Kept: a change of the record in memory shows, nothing is read again.
  s.votes().rec.Tan[1] = 5;
  EXPECT_EQ(ResultItemText(s.sd(), s.load(), st, horse1, 72), "       5");
  // Without a vote view the cells stay empty.
  st.votes = nullptr;
  EXPECT_EQ(ResultItemText(s.sd(), s.load(), st, horse1, 72), "");
}

TEST_F(ResultVotesTest, PlaceOddsOfAPlacedFavouriteThatPaid110YenAreStarred) {
  // Horse 1 (1st) holds nearly the whole place pool: its votes give 100 yen.
  test::RaceVoteSpec spec = Votes(8);
  spec.fuku[0] = 200000;
  test::RacePaySpec pays;
  pays.place = {{1, 110}, {2, 210}, {3, 300}};
  Open(8, spec, &pays);
  ColumnMap map;
  map.items = {71};
  map.boundary.assign(2, false);
  ResultGridState st;
  st.map = &map;
  st.votes = &screen_->votes();
  ASSERT_GT(screen_->votes().rec.LoadedParts, 2);
  const CellPaint first = ResultGridCell(sd(), screen_->load(), st, 0, 1, false, false);
  EXPECT_EQ(first.text.substr(0, 2), SJ(u8"★"));
  EXPECT_EQ(first.text.size(), FormatOdds6(1.0).size() * 2 + 1);
  EXPECT_EQ(first.style.back, vga::kYellow);
  // The vote view's place odds mark it alike.
  EXPECT_EQ(Cell(0, 11, 1).text, first.text);
  EXPECT_EQ(Cell(0, 11, 1).style.back, vga::kYellow);
  // Horse 2 paid 210 yen: no star.
  EXPECT_NE(ResultGridCell(sd(), screen_->load(), st, 0, 2, false, false).text.substr(0, 2), SJ(u8"★"));
}

TEST_F(ResultVotesTest, PlaceOddsOfTheGridByTheWinnersPlaceVotes) {
  // Horse 1 came in 1st and its place paid 150 yen: never "★".
  struct Case {
    int64_t votes;
    const char8_t* text;
    Color back;
  } cases[] = {
      {200000, u8"   1.0-   1.0", 0x2020FF},      // the whole pool: 1.0 on strong red
      {2500, u8"   1.1-   1.2", vga::kYellow},    // place favourite
      {5000, u8"☆ 1.1-   1.1", vga::kYellow},    // lifted to 1.1 by the minimum payout
  };
  test::StoreResultRace(kVoteRace, '7', 8);
  ColumnMap map;
  map.items = {71};
  map.boundary.assign(2, false);
  ResultGridState st;
  st.map = &map;
  for (const Case& c : cases) {
    test::RaceVoteSpec spec = Votes(8);
    spec.fuku[0] = c.votes;
    test::StoreRaceVotes(kVoteRace, spec);
    Reopen();
    st.votes = &screen_->votes();
    const CellPaint cell = ResultGridCell(sd(), screen_->load(), st, 0, 1, false, false);
    EXPECT_EQ(cell.text, detail::SjisFromU8(c.text)) << c.votes;
    EXPECT_EQ(cell.style.back, c.back) << c.votes;
    EXPECT_EQ(Cell(0, 11, 1).text, cell.text) << c.votes;  // the vote view alike
  }
}

TEST_F(ResultVotesTest, GridVoteItemsOfARaceWithoutVotesStayEmptyAndAreNotReadAgain) {
  test::StoreResultRace(kVoteRace, '7', 5);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace(kVoteKey));
  ResultGridState st;
  st.votes = &s.votes();
  const SU_SD& horse1 = s.sd().Runners[0];
  EXPECT_EQ(ResultItemText(s.sd(), s.load(), st, horse1, 72), "");
  EXPECT_EQ(s.votes().rec.LoadedParts, kHyosuReadFailed);
  test::StoreRaceVotes(kVoteRace, Votes(5));
  EXPECT_EQ(ResultItemText(s.sd(), s.load(), st, horse1, 72), "");
  // Forgotten (another race, a reload): read on the next paint.
  s.votes().Forget();
  EXPECT_EQ(ResultItemText(s.sd(), s.load(), st, horse1, 72), "     990");
}

}  // namespace
}  // namespace zelq

/*
 * Builds two odds records in memory and puts a chosen one on an odds screen. The builders return a
 * record by value, with prices stored tenfold in tables addressed through the combination index
 * helpers. ShowRaceOnScreen copies the record into the screen, points the screen at that copy,
 * makes one horse entry per runner, then ranks the popularity and has the screen compute its
 * lists. A price changed in the record before the show is therefore ranked with the rest; one
 * changed on the screen's copy afterwards is not ranked again here.
 */
#include "odds_cell_races.h"

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_screen.h"

namespace zelq::test {
namespace {

void SetOddsRates(TOddsData& o, std::array<int16_t, kBetTypes> rates) {
  o.ReturnRates = rates;
  o.OddsFlags = kOddsAllOdds;
}

}  // namespace

TOddsData ThreeRunnerRace() {
  TOddsData o;
  o.RunnerCount = 3;
  SetOddsRates(o, {800, 800, 775, 775, 775, 750, 750, 725});
  // Indexed by horse number, so slot 0 is a filler: horse 1 has 20, that is 2.0.
  o.TanOdds = {0, 20, 40, 100};
  o.FukuOddsLow = {0, 10, 12, 20};
  o.FukuOddsHigh = {0, 15, 20, 30};
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 2))] = 60;
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(1, 3))] = 110;
  o.WakurenOdds[static_cast<size_t>(WakuPairIndex(2, 3))] = 210;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 50;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 3))] = 100;
  o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(2, 3))] = 200;
  // Two horses, then low and high odds; the wide tables share the quinella's pair index.
  const int wide[3][4] = {{1, 2, 12, 15}, {1, 3, 15, 20}, {2, 3, 20, 30}};
  for (const auto& w : wide) {
    o.WideOddsLow[static_cast<size_t>(UmarenPairIndex(w[0], w[1]))] = w[2];
    o.WideOddsHigh[static_cast<size_t>(UmarenPairIndex(w[0], w[1]))] = w[3];
  }
  // Order counts here: 1>2 is 50 but 2>1 is 80, so a swapped index shows up in a test.
  const int exacta[6][3] = {{1, 2, 50}, {1, 3, 100}, {2, 1, 80}, {2, 3, 250}, {3, 1, 200}, {3, 2, 400}};
  for (const auto& e : exacta) o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(e[0], e[1]))] = e[2];
  o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(1, 2, 3))] = 20;
  const int trifecta[6][4] = {{1, 2, 3, 50}, {1, 3, 2, 100}, {2, 1, 3, 80},
                              {2, 3, 1, 200}, {3, 1, 2, 250}, {3, 2, 1, 500}};
  for (const auto& t : trifecta) {
    o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(t[0], t[1], t[2]))] = t[3];
  }
  // With votes in these two pools alone the total is 15000 units, which makes the sales shares
  // easy to check: 10000 / 15000 = 66.67 %.
  o.TotalVotes[kBetTan] = 10000;
  o.TotalVotes[kBetFuku] = 5000;
  // Indexed by horse, holding the finishing place: horse 2 won.
  o.Chakujun[1] = 2;
  o.Chakujun[2] = 1;
  o.Chakujun[3] = 3;
  o.WakurenPays[0].nums = {1, 2, 0};
  o.UmarenPays[0].nums = {1, 2, 0};
  o.WidePays[0].nums = {1, 2, 0};
  o.WidePays[1].nums = {2, 3, 0};
  o.WidePays[2].nums = {1, 3, 0};
  // Exacta and trifecta numbers keep the finishing order, whereas the quinella and trio above are
  // written in ascending order.
  o.UmatanPays[0].nums = {2, 1, 0};
  o.SanrenpukuPays[0].nums = {1, 2, 3};
  o.SanrentanPays[0].nums = {2, 1, 3};
  return o;
}

TOddsData EighteenRunnerRace() {
  TOddsData o;
  o.RunnerCount = 18;
  SetOddsRates(o, {800, 800, 800, 800, 800, 800, 800, 800});
  for (int h = 1; h <= 18; ++h) {
    o.TanOdds[static_cast<size_t>(h)] = (h + 1) * 10;
    o.FukuOddsLow[static_cast<size_t>(h)] = (h + 1) * 5;
    o.FukuOddsHigh[static_cast<size_t>(h)] = (h + 1) * 8;
  }
  for (int a = 1; a <= 8; ++a) {
    // b starts at a because two horses of one bracket make a valid pair: 1-1 is 110, or 11.0.
    for (int b = a; b <= 8; ++b) o.WakurenOdds[static_cast<size_t>(WakuPairIndex(a, b))] = 100 * a + 10 * b;
  }
  for (int i = 1; i <= 18; ++i) {
    for (int j = 1; j <= 18; ++j) {
      if (i == j) continue;
      o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(i, j))] = 200 * i + j;
      // Unordered bets have one slot per pair, filled once from the ascending order; the exacta
      // above is priced for both orders.
      if (i < j) {
        const size_t p = static_cast<size_t>(UmarenPairIndex(i, j));
        o.UmarenOdds[p] = 100 * i + j;
        o.WideOddsLow[p] = 100 * i + j;
        o.WideOddsHigh[p] = 2 * (100 * i + j);
      }
      for (int k = 1; k <= 18; ++k) {
        if (k == i || k == j) continue;
        o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(i, j, k))] = 3000 + 100 * i + 10 * j + k;
        if (i < j && j < k) {
          o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(i, j, k))] = 1000 + 100 * i + 10 * j + k;
        }
      }
    }
  }
  for (int b = 0; b < kBetTypes; ++b) o.TotalVotes[static_cast<size_t>(b)] = 100000;
  return o;
}

void ShowRaceOnScreen(OddsScreen& screen, const TOddsData& odds, const std::string& raceKey) {
  screen.OwnOdds = odds;
  // Points at the screen's own copy, not at the argument, which may be a temporary of the caller.
  screen.Odds = &screen.OwnOdds;
  screen.RaceKey = raceKey;
  // Emptied first, so that a test can show a second race on the same screen.
  screen.UmaList.clear();
  for (int h = 1; h <= odds.RunnerCount; ++h) {
    TOddsUma u;
    u.Umaban = static_cast<uint8_t>(h);
    u.Wakuban = static_cast<uint8_t>(HorseBracket(h, odds.RunnerCount));
    u.Bamei = SJ(u8"ウマ") + StrFormat("%d", h);
    u.Futan = 550;
    screen.UmaList.push_back(u);
  }
  RankOddsPopularity(screen.OwnOdds, true);
  screen.BuildComputed();
}

}  // namespace zelq::test

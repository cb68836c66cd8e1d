/*
 * Fills the loaded runners with the odds, finishing places, payouts and body weights of their
 * races. ReadAdenOddsAndResults walks the runners in order, loads a race through the given loader
 * when the key or day changes, and hands the held odds to ApplyAdenRaceOdds for each runner with a
 * bracket. One odds buffer serves the whole walk, so runners of a race standing together cost a
 * single load.
 */
#include "screens/analysis/card_analysis/aden_odds.h"

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_measures.h"
#include "screens/analysis/card_analysis/aden_extract.h"

namespace zelq {
namespace {

template <size_t N>
bool AoHolds(const std::array<uint8_t, 3>& nums, int horse) {
  // Only the first N numbers count, so one array type of three serves bets on one, two or three
  // numbers.
  for (size_t i = 0; i < N; ++i) {
    if (nums[i] == horse) return true;
  }
  return false;
}

// The first entry holding `value` among its first N numbers writes its payout.
template <size_t N, size_t M>
void AoPay(const std::array<OddsPayout, M>& pays, size_t count, int value, std::int32_t& field) {
  for (size_t i = 0; i < std::min(count, M); ++i) {
    // A value of 0 matches nothing, so entries with unused zero numbers cannot pay a runner
    // without a number or bracket.
    if (value > 0 && AoHolds<N>(pays[i].nums, value)) {
      field = pays[i].pay;
      return;
    }
  }
}

}  // namespace

bool LoadAdenRaceOdds(const TADen& d, std::string_view raceKey, TOddsData& odds) {
  const RaceAttributes race{d.RaceKind, d.Grade, d.ClassCode};
  if (d.Entries <= 18) return LoadRaceOdds(raceKey, d.MonthDay, odds, race, d.Entries);
  return LoadRaceOddsAllTypes(raceKey, d.MonthDay, odds, race, d.Entries);
}

void ApplyAdenRaceOdds(TADen& d, const TOddsData& odds) {
  const int h = d.Umaban;
  // The number indexes the odds arrays below, so a runner without a valid one is left untouched.
  if (h <= 0 || h >= kHorseSlots) return;
  const size_t i = static_cast<size_t>(h);
  d.WinPop = odds.TanNinki[i];
  d.WinOdds = odds.TanOdds[i];
  d.PlaceOddsLow = odds.FukuOddsLow[i];
  d.PlaceOddsHigh = odds.FukuOddsHigh[i];
  d.PlacePop = odds.FukuNinki[i];
  d.WinProb = CalcWinProbability(odds, h);
  d.PlaceProb = CalcPlaceProbability(odds, h);
  if (odds.Excluded[i] != 0) {
    // An excluded horse gets 100 and skips the places and payouts, but its body weight is still
    // taken over below.
    d.Order = 100;
  } else {
    // A field above 18 finds its runners beyond the 18th place too.
    const int places = d.Entries > 0 ? std::min<int>(d.Entries, kArrivalPlaces) : kResultPlaces;
    bool listed = false;
    int at = 0;
    for (int j = 1; j <= places; ++j) {
      const size_t p = static_cast<size_t>(j);
      if (odds.Chakujun[p] != 0) listed = true;
      if (odds.Chakujun[p] == h && at == 0) at = j;
    }
    if (at > 0) {
      const size_t p = static_cast<size_t>(at);
      // With the horse third, a dead-heat mark on place 3 alone gives 2; marks on places 3 and 2
      // give 1.
      int order = at;
      // A dead heat with the place before shares its place (three-way too).
      if (at > 1 && odds.DeadHeat[p] != 0) {
        order = at - 1;
        if (at > 2 && odds.DeadHeat[p - 1] != 0) order = at - 2;
      }
      // The result text overrides the place found, so these horses end with 98 or 97 even though
      // they stand in the arrival list.
      if (odds.ResultText[p] == SJ(u8"中止")) order = 98;
      if (odds.ResultText[p] == SJ(u8"失格")) order = 97;
      d.Order = static_cast<std::uint8_t>(order);
    } else {
      // 99 means the race has arrivals but not this horse; 0 means no arrival is known yet.
      d.Order = listed ? 99 : 0;
    }
    AoPay<1>(odds.TanPays, 3, h, d.PayWin);
    AoPay<1>(odds.FukuPays, 5, h, d.PayPlace);
    // This bet runs on brackets, so the runner's `Waku` is looked up instead of its horse number.
    AoPay<2>(odds.WakurenPays, 3, d.Waku, d.PayWakuren);
    AoPay<2>(odds.UmarenPays, 3, h, d.PayUmaren);
    AoPay<2>(odds.UmatanPays, 6, h, d.PayUmatan);
    AoPay<3>(odds.SanrenpukuPays, 3, h, d.PaySanrenpuku);
    AoPay<3>(odds.SanrentanPays, 6, h, d.PaySanrentan);
  }
  // Without a weight in the odds data the runner keeps the one it had.
  if (odds.BodyWeight[i] > 0) {
    d.Weight = static_cast<std::uint16_t>(odds.BodyWeight[i]);
    d.WeightDiff = odds.WeightChange[i];
  }
}

// The return value only says that the card was a day list; whether a race was loaded is told by
// `OddsLoaded`.
bool ReadAdenOddsAndResults(CardAnalysis& a, const AdenRaceOddsLoader& load,
                            const CardAnalysis::Progress& progress) {
  if (a.CardSource != kAdenDayList) return false;
  a.OddsLoaded = false;
  TOddsData odds;
  std::string loaded;  // the race key and day of the odds held
  int done = 0;
  for (TADen& d : a.Runners) {
    if (progress) progress(++done, a.RunnerCount());
    if (d.Waku == 0) continue;
    const std::string key = d.Place + a.YearYY + d.Kai + d.Nichi + d.RaceNo;
    // The whole key and the day: two days' races of one racecourse and
    // number met in turn each read their own odds.
    if (key + d.MonthDay != loaded) {
      // The key is noted before the load, so a failed race is not tried again for its next runner,
      // and clearing the buffer keeps the previous race's odds out of it.
      loaded = key + d.MonthDay;
      ClearOddsData(odds);
      if (load && load(d, key, odds)) a.OddsLoaded = true;
    }
    ApplyAdenRaceOdds(d, odds);
  }
  // The tally is formed again only when the number of shown rows differs from the number of loaded
  // runners.
  if (a.RowCount() != a.RunnerCount()) AdenTallyRows(a);
  return true;
}

}  // namespace zelq

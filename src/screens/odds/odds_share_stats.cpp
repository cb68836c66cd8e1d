/*
 * Turns one race's odds, vote totals and per-horse share sums into the figures and labels shown
 * with the odds grid. CalcShareStats resets the result and runs four independent steps. A step
 * without usable data returns early and leaves its default, which for a label means hidden.
 * FukuTop3Share stands apart because its label also depends on the current view.
 */
#include "screens/odds/odds_share_stats.h"

#include <algorithm>
#include <cmath>

#include "foundation/code_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
namespace {

void CalcTanShareSpread(const TOddsData& o, OddsShareStats& s) {
  const int rate = o.ReturnRates[kBetTan];
  int k = 0;
  double q = 0;
  for (int h = 1; h <= OddsTableHorses(o.RunnerCount); ++h) {
    const int32_t v = o.TanOdds[static_cast<size_t>(h)];
    if (v <= 0) continue;
    // Stored odds are tenths, and 0.05 moves them to the middle of their 0.1 step. With rate 800
    // and v = 25 the share is 0.8 / 2.55, about 0.314.
    const double share = rate / 1000.0 / (v / 10.0 + 0.05);
    q += share * share;
    ++k;
  }
  if (k == 0) return;
  // The shares are taken as summing to 1.
  const double variance = (q - 1.0 / k) / k;
  if (variance <= 0) return;
  s.TanShareSD = std::sqrt(variance);
  s.TShareSD.text = SJ(u8"単勝シェアの標準偏差 ") + StrFormat("%5.2f", 100 * s.TanShareSD);
  s.TShareSD.hint = StrFormat("KGRT:%1d", rate);
  s.TShareSD.visible = true;
}

void CalcRenShareSpread(const TOddsData& o, const OddsShareSums& sums, OddsShareStats& s) {
  int k = 0;
  double q = 0;
  for (int h = 1; h <= OddsTableHorses(o.RunnerCount); ++h) {
    // Reads the sums made by CalcShareSums, which must have run for the same race first.
    const double share = sums.Ren[static_cast<size_t>(h)];
    if (share <= 0) continue;
    q += (share / 2) * (share / 2);  // each pair is counted in both horses' sums
    ++k;
  }
  if (k == 0) return;
  const double variance = (q - 1.0 / k) / k;
  if (variance <= 0) return;
  s.RenShareSD = std::sqrt(variance);
  s.RShareSD.text = SJ(u8"馬別連勝シェアの標準偏差 ") + StrFormat("%5.2f", 100 * s.RenShareSD);
  s.RShareSD.visible = true;
}

void ShowTanFukuRatio(const TOddsData& o, OddsShareStats& s) {
  const int64_t win = o.TotalVotes[kBetTan], place = o.TotalVotes[kBetFuku];
  // Zero sales on either side leave the label hidden, which also keeps the division below from a
  // zero divisor.
  if (win <= 0 || place <= 0) return;
  s.TanFukuR.text = StrFormat(SJ(u8"単複売上比 %6.1f%%").c_str(), 100.0 * static_cast<double>(place) / win);
  s.TanFukuR.font = 0x000000;
  s.TanFukuR.back = 0xFFFFFF;
  SetRatioCellColors(s.TanFukuR.font, s.TanFukuR.back, static_cast<float>(place), static_cast<float>(win));
  s.TanFukuR.visible = true;
}

void CalcRenRangeShares(std::string_view raceKey, const TOddsData& o, OddsShareStats& s) {
  const double rate = o.ReturnRates[kBetUmaren] / 1000.0;
  // Each table slot is added once and in full, so nothing is halved here as it is for the
  // per-horse sums. Empty slots get band -1 and drop out.
  const auto add = [&](int32_t v) {
    const int band = RenRangeBand(v);
    if (band >= 0) s.RenRangeShares[static_cast<size_t>(band)] += rate / (v / 10.0 + 0.05);
  };
  if (IsUmarenSold(raceKey, o.RunnerCount)) {
    for (const int32_t v : o.UmarenOdds) add(v);
  } else {
    for (const int32_t v : o.WakurenOdds) add(v);
  }
}

}  // namespace

int RenRangeBand(int32_t stored) {
  if (stored <= 0) return -1;
  const double o = stored / 10.0;
  // Stored 99 becomes 991 and lands in band 0, while 100 becomes 1001 and lands in band 1. Stored
  // 9 becomes 91, matches no range and ends at -1.
  const int f = static_cast<int>(o * 100 + 1);
  if (f >= 100 && f <= 999) return 0;
  if (f >= 1000 && f <= 1999) return 1;
  if (f >= 2000 && f <= 3999) return 2;
  if (f >= 4000 && f <= 6999) return 3;
  if (f >= 7000 && f <= 9999) return 4;
  if (f >= 10000 && f <= 29999) return 5;
  return o > 299 ? 6 : -1;
}

void CalcShareStats(std::string_view raceKey, const TOddsData& odds, const OddsShareSums& sums,
                    OddsShareStats& stats) {
  // The reset is needed because the band shares accumulate and the steps only ever switch labels
  // on.
  stats = OddsShareStats{};
  CalcTanShareSpread(odds, stats);
  CalcRenShareSpread(odds, sums, stats);
  ShowTanFukuRatio(odds, stats);
  CalcRenRangeShares(raceKey, odds, stats);
}

OddsStatLabel FukuTop3Share(const TOddsData& odds, int view) {
  OddsStatLabel label;
  const bool listView = view == 0 || view == 6 || view == 16 || view == 17 || view == 27 || (view >= 30 && view <= 34);
  if (!listView || odds.RunnerCount <= 7 || (odds.FukuPlaces != 0 && odds.FukuPlaces != 3)) return label;
  label.visible = true;
  int found = 0;
  double sum = 0;
  for (int h = 1; h <= OddsTableHorses(odds.RunnerCount); ++h) {
    const int rank = odds.FukuNinki[static_cast<size_t>(h)];
    if (rank < 1 || rank > 3) continue;
    sum += CalcPlaceProbability(odds, h);
    ++found;
  }
  // Tied ranks can break the count: ranks 1, 2, 3, 3 give found = 4, and the label then stays
  // visible but without text.
  if (found == 3 && sum > 0) label.text = StrFormat(SJ(u8"複勝上位人気３頭シェア合計 [ %4.1f%% ]").c_str(), 100 * sum);
  return label;
}

}  // namespace zelq

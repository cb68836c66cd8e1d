/*
 * Turns an odds record and the share sums into the texts of the odds window's information
 * commands. Odds are held in tenths and return rates in tenths of a per cent, so a rate divided by
 * odds gives a pool share in per cent directly. The dump adds such shares over whole tables, while
 * the two win-bet texts walk the horses and compare the ways to back each one to win. The
 * functions just read their arguments and keep no results between calls.
 */
#include "screens/odds/odds_info_texts.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/payout_rates.h"

namespace zelq {
namespace {

std::string InfoSourceOfGroup(const TOddsData& odds, int group) {
  return OddsSourceName(odds.Sources[static_cast<size_t>(group)]) + " [" +
         OddsTimingName(odds.Timings[static_cast<size_t>(group)]) + "]";
}

// The summed pool shares in per cent of one combination table.
template <size_t N>
double InfoPoolShare(int rate, const std::array<int32_t, N>& table) {
  double sum = 0;
  for (const int32_t v : table) {
    // Odds of 35 mean 3.5, and the half unit puts them in the middle of their 0.1 step: a rate of
    // 800 gives 800 / 35.5, about 22.5 per cent. Combinations holding 0 or less have no odds and
    // are left out.
    if (v > 0) sum += rate / (v + 0.5);
  }
  return sum;
}

// The share is in per cent; the odds field holds a sum of reciprocal odds, not odds.
struct TanSumTotals {
  double share = 0, odds = 0;
};

std::string TanSumLine(const TanSumTotals& t) {
  // Horses at 3.0 and 6.0 sum to 1/3 + 1/6 = 0.5, shown as 2.00. The caller has to check that the
  // sum is above 0.
  return StrFormat(SJ(u8"　シェア合計 %7.2f%%　　合成オッズ %6.2f").c_str(), t.share, 1 / t.odds);
}

}  // namespace

std::string OddsSourceDialogText(const TOddsData& odds) {
  static constexpr const char8_t* kGroups[5] = {u8"馬連　　", u8"ワイド　　", u8"馬単　　", u8"３連複　　",
                                                u8"３連単　　"};
  std::string text = SJ(u8"現在読み込まれている各オッズの情報源\r\n\n単複枠連\t") + InfoSourceOfGroup(odds, 0);
  // Group 0 is part of the opening text, so the captions are shifted by one and their table has to
  // grow with kOddsGroups.
  for (int g = 1; g < kOddsGroups; ++g) text += "\r\n" + detail::SjisFromU8(kGroups[g - 1]) + "\t" + InfoSourceOfGroup(odds, g);
  return text + "\r\n" + SJ(u8"成績　　") + "\t" + OddsSourceName(odds.ResultSource);
}

std::string BasicDataDumpText(std::string_view raceKey, const TOddsData& odds) {
  std::string t = "\r\n" + SJ(u8"レースID(開催)　") + std::string(raceKey) + " (" + RaceKeyText(raceKey, 8) + ")\r\n";
  t += SJ(u8"モード　　　　　") + StrFormat("%d", GetReturnRateClass(raceKey, odds.Grade == '\0' ? ' ' : odds.Grade, odds.RaceKind)) + "\r\n";
  static constexpr const char8_t* kRates[kBetTypes] = {
      u8"単勝還元率　　　", u8"複勝還元率　　　", u8"枠連還元率　　　", u8"馬連還元率　　　",
      u8"ワイド還元率　　", u8"馬単還元率　　　", u8"３連複還元率　　", u8"３連単還元率　　"};
  for (int b = 0; b < kBetTypes; ++b) {
    t += detail::SjisFromU8(kRates[b]) + StrFormat("%4.1f%%", odds.ReturnRates[static_cast<size_t>(b)] / 10.0) + "\r\n";
  }
  t += SJ(u8"複勝対象数　　　") + StrFormat("%d", odds.FukuPlaces) + "\r\n\r\n";
  double win = 0, place = 0;
  for (int h = 1; h <= OddsTableHorses(odds.RunnerCount); ++h) {
    if (odds.TanOdds[static_cast<size_t>(h)] > 0) win += CalcWinProbability(odds, h) * 100;
    if (odds.FukuOddsHigh[static_cast<size_t>(h)] > 0) place += CalcPlaceProbability(odds, h) * 100;
  }
  const auto line = [&t](const char8_t* caption, double share) {
    t += detail::SjisFromU8(caption) + StrFormat("%5.1f%%", share) + "\r\n";
  };
  line(u8"単勝シェア計　　", win);
  line(u8"複勝シェア計　　", place);
  line(u8"馬連シェア計　　", InfoPoolShare(odds.ReturnRates[kBetUmaren], odds.UmarenOdds));
  line(u8"枠連シェア計　　", InfoPoolShare(odds.ReturnRates[kBetWakuren], odds.WakurenOdds));
  line(u8"馬単シェア計　　", InfoPoolShare(odds.ReturnRates[kBetUmatan], odds.UmatanOdds));
  line(u8"３連複シェア計　", InfoPoolShare(odds.ReturnRates[kBetSanrenpuku], odds.SanrenpukuOdds));
  line(u8"３連単シェア計　", InfoPoolShare(odds.ReturnRates[kBetSanrentan], odds.SanrentanOdds));
  return t;
}

std::string TanSumText(const TOddsData& odds, const OddsShareSums& sums, const std::vector<TOddsUma>& horses,
                       int markSet) {
  std::array<TanSumTotals, 3> totals{};  // all, not "消", marked and not "消"
  const double rw = odds.ReturnRates[kBetTan], rx = odds.ReturnRates[kBetUmatan];
  for (int h = 1; h <= OddsTableHorses(odds.RunnerCount); ++h) {
    const double w = odds.TanOdds[static_cast<size_t>(h)];
    if (w <= 0) continue;
    const double u = sums.UmatanFirst[static_cast<size_t>(h)];
    const double x = rx * u / 10;
    std::string_view mark;
    // A mark set outside 1 to 8 or a horse past the list leaves the mark empty; such a horse
    // counts in the first two totals but not among the marked.
    if (h <= static_cast<int>(horses.size()) && markSet >= 1 && markSet <= 8) {
      mark = TrimBlanks(horses[static_cast<size_t>(h - 1)].Marks[static_cast<size_t>(markSet)]);
    }
    const bool erased = mark == SJ(u8"消");
    // The win bet is taken when its share is not above the exacta wheel's or when there is no
    // wheel. With rates 800 and 750, w 40 and u 0.3, it compares 20 with 750 * 0.3 / 10 = 22.5 and
    // takes the win bet.
    const bool winBet = x >= rw / w || u <= 0;
    const double share = winBet ? rw / (w + 0.5) : x;
    totals[0].share += share;
    totals[0].odds += winBet ? 10 / w : u;
    for (int t = 1; t <= 2; ++t) {
      if (erased || (t == 2 && mark.empty())) continue;
      totals[static_cast<size_t>(t)].share += share;
      totals[static_cast<size_t>(t)].odds += winBet ? 10 / (w + 0.5) : u;
    }
  }
  if (totals[0].odds <= 0) return {};
  std::string text = SJ(u8"◆全体") + "\r\n" + TanSumLine(totals[0]);
  if (totals[1].odds <= 0) return text;
  text += "\r\n\r\n" + SJ(u8"◆消し以外") + "\r\n" + TanSumLine(totals[1]);
  if (totals[2].odds > 0) text += "\r\n\r\n" + SJ(u8"◆印馬") + "\r\n" + TanSumLine(totals[2]);
  return text;
}

std::string TanOptValueText(const TOddsData& odds, const OddsShareSums& sums) {
  if ((odds.OddsFlags & kOddsUmatan) == 0) return {};
  const double rw = odds.ReturnRates[kBetTan], rx = odds.ReturnRates[kBetUmatan];
  int count = 0;
  double ts = 0, tt = 0, tu = 0, tsum = 0, best = 0;
  std::string letters;
  for (int h = 1; h <= OddsTableHorses(odds.RunnerCount); ++h) {
    const double w = odds.TanOdds[static_cast<size_t>(h)];
    const double u = sums.UmatanFirst[static_cast<size_t>(h)];
    const double t = sums.SanrentanFirst[static_cast<size_t>(h)];
    if (odds.Excluded[static_cast<size_t>(h)] != 0 || w <= 0 || u <= 0) continue;
    ++count;
    ts += rw / 100 / (w + 0.5);
    tt += rx / 100 / (w + 0.5);
    tu += rx * u / 1000;
    tsum += rx * t / 1000;
    if (t > 0) {
      // 10 / u and 10 / t are the wheels' combined odds in the same tenths as w. With w 50, u 0.25
      // and t 0.22 they are 40 and about 45.5, so the win bet pays most and gets the T.
      if (w > 10 / u && w > 10 / t) {
        letters += 'T';
        best += 10 / w;
      } else if (w >= 10 / u || 10 / t >= 10 / u) {
        letters += 'S';
        best += t;
      } else {
        letters += 'U';
        best += u;
      }
    } else if (w > 10 / u) {
      letters += 'T';
      best += 10 / w;
    } else {
      letters += 'U';
      best += u;
    }
  }
  // The sum is still 0 when no horse was counted, and the division below needs it positive; a sum
  // of 1.25 is shown as 80.0 per cent.
  if (best <= 0) return letters;
  return StrFormat(SJ(u8"%1d頭 %4.1f%% (TS:%3.1f/T:%3.1f/U:%3.1f/S:%3.1f) ").c_str(), count, 100 / best, ts * 100,
                   tt * 100, tu * 100, tsum * 100) +
         letters;
}

}  // namespace zelq

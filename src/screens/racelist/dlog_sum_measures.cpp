// Summary items: titles, measures and sort keys of a group.
#include "screens/racelist/dlog_sum_measures.h"

#include <array>
#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

// Works out what a finished group shows in a column and the text it is sorted by. SumMeasure
// derives a number from the group's counters and the overall totals, or nothing when there is
// nothing to divide by. SumSortKey writes such numbers at a fixed width, so that comparing texts
// compares values, and mostly adds the place counts or the group key to settle ties. Where a low
// value is better it subtracts from a large constant, which fits the descending order
// SumItemAscending reports for those items. The titles are indexed by item number, so their order
// must follow the items.
constexpr std::array<const char8_t*, kSumItemCount> kTitles = {
    u8"順位",     u8"集計区分",   u8" 着別度数", u8" 勝率",     u8"連対率",   u8"複勝率",
    u8"単回値",   u8"複回値",     u8" 賞金合計", u8" 賞ｼｪｱ",    u8"1走当賞金", u8"ﾃﾞｰﾀ数",
    u8"１着数",   u8"ﾏｰｸ数",      u8" ﾏｰｸ率",    u8"平均着",    u8"平人気",   u8"単平均",
    u8"複平均",   u8"３内数",     u8"２着率",    u8"３着率",    u8"１着",     u8"２着",
    u8"３着",     u8"４着",       u8"５着",      u8"４着下",    u8"６着下",   u8"  総数",
    u8"単適回値", u8"平ｵｯｽﾞ",     u8"平頭*",     u8"起走レース", u8"起走レースID", u8" 人気別度数",
    u8"１人",     u8"２人",       u8"３人",      u8"４人",      u8"５人",     u8"４人下",
    u8"６人下",   u8"１人率",     u8"３人内",    u8"５人内",    u8"4人下率",  u8"6人下率",
    u8"集計タイトル", u8"平距離", u8"平タイム",  u8"平1Fﾀｲﾑ",   u8"平速度",   u8"平タイムS",
};

double Pct(double part, double whole) { return part * 100.0 / whole; }

// The first count is widened so that the whole sum is done in 64 bits.
int64_t Top3(const TDLDosu& g) { return static_cast<int64_t>(g.place[0]) + g.place[1] + g.place[2]; }
int64_t NinkiRuns(const TDLDosu& g) { return SumDosu(g.ninki); }

const std::string& Blank() {
  // A single space is a prefix of the space-padded numbers, so in a plain text comparison it
  // stands below them.
  static const std::string b = " ";
  return b;
}

}  // namespace

std::string_view SumItemTitle(int item) {
  // Converted once, on the first call. The returned views point into this static array and so stay
  // valid after the call.
  static const std::array<std::string, kSumItemCount> texts = [] {
    std::array<std::string, kSumItemCount> t;
    for (int i = 0; i < kSumItemCount; ++i) t[i] = detail::SjisFromU8(kTitles[i]);
    return t;
  }();
  if (item < 0 || item >= kSumItemCount) return {};
  return texts[item];
}

std::optional<double> SumMeasure(int item, const TDLDosu& g, const SumTotals& t, bool kmh) {
  const int64_t n = g.Runs();
  // Gives no value for a group without runs, so that an average of nothing is not shown as 0.
  const auto perRun = [&](double v) -> std::optional<double> {
    if (n < 1) return std::nullopt;
    return v / static_cast<double>(n);
  };
  // The whole may be the group's own runs or an overall total: 3 wins in 12 runs give 25.0 as a
  // win rate, and 5 of 20 wins overall give 25.0 as a win share.
  const auto share = [&](double v, int64_t whole) -> std::optional<double> {
    if (whole < 1) return std::nullopt;
    return Pct(v, static_cast<double>(whole));
  };
  switch (item) {
    case kSumItemWinRate: return share(g.place[0], n);
    case kSumItemRentaiRate: return share(g.place[0] + g.place[1], n);
    case kSumItemPlaceRate: return share(Top3(g), n);
    // Return values and the prize per run are whole numbers.
    case kSumItemWinReturn:
      // The division is done in integers before the cast, so the fraction is dropped: 1000 over 3
      // runs gives 333.
      if (n < 1) return std::nullopt; return static_cast<double>(g.payTan / n);
    case kSumItemPlaceReturn:
      if (n < 1) return std::nullopt; return static_cast<double>(g.payFuku / n);
    case kSumItemPrizeSum: return static_cast<double>(g.prize);
    case kSumItemPrizeShare: return share(static_cast<double>(g.prize), t.prize);
    case kSumItemPrizePerRun:
      if (n < 1) return std::nullopt; return static_cast<double>(g.prize / n);
    case kSumItemRunShare: return share(static_cast<double>(n), t.runs);
    case kSumItemWinShare: return share(g.place[0], t.wins);
    case kSumItemMarked: return static_cast<double>(g.marked);
    case kSumItemMarkedRate: return share(static_cast<double>(g.marked), n);
    case kSumItemAverageChakujun: return perRun(static_cast<double>(g.posSum));
    case kSumItemAverageNinki: return perRun(static_cast<double>(g.ninkiSum));
    // Halves to even, in the grid as in the outputs.
    case kSumItemWinPayAverage:
      // Divides by tanRuns, not by all runs. 1250 over 4 is 312.5 and becomes 312, the even
      // neighbour.
      if (g.tanRuns < 1) return std::nullopt;
      return std::nearbyint(static_cast<double>(g.payTan) / static_cast<double>(g.tanRuns));
    case kSumItemPlacePayAverage:
      if (g.fukuRuns < 1) return std::nullopt;
      return std::nearbyint(static_cast<double>(g.payFuku) / static_cast<double>(g.fukuRuns));
    case kSumItemTop3Share: return share(static_cast<double>(Top3(g)), t.top3);
    case kSumItemSecondRate: return share(g.place[1], n);
    case kSumItemThirdRate: return share(g.place[2], n);
    case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds: case kSumItemFourths:
    // Needs the five items to be numbered 22-26 in a row: 22 reads place[0] and 26 reads place[4].
    case kSumItemFifths: return g.place[item - 22];
    // place[5] already holds sixth and worse together, so these three entries cover everything
    // from fourth down.
    case kSumItemFourthOrWorse: return static_cast<double>(g.place[3]) + g.place[4] + g.place[5];
    case kSumItemSixthOrWorse: return g.place[5];
    case kSumItemRuns: return static_cast<double>(n);
    case kSumItemFairWinReturn:
      // Written as a negated comparison so that a NaN sum is turned away along with zero and
      // negative ones.
      if (!(g.invOddsSum > 0)) return std::nullopt;
      return static_cast<double>(g.tanRuns) * 10000.0 / g.invOddsSum;
    case kSumItemAverageOdds:
      // The sum is in tenths: 150 over 5 runs gives 3.0. A sum of 0 means no odds were collected
      // and gives no value instead of an average of 0.
      if (g.oddsSum < 1) return std::nullopt;
      return perRun(static_cast<double>(g.oddsSum) / 10.0);
    case kSumItemAverageRunners: return perRun(static_cast<double>(g.fieldSum));
    case kSumItemNinki1: case kSumItemNinki2: case kSumItemNinki3: case kSumItemNinki4:
    case kSumItemNinki5: return g.ninki[item - 36];
    case kSumItemNinki4OrLower: return static_cast<double>(g.ninki[3]) + g.ninki[4] + g.ninki[5];
    case kSumItemNinki6OrLower: return g.ninki[5];
    case kSumItemNinki1Rate: case kSumItemNinki1To3Rate: case kSumItemNinki1To5Rate:
    case kSumItemNinki4OrLowerRate: case kSumItemNinki6OrLowerRate: {
      if (NinkiRuns(g) < 1) return std::nullopt;
      // Listed in the order of items 43-47, since item - 43 picks the entry; renumbering the items
      // would pair a rate with the wrong code.
      static constexpr int kRate[] = {1, 3, 5, 104, 106};
      return DlDosuRate(g.ninki, kRate[item - 43]);
    }
    case kSumItemAverageDistance:
      if (g.distSum < 1) return std::nullopt;
      return perRun(static_cast<double>(g.distSum));
    case kSumItemAverageTime:
      if (g.timedRuns < 1) return std::nullopt;
      // Times are summed in tenths of a second: 1440 over 2 timed runs gives 72.0 seconds here,
      // while kSumItemAverageTimeS gives 720.
      return static_cast<double>(g.timeSum) / static_cast<double>(g.timedRuns) / 10.0;
    case kSumItemAverageFurlong:
      if (g.timedRuns < 1 || g.timedDist < 1) return std::nullopt;
      // Tenths of a second per metre, times 200 metres and divided by 10, make the factor 20: 720
      // over 1200 metres gives 12.0 seconds.
      return static_cast<double>(g.timeSum) / static_cast<double>(g.timedDist) * 20.0;
    case kSumItemAverageSpeed: {
      // The time is the divisor here, so it is checked as well as the run count. With 1200 metres
      // in 720 tenths the result is 16.67 m/s, or 60.0 km/h.
      if (g.timedRuns < 1 || g.timeSum < 1) return std::nullopt;
      const double ms = static_cast<double>(g.timedDist) / static_cast<double>(g.timeSum) * 10.0;
      return kmh ? ms * 3.6 : ms;
    }
    case kSumItemAverageTimeS:
      if (g.timedRuns < 1) return std::nullopt;
      return static_cast<double>(g.timeSum) / static_cast<double>(g.timedRuns);
    default: return std::nullopt;
  }
}

std::string SumPlaceKey(const TDLDosu& g) { return DosuText(g.place, 6, 4); }

// All other items sort from the highest key down. Items 101-103 lie beyond the title table and
// serve only for ordering.
bool SumItemAscending(int item) { return item < 2 || item == 33 || item == 34 || (item >= 101 && item <= 103); }

std::string SumSortKey(int item, const TDLDosu& g, const SumKeyContext& ctx) {
  // Item 0 and anything below sort like the group item.
  if (item < 1) item = 1;
  const int64_t n = g.Runs();
  const std::string p = SumPlaceKey(g);
  const std::string& k = g.key;
  const SumTotals& t = ctx.totals;
  // A missing measure counts as 0 here; items that must keep the two apart test for it themselves
  // or go through withK.
  const auto value = [&](int i) { return SumMeasure(i, g, t).value_or(0.0); };
  // A non-zero from turns the order round: with 9999999, odds of 3.0 give 9999996 and odds of 12.5
  // give 9999986.5, so the lower odds have the higher key.
  const auto withK = [&](const std::optional<double>& v, const char* fmt, double from) {
    if (!v) return Blank() + k;
    return StrFormat(fmt, from != 0 ? from - *v : *v) + k;
  };
  switch (item) {
    case kSumItemGroup: return ctx.nameKey + p;
    case kSumItemPlaceCounts: return p + k;
    case kSumItemWinRate: case kSumItemRentaiRate: case kSumItemPlaceRate:
      // Six characters are enough for 100.00, so 9.50 is padded and compares below 25.00.
      return StrFormat("%6.2f", value(item)) + p;
    case kSumItemWinReturn: case kSumItemPlaceReturn:
      if (n == 0) return Blank();
      return StrFormat("%7d", static_cast<int>(value(item))) + p;
    case kSumItemPrizeSum: case kSumItemPrizeShare:
      // The share has the same divisor for every group, so the prize itself gives the same order
      // for both items.
      return StrFormat("%7lld", static_cast<long long>(g.prize));
    case kSumItemPrizePerRun:
      if (n == 0) return Blank();
      return StrFormat("%7lld", static_cast<long long>(g.prize / n));
    case kSumItemRunShare:
      if (n == 0 || t.runs == 0) return Blank();
      return StrFormat("%6lld", static_cast<long long>(n));
    case kSumItemWinShare:
      if (n == 0 || t.wins == 0) return Blank();
      // Thousandths without a fraction: 3 wins of 40 give 75. Multiplying first keeps the digits
      // that dividing first would lose, and equal results are settled by the place counts.
      return StrFormat("%7lld", static_cast<long long>(g.place[0]) * 1000 / t.wins) + p;
    case kSumItemMarked:
      return StrFormat("%7lld%7lld", static_cast<long long>(g.marked), static_cast<long long>(n)) + p;
    case kSumItemMarkedRate:
      if (n == 0) return Blank();
      return StrFormat("%7lld", static_cast<long long>(g.marked * 1000 / n));
    case kSumItemAverageChakujun: case kSumItemAverageNinki:
      if (n == 0) return Blank();
      // Lower averages are better: 2.5 gives 996.5 and 4.0 gives 995.0, so the better group has
      // the higher key.
      return StrFormat("%8.4f", 999 - value(item)) + p;
    case kSumItemWinPayAverage: case kSumItemPlacePayAverage: {
      // The key keeps two decimals of the average, so groups that show the same rounded amount can
      // still be told apart.
      const int64_t runs = item == 17 ? g.tanRuns : g.fukuRuns;
      if (runs < 1) return Blank();
      const double pay = static_cast<double>(item == 17 ? g.payTan : g.payFuku);
      return StrFormat("%8.2f", pay / static_cast<double>(runs)) + p;
    }
    case kSumItemTop3Share:
      if (n == 0 || t.top3 == 0) return Blank();
      return StrFormat("%7lld", static_cast<long long>(Top3(g) * 1000 / t.top3)) + p;
    case kSumItemSecondRate: case kSumItemThirdRate: return StrFormat("%6.1f", value(item)) + p;
    case kSumItemFirsts: case kSumItemSeconds: case kSumItemThirds: case kSumItemFourths:
    case kSumItemFifths: case kSumItemNinki1: case kSumItemNinki2: case kSumItemNinki3:
    case kSumItemNinki4: case kSumItemNinki5:
      return StrFormat("%5d", static_cast<int>(value(item))) + k;
    case kSumItemFourthOrWorse: case kSumItemSixthOrWorse: case kSumItemRuns:
    case kSumItemNinki4OrLower: case kSumItemNinki6OrLower:
      return StrFormat("%6lld", static_cast<long long>(value(item))) + k;
    case kSumItemFairWinReturn: return withK(SumMeasure(kSumItemFairWinReturn, g, t), "%10.3f", 0);
    case kSumItemAverageOdds:
      return withK(SumMeasure(kSumItemAverageOdds, g, t), "%10.3f", 9999999);
    case kSumItemAverageRunners:
      // SumMeasure does not test fieldSum itself. Without this check a group with runs but no
      // field sizes would average 0 and get the highest key.
      return withK(g.fieldSum < 1 ? std::nullopt : SumMeasure(kSumItemAverageRunners, g, t),
                   "%10.3f", 9999999);
    case kSumItemStartRace: case kSumItemStartRaceId: return g.key2 + k;
    case kSumItemNinkiCounts: return DlDosuText(g.ninki, 6, 4) + k;
    case kSumItemNinki1Rate: case kSumItemNinki1To3Rate: case kSumItemNinki1To5Rate:
    case kSumItemNinki4OrLowerRate: case kSumItemNinki6OrLowerRate:
      // The leading digit puts groups with runs above those without, so a true rate of 0 is not
      // mixed with a missing one.
      return std::string(n > 0 ? "1" : "0") + StrFormat("%8.4f", value(item)) + k;
    case kSumItemKindTitle: return std::string(ctx.kindCaption) + k;
    case kSumItemAverageDistance:
      return withK(SumMeasure(kSumItemAverageDistance, g, t), "%10.3f", 9999999);
    case kSumItemAverageTime: case kSumItemAverageTimeS:
      // Both time items sort by the average in tenths; 720 gives 9279, and faster groups get
      // higher keys.
      return withK(SumMeasure(kSumItemAverageTimeS, g, t), "%9.4f", 9999);
    case kSumItemAverageFurlong:
      return withK(SumMeasure(kSumItemAverageFurlong, g, t), "%8.4f", 999);
    // The unit is not passed on: km/h is a fixed multiple of m/s, so the order is the same.
    case kSumItemAverageSpeed: return withK(SumMeasure(kSumItemAverageSpeed, g, t), "%8.4f", 0);
    // Subtracting reverses the order, and eight zero-filled digits keep texts comparable: 5 gives
    // 00999995 and 7 gives 00999993.
    case kSumItemNumberDesc: return StrFormat("%8.8d", 1000000 - g.keyNum) + k;
    // The offset keeps small negative numbers in order: -3 gives 00999997 and 4 gives 01000004,
    // with no minus sign in the text.
    case kSumItemNumberAsc: return StrFormat("%8.8d", g.keyNum + 1000000) + k;
    case kSumItemNumberZeroLast:
      // In ascending order the leading 1 sends groups numbered 0 behind all the others.
      return std::string(g.keyNum == 0 ? "1" : "0") + StrFormat("%8.8d", g.keyNum + 1000000) + k;
    default: return k;
  }
}

}  // namespace zelq

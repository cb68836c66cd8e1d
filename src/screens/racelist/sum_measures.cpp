// Summary items: titles, measures and sort keys of a group.
#include "screens/racelist/sum_measures.h"

#include <array>
#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

// The index is the item code, so a title's place in the list is its meaning: an entry inserted in
// the middle shifts the titles of the codes after it, while SumMeasure and SumSortKey go on using
// the old numbers. The blanks inside the texts are part of the titles.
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

// Does not check `whole`; the share lambda in SumMeasure does that first. 3 of 12 gives 25.0.
double Pct(double part, double whole) { return part * 100.0 / whole; }

// The cast on the first count makes the whole sum 64-bit.
int64_t Top3(const TDLDosu& g) { return static_cast<int64_t>(g.place[0]) + g.place[1] + g.place[2]; }
int64_t NinkiRuns(const TDLDosu& g) { return SumDosu(g.ninki); }

const std::string& Blank() {
  static const std::string b = " ";
  return b;
}

}  // namespace

// The titles are converted to Shift-JIS once, on the first call, and kept in a static array, so
// the returned views stay valid after the call. Codes outside 0 to 53, such as the sort-only items
// 101 to 103, give an empty view.
std::string_view SumItemTitle(int item) {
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
  // Mean over the group's runs, blank for a group with no runs.
  const auto perRun = [&](double v) -> std::optional<double> {
    if (n < 1) return std::nullopt;
    return v / static_cast<double>(n);
  };
  // Percentage of `whole`, which is either the group's own runs or a total over the groups taken
  // from `t`; a whole below 1 gives a blank instead of a division by zero.
  const auto share = [&](double v, int64_t whole) -> std::optional<double> {
    if (whole < 1) return std::nullopt;
    return Pct(v, static_cast<double>(whole));
  };
  switch (item) {
    case 3: return share(g.place[0], n);
    case 4: return share(g.place[0] + g.place[1], n);
    case 5: return share(Top3(g), n);
    // Return values and the prize per run are whole numbers.
    case 6: if (n < 1) return std::nullopt; return static_cast<double>(g.payTan / n);
    case 7: if (n < 1) return std::nullopt; return static_cast<double>(g.payFuku / n);
    case 8: return static_cast<double>(g.prize);
    case 9: return share(static_cast<double>(g.prize), t.prize);
    // The division comes before the cast to double, so the fraction is dropped: a prize sum of
    // 1000 over 3 runs gives 333.
    case 10: if (n < 1) return std::nullopt; return static_cast<double>(g.prize / n);
    case 11: return share(static_cast<double>(n), t.runs);
    case 12: return share(g.place[0], t.wins);
    case 13: return static_cast<double>(g.marked);
    case 14: return share(static_cast<double>(g.marked), n);
    case 15: return perRun(static_cast<double>(g.posSum));
    case 16: return perRun(static_cast<double>(g.ninkiSum));
    // Halves to even, in the grid as in the outputs.
    case 17:
      if (g.tanRuns < 1) return std::nullopt;
      // The divisor is tanRuns, not the run count that item 6 uses. A payTan of 205 over 2 gives
      // 102.5 and rounds to 102, while 207 over 2 gives 103.5 and rounds to 104.
      return std::nearbyint(static_cast<double>(g.payTan) / static_cast<double>(g.tanRuns));
    case 18:
      if (g.fukuRuns < 1) return std::nullopt;
      return std::nearbyint(static_cast<double>(g.payFuku) / static_cast<double>(g.fukuRuns));
    case 19: return share(static_cast<double>(Top3(g)), t.top3);
    case 20: return share(g.place[1], n);
    case 21: return share(g.place[2], n);
    // Item 22 reads place[0] and item 26 reads place[4]. The sixth count, place[5], holds sixth
    // place and below and is item 28.
    case 22: case 23: case 24: case 25: case 26: return g.place[item - 22];
    case 27: return static_cast<double>(g.place[3]) + g.place[4] + g.place[5];
    case 28: return g.place[5];
    case 29: return static_cast<double>(n);
    case 30:
      // Written as a negated comparison so that a NaN sum is refused along with zero and negative
      // ones.
      if (!(g.invOddsSum > 0)) return std::nullopt;
      return static_cast<double>(g.tanRuns) * 10000.0 / g.invOddsSum;
    case 31:
      if (g.oddsSum < 1) return std::nullopt;
      // The odds are summed in tenths: an oddsSum of 250 over 5 runs gives 5.0.
      return perRun(static_cast<double>(g.oddsSum) / 10.0);
    case 32: return perRun(static_cast<double>(g.fieldSum));
    case 36: case 37: case 38: case 39: case 40: return g.ninki[item - 36];
    case 41: return static_cast<double>(g.ninki[3]) + g.ninki[4] + g.ninki[5];
    case 42: return g.ninki[5];
    case 43: case 44: case 45: case 46: case 47: {
      // Tests the ninki counts and not `n`, so a group that has runs but no ninki counts stays
      // blank.
      if (NinkiRuns(g) < 1) return std::nullopt;
      // Codes DlDosuRate takes for items 43 to 47 in turn: first, third or better, fifth or
      // better, fourth or lower, sixth or lower, as their titles say.
      static constexpr int kRate[] = {1, 3, 5, 104, 106};
      return DlDosuRate(g.ninki, kRate[item - 43]);
    }
    case 49:
      if (g.distSum < 1) return std::nullopt;
      return perRun(static_cast<double>(g.distSum));
    case 50:
      if (g.timedRuns < 1) return std::nullopt;
      // timeSum is in tenths of a second: 1440 over 2 timed runs gives 72.0 seconds.
      return static_cast<double>(g.timeSum) / static_cast<double>(g.timedRuns) / 10.0;
    case 51:
      if (g.timedRuns < 1 || g.timedDist < 1) return std::nullopt;
      // Tenths of a second per metre times 20 is seconds per 200 m: 720 tenths over 1200 m gives
      // 12.0.
      return static_cast<double>(g.timeSum) / static_cast<double>(g.timedDist) * 20.0;
    case 52: {
      if (g.timedRuns < 1 || g.timeSum < 1) return std::nullopt;
      // Metres per tenth of a second times 10 is m/s: 1200 m in 720 tenths gives about 16.67, or
      // 60 km/h after the factor 3.6.
      const double ms = static_cast<double>(g.timedDist) / static_cast<double>(g.timeSum) * 10.0;
      return kmh ? ms * 3.6 : ms;
    }
    case 53:
      if (g.timedRuns < 1) return std::nullopt;
      return static_cast<double>(g.timeSum) / static_cast<double>(g.timedRuns);
    default: return std::nullopt;
  }
}

std::string SumPlaceKey(const TDLDosu& g) { return DosuText(g.place, 6, 4); }

// Codes below 1 count as ascending because SumSortKey turns them into item 1.
bool SumItemAscending(int item) { return item < 2 || item == 33 || item == 34 || (item >= 101 && item <= 103); }

// Keys are compared as text, so numbers are padded to a fixed width to sort by value. Where the
// lowest value should lead a descending sort, the number is subtracted from a large constant. The
// tail, either the place counts or the group key, decides between equal numbers. A number wider
// than its field would break the order.
std::string SumSortKey(int item, const TDLDosu& g, const SumKeyContext& ctx) {
  if (item < 1) item = 1;
  const int64_t n = g.Runs();
  const std::string p = SumPlaceKey(g);
  const std::string& k = g.key;
  const SumTotals& t = ctx.totals;
  // A missing measure counts as 0 here. `kmh` is left at false, so the order does not depend on
  // the unit shown.
  const auto value = [&](int i) { return SumMeasure(i, g, t).value_or(0.0); };
  // A nonzero `from` reverses the order: with 9999999 an average of 5.0 becomes 9999994.000 and
  // 12.5 becomes 9999986.500, so the lower average leads when sorted descending. A missing measure
  // becomes one blank before the group key.
  const auto withK = [&](const std::optional<double>& v, const char* fmt, double from) {
    if (!v) return Blank() + k;
    return StrFormat(fmt, from != 0 ? from - *v : *v) + k;
  };
  switch (item) {
    case 1: return ctx.nameKey + p;
    case 2: return p + k;
    case 3: case 4: case 5: return StrFormat("%6.2f", value(item)) + p;
    case 6: case 7:
      if (n == 0) return Blank();
      return StrFormat("%7d", static_cast<int>(value(item))) + p;
    // The share of item 9 divides by one total common to the groups, so the prize sum itself gives
    // the same order.
    case 8: case 9: return StrFormat("%7lld", static_cast<long long>(g.prize));
    case 10:
      if (n == 0) return Blank();
      return StrFormat("%7lld", static_cast<long long>(g.prize / n));
    case 11:
      if (n == 0 || t.runs == 0) return Blank();
      return StrFormat("%6lld", static_cast<long long>(n));
    case 12:
      if (n == 0 || t.wins == 0) return Blank();
      // Compared in whole thousandths: 3 wins of 40 give 75. Groups that fall in the same
      // thousandth are separated by their place counts.
      return StrFormat("%7lld", static_cast<long long>(g.place[0]) * 1000 / t.wins) + p;
    case 13: return StrFormat("%7lld%7lld", static_cast<long long>(g.marked), static_cast<long long>(n)) + p;
    case 14:
      if (n == 0) return Blank();
      return StrFormat("%7lld", static_cast<long long>(g.marked * 1000 / n));
    case 15: case 16:
      if (n == 0) return Blank();
      // Subtracted from 999 so that a lower average leads: 4.5 becomes 994.5000.
      return StrFormat("%8.4f", 999 - value(item)) + p;
    case 17: case 18: {
      const int64_t runs = item == 17 ? g.tanRuns : g.fukuRuns;
      if (runs < 1) return Blank();
      const double pay = static_cast<double>(item == 17 ? g.payTan : g.payFuku);
      // Uses the unrounded mean, so two groups that show the same whole number can still sort
      // apart.
      return StrFormat("%8.2f", pay / static_cast<double>(runs)) + p;
    }
    case 19:
      if (n == 0 || t.top3 == 0) return Blank();
      return StrFormat("%7lld", static_cast<long long>(Top3(g) * 1000 / t.top3)) + p;
    case 20: case 21: return StrFormat("%6.1f", value(item)) + p;
    case 22: case 23: case 24: case 25: case 26: case 36: case 37: case 38: case 39: case 40:
      return StrFormat("%5d", static_cast<int>(value(item))) + k;
    case 27: case 28: case 29: case 41: case 42:
      return StrFormat("%6lld", static_cast<long long>(value(item))) + k;
    case 30: return withK(SumMeasure(30, g, t), "%10.3f", 0);
    case 31: return withK(SumMeasure(31, g, t), "%10.3f", 9999999);
    // SumMeasure gives 0 for a group with runs but no field sizes; the extra test makes its key
    // blank, where 0 would have become the highest one.
    case 32: return withK(g.fieldSum < 1 ? std::nullopt : SumMeasure(32, g, t), "%10.3f", 9999999);
    case 33: case 34: return g.key2 + k;
    case 35: return DlDosuText(g.ninki, 6, 4) + k;
    case 43: case 44: case 45: case 46: case 47:
      // The leading digit puts groups with runs ahead of those without, whatever their rates.
      return std::string(n > 0 ? "1" : "0") + StrFormat("%8.4f", value(item)) + k;
    case 48: return std::string(ctx.kindCaption) + k;
    case 49: return withK(SumMeasure(49, g, t), "%10.3f", 9999999);
    // Both items show the same mean time in different units, so they share the key in tenths.
    case 50: case 53: return withK(SumMeasure(53, g, t), "%9.4f", 9999);
    case 51: return withK(SumMeasure(51, g, t), "%8.4f", 999);
    case 52: return withK(SumMeasure(52, g, t), "%8.4f", 0);
    // Subtracting makes higher key numbers come first in this ascending item: 5 gives 00999995 and
    // 7 gives 00999993.
    case 101: return StrFormat("%8.8d", 1000000 - g.keyNum) + k;
    // The offset keeps negative key numbers free of a minus sign, which would spoil the text
    // order: -5 gives 00999995 and 5 gives 01000005.
    case 102: return StrFormat("%8.8d", g.keyNum + 1000000) + k;
    // The leading 1 moves key number 0 behind the others in ascending order.
    case 103: return std::string(g.keyNum == 0 ? "1" : "0") + StrFormat("%8.8d", g.keyNum + 1000000) + k;
    default: return k;
  }
}

}  // namespace zelq

// The estimates of the virtual WIN5 screen as cell texts: the combination
// grid's items, the provisional payout from the sales and the final-leg
// estimate.
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_values.h"

#include <algorithm>
#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/vga_colors.h"
#include "screens/win5/virtual/dvw5_screen.h"

namespace zelq {
namespace {

// Turns the screen's odds, popularity, finishing and sales data into formatted cell texts with
// colours, reading the screen through a const reference. Dvw5OddsCell splits one ten-character
// combination row into five horses and computes the item asked for from them.
// Dvw5ProvisionalPayout turns a leg's valid votes into yen; the leg text and the final-leg
// estimate build on it, and a leg without a votes figure falls back to the grey estimate. Win odds
// are integers in tenths, so 25 means 2.5. Dvw5LateCap chooses between the 600 million and 200
// million yen limits.
constexpr uint32_t kCapBack = 0xC0C0FF;
constexpr uint32_t kHitBack = 0x6060FF;

// A leg has two winner slots; a non-zero second one means two horses share first place.
bool DeadHeat(const Dvw5Screen& s, int leg) {
  return s.Win5.Winners[static_cast<size_t>(leg)][1] != 0;
}

}  // namespace

// The comparison is by text and is chronological only while DayDate has the form YYYYMMDD. The
// boundary day itself already takes the higher limit.
bool Dvw5LateCap(const Dvw5Screen& s) { return s.DayDate >= "20140607"; }

// From 10.0 up the tenths are cut off, not rounded: 157 shows " 15". Below that one decimal stays,
// red up to 4.9 and blue from 5.0 to 9.9.
Dvw5Text Dvw5OddsText(int x) {
  if (x > 99) return {StrFormat("%3d", x / 10)};
  return {StrFormat("%3.1f", x / 10.0), x > 49 ? vga::kBlue : vga::kRed};
}

// The unit grows with the amount so the number stays short, and g holds whole 10,000 yen. Plain
// yen are used below 100,000, 万 below 1,000 million, 億 below ten trillion and 兆 above; remainders
// are cut off. For example 1,234,567 gives g = 123 and shows 123 before 万.
Dvw5Text Dvw5AmountText(double y) {
  const int64_t g = static_cast<int64_t>(y / 10000);
  if (g < 10) return {StrFormat(SJ(u8"%6d円").c_str(), static_cast<long long>(y)), vga::kRed};
  if (g < 100000) return {StrFormat(SJ(u8"%6d万").c_str(), static_cast<long long>(g)), vga::kBlue};
  if (g < 1000000000) return {StrFormat(SJ(u8"%6d億").c_str(), static_cast<long long>(g / 10000))};
  return {StrFormat(SJ(u8"%6d兆").c_str(), static_cast<long long>(g / 100000000))};
}

// Maps items 16 to 22 to an inclusive popularity range, so item 20 gives 5 to 18. For other items
// it returns false and leaves both outputs untouched. The table order must follow the item
// numbers.
bool Dvw5PopCountRange(int item, int* from, int* to) {
  static constexpr int kRanges[7][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {5, 18}, {7, 18}, {10, 18}};
  if (item < 16 || item > 22) return false;
  *from = kRanges[item - 16][0];
  *to = kRanges[item - 16][1];
  return true;
}

Dvw5Text Dvw5OddsCell(const Dvw5Screen& s, int item, int row) {
  // The row number comes before the bounds check, so it needs no matching entry in OddsList.
  if (item == 0) return {StrFormat("%1d", row + 1), 0, vga::kSilver};
  if (row < 0 || static_cast<size_t>(row) >= s.OddsList.size()) return {};
  const std::string& text = s.OddsList[static_cast<size_t>(row)];
  std::array<int, kW5Legs> horse{};
  std::array<bool, kW5Legs> valid{};
  // A full row is two digits per leg, ten in total. Only the length is tested here; a row of
  // another length is shown as it stands.
  bool tenDigits = text.size() == 10;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    horse[static_cast<size_t>(leg)] = Dvw5Screen::RowHorse(text, leg);
    valid[static_cast<size_t>(leg)] = s.ValidHorse(leg, horse[static_cast<size_t>(leg)]);
  }
  // An invalid horse yields 0 here and in pop, which also keeps the array lookups in bounds.
  // Callers therefore read 0 as no value.
  const auto odds = [&](int leg) {
    return valid[static_cast<size_t>(leg)]
               ? s.TanOdds[static_cast<size_t>(leg)]
                          [static_cast<size_t>(horse[static_cast<size_t>(leg)])]
               : 0;
  };
  const auto pop = [&](int leg) {
    return valid[static_cast<size_t>(leg)]
               ? static_cast<int>(s.TanNinki[static_cast<size_t>(leg)]
                                            [static_cast<size_t>(horse[static_cast<size_t>(leg)])])
               : 0;
  };
  // Counts the legs whose popularity rank lies in the inclusive range. With a lower bound of 1, a
  // rank of 0 is not counted. The last field is set when all five legs match.
  const auto count = [&](int from, int to) {
    int n = 0;
    for (int leg = 0; leg < kW5Legs; ++leg)
      n += valid[static_cast<size_t>(leg)] && pop(leg) >= from && pop(leg) <= to;
    return Dvw5Text{StrFormat("%1d", n), 0, -1, n == 5};
  };
  // A row that is not a full combination, such as a message, appears in grey in column 1 and
  // leaves the other columns blank.
  if (!tenDigits) {
    return item == 1 ? Dvw5Text{text, vga::kGray} : Dvw5Text{};
  }
  switch (item) {
    case kDvw5OddsCombination: {
      std::string t;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (leg > 0) t += "-";
        // Horse number 0 marks a leg not decided yet; otherwise the two digits are copied from the
        // row, keeping a leading zero.
        t += horse[static_cast<size_t>(leg)] == 0 ? SJ(u8"未")
                                                  : text.substr(static_cast<size_t>(2 * leg), 2);
      }
      return {t, 0, s.IsHitCombination(horse) ? static_cast<int64_t>(kHitBack) : -1};
    }
    case kDvw5OddsVirtualPayout: {
      const double v = s.VirtualOdds(text);
      // The value is a multiple of the stake, so 100 times it is the payout for one 100-yen bet.
      return v > 0.5 ? Dvw5AmountText(100 * v) : Dvw5Text{};
    }
    case kDvw5OddsVirtualPayoutLow: {
      // One invalid leg makes the product 0 and the cell blank. Odds of 25, 40, 18, 32 and 60 give
      // 2.5 x 4.0 x 1.8 x 3.2 x 6.0 = 345.6, shown as 34560 yen.
      double product = 1;
      for (int leg = 0; leg < kW5Legs; ++leg)
        product *= valid[static_cast<size_t>(leg)] ? odds(leg) / 10.0 : 0;
      return product > 0.5 ? Dvw5AmountText(100 * product) : Dvw5Text{};
    }
    case kDvw5OddsTanShareSum: {
      // This is a sum, not a probability, so it can pass 100%: five shares of 0.3 show 150.0%.
      double sum = 0;
      for (int leg = 0; leg < kW5Legs; ++leg)
        sum += s.WinShare(leg, horse[static_cast<size_t>(leg)]);
      return {StrFormat("%6.1f%%", sum * 100), vga::kMaroon};
    }
    case kDvw5OddsNinkiCombination: {
      std::string t;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (leg > 0) t += "-";
        const int h = horse[static_cast<size_t>(leg)];
        // Three gaps are told apart: 未 for an undecided leg, ？ for a horse that is not valid in
        // its leg, and two blanks for a valid horse with rank 0.
        if (h == 0) {
          t += SJ(u8"未");
        } else if (!valid[static_cast<size_t>(leg)]) {
          t += SJ(u8"？");
        } else {
          t += pop(leg) == 0 ? std::string("  ") : StrFormat("%2d", pop(leg));
        }
      }
      return {t};
    }
    case kDvw5OddsAverageNinki: {
      int legs = 0, sum = 0;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        // Invalid legs drop out of both the sum and the divisor, so a partly decided row averages
        // only the legs it has.
        if (!valid[static_cast<size_t>(leg)]) continue;
        ++legs;
        sum += pop(leg);
      }
      return legs > 0 ? Dvw5Text{StrFormat("%4.1f", static_cast<double>(sum) / legs), vga::kMaroon}
                      : Dvw5Text{};
    }
    case kDvw5OddsTan1:
    case kDvw5OddsTan2:
    case kDvw5OddsTan3:
    case kDvw5OddsTan4:
    case kDvw5OddsTan5:
      // Subtracting 7 turns the item into the 0-based leg, so these five items must stay
      // consecutive.
      return odds(item - 7) > 0 ? Dvw5OddsText(odds(item - 7)) : Dvw5Text{};
    case kDvw5OddsChakuCombination: {
      std::string t;
      int known = 0, sum = 0;
      bool allFirst = true;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (leg > 0) t += "-";
        const int c = valid[static_cast<size_t>(leg)]
                          ? s.Chakujun[static_cast<size_t>(leg)]
                                      [static_cast<size_t>(horse[static_cast<size_t>(leg)])]
                          : 0;
        t += c > 0 ? StrFormat("%2d", c) : std::string("  ");
        if (c > 0) {
          ++known;
          sum += c;
          allFirst = allFirst && c == 1;
        }
      }
      int64_t back = -1;
      // Places are at least 1 here, so five known places adding up to 5 are all wins, and a sum of
      // 6 means four wins and one second. The middle case marks a row with one to four known
      // places, all of them wins, which is still alive.
      if (known == 5 && sum == 5)
        back = kHitBack;
      else if (known >= 1 && known <= 4 && allFirst)
        back = 0xC0C0FF;
      else if (known == 5 && sum == 6)
        back = 0xFFFF80;
      return {t, 0, back};
    }
    case kDvw5OddsTanOddsProduct: {
      double product = 1;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const int h = horse[static_cast<size_t>(leg)];
        // An undecided leg is skipped, while a horse number that is not valid voids the whole
        // product. With only two legs decided at 2.5 and 4.0 the cell shows 10.0.
        if (h != 0 && !valid[static_cast<size_t>(leg)]) product = 0;
        if (odds(leg) > 0) product *= odds(leg) / 10.0;
      }
      // The product starts at 1, so the margin keeps the cell blank when no leg contributed odds.
      return product > 1.00001 ? Dvw5Text{StrFormat("%13.1f", product)} : Dvw5Text{};
    }
    case kDvw5OddsTanShareProduct:
    case kDvw5OddsTanShareProductL: {
      double product = 1;
      bool any = false;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const int h = horse[static_cast<size_t>(leg)];
        // Undecided legs are left out, and `any` keeps a row without a single horse from showing
        // the starting value as 100%. Five shares of 0.2 give 0.00032, shown as 0.03200% by item
        // 14; the other item prints eleven decimals.
        if (h == 0) continue;
        any = true;
        product *= s.WinShare(leg, h);
      }
      if (!any || product <= 0) return {};
      return {StrFormat(item == 14 ? "%8.5f%%" : "%14.11f%%", product * 100)};
    }
    case kDvw5OddsNinki1Count:
    case kDvw5OddsNinki5To18Count:
    case kDvw5OddsNinki7UpCount:
    case kDvw5OddsNinki10UpCount: {
      int from = 0, to = 0;
      Dvw5PopCountRange(item, &from, &to);
      return count(from, to);
    }
    case kDvw5OddsNinki1To2Count:
    case kDvw5OddsNinki1To3Count:
    case kDvw5OddsNinki1To4Count: {
      int from = 0, to = 0;
      Dvw5PopCountRange(item, &from, &to);
      Dvw5Text t = count(from, to);
      // The colour replaces the default one from count, while the all-five flag set there stays.
      t.colour = item == 17 ? vga::kBlue : item == 18 ? vga::kGreen : vga::kMaroon;
      return t;
    }
    case kDvw5OddsTopNinki:
    case kDvw5OddsBottomNinki: {
      int best = 99, worst = 0;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (!valid[static_cast<size_t>(leg)]) continue;
        best = std::min(best, pop(leg));
        worst = std::max(worst, pop(leg));
      }
      return {StrFormat("%1d", item == 23 ? best : worst)};
    }
    case kDvw5OddsNinki2Count:
    case kDvw5OddsNinki3Count:
    case kDvw5OddsNinki4Count:
    case kDvw5OddsNinki5Count:
      // Both bounds are the same rank, so item 25 counts the legs whose horse is exactly second in
      // popularity.
      return count(item - 23, item - 23);
    case kDvw5OddsNinki1To7Count:
      return count(1, 7);
    case kDvw5OddsNinki1To10Count:
      return count(1, 10);
    case kDvw5OddsMinOdds:
    case kDvw5OddsMaxOdds: {
      int low = 0, high = 0;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const int w = odds(leg);
        // A low of 0 means nothing found yet. Odds of 0 are ignored, otherwise a horse without
        // odds would become the minimum.
        if (w > 0 && (low == 0 || w < low)) low = w;
        high = std::max(high, w);
      }
      const int w = item == 31 ? low : high;
      return w > 0 ? Dvw5OddsText(w) : Dvw5Text{};
    }
    case kDvw5OddsBelowBaseOddsCount:
    case kDvw5OddsAboveBaseOddsCount: {
      int n = 0;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (!valid[static_cast<size_t>(leg)]) continue;
        // The two items split the valid legs between them: one counts odds under BaseOdds, the
        // other the rest, so odds equal to BaseOdds count as above. BaseOdds is compared directly
        // and must be in tenths too.
        n += (item == 33) == (odds(leg) < s.BaseOdds) ? 1 : 0;
      }
      return {StrFormat("%1d", n), 0, -1, n == 5};
    }
    default:
      return {};
  }
}

// The payout is 10 x (trunc(x) + 1). With 1,000,000 sold, a rate of 70 and 500 valid votes, x is
// 1400 and the result 14010. No valid votes give 0, which also avoids the division.
int64_t Dvw5ProvisionalPayout(const Dvw5Screen& s, int64_t validVotes) {
  if (validVotes <= 0) return 0;
  // The cast reads the sales figure as unsigned, so totals beyond the signed 32-bit range stay
  // positive.
  const double total = static_cast<uint32_t>(s.Win5.VotesSold);
  const double x = total / 100.0 * s.Win5.ReturnRate / static_cast<double>(validVotes);
  // Ten yen above the truncated amount, also when X is whole.
  return 10 * static_cast<int64_t>(std::trunc((std::trunc(x) / 10 + 0.1) * 10 + 0.1));
}

// The estimate of a leg whose valid votes are not known yet: the payout of
// the nearest earlier leg that has them, rolled over the odds of the legs
// after it (their winners, or favourites while a race is not run).
Dvw5Text Dvw5GreyEstimateText(const Dvw5Screen& s, int leg) {
  const double total = static_cast<uint32_t>(s.Win5.VotesSold);
  if (total <= 0) return {};
  // The walk below steps back by leg index, which is only right when the legs are run in index
  // order; another order gives a blank.
  for (int n = 0; n < kW5Legs; ++n) {
    if (s.Win5.LegOrder[static_cast<size_t>(n)] != n) return {};
  }
  double m = 1.0;
  std::string suffix = SJ(u8"程度");
  int64_t e = 0;
  // Goes back from the asked leg, multiplying win odds into m, until a leg with votes is found.
  // Missing odds make m 0, which ends the loop with e still 0 and so a blank cell; running past
  // leg 0 does the same.
  for (int k = leg; k >= 0 && m >= 1; --k) {
    const size_t i = static_cast<size_t>(k);
    const int64_t votes = s.Win5.LegCounts[i];
    if (votes > 0) {
      const double x = total / 100.0 * s.Win5.ReturnRate / static_cast<double>(votes);
      // The multiplier goes in before the outer truncation, so the result stays a multiple of ten
      // yen. If the nearest leg with votes pays 14010 and the two later legs have odds 3.5 and
      // 2.0, m is 7 and e is 10 x trunc(9807.7) = 98070.
      e = 10 * static_cast<int64_t>(std::trunc(((std::trunc(x) / 10 + 0.1) * 10 + 0.1) * m));
      break;
    }
    int horse = s.Win5.Winners[i][0];
    if (horse == 0) {
      horse = s.HorseOfPopularity(k, 1);
      // Once a favourite stands in for an unknown winner the text changes from "about" to "or
      // more", since another winner would normally pay more.
      suffix = SJ(u8"以上");
      if (horse < 1 || horse > 18) break;
    }
    m = m * s.TanOdds[i][static_cast<size_t>(horse)] / 10.0;
  }
  if (e <= 0) return {};
  Dvw5Text t{{}, vga::kGray};
  if (e < 1000000) {
    t.text = StrFormat("%6lld", static_cast<long long>(e)) + suffix;
  } else if (e < 100000000) {
    t.text = StrFormat(SJ(u8"%4lld万").c_str(), static_cast<long long>(e / 10000)) + suffix;
  } else if ((e < 600000000 && Dvw5LateCap(s)) || e < 200000000) {
    t.text = StrFormat(SJ(u8"%4.2f億").c_str(), static_cast<double>(e) / 100000000.0) + suffix;
  } else {
    t.text = Dvw5LateCap(s) ? SJ(u8"6億orMax") : SJ(u8"2億orMax");
  }
  if (DeadHeat(s, leg)) t.back = vga::kAqua;
  return t;
}

Dvw5Text Dvw5ProvisionalPayoutText(const Dvw5Screen& s, int leg) {
  if (leg < 0 || leg >= kW5Legs) return {};
  const int64_t v = s.Win5.LegCounts[static_cast<size_t>(leg)];
  // Zero votes mean a carryover only when there are sales and a winner is known. Without these,
  // zero falls to the grey estimate, as a negative count does in every case, while a positive
  // count gives a blank.
  if (static_cast<uint32_t>(s.Win5.VotesSold) == 0 ||
      s.Win5.Winners[static_cast<size_t>(leg)][0] == 0 || v < 0) {
    return v <= 0 ? Dvw5GreyEstimateText(s, leg) : Dvw5Text{};
  }
  Dvw5Text t;
  if (v == 0) {
    t = {SJ(u8"ｷｬﾘｰｵｰﾊﾞｰ?"), 0, vga::kYellow};
  } else {
    const int64_t y = Dvw5ProvisionalPayout(s, v);
    if (y < 1000000) {
      t = {StrFormat(SJ(u8" %7d円").c_str(), static_cast<long long>(y)), vga::kBlue};
    } else if ((y < 600000000 && Dvw5LateCap(s)) || y < 200000000) {
      t = {StrFormat(SJ(u8"%6d万円").c_str(), static_cast<long long>(y / 10000)), vga::kRed};
    } else {
      t = {Dvw5LateCap(s) ? SJ(u8"6億円orMax") : SJ(u8"2億円orMax"), 0, kCapBack};
    }
  }
  // Set last so that the dead-heat background replaces the carryover or limit colour.
  if (DeadHeat(s, leg)) t.back = vga::kAqua;
  return t;
}

Dvw5Text Dvw5FinalLegEstimate(const Dvw5Screen& s, int horse) {
  constexpr int kLast = kW5Legs - 1;
  if (!s.ValidHorse(kLast, horse)) return {};
  if (s.Scratched(kLast, horse)) return {SJ(u8"取消"), 0, vga::kSilver};
  // The estimate starts from the payout after the fourth leg, so that leg needs both a winner and
  // a positive vote count.
  const int64_t u = s.Win5.LegCounts[kLast - 1];
  if (static_cast<uint32_t>(s.Win5.VotesSold) == 0 || s.Win5.Winners[kLast - 1][0] == 0 || u <= 0)
    return {};
  const int64_t b = Dvw5ProvisionalPayout(s, u);
  const int w = s.TanOdds[kLast][static_cast<size_t>(horse)];
  const int p = s.TanNinki[kLast][static_cast<size_t>(horse)];
  if (w == 0 || b == 0) return {};
  const bool late = Dvw5LateCap(s);
  int64_t g = 0;
  // The first three favourites and horses under 5.0 use their plain win odds. This branch does not
  // limit g; the comparison with the cap at the end does.
  if ((p >= 1 && p <= 3) || w < 50) {
    // Dividing by 10 turns tenths into a multiplier: odds of 35 on a payout of 14010 give 49035.
    g = static_cast<int64_t>(w / 10.0 * static_cast<double>(b));
  } else if (late && (b / 10000) * w > 600000) {
    g = 600000000;
  } else if (!late && (b / 10000) * w > 200000) {
    g = 200000000;
  } else {
    // Longer odds are scaled by TanRate instead of by 10, which raises the estimate when the rate
    // is under 1000. At a rate of 800, odds of 120 on 14010 give 15 x 14010 = 210150, against
    // 168120 by the plain formula.
    g = static_cast<int64_t>(w / (s.TanRate[kLast] / 100.0) * static_cast<double>(b));
  }
  if (g < 1000000)
    return {StrFormat(SJ(u8" %7d円").c_str(), static_cast<long long>(g)), vga::kBlue};
  if (g < 100000000)
    return {StrFormat(SJ(u8"%6d万円").c_str(), static_cast<long long>(g / 10000)), vga::kRed};
  const int64_t cap = late ? 600000000 : 200000000;
  // The test is strict, so an estimate set exactly to the cap above gets the limit text and not a
  // figure.
  if (g < cap) return {StrFormat(SJ(u8"%6.2f億円").c_str(), static_cast<double>(g) / 100000000.0)};
  return {late ? SJ(u8"6億円orMax") : SJ(u8"2億円orMax"), 0, kCapBack};
}

}  // namespace zelq

// The combinations of the virtual WIN5 screen: the selection turned into
// rows of ten digits, the count labels and formation text, the win shares
// and virtual odds, the hit test and the sort keys of the combination list.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>

#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// Decoded view of one row, built once per sort key so that the key's helpers read plain numbers
// instead of parsing the digits again.
struct RowFacts {
  std::array<int, kW5Legs> horse{};
  std::array<int, kW5Legs> pop{};  // 0 for no popularity
  std::array<bool, kW5Legs> valid{};
  bool invalidNonzero = false;  // a nonzero horse beyond the runners
  // validLegs also counts a valid horse without popularity, which adds 0 to popSum.
  int validLegs = 0, popSum = 0;
};

// Splits the row with RowHorse and reads popularity only after ValidHorse has accepted the number,
// because the number is the index into TanNinki.
RowFacts FactsOf(const Dvw5Screen& s, std::string_view row) {
  RowFacts f;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    const int h = Dvw5Screen::RowHorse(row, leg);
    f.horse[i] = h;
    f.valid[i] = s.ValidHorse(leg, h);
    if (f.valid[i]) {
      f.pop[i] = s.TanNinki[i][static_cast<size_t>(h)];
      f.popSum += f.pop[i];
      ++f.validLegs;
    } else if (h != 0) {
      // A row that does not parse gives -1 in each leg and lands here too. A 0, the mark of an
      // empty leg, leaves the flag clear.
      f.invalidNonzero = true;
    }
  }
  return f;
}

}  // namespace

// Counts from horse 1, since slot 0 of SelMarks is the empty-leg flag that ComputeWin5Combinations
// sets. The bound of 18 holds even if the runner count is larger.
int Dvw5Screen::SelCount(int leg) const {
  const size_t i = static_cast<size_t>(leg);
  int n = 0;
  for (int h = 1; h <= Win5.RunnerCounts[i] && h <= 18; ++h)
    n += SelMarks[i][static_cast<size_t>(h)] != 0 ? 1 : 0;
  return n;
}

// Each leg takes two digits, so "0312000718" gives 12 for leg 1 and 0 for leg 2. A row of another
// length or with a non-digit in the leg's place gives -1. The leg itself is not checked and must
// be 0 to 4.
int Dvw5Screen::RowHorse(std::string_view row, int leg) {
  if (row.size() != 10) return -1;
  const char a = row[static_cast<size_t>(2 * leg)], b = row[static_cast<size_t>(2 * leg + 1)];
  if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
  return (a - '0') * 10 + (b - '0');
}

// Counts through the picks like an odometer, last leg fastest: picks {1,2} {3} {4} {5} {6,7} give
// 0103040506, 0103040507, 0203040506, 0203040507. No leg may be empty, because its first pick is
// read before any size is compared. The cap counts rows already in the vector, not just the new
// ones.
void Dvw5Screen::AppendPickRows(const std::array<std::vector<int>, kW5Legs>& picks,
                                std::vector<std::string>& rows) {
  std::array<size_t, kW5Legs> at{};
  // Ten digits and the terminator; this fits as long as each pick has at most two digits.
  char text[11];
  while (rows.size() < kDvw5MaxOddsRows) {
    std::snprintf(text, sizeof text, "%2.2d%2.2d%2.2d%2.2d%2.2d", picks[0][at[0]], picks[1][at[1]],
                  picks[2][at[2]], picks[3][at[3]], picks[4][at[4]]);
    rows.emplace_back(text, 10);
    int leg = kW5Legs - 1;
    // Steps the last leg; a leg that runs out goes back to its first pick and carries into the leg
    // before it.
    while (leg >= 0 && ++at[static_cast<size_t>(leg)] == picks[static_cast<size_t>(leg)].size()) {
      at[static_cast<size_t>(leg)] = 0;
      --leg;
    }
    // A carry out of the first leg means that every combination has been written.
    if (leg < 0) break;
  }
}

// Gate for the per-leg tables indexed by horse number: 0 (empty leg) and -1 (unreadable row) both
// fail, and the leg is checked before it is used as an index.
bool Dvw5Screen::ValidHorse(int leg, int horse) const {
  return leg >= 0 && leg < kW5Legs && horse >= 1 &&
         horse <= Win5.RunnerCounts[static_cast<size_t>(leg)] && horse <= 18;
}

// Share as a fraction of 1, from odds held in tenths and a rate held in tenths of a percent. With
// TanRate 800 and odds of 3.5 (held as 35) it is 8 / 35.5, about 0.225. An invalid horse or one
// without odds gives 0, which callers take as no share.
double Dvw5Screen::WinShare(int leg, int horse) const {
  if (!ValidHorse(leg, horse)) return 0;
  const int o = TanOdds[static_cast<size_t>(leg)][static_cast<size_t>(horse)];
  if (o <= 0) return 0;
  return (TanRate[static_cast<size_t>(leg)] / 100.0) / (o + 0.5);
}

// Return rate divided by the product of the five shares: a ReturnRate of 700 and five shares of
// 0.2 give 0.7 / 0.00032 = 2187.5. One leg without a share makes the whole result 0, which also
// keeps the division away from a zero product.
double Dvw5Screen::VirtualOdds(std::string_view row) const {
  double product = 1;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const double share = WinShare(leg, RowHorse(row, leg));
    if (share <= 0) return 0;
    product *= share;
  }
  return (Win5.ReturnRate / 1000.0) / product;
}

bool Dvw5Screen::IsHitCombination(const std::array<int, kW5Legs>& horses) const {
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const int h = horses[static_cast<size_t>(leg)];
    const auto& w = Win5.Winners[static_cast<size_t>(leg)];
    // The test for 0 has to be there: the second winner slot is 0 without a dead heat, so an empty
    // leg would otherwise match it.
    if (h == 0 || (h != w[0] && h != w[1])) return false;
  }
  return true;
}

// Counts the rows really in the list, since in manual mode they need not follow from the marked
// horses.
void Dvw5Screen::ShowManualCount() {
  SelCountText =
      StrFormat(SJ(u8" [ マニュアルモード ] ： %1d 点").c_str(), static_cast<int>(OddsList.size()));
}

// Derives the count labels, the formation text and, with AutoMake, the list itself from SelMarks.
// In manual mode the rows of OddsList are left as they are. The result is false when no leg has a
// selected horse.
bool Dvw5Screen::ComputeWin5Combinations() {
  // AppendPickRows adds to what is there and its cap counts old rows, so the list must be empty
  // first.
  if (AutoMake) OddsList.clear();
  std::array<int, kW5Legs> c{};
  int empty = 0;
  // product takes in every leg and drops to 0 with an empty one, while a skips empty legs. Counts
  // 2, 0, 3, 1, 4 give product 0 and a 24.
  int64_t a = 1, product = 1;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    c[i] = SelCount(leg);
    // Slot 0 is set while the leg has no selected horse; it has to follow each change of the
    // marks.
    SelMarks[i][0] = c[i] == 0 ? 1 : 0;
    if (c[i] == 0) {
      ++empty;
    } else {
      a *= c[i];
    }
    product *= c[i];
  }
  if (AutoMake) {
    SelCountText = StrFormat(SJ(u8" 自動 [ %1d x %1d x %1d x %1d x %1d ]＝ %1s 点").c_str(), c[0],
                             c[1], c[2], c[3], c[4], Int64ToCommaStr(product).c_str());
    if (empty > 0) {
      SelCountText +=
          "\r\n" + StrFormat(SJ(u8"  ( 指定済 %1d レースまでの組み合わせ数 ＝ %1s 点 )").c_str(),
                             kW5Legs - empty, Int64ToCommaStr(a).c_str());
    }
  } else {
    ShowManualCount();
  }
  MarkGCountText =
      StrFormat(SJ(u8"ﾏｰｸ頭数 [%1d+%1d+%1d+%1d+%1d]＝%1d頭 (計%1s点)").c_str(), c[0], c[1], c[2],
                c[3], c[4], c[0] + c[1] + c[2] + c[3] + c[4], Int64ToCommaStr(product).c_str());
  std::string textA = StrFormat("%1dx%1dx%1dx%1dx%1d", c[0], c[1], c[2], c[3], c[4]);
  std::string textB = Int64ToCommaStr(product) + SJ(u8"点");
  // With an empty leg the full product is 0, so the label shows the count over the filled legs
  // instead. textA is used again as the last line of the formation text.
  if (empty > 0) {
    textA = SJ(u8"作成予定点数");
    textB = Int64ToCommaStr(a) + SJ(u8"点");
  }
  MarkRCountText = textA + " = " + textB;

  Over100000 = false;
  if (AutoMake) {
    // Each leg's picks: 0 alone in an empty leg, else the selected horses.
    std::array<std::vector<int>, kW5Legs> picks;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      // The lone 0 prints as "00" and keeps the leg non-empty, as AppendPickRows requires.
      if (c[i] == 0) picks[i].push_back(0);
      for (int h = 1; h <= Win5.RunnerCounts[i] && h <= 18; ++h) {
        if (SelMarks[i][static_cast<size_t>(h)] != 0) picks[i].push_back(h);
      }
    }
    // An empty leg contributes one pick, so a is also the number of rows; with nothing selected
    // this is the single row 0000000000.
    const int64_t total = std::max<int64_t>(1, a);
    OddsList.reserve(static_cast<size_t>(std::min<int64_t>(total, kDvw5MaxOddsRows)));
    AppendPickRows(picks, OddsList);
    // Set only when the cap cut rows off; a total exactly at the cap is complete.
    Over100000 = total > static_cast<int64_t>(kDvw5MaxOddsRows);
    // The rows come out in ascending combination order, which is item 1. Recording that keeps the
    // next SortOddsList call from comparing against a stale item.
    OddsSortItem = 1;
    OddsSortDesc = false;
  }

  FormationText.clear();
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    const std::string& key = Win5.RaceKeys[i];
    if (key.size() >= 8) {
      FormationText += PlaceLetter(StrToIntZ(PartOf(key, race_key::Place))) +
                       StrFormat("%2dR ", StrToIntZ(PartOf(key, race_key::RaceNum)));
    }
    std::string horses;
    for (int h = 1; h <= Win5.RunnerCounts[i] && h <= 18; ++h) {
      if (SelMarks[i][static_cast<size_t>(h)] == 0) continue;
      if (!horses.empty()) horses += ",";
      horses += StrFormat("%2d", h);
      // cbxAddCont: the horse's mark of that set beside its number.
      if (FormationMarkSet >= 1 && FormationMarkSet <= 8 && key.size() >= 8) {
        horses += StrFormat(
            "[%-2s]",
            GetUmaMark(PartText(key, race_key::Race) + StrFormat("%2.2d", h), FormationMarkSet)
                .c_str());
      }
    }
    FormationText += (horses.empty() ? SJ(u8"(未指定)") : horses) + "\r\n";
  }
  FormationText += "\r\n" + textA;
  view_.RedrawGrids();
  return empty < kW5Legs;
}

// Keys are compared as text, so numbers are padded to a fixed width to sort by value, and a
// leading "1" puts rows without a value behind those with one. What should come first in ascending
// order needs the smaller key, which is why some values are subtracted from a constant.
std::string Dvw5Screen::OddsSortKey(int item, std::string_view row) const {
  const RowFacts f = FactsOf(*this, row);
  // 0 stands both for an invalid leg and for a valid horse without odds.
  const auto odds = [&](int leg) {
    const size_t i = static_cast<size_t>(leg);
    return f.valid[i] ? TanOdds[i][static_cast<size_t>(f.horse[i])] : 0;
  };
  // Both ends are included; the ranges used start at 1 or higher, so a horse without popularity is
  // not counted.
  const auto count = [&](int from, int to) {
    int n = 0;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const int p = f.pop[static_cast<size_t>(leg)];
      n += f.valid[static_cast<size_t>(leg)] && p >= from && p <= to ? 1 : 0;
    }
    return n;
  };
  // Per leg "%2.2d" of a value: "99" for horse 0, `invalid` for a horse
  // beyond the runners, "zz" for a value of 0.
  const auto perLeg = [&](const std::function<int(int)>& value, const char* invalid) {
    std::string k;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      const int h = f.horse[i];
      if (h == 0) {
        k += "99";
      } else if (!f.valid[i]) {
        k += invalid;
      } else if (value(leg) == 0) {
        k += "zz";
      } else {
        k += StrFormat("%2.2d", value(leg));
      }
    }
    return k + "000000";
  };
  switch (item) {
    case kDvw5OddsOrder:
    case kDvw5OddsCombination:
      // Equal keys for all rows leave the decision to the row text, the second half of the pair in
      // SortOddsList.
      return std::string(16, '0');
    case kDvw5OddsVirtualPayout:
      return StrFormat("%16lld", static_cast<long long>(VirtualOdds(row) / 10));
    case kDvw5OddsVirtualPayoutLow:
    case kDvw5OddsTanOddsProduct:
    case kDvw5OddsTanShareProduct:
    case kDvw5OddsTanShareProductL: {
      // A valid leg without odds counts as factor 1, but an invalid leg turns the product into 0.
      // The factor 1000 keeps three decimals in the integer key.
      double product = 1;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const int o = odds(leg);
        if (!f.valid[static_cast<size_t>(leg)]) {
          product = 0;
          break;
        }
        if (o > 0) product *= o / 10.0;
      }
      // Held to 16 digits (odds near 9999.9 in every leg pass what a
      // 64-bit integer holds).
      return StrFormat("%16lld",
                       static_cast<long long>(std::min(product * 1000, 9999999999999999.0)));
    }
    case kDvw5OddsTanShareSum: {
      double sum = 0;
      for (int leg = 0; leg < kW5Legs; ++leg)
        sum += WinShare(leg, f.horse[static_cast<size_t>(leg)]);
      // Subtracting from 10 puts the largest share sum first: 1.25 gives 87500.00000, 0.5 gives
      // 95000.00000. A sum of practically 0 goes last through the leading "1".
      return std::string(sum < 0.00001 ? "1" : "0") + StrFormat("%15.5f", (10 - sum) * 10000);
    }
    case kDvw5OddsNinkiCombination:
      // Letters sort after digits, so in each leg real values come first, then "99" for an empty
      // leg, then "zz".
      return perLeg([&](int leg) { return f.pop[static_cast<size_t>(leg)]; }, "zz");
    case kDvw5OddsAverageNinki: {
      std::string k = f.popSum == 0 ? "1" : "0";
      // The average is held in tenths: a sum of 17 over 5 legs gives 00034. The legs' own
      // popularities follow and order rows of equal average.
      k += StrFormat("%5.5d", f.validLegs > 0
                                  ? static_cast<int>(std::nearbyint(f.popSum * 10.0 / f.validLegs))
                                  : 0);
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const size_t i = static_cast<size_t>(leg);
        k += f.valid[i] ? StrFormat("%2.2d", f.pop[i]) : "99";
      }
      return k;
    }
    case kDvw5OddsTan1:
    case kDvw5OddsTan2:
    case kDvw5OddsTan3:
    case kDvw5OddsTan4:
    case kDvw5OddsTan5: {
      // The five items run from 7 to 11 in leg order, so the subtraction gives legs 0 to 4.
      const int leg = item - 7;
      const int w = odds(leg);
      // Rows with equal odds in this leg are ordered by popularity sum; 99 for a horse beyond the
      // runners exceeds the 90 that five legs of popularity 18 add up to.
      return std::string(w == 0 ? "1" : "0") +
             StrFormat("%11.11d%4.4d", w, f.invalidNonzero ? 99 : f.popSum);
    }
    case kDvw5OddsChakuCombination:
      return perLeg(
          [&](int leg) {
            return static_cast<int>(Chakujun[static_cast<size_t>(leg)][static_cast<size_t>(
                f.horse[static_cast<size_t>(leg)])]);
          },
          "99");
    case kDvw5OddsTopNinki:
    case kDvw5OddsBottomNinki: {
      int best = 99, worst = 0;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (!f.valid[static_cast<size_t>(leg)]) continue;
        best = std::min(best, f.pop[static_cast<size_t>(leg)]);
        worst = std::max(worst, f.pop[static_cast<size_t>(leg)]);
      }
      // The bottom popularity is turned round so that the longest shot comes first: a worst of 16
      // gives 83, a worst of 5 gives 94.
      return StrFormat("%2.2d%4.4d0000000000", item == 23 ? best : 99 - worst, f.popSum);
    }
    case kDvw5OddsMinOdds:
    case kDvw5OddsMaxOdds: {
      // The start values double as markers: if they survive the loop, no leg had odds and the row
      // gets the leading "1".
      int low = 9999999, high = 0;
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const int w = odds(leg);
        if (w > 0) low = std::min(low, w);
        high = std::max(high, w);
      }
      if (item == 31)
        return std::string(low == 9999999 ? "1" : "0") + StrFormat("%6.6d000000000", low);
      return std::string(high == 0 ? "1" : "0") + StrFormat("%6.6d000000000", high);
    }
    default:
      break;
  }
  int n = 0;
  switch (item) {
    case kDvw5OddsNinki1Count:
      n = count(1, 1);
      break;
    case kDvw5OddsNinki1To2Count:
      n = count(1, 2);
      break;
    case kDvw5OddsNinki1To3Count:
      n = count(1, 3);
      break;
    case kDvw5OddsNinki1To4Count:
      n = count(1, 4);
      break;
    case kDvw5OddsNinki5To18Count:
      n = count(5, 18);
      break;
    case kDvw5OddsNinki7UpCount:
      n = count(7, 18);
      break;
    case kDvw5OddsNinki10UpCount:
      n = count(10, 18);
      break;
    case kDvw5OddsNinki2Count:
    case kDvw5OddsNinki3Count:
    case kDvw5OddsNinki4Count:
    case kDvw5OddsNinki5Count:
      // These items lie 23 above the popularity they count, so item 25 counts horses of popularity
      // 2.
      n = count(item - 23, item - 23);
      break;
    case kDvw5OddsNinki1To7Count:
      n = count(1, 7);
      break;
    case kDvw5OddsNinki1To10Count:
      n = count(1, 10);
      break;
    case kDvw5OddsBelowBaseOddsCount:
    case kDvw5OddsAboveBaseOddsCount:
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (!f.valid[static_cast<size_t>(leg)]) continue;
        // Odds equal to BaseOdds count as above, and a valid horse without odds counts as below
        // because its odds read as 0.
        const bool below = odds(leg) < BaseOdds;
        n += (item == 33) == below ? 1 : 0;
      }
      break;
    default:
      return std::string(16, '0');
  }
  // More matches give a smaller key: 3 matches give 96, 1 gives 98. Equal counts are ordered by
  // popularity sum, with a row holding a horse beyond the runners put last among them.
  return StrFormat("%2.2d%4.4d0000000000", 99 - n, f.invalidNonzero ? 9999 : f.popSum);
}

void Dvw5Screen::SortOddsList(int item) {
  if (item == 0) item = 1;
  // Choosing the same item again flips the direction and a new item starts ascending. This has to
  // run before OddsSortItem is overwritten, since it compares with the previous one.
  OddsSortDesc = item == OddsSortItem ? !OddsSortDesc : false;
  OddsSortItem = item;
  // Key and row kept apart: a key longer than its 16 characters (a product
  // of long odds) must not spill into the row it sorts.
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(OddsList.size());
  for (const std::string& row : OddsList) keyed.emplace_back(OddsSortKey(item, row), row);
  // Pairs compare by key and then by row, so rows with equal keys stay in combination order and
  // the result does not depend on the order before.
  std::sort(keyed.begin(), keyed.end());
  for (size_t n = 0; n < keyed.size(); ++n) OddsList[n] = std::move(keyed[n].second);
  // Reversing the finished list turns the ties round as well, and brings rows without a value to
  // the front.
  if (OddsSortDesc) std::reverse(OddsList.begin(), OddsList.end());
  view_.RedrawGrids();
}

}  // namespace zelq

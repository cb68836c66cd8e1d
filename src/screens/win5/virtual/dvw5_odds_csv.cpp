// The combination list written as CSV, and the two developer analyses over
// it: the tally per horse number and the formation simulation.
#include <algorithm>
#include <array>
#include <unordered_set>

#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/win5/virtual/dvw5_columns.h"
#include "screens/win5/virtual/dvw5_odds_edit.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_values.h"

namespace zelq {
namespace {

// Every item in the order of the full output.
constexpr std::array<int, 35> kAllCsvItems = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                              23, 24, 16, 25, 26, 27, 28, 17, 18, 19, 29, 30,
                                              20, 21, 22, 31, 32, 33, 34, 12, 13, 14, 15};

// One leg of a row: its horse when valid, the horse's odds x10,
// popularity and finish.
struct CsvLeg {
  // An invalid leg keeps the horse number read from the row, while odds, popularity and finish
  // stay 0.
  bool valid = false;
  int horse = 0, odds = 0, pop = 0, finish = 0;
};

// Joins one member of the five legs, chosen by the member pointer. An invalid leg or a 0 leaves
// its field blank, but the four commas remain, so later columns do not shift.
std::string Five(const std::array<CsvLeg, kW5Legs>& legs, int CsvLeg::*value) {
  std::string t;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const CsvLeg& l = legs[static_cast<size_t>(leg)];
    if (leg > 0) t += ",";
    if (l.valid && l.*value != 0) t += std::to_string(l.*value);
  }
  return t;
}

}  // namespace

// A title with commas covers several CSV columns, so it must name as many fields as CsvValue
// writes for the same item. An unknown item gets an empty title.
std::string Dvw5OddsEdit::CsvTitle(int item) const {
  switch (item) {
    case kDvw5OddsOrder:
      return SJ(u8"順番");
    case kDvw5OddsCombination:
      return SJ(u8"目1,目2,目3,目4,目5");
    case kDvw5OddsVirtualPayout:
      return SJ(u8"仮想配当");
    case kDvw5OddsVirtualPayoutLow:
      return SJ(u8"仮想下限");
    case kDvw5OddsTanShareSum:
      return SJ(u8"単勝シェア和");
    case kDvw5OddsNinkiCombination:
      return SJ(u8"人1,人2,人3,人4,人5");
    case kDvw5OddsAverageNinki:
      return SJ(u8"平均人気");
    case kDvw5OddsChakuCombination:
      return SJ(u8"着1,着2,着3,着4,着5");
    case kDvw5OddsTanOddsProduct:
      return SJ(u8"単勝オッズ・積");
    case kDvw5OddsTanShareProduct:
      return SJ(u8"単勝シェア積");
    case kDvw5OddsTanShareProductL:
      return SJ(u8"単シェア積L");
    case kDvw5OddsNinki1Count:
      return SJ(u8"1人気数");
    case kDvw5OddsNinki1To2Count:
      return SJ(u8"1-2人気数");
    case kDvw5OddsNinki1To3Count:
      return SJ(u8"1-3人気数");
    case kDvw5OddsNinki1To4Count:
      return SJ(u8"1-4人気数");
    case kDvw5OddsNinki5To18Count:
      return SJ(u8"5人気以下数");
    case kDvw5OddsNinki7UpCount:
      return SJ(u8"7人気以下数");
    case kDvw5OddsNinki10UpCount:
      return SJ(u8"10人気以下数");
    case kDvw5OddsTopNinki:
      return SJ(u8"最高人気");
    case kDvw5OddsBottomNinki:
      return SJ(u8"最低人気");
    case kDvw5OddsNinki1To7Count:
      return SJ(u8"1-7人気数");
    case kDvw5OddsNinki1To10Count:
      return SJ(u8"1-10人気数");
    case kDvw5OddsMinOdds:
      return SJ(u8"最小オッズ");
    case kDvw5OddsMaxOdds:
      return SJ(u8"最大オッズ");
    case kDvw5OddsBelowBaseOddsCount:
      return SJ(u8"基準オッズ未満数ｵ");
    case kDvw5OddsAboveBaseOddsCount:
      return SJ(u8"基準オッズ以上数");
    default:
      break;
  }
  // Item 7 is numbered 1 and item 11 is numbered 5.
  if (item >= 7 && item <= 11) return SJ(u8"単オッズ") + std::to_string(item - 6);
  // Items 25 to 28 stand for popularity 2 to 5; CsvValue uses the same offset of 23.
  if (item >= 25 && item <= 28) return std::to_string(item - 23) + SJ(u8"人気数");
  return {};
}

// Reads the row's five legs once, then forms the item's text from them. The text may hold several
// fields. A row outside the list gives an empty text.
std::string Dvw5OddsEdit::CsvValue(int item, int row) const {
  if (row < 0 || row >= static_cast<int>(s_.OddsList.size())) return {};
  const std::string& text = s_.OddsList[static_cast<size_t>(row)];
  std::array<CsvLeg, kW5Legs> legs{};
  int validLegs = 0;
  bool invalidNonzero = false;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const size_t i = static_cast<size_t>(leg);
    CsvLeg& l = legs[i];
    l.horse = Dvw5Screen::RowHorse(text, leg);
    l.valid = s_.ValidHorse(leg, l.horse);
    if (l.valid) {
      const size_t h = static_cast<size_t>(l.horse);
      l.odds = s_.TanOdds[i][h];
      l.pop = s_.TanNinki[i][h];
      l.finish = s_.Chakujun[i][h];
      ++validLegs;
    } else if (l.horse != 0) {
      // A number that is set but not valid differs from an unset leg (0): it blanks the odds
      // product below, while an unset leg is just left out.
      invalidNonzero = true;
    }
  }
  // Valid legs whose popularity lies in from..to, both ends included.
  const auto count = [&](int from, int to) {
    int n = 0;
    for (const CsvLeg& l : legs) n += l.valid && l.pop >= from && l.pop <= to ? 1 : 0;
    return std::to_string(n);
  };
  switch (item) {
    case kDvw5OddsOrder:
      return std::to_string(row + 1);
    case kDvw5OddsCombination: {
      // A combination is ten characters, two digits a leg. Otherwise four commas keep the five
      // columns.
      if (text.size() != 10) return ",,,,";
      std::string t;
      for (int leg = 0; leg < kW5Legs; ++leg)
        t += (leg > 0 ? "," : "") + std::to_string(legs[static_cast<size_t>(leg)].horse);
      return t;
    }
    case kDvw5OddsVirtualPayout: {
      const double v = s_.VirtualOdds(text);
      // The fraction is cut off, not rounded: 1234.567 gives 123456.
      return v > 0.5 ? std::to_string(static_cast<int64_t>(100 * v)) : std::string();
    }
    case kDvw5OddsVirtualPayoutLow: {
      double product = 1;
      // Odds are held times ten, so five legs at 20 give 2.0 to the fifth, 32, and the text 3200.
      // One invalid leg makes the whole product 0, which is written as 0 and not left blank.
      for (const CsvLeg& l : legs) product *= l.valid ? l.odds / 10.0 : 0;
      return std::to_string(static_cast<int64_t>(100 * product));
    }
    case kDvw5OddsTanShareSum: {
      double sum = 0;
      for (int leg = 0; leg < kW5Legs; ++leg)
        sum += s_.WinShare(leg, legs[static_cast<size_t>(leg)].horse);
      return StrFormat("%3.1f", 100 * sum);
    }
    case kDvw5OddsNinkiCombination:
      return Five(legs, &CsvLeg::pop);
    case kDvw5OddsAverageNinki: {
      // Without a valid leg the division below would be by zero. The average is over valid legs
      // only: popularity 1, 3 and 5 gives 3.0.
      if (validLegs == 0) return {};
      int sum = 0;
      for (const CsvLeg& l : legs) sum += l.valid ? l.pop : 0;
      return StrFormat("%3.1f", static_cast<double>(sum) / validLegs);
    }
    case kDvw5OddsChakuCombination:
      return Five(legs, &CsvLeg::finish);
    case kDvw5OddsTanOddsProduct: {
      if (invalidNonzero) return {};
      double product = 1;
      for (const CsvLeg& l : legs) {
        // Legs without odds are passed over, so a partly filled row gives the product of what it
        // has.
        if (l.valid && l.odds > 0) product *= l.odds / 10.0;
      }
      // A product still at its starting 1 means that no leg added odds, and the field stays blank.
      return product > 1.00001 ? StrFormat("%3.1f", product) : std::string();
    }
    case kDvw5OddsTanShareProduct:
    case kDvw5OddsTanShareProductL: {
      double product = 1;
      for (int leg = 0; leg < kW5Legs; ++leg)
        product *= s_.WinShare(leg, legs[static_cast<size_t>(leg)].horse);
      if (product <= 0) return {};
      // Both items are the same percentage, with 5 decimals for item 14 and 11 for the other. Five
      // shares of 0.2 multiply to 0.00032 and show as 0.03200 or 0.03200000000.
      return StrFormat(item == 14 ? "%8.5f" : "%14.11f", 100 * product);
    }
    case kDvw5OddsNinki1Count:
    case kDvw5OddsNinki1To2Count:
    case kDvw5OddsNinki1To3Count:
    case kDvw5OddsNinki1To4Count:
    case kDvw5OddsNinki5To18Count:
    case kDvw5OddsNinki7UpCount:
    case kDvw5OddsNinki10UpCount: {
      int from = 0, to = 0;
      Dvw5PopCountRange(item, &from, &to);
      return count(from, to);
    }
    case kDvw5OddsTopNinki:
    case kDvw5OddsBottomNinki: {
      if (validLegs == 0) return {};
      // Item 23 looks for the smallest popularity and so starts high; item 24 looks for the
      // largest and starts at 0.
      int best = item == 23 ? 99 : 0;
      for (const CsvLeg& l : legs) {
        if (l.valid) best = item == 23 ? std::min(best, l.pop) : std::max(best, l.pop);
      }
      // A largest popularity of 0 is left blank for item 24, while item 23 writes a 0 as it is.
      return item == 24 && best == 0 ? std::string() : std::to_string(best);
    }
    case kDvw5OddsNinki1To7Count:
      return count(1, 7);
    case kDvw5OddsNinki1To10Count:
      return count(1, 10);
    case kDvw5OddsMinOdds:
    case kDvw5OddsMaxOdds: {
      // 0 means no odds seen yet; legs without odds are skipped so they cannot become the minimum.
      // Odds of 15 and 240 give 1.5 for item 31 and 24.0 for the other.
      int best = 0;
      for (const CsvLeg& l : legs) {
        if (!l.valid || l.odds <= 0) continue;
        best = best == 0 ? l.odds : (item == 31 ? std::min(best, l.odds) : std::max(best, l.odds));
      }
      return best > 0 ? StrFormat("%3.1f", best / 10.0) : std::string();
    }
    case kDvw5OddsBelowBaseOddsCount:
    case kDvw5OddsAboveBaseOddsCount: {
      int n = 0;
      // Item 33 counts legs below the base and the other item the rest, so odds equal to the base
      // go to the latter. The two counts add up to the valid legs.
      for (const CsvLeg& l : legs) n += l.valid && ((l.odds < s_.BaseOdds) == (item == 33)) ? 1 : 0;
      return std::to_string(n);
    }
    default:
      break;
  }
  if (item >= 7 && item <= 11) {
    // Items 7 to 11 are legs 0 to 4.
    const CsvLeg& l = legs[static_cast<size_t>(item - 7)];
    return l.valid && l.odds != 0 ? StrFormat("%3.1f", l.odds / 10.0) : std::string();
  }
  if (item >= 25 && item <= 28) return count(item - 23, item - 23);
  return {};
}

// Tag 0 writes item 1 alone, tag 1 the items of the grid's present columns in their order, and
// other tags the full list. The first line holds the titles.
std::vector<std::string> Dvw5OddsEdit::OddsCsvLines(int tag) const {
  std::vector<int> items;
  if (tag == 0) {
    items = {1};
  } else if (tag == 1) {
    for (int c = 0; c < Dvw5ColumnCount(s_.OddsColumns); ++c)
      items.push_back(Dvw5ColumnItem(s_.OddsColumns, c));
  } else {
    items.assign(kAllCsvItems.begin(), kAllCsvItems.end());
  }
  std::vector<std::string> lines;
  lines.reserve(s_.OddsList.size() + 1);
  std::string line;
  for (size_t k = 0; k < items.size(); ++k) line += (k > 0 ? "," : "") + CsvTitle(items[k]);
  lines.push_back(line);
  for (int r = 0; r < static_cast<int>(s_.OddsList.size()); ++r) {
    line.clear();
    for (size_t k = 0; k < items.size(); ++k) line += (k > 0 ? "," : "") + CsvValue(items[k], r);
    lines.push_back(line);
  }
  return lines;
}

// False when no name is chosen or the file does not open; otherwise the result is that of Close.
bool Dvw5OddsEdit::WriteOddsCsv(int tag) {
  const std::string name = SelectCsvOutputFile(SJ(u8"CSV形式出力ファイル名の指定"), {});
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  for (const std::string& line : OddsCsvLines(tag)) file.WriteLine(line);
  return file.Close();
}

// Counts how often each horse number appears in each leg, then adds per-leg totals, extremes and
// the size of the formation those horses would make. Rows that are not ten characters long are
// left out.
std::string Dvw5OddsEdit::TallyText() const {
  std::array<std::array<int, 19>, kW5Legs> count{};
  std::array<int, kW5Legs> valid{};
  for (const std::string& row : s_.OddsList) {
    if (row.size() != 10) continue;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const int h = Dvw5Screen::RowHorse(row, leg);
      const size_t i = static_cast<size_t>(leg);
      if (h >= 1 && h <= 18) {
        ++count[i][static_cast<size_t>(h)];
        ++valid[i];
      } else {
        // Slot 0 collects legs whose number is outside 1 to 18; it is printed on its own line
        // after the totals.
        ++count[i][0];
      }
    }
  }
  const std::string rule(42, '-');
  // A zero becomes seven blanks, as wide as a printed number, so the columns stay aligned.
  const auto cell = [](int n) { return n == 0 ? std::string(7, ' ') : StrFormat("%6d ", n); };
  std::string t = SJ(u8"馬番 :   第1R   第2R   第3R   第4R   第5R \r\n") + rule + "\r\n";
  for (int h = 1; h <= 18; ++h) {
    t += StrFormat(SJ(u8"%2d番 : ").c_str(), h);
    for (int leg = 0; leg < kW5Legs; ++leg)
      t += cell(count[static_cast<size_t>(leg)][static_cast<size_t>(h)]);
    t += "\r\n";
  }
  t += rule + "\r\n" + SJ(u8"合計 : ");
  for (const int n : valid) t += cell(n);
  t += "\r\n" + rule + "\r\n" + SJ(u8"未指 : ");
  for (const auto& c : count) t += cell(c[0]);
  std::array<int, kW5Legs> most{}, least{}, horses{};
  for (size_t i = 0; i < count.size(); ++i) {
    for (size_t h = 1; h <= 18; ++h) {
      const int n = count[i][h];
      most[i] = std::max(most[i], n);
      if (n > 0) {
        // The least count is taken over horses that do appear; 0 means none met so far.
        least[i] = least[i] == 0 ? n : std::min(least[i], n);
        ++horses[i];
      }
    }
  }
  const auto line = [&](const std::string& head, const std::array<int, kW5Legs>& v) {
    std::string l = head;
    for (const int n : v) l += StrFormat("%6d ", n);
    return l;
  };
  std::array<int, kW5Legs> base{};
  int64_t product = 1;
  for (size_t i = 0; i < base.size(); ++i) {
    // Counts of 4, 6 and 2 in a leg give 3 horses with a least count of 2, so a base of 6.
    base[i] = horses[i] * least[i];
    // The size of the full formation: 2, 1, 3, 1 and 2 horses make 12 combinations, and a leg
    // without a horse makes it 0. It is printed under the real row count for comparison.
    product *= horses[i];
  }
  int rows = 0;
  for (const std::string& row : s_.OddsList) rows += row.size() == 10 ? 1 : 0;
  t +=
      "\r\n" + rule + "\r\n" + line(SJ(u8"最大 : "), most) + "\r\n" + line(SJ(u8"最小 : "), least) +
      "\r\n" + line(SJ(u8"頭数 : "), horses) + "\r\n" + line("BASE : ", base) + "\r\n" + rule +
      "\r\n" + StrFormat(SJ(u8"　　　　　総目数 : %8d").c_str(), rows) + "\r\n" +
      StrFormat(SJ(u8"頭数による総目数 : %8lld").c_str(), static_cast<long long>(product)) + "\r\n";
  return t;
}

std::string Dvw5OddsEdit::FormationSimulationText() const {
  std::string text;
  // With an empty stop function the simulation runs to its end, so the result needs no check.
  FormationSimulation(&text, {});
  return text;
}

// In up to ten rounds, looks for a formation whose combinations are all still in the list, takes
// them out and goes on with the rest. When stopNow ends it early the result is false and `text` is
// left untouched.
bool Dvw5OddsEdit::FormationSimulation(std::string* text,
                                       const std::function<bool()>& stopNow) const {
  std::vector<std::string> rest;
  for (const std::string& row : s_.OddsList) {
    if (row.size() == 10) rest.push_back(row);
  }
  std::string t = SJ(u8"◆有効目数 ") + std::to_string(rest.size()) +
                  SJ(u8"件 からのフォーメーション生成シミュレーション") + "\r\n\r\n";
  int formations = 0;
  int64_t covered = 0, checked = 0;
  SharedState& shared = Shared();
  const int divisor = shared.BeginProgress(10);
  for (int round = 0; round < 10; ++round) {
    shared.SetProgressPosition(round / divisor);
    // Rebuilt each round because the rows of the last formation are gone. The set makes the many
    // membership tests below cheap.
    std::unordered_set<std::string> in(rest.begin(), rest.end());
    std::array<std::array<int, 19>, kW5Legs> count{};
    for (const std::string& row : rest) {
      for (int leg = 0; leg < kW5Legs; ++leg) {
        const int h = Dvw5Screen::RowHorse(row, leg);
        // Numbers outside 1 to 18 go to slot 0, which the formation's horses, starting at 1, do
        // not use.
        ++count[static_cast<size_t>(leg)][static_cast<size_t>(h >= 1 && h <= 18 ? h : 0)];
      }
    }
    std::array<std::vector<int>, kW5Legs> f;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      // The runner count must not exceed 18, the last slot of `count`.
      const int runners = s_.Runners(static_cast<int>(i));
      for (int h = 1; h <= runners; ++h) {
        if (count[i][static_cast<size_t>(h)] > 0) f[i].push_back(h);
      }
    }
    // Drop the rarest horse of the first combination the rows lack, until
    // the formation is covered or empty.
    std::vector<std::string> combos;
    // Each pass walks the whole formation from its first combination again. A failed pass removes
    // one horse, so the loop comes to an end. The counts stay those of the round's start.
    while (true) {
      combos.clear();
      bool empty = false;
      for (const auto& legHorses : f) empty = empty || legHorses.empty();
      // A leg without horses makes no formation; `combos` is empty here, so the round adds
      // nothing.
      if (empty) break;
      std::array<size_t, kW5Legs> at{};
      bool missing = false;
      while (true) {
        // Must have the same form as the list's rows to be found: horses 3, 11, 1, 7 and 16 give
        // "0311010716".
        const std::string c = StrFormat("%2.2d%2.2d%2.2d%2.2d%2.2d", f[0][at[0]], f[1][at[1]],
                                        f[2][at[2]], f[3][at[3]], f[4][at[4]]);
        if (!in.contains(c)) {
          int drop = 0;
          for (int leg = 1; leg < kW5Legs; ++leg) {
            const auto countOf = [&](int l) {
              return count[static_cast<size_t>(l)][static_cast<size_t>(
                  f[static_cast<size_t>(l)][at[static_cast<size_t>(l)]])];
            };
            // The strict comparison lets the earlier leg lose its horse when counts are equal.
            if (countOf(leg) < countOf(drop)) drop = leg;
          }
          auto& legHorses = f[static_cast<size_t>(drop)];
          legHorses.erase(legHorses.begin() +
                          static_cast<ptrdiff_t>(at[static_cast<size_t>(drop)]));
          missing = true;
          break;
        }
        // The stop function is asked once per 1024 combinations found, and nothing is counted
        // without one. The progress has to be ended before leaving here as well.
        if (stopNow && ++checked % 1024 == 0 && stopNow()) {
          shared.EndProgress();
          return false;
        }
        combos.push_back(c);
        int leg = kW5Legs - 1;
        // Steps like a counter whose last leg turns fastest. With 2 horses in leg 4 and 3 in leg
        // 5, positions 0,2 go on to 1,0. Running out of legs means the formation is fully covered.
        while (leg >= 0 && ++at[static_cast<size_t>(leg)] == f[static_cast<size_t>(leg)].size()) {
          at[static_cast<size_t>(leg)] = 0;
          --leg;
        }
        if (leg < 0) break;
      }
      if (!missing) break;
    }
    // A single combination is no gain over its own row, so it stays in the rest.
    if (combos.size() > 1) {
      for (int leg = 0; leg < kW5Legs; ++leg) {
        t += StrFormat(SJ(u8"第%1dR : ").c_str(), leg + 1);
        for (const int h : f[static_cast<size_t>(leg)]) t += StrFormat("%3d", h);
        t += "\r\n";
      }
      // The rows are taken out only further down, so what remains is found here by subtraction.
      t += StrFormat(SJ(u8"生成 %1d 件 /残 %1d 件").c_str(), static_cast<int>(combos.size()),
                     static_cast<int>(rest.size() - combos.size())) +
           "\r\n\r\n";
      ++formations;
      covered += static_cast<int64_t>(combos.size());
      const std::unordered_set<std::string> gone(combos.begin(), combos.end());
      std::erase_if(rest, [&](const std::string& row) { return gone.contains(row); });
    }
  }
  shared.EndProgress();
  const size_t all = s_.OddsList.size();
  // An empty list has no percentages; they would divide by zero.
  if (all > 0) {
    const double rows = static_cast<double>(all);
    // A formation counts as one vote and each leftover row as one. Of 100 rows, two formations
    // covering 80 leave 20 + 2 = 22 votes, shown as 22.0%, with 80.0% covered.
    const int64_t votes = static_cast<int64_t>(rest.size()) + formations;
    t += StrFormat(SJ(u8"全 %1d 件の目から生成できたフォメーション数 %1d 件 (計%1lld点 / %3.1f%%)")
                       .c_str(),
                   static_cast<int>(all), formations, static_cast<long long>(covered),
                   covered * 100 / rows) +
         "\r\n" + SJ(u8"残 ") + std::to_string(rest.size()) + SJ(u8" 点") + "\r\n" +
         StrFormat(SJ(u8"要投票総件数計 %1lld 件 (圧縮率 %3.1f%%)").c_str(),
                   static_cast<long long>(votes), votes * 100 / rows);
  }
  *text = std::move(t);
  return true;
}

}  // namespace zelq

/*
 * Writes the statistics text of the WIN5 days as Shift_JIS lines. One pass walks a range of rows,
 * CountDay adds each settled day to a Win5Tally, and the writers then print sums, averages, the
 * winners' popularities and the per-day table from it. The pass returns early when there is no
 * settled day or no winner with a popularity, and the table writers rely on that, since they
 * divide by those counts. Win5StatisticsText runs the pass over the whole list and again over a
 * selection.
 */
#include "screens/win5/list/win5_stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "foundation/amount_texts.h"
#include "foundation/date_texts.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

namespace {

constexpr const char* kStatsCrLf = "\r\n";

// Halves go to the even neighbour (the default rounding mode).
int64_t RoundEven(double v) { return static_cast<int64_t>(std::nearbyint(v)); }

// A day counts once it has a payout or has carried money over; other days stay out of the sums.
bool IsSettledDay(const TDLW5Data& r) { return r.Payout[0] > 0 || r.CarryOverOut > 0; }

struct Win5Tally {
  int settled = 0, paid = 0, deadHeats = 0;
  std::string firstDate, lastDate;
  int64_t votes = 0, combos = 0, hits = 0, payouts = 0;
  // Taken off hits and payouts before averaging: hit counts of 100 and 50 add 150 to hits and 75
  // here, which leaves their mean of 75.
  int64_t hitFix = 0, payoutFix = 0;
  int winners = 0, popSum = 0;
  std::array<int, 5> legWinners{}, legPopSum{};
  // [popularity 1..11][leg], 11 the 11th favourite or lower.
  std::array<std::array<int, 5>, 12> byPop{};
  // [band][column]: columns 5 or more, 4+, 3+, 2+, 1+, 0 winners of a day.
  std::array<std::array<int, 6>, 9> days{};
};

void CountDay(const TDLW5Data& r, Win5Tally& t) {
  ++t.settled;
  if (r.Payout[0] > 0) ++t.paid;
  // The dates are compared day by day, so the span comes out right whatever order the rows have.
  if (t.firstDate.empty() || r.Date < t.firstDate) t.firstDate = r.Date;
  if (t.lastDate.empty() || r.Date > t.lastDate) t.lastDate = r.Date;
  t.votes += r.TotalVotes;
  t.combos += Win5Combinations(r);
  t.hits += int64_t{r.HitVotes[0]} + r.HitVotes[1];
  t.payouts += int64_t{r.Payout[0]} + r.Payout[1];
  // A dead heat's two payouts count in the sums, their mean in the averages.
  if (r.HitVotes[1] != 0) t.hitFix += RoundEven((double(r.HitVotes[0]) + r.HitVotes[1]) / 2);
  if (r.Payout[1] > 0) t.payoutFix += RoundEven((double(r.Payout[0]) + r.Payout[1]) / 2);
  std::array<int, 9> band{};
  for (int leg = 0; leg < 5; ++leg) {
    // A dead heat fills both slots of its leg, so five legs can yield up to ten winners.
    for (int k = 0; k < (r.DeadHeat[leg] != 0 ? 2 : 1); ++k) {
      const int pop = r.WinNinki[2 * leg + k];
      if (pop == 0) continue;
      const int odds = r.WinOdds[2 * leg + k];
      ++t.winners;
      t.popSum += pop;
      ++t.legWinners[leg];
      t.legPopSum[leg] += pop;
      ++t.byPop[std::min(pop, 11)][leg];
      // The bands overlap, so one winner can count in several: popularity 3 at odds of 4.2, held
      // as 42, falls in the third, fourth, seventh and eighth.
      const bool in[9] = {pop == 1, pop <= 2,  pop <= 3,  pop <= 4,
                          pop >= 5, pop >= 11, odds < 50, odds<100, odds> 199};
      for (int b = 0; b < 9; ++b) band[b] += in[b] ? 1 : 0;
    }
  }
  for (int b = 0; b < 9; ++b) {
    const int v = band[b];
    // The columns overlap as well: a day with 3 counts under three or more, two or more and one or
    // more. The first column tests for above 4 because dead heats can bring more than five.
    const bool col[6] = {v > 4, v >= 4, v >= 3, v >= 2, v >= 1, v == 0};
    for (int c = 0; c < 6; ++c) t.days[b][c] += col[c] ? 1 : 0;
  }
}

// Widths count bytes; a full-width Shift_JIS character has two, which matches its two columns in a
// fixed-pitch font.
std::string SumLine(const char8_t* label, int64_t sum, const char8_t* unit) {
  return detail::SjisFromU8(label) + StrFormat("%20s", Int64ToCommaStr(sum).c_str()) +
         detail::SjisFromU8(unit) + SJ(u8"　 (約") +
         StrFormat("%10s", AmountToUnitText(sum).c_str()) + detail::SjisFromU8(unit) + ")" +
         kStatsCrLf;
}

std::string MeanText(const char8_t* label, int64_t mean, const char8_t* unit) {
  return detail::SjisFromU8(label) +
         StrFormat("%20s", (SJ(u8"約 ") + Int64ToCommaStr(mean)).c_str()) +
         detail::SjisFromU8(unit);
}

std::string Separator() { return std::string(107, '-') + kStatsCrLf; }

void WritePopularity(const Win5Tally& t, std::string& s) {
  std::array<int, 5> w = t.legWinners;
  // A leg without winners would divide by zero; with 1 as the divisor its shares come out as 0.
  for (int& n : w) n = std::max(n, 1);
  s += SJ(u8"単人気回数 --全レース-- 　　--１レース目--  --２レース目--  --３レース目--  "
          u8"--４レース目--  --５レース目--") +
       kStatsCrLf + Separator();
  // Row 11 collects the 11th favourite and lower. The total is a share of all winners, a leg's
  // number a share of that leg's winners.
  for (int z = 1; z <= 11; ++z) {
    int total = 0;
    for (int n : t.byPop[z]) total += n;
    const std::string head = z <= 10 ? ZenkakuNum2(z) + SJ(u8"番人気") : SJ(u8"11人気～");
    s += head + StrFormat("%5d", total) + SJ(u8" 回(") +
         StrFormat("%5.1f%%)", total * 100.0 / t.winners) + SJ(u8"　");
    for (int leg = 0; leg < 5; ++leg) {
      s += StrFormat(" %4d", t.byPop[z][leg]) + SJ(u8" 回(") +
           StrFormat("%5.1f%%)", t.byPop[z][leg] * 100.0 / w[leg]);
    }
    s += kStatsCrLf;
  }
  s += kStatsCrLf + Separator() + SJ(u8"平均人気  ") +
       StrFormat("%4.1f", double(t.popSum) / t.winners) + SJ(u8"人気          ");
  for (int leg = 0; leg < 5; ++leg) {
    s += StrFormat("%4.1f", double(t.legPopSum[leg]) / w[leg]) + SJ(u8"人気        ");
  }
  s += kStatsCrLf + Separator() + kStatsCrLf;
}

void WriteDayTable(const Win5Tally& t, std::string& s) {
  static const char8_t* const kBands[9] = {u8"１番人気  ", u8"1～2番人気", u8"1～3番人気",
                                           u8"1～4番人気", u8" 5番人気～", u8"11番人気～",
                                           u8" 5.0倍未満", u8"10.0倍未満", u8"20.0倍以上"};
  s += SJ(u8" (５頭中)   :  ５頭(発生率)    ４頭以上(率)    ３頭以上(率)    ２頭以上(率)    "
          u8"１頭以上(率)    ０頭(発生率)") +
       kStatsCrLf + Separator();
  for (int b = 0; b < 9; ++b) {
    s += detail::SjisFromU8(kBands[b]) + "  :";
    for (int c = 0; c < 6; ++c) {
      // The share is of the settled days. As the columns overlap, a row does not add up to 100;
      // the last two columns, one or more and none, do so together.
      s += StrFormat("%4d", t.days[b][c]) + SJ(u8"回(") +
           StrFormat("%5.1f%%)  ", double(t.days[b][c]) / t.settled * 100);
    }
    s += kStatsCrLf;
    if (b == 3 || b == 5 || b == 8) s += Separator();
  }
  s += std::string(kStatsCrLf) + kStatsCrLf;
}

}  // namespace

std::string Win5StatisticsPass(const std::vector<TDLW5Data>& rows, int first, int last,
                               bool selection) {
  // The ends may come in either order. An empty list arrives as 0 and -1, is swapped to -1 and 0
  // and then clamped to 0 and -1, so the loop does not run.
  if (first > last) std::swap(first, last);
  first = std::max(first, 0);
  last = std::min(last, static_cast<int>(rows.size()) - 1);
  Win5Tally t;
  for (int i = first; i <= last; ++i) {
    const TDLW5Data& r = rows[i];
    for (uint8_t d : r.DeadHeat) t.deadHeats += d != 0 ? 1 : 0;
    if (IsSettledDay(r)) CountDay(r, t);
  }
  std::string s =
      SJ(u8"◆") + (selection ? SJ(u8"範囲選択分・") : std::string()) +
      SJ(u8"WIN5データ(確定分対象) [") + Date8ToJpText(t.firstDate) + SJ(u8"～") +
      Date8ToJpText(t.lastDate) +
      StrFormat(SJ(u8"] (確定 %1d 件 / 配当あり %1d 件 / 同着レース数 %1d レース)").c_str(),
                t.settled, t.paid, t.deadHeats) +
      kStatsCrLf + kStatsCrLf;
  s += SumLine(u8"票数合計　", t.votes, u8"票");
  s += SumLine(u8"組数合計　", t.combos, u8"点");
  s += SumLine(u8"的中票数　", t.hits, u8"票");
  s += SumLine(u8"配当合計　", t.payouts, u8"円") + kStatsCrLf;
  if (t.settled < 1) return s;
  const int64_t votes = RoundEven(double(t.votes) / t.settled);
  const int64_t combos = RoundEven(double(t.combos) / t.settled);
  s += MeanText(u8"平均票数　", votes, u8"票") + SJ(u8"　 (約") +
       StrFormat("%10s", AmountToUnitText(votes).c_str()) + SJ(u8"票)") + kStatsCrLf;
  s += MeanText(u8"平均組数　", combos, u8"点") + SJ(u8"　 (約") +
       StrFormat("%10s", AmountToUnitText(combos).c_str()) + SJ(u8"点)") + kStatsCrLf;
  s += MeanText(u8"平均的中　", RoundEven(double(t.hits - t.hitFix) / t.settled), u8"票") +
       kStatsCrLf;
  if (t.paid >= 1) {
    // Averaged over the days that paid, not over the settled ones, so days that only carried over
    // do not pull it down.
    const int64_t payout = RoundEven(double(t.payouts - t.payoutFix) / t.paid);
    s += MeanText(u8"平均配当　", payout, u8"円") + SJ(u8"　 (約") +
         StrFormat("%10s", AmountToUnitText(payout).c_str()) + SJ(u8"円 / ") +
         StrFormat("%1d", t.paid) + SJ(u8" 件)") + kStatsCrLf + kStatsCrLf;
  }
  if (t.winners < 1) return s;
  WritePopularity(t, s);
  WriteDayTable(t, s);
  return s;
}

std::string Win5StatisticsText(const std::vector<TDLW5Data>& rows, bool multiCell, int selFirst,
                               int selLast) {
  std::string s = Win5StatisticsPass(rows, 0, static_cast<int>(rows.size()) - 1, false);
  if (multiCell) s += Win5StatisticsPass(rows, selFirst, selLast, true);
  return s;
}

}  // namespace zelq

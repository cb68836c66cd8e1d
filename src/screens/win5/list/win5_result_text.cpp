/*
 * Formats WIN5 days as fixed-width code page 932 text. A day's block runs from the date heading
 * through carry-over, votes and combinations to the payouts, then optionally the legs. Winner
 * fields hold two slots per leg, 2*leg and 2*leg+1, the second being non-zero in a dead heat.
 * Blank fields are padded with spaces to the width of their filled form, so that the columns stay
 * aligned.
 */
#include "screens/win5/list/win5_result_text.h"

#include <string_view>

#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "foundation/win5_texts.h"

namespace zelq {
namespace {

constexpr size_t kResultComboBlock = 29;  // five 2-digit numbers, payout 9, votes 10
const char* const kCrLf = "\r\n";

void AppendCombos(std::string& t, const TDLW5Data& r) {
  // Without any combination, a carry-over to the next time tells "no winning ticket" from "not
  // settled yet".
  if (r.ComboCount == 0) {
    t += r.CarryOverOut > 0 ? SJ(u8"　　【配当】　 (的中無し)") : SJ(u8"　　【配当】　 (未確定)");
    t += kCrLf;
    return;
  }
  if (r.ComboCount == 1) {
    // The even slots are the first winner of each leg; a single combination needs no second ones.
    t += StrFormat(SJ(u8"　　　[%2d-%2d-%2d-%2d-%2d]　").c_str(), r.Winner[0], r.Winner[2],
                   r.Winner[4], r.Winner[6], r.Winner[8]);
    t += r.Payout[0] < 1 ? SJ(u8"　(的中無し)")
                         : StrFormat(SJ(u8"【%11s円】(的中 :%6d票) ").c_str(),
                                     IntToCommaStr(r.Payout[0]).c_str(), r.HitVotes[0]);
    t += kCrLf;
    return;
  }
  // Several combinations come from the raw text: numbers at 0, payout at 10, votes at 19 of each
  // block. An incomplete block at the end is not read, and a block whose first number is 0 ends
  // the list.
  for (size_t at = 0; at + kResultComboBlock <= r.ComboText.size(); at += kResultComboBlock) {
    const std::string_view block = std::string_view(r.ComboText).substr(at, kResultComboBlock);
    if (StrToIntZ(block.substr(0, 2)) == 0) break;
    t += SJ(u8"　　　[");
    for (int h = 0; h < 5; ++h) {
      if (h > 0) t += "-";
      t += StrFormat("%2d", StrToIntZ(block.substr(2 * h, 2)));
    }
    const int payout = StrToIntZ(block.substr(10, 9));
    t += payout < 1 ? SJ(u8"]　　(的中無し)")
                    : StrFormat(SJ(u8"]　【%11s円】(的中 :%6d票) ").c_str(),
                                IntToCommaStr(payout).c_str(), StrToIntZ(block.substr(19, 10)));
    t += kCrLf;
  }
}

bool InLegOrder(const TDLW5Data& r) {
  for (int k = 0; k < 5; ++k) {
    if (r.VoteOrder[k] != k) return false;
  }
  return true;
}

// The leg's place 1-5 in the order the legs were decided.
int DecisionPosition(const TDLW5Data& r, int leg) {
  for (int k = 0; k < 5; ++k) {
    if (r.VoteOrder[k] == leg) return k + 1;
  }
  // A leg the order does not hold counts as decided in its own place, so its label stays the plain
  // one.
  return leg + 1;
}

// The win parlay up to `leg` in decision order: the product of the legs'
// winning odds, a dead heat's two odds combined; `count` legs were taken.
double ParlayUpTo(const TDLW5Data& r, int leg, int& count) {
  double p = 1;
  count = 0;
  for (int k = 0; k < 5; ++k) {
    const int l = r.VoteOrder[k];
    // A value above 4 names no leg and ends the chain there.
    if (l > 4) break;
    const int a = r.WinOdds[2 * l], b = r.WinOdds[2 * l + 1];
    if (r.Winner[2 * l + 1] != 0 && a > 0 && b > 0) {
      // Odds are in tenths, so 10/a is the reciprocal of the real odds. Odds of 3.0 and 6.0 (30
      // and 60) give 1/3 + 1/6 = 0.5, and the product doubles.
      p /= 10.0 / a + 10.0 / b;
    } else {
      p *= a / 10.0;
    }
    ++count;
    // Odds of 0 turn the product into 0, which stops the loop here before later legs are
    // multiplied; ParlayText then prints blanks.
    if (l == leg || p < 1) break;
  }
  return p;
}

std::string ParlayText(const TDLW5Data& r, int leg) {
  int count = 0;
  const double p = ParlayUpTo(r, leg, count);
  if (p == 0) return std::string(10, ' ');
  // When the legs were decided out of order, the number is two places narrower to make room for
  // the count of legs multiplied.
  std::string t =
      InLegOrder(r) ? StrFormat("%10.1f", p) : StrFormat("%8.1f", p) + CircledNum(count);
  // The label takes four bytes in code page 932 and replaces four leading blanks. Fewer than 7
  // characters in a field of 10 guarantees that those four are blank.
  if (leg == 0 && TrimView(t).size() < 7) t = SJ(u8"単ｺﾛ") + t.substr(4);
  return t;
}

void AppendLeg(std::string& t, const TDLW5Data& r, int leg) {
  static const char* const kLabels[] = {"1st", "2nd", "3rd", "4th", "5th"};
  const int p = DecisionPosition(r, leg);
  // A leg decided out of turn shows both places: the first leg decided third is "1-3". Either form
  // is three characters wide and starts with the leg's digit, which the dead heat line reuses.
  const std::string label = p != leg + 1 ? StrFormat("%1d-%1d", leg + 1, p) : kLabels[leg];
  const bool dead = r.Winner[2 * leg + 1] != 0;
  for (int line = 0; line < (dead ? 2 : 1); ++line) {
    const int w = 2 * leg + line;
    if (line == 0) {
      const std::string& id = r.LegRace[leg];
      t += " " + label + " " + PlaceLetter(StrToIntZ(id.substr(0, 2))) +
           StrFormat("%2dR ", StrToIntZ(id.substr(6, 2))) +
           StrFormat("%-12s ", std::string(TrimView(r.RaceName[leg])).c_str()) +
           std::string(SurfaceLetterJ(r.CourseFlags[leg])) + StrFormat("%4d", r.Kyori[leg]) +
           StrFormat(SJ(u8" %2d頭").c_str(), r.Touroku[leg]);
    } else {
      t += " " + label.substr(0, 1) + SJ(u8"同") + " " + SJ(u8"                          同着");
    }
    t += r.Winner[w] != 0 ? StrFormat(SJ(u8"%2d人").c_str(), r.WinNinki[w]) : std::string(4, ' ');
    const int odds = r.WinOdds[w];
    t += odds > 0 ? StrFormat("%5.1f", odds / 10.0) : std::string(5, ' ');
    // With TanRate 800 and odds of 3.5 (35), the support is 800 / 35.5 = 22.5%; half a tenth is
    // added to the odds.
    t += odds > 0 ? StrFormat("(%4.1f%%)", r.TanRate[leg] / (odds + 0.5)) : std::string(7, ' ');
    if (line == 0) {
      // The estimate runs the other way: TanRate 800 and a support of 0.2 give odds of 0.8 / 0.2 =
      // 4.0, printed with 20.0%.
      t += r.EstSupport[leg] > 0
               ? StrFormat(SJ(u8" 推%5.1f(%4.1f%%)").c_str(),
                           r.TanRate[leg] / 1000.0 / r.EstSupport[leg], r.EstSupport[leg] * 100)
               : std::string(15, ' ');
      t += ParlayText(r, leg);
    }
    t += kCrLf;
  }
}

}  // namespace

std::string Win5ResultBlock(const TDLW5Data& r, bool withLegs) {
  const std::string rule = std::string(78, '-') + kCrLf;
  std::string t = rule + SJ(u8"◆") + Date8ToJpText(r.Date) + "(" +
                  WeekdayOfDate6(std::string_view(r.Date).substr(2)) + ")" + kCrLf + rule;
  const double n = static_cast<double>(r.TotalVotes) - r.RefundVotes;
  if (r.CarryOverIn > 0) {
    t += SJ(u8"　★前回からのキャリーオーバー ：") + Int64ToCommaStr(r.CarryOverIn) + SJ(u8"円");
    // Refunded votes are taken off first, and both figures divide by what remains, so they are
    // left out when nothing does.
    if (n > 0) {
      // With 1,000,000 votes, rate 700 and 70,000,000 yen carried in, the bonus is 70 / 700 * 1000
      // = 100%, and the expected value is (700,000 + 700,000) / 1,000,000 = 1.4 per vote.
      const double bonus = static_cast<double>(r.CarryOverIn) / n / r.Win5Rate * 1000;
      const double expected =
          (n * r.Win5Rate / 1000 + static_cast<double>(r.CarryOverIn) / 100) / n;
      t += StrFormat(SJ(u8" (配当+%4.2f%%").c_str(), bonus) +
           StrFormat(SJ(u8"/期待値 %5.3f)").c_str(), expected);
    }
    t += std::string(kCrLf) + kCrLf;
  }
  if (r.TotalVotes != 0) {
    t += SJ(u8"　総票数：") +
         StrFormat(SJ(u8"%11s票 (約%10s万円)").c_str(), IntToCommaStr(r.TotalVotes).c_str(),
                   Win5ManYenText(r.TotalVotes).c_str()) +
         kCrLf;
  }
  const int64_t combos = Win5Combinations(r);
  t += SJ(u8"　総組数：") +
       StrFormat(SJ(u8"%11s点 (約%10.1f万点)").c_str(), Int64ToCommaStr(combos).c_str(),
                 combos / 10000.0) +
       kCrLf + kCrLf;
  if (r.ComboCount > 1)
    t += StrFormat(SJ(u8"　【同着あり 配当 計 %1d 件】").c_str(), int{r.ComboCount}) + kCrLf;
  AppendCombos(t, r);
  if (r.CarryOverOut > 0) {
    t += std::string(kCrLf) + SJ(u8"　★次回へのキャリーオーバー ：") +
         Int64ToCommaStr(r.CarryOverOut) + SJ(u8"円") + kCrLf;
  }
  if (withLegs) {
    t += kCrLf;
    for (int leg = 0; leg < 5; ++leg) AppendLeg(t, r, leg);
  }
  return t + kCrLf;
}

std::string Win5ResultTextOfDays(const std::vector<const TDLW5Data*>& rows, bool withLegs) {
  std::string t;
  for (const TDLW5Data* r : rows) t += Win5ResultBlock(*r, withLegs);
  return t;
}

}  // namespace zelq

// The day summary's three payout comparison tables: payout data with the
// quinella-to-exacta ratio, wide payouts against the quinella odds of the
// same pairs, and the exacta both ways against the quinella with estimates
// from the win odds.
#include <algorithm>

#include "foundation/date_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_text_output.h"
#include "screens/daysummary/dsum_text_parts.h"

namespace zelq {
namespace {

using dsum_text::Line;

// "連勝": the quinella payout where the race sold quinellas, else the
// bracket quinella payout.
int DsumTableQ(const TDsumData& e) {
  return IsUmarenSold(e.RaceKey, e.RunnerCount) ? e.UmarenPay[0] : e.WakuPay[0];
}

// The wide payout of the pair of horses a and b, wherever the payout record
// put it; 0 when none.
int DsumTableWidePay(const TDsumData& e, int a, int b) {
  // Horse number 0 stands for no horse, and without this test it could match an unused pair in the
  // record.
  if (a == 0 || b == 0) return 0;
  for (size_t j = 0; j < e.WidePairs.size(); ++j) {
    const int x = e.WidePairs[j][0], y = e.WidePairs[j][1];
    // The pair is compared both ways round, so the caller need not know which horse the record
    // puts first.
    if ((x == a && y == b) || (x == b && y == a)) return e.WidePay[j];
  }
  return 0;
}

// Frame shared by the three tables: a blank line, the date with its tail, a blank line, the
// heading, the rows and a closing blank line. `row` is called once for each displayed race in
// screen order and writes its own lines, so it may write none or several.
template <typename Row>
void DsumTable(const DaySummary& d, std::string& out, std::string_view dateTail, const char8_t* header, Row row) {
  Line(out, "");
  Line(out, Date8ToJpText(d.DayDate) + std::string(dateTail));
  Line(out, "");
  Line(out, detail::SjisFromU8(header));
  for (const int index : d.DisplayList) row(d.EntryList[static_cast<size_t>(index)]);
  Line(out, "");
}

}  // namespace

void WritePayoutDataTable(const DaySummary& d, std::string& out) {
  DsumTable(d, out, {}, u8"場Ｒ 頭  人気123  単勝(2/3着単ｵｯｽﾞ)  連勝    馬単  ３連複 連単比", [&](const TDsumData& e) {
    const int q = DsumTableQ(e);
    std::string line = PlaceLetter(e.PlaceCode);
    line += StrFormat("%2d %2d %2d-%2d-%2d", e.RaceNo, e.RunnerCount, e.TopWinPop[0], e.TopWinPop[1], e.TopWinPop[2]);
    // Win odds are held times ten, so 35 prints as 3.5, while payouts print as they are.
    line += StrFormat("%6d(%5.1f/%5.1f)%6d", e.WinPay[0], e.TopWinOdds[1] / 10.0, e.TopWinOdds[2] / 10.0, q);
    // The eight blanks match the width of " %7d", which keeps the later columns in line when there
    // is no payout.
    line += e.UmatanPay[0] > 0 ? StrFormat(" %7d", e.UmatanPay[0]) : std::string(8, ' ');
    line += e.SanpukuPay[0] > 0 ? StrFormat(" %7d", e.SanpukuPay[0]) : std::string(8, ' ');
    // The quinella payout as a share of the exacta payout: 1500 against 3000 gives 50.0%. The test
    // also keeps the division away from zero.
    line += e.UmatanPay[0] > 0 ? StrFormat(" %5.1f%%", q * 100.0 / e.UmatanPay[0]) : std::string(7, ' ');
    Line(out, line);
  });
}

void WriteWideUmarenTable(const DaySummary& d, std::string& out) {
  DsumTable(d, out, SJ(u8"      (9頭立以上)"), u8"場所Ｒ      ワイド配当  ( 同馬連 )   比(%)  頭 単勝人気組合せ",
            [&](const TDsumData& e) {
              if (!IsWideSold(e.RaceKey, e.RunnerCount)) return;
              static constexpr int kPairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
              for (size_t i = 0; i < 3; ++i) {
                const int a = kPairs[i][0], b = kPairs[i][1];
                // Order counts finishing places from 1 but TopWinPop from 0, hence the + 1. The
                // second pair {0, 2} reads Order[1] and Order[3] beside TopWinPop[0] and
                // TopWinPop[2].
                const int ha = e.Order[static_cast<size_t>(a + 1)], hb = e.Order[static_cast<size_t>(b + 1)];
                const int pa = e.TopWinPop[static_cast<size_t>(a)], pb = e.TopWinPop[static_cast<size_t>(b)];
                // UmarenOddsPay is read by pair number, so its order must stay that of kPairs:
                // first-second, first-third, second-third. The wide payout is looked up by horse
                // numbers instead.
                const int wide = DsumTableWidePay(e, ha, hb), held = e.UmarenOddsPay[i];
                std::string line = i == 0 ? PlaceName(e.PlaceCode) + StrFormat("%2d", e.RaceNo) : std::string(6, ' ');
                line += StrFormat("  %2d-%2d ", std::min(ha, hb), std::max(ha, hb));
                line += StrFormat("%6d", wide) + SJ(u8"円") + StrFormat("  (%7.1f )  ", held / 100.0);
                // With a wide payout of 820 and a quinella value of 2350, shown above as 23.5,
                // this gives 34.9%. A missing quinella value prints 0.0%.
                line += StrFormat("%5.1f%% ", held != 0 ? wide * 100.0 / held : 0.0);
                line += StrFormat(" %2d ", e.RunnerCount);
                // Popularities are put in order apart from the horse numbers, so the left
                // popularity need not belong to the left horse.
                line += StrFormat(" %2d", std::min(pa, pb)) + SJ(u8"人気") + StrFormat("-%2d", std::max(pa, pb)) + SJ(u8"人気");
                Line(out, line);
              }
            });
}

void WriteUmatanUmarenTable(const DaySummary& d, std::string& out) {
  DsumTable(d, out, {}, u8"場Ｒ 頭  人気 単オッズ         馬単/      裏  推定値/裏推定値   連勝:  合成値",
            [&](const TDsumData& e) {
              const double exacta = e.UmatanPay[0];
              // A race without an exacta payout gets no row.
              if (exacta <= 0) return;
              const double q = DsumTableQ(e), o1 = e.TopWinOdds[0], o2 = e.TopWinOdds[1], rev = e.UmatanRevOddsPay;
              std::string line = PlaceLetter(e.PlaceCode);
              line += StrFormat("%2d %2d %2d-%2d", e.RaceNo, e.RunnerCount, e.TopWinPop[0], e.TopWinPop[1]);
              line += StrFormat("(%5.1f/%5.1f)", o1 / 10, o2 / 10);
              line += StrFormat(" %8.1f", exacta / 100);
              // Without a value for the reverse order the row ends after the exacta, as the
              // combined figure needs both.
              if (rev > 0) {
                line += StrFormat("/%8.1f", rev / 100);
                // The quinella is split by the win odds. With q 2000, o1 30 and o2 60 the estimate
                // is 2000 * 90 / 60 / 100 = 30.0, and the reverse one below is 60.0. The tenfold
                // scale of the odds cancels out, and zero odds leave blanks instead of dividing by
                // zero.
                line += q * o2 > 0 ? StrFormat("%8.1f", q * (o1 + o2) / o2 / 100) : std::string(8, ' ');
                line += q * o1 > 0 ? StrFormat("/%8.1f", q * (o1 + o2) / o1 / 100) : "/" + std::string(8, ' ');
                // The odds of backing both orders for an equal return: 30.0 and 60.0 combine to 1
                // / (1/30 + 1/60) = 20.0, to be set against the quinella beside it.
                line += StrFormat("%8.1f:%8.1f", 1 / (100 / exacta + 100 / rev), q / 100);
              }
              Line(out, line);
            });
}

}  // namespace zelq

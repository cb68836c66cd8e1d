/*
 * Adds up the displayed rows in a single pass, writing the running profit and loss back into each
 * row, and then formats the sums as the summary texts. The running sums depend on the sequence of
 * the rows, so the totals must be made again after each change of order. Averages and rates with a
 * zero divisor are caught before dividing.
 */
#include "bets/plsearch/plog_totals.h"

#include <algorithm>
#include <cmath>

#include "bets/plsearch/plog_tally.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

PlogTotals ShowTotals(const std::vector<TPlogData*>& shown, int typeChoice, int borderRate,
                      const PlogRowTest& passes) {
  PlogTotals t;
  int64_t running = 0;
  for (TPlogData* row : shown) {
    const PlogFigures fig = FiguresFor(*row, typeChoice);
    // An empty filter function lets every row pass.
    if (fig.Stake > 0 && (!passes || passes(*row))) {
      ++t.Races;
      t.Tensu += fig.Tensu;
      t.HitTensu += fig.HitTensu;
      t.Stake += fig.Stake;
      t.Pay += fig.Pay;
      t.MaxPay = std::max(t.MaxPay, fig.MaxPay);
      // Any return makes a hit, while a win must reach the border rate: 500 back on 1000 at rate
      // 200 is a hit but not a win.
      if (fig.Pay > 0) {
        ++t.HitRaces;
        t.HitStake += fig.Stake;
        t.HitPay += fig.Pay;
      }
      if (RowWon(fig, borderRate)) {
        ++t.WonRaces;
        t.WonStake += fig.Stake;
        t.WonPay += fig.Pay;
      }
      running += fig.Pay - fig.Stake;
    }
    // Set for uncounted rows too, which repeat the sum reached so far instead of keeping an old
    // value.
    row->CumShushi = running;
  }
  return t;
}

int64_t PlogAverageYen(int64_t sum, int64_t count) {
  if (count == 0) return 0;
  // Under the default rounding mode 5 / 2 gives 2 and 7 / 2 gives 4.
  return static_cast<int64_t>(
      std::nearbyint(static_cast<double>(sum) / static_cast<double>(count)));
}

namespace {

std::string PlogRate(int64_t part, int64_t whole, const char* format) {
  // A rate without a base is shown as an empty text, not as 0 %.
  if (whole == 0) return {};
  return StrFormat(format, static_cast<double>(part) * 100.0 / static_cast<double>(whole));
}

// The number and its unit ("円", "点"), the unit in the program's code page.
std::string PlogYen(const char* format, const std::string& unit, int64_t yen) {
  return StrFormat(format, static_cast<long long>(yen)) + unit;
}

}  // namespace

std::vector<PlogTotalLabel> PlogTotalLabels(const PlogTotals& t) {
  // The texts below are assigned by index, so inserting or moving a caption here means renumbering
  // them.
  std::vector<PlogTotalLabel> labels = {
      {SJ(u8"購入レース数"), {}},   {SJ(u8"購入合計"), {}},     {SJ(u8"払戻し計"), {}},
      {SJ(u8"収　　支"), {}},       {SJ(u8"回 収 率"), {}},     {SJ(u8"最高配当"), {}},
      {SJ(u8"勝利レース数"), {}},   {SJ(u8"勝　率"), {}},       {SJ(u8"勝利平均回収率"), {}},
      {SJ(u8"Ｒ平均購入額"), {}},   {SJ(u8"的中レース数"), {}}, {SJ(u8"的中率"), {}},
      {SJ(u8"的中平均回収率"), {}}, {SJ(u8"購入点数計"), {}},   {SJ(u8"的中点数計"), {}},
      {SJ(u8"目的中率"), {}},       {SJ(u8"点平均購入額"), {}}, {SJ(u8"Ｒ平均点数"), {}},
  };
  if (t.Races == 0) return labels;
  labels[0].Text = StrFormat("%6d", t.Races) + SJ(u8"Ｒ");
  labels[1].Text = PlogYen("%10lld", SJ(u8"円"), t.Stake);
  labels[2].Text = PlogYen("%10lld", SJ(u8"円"), t.Pay);
  labels[3].Text = PlogYen("%10lld", SJ(u8"円"), t.Pay - t.Stake);
  labels[4].Text = PlogRate(t.Pay, t.Stake, "%7.1f %%");
  // MaxPay is in tens of yen, so 350 shows as 3500 yen; it is widened to 64 bits before
  // multiplying.
  labels[5].Text = PlogYen("%10lld", SJ(u8"円"), static_cast<int64_t>(t.MaxPay) * 10);
  labels[6].Text = StrFormat("%6d", t.WonRaces) + SJ(u8"Ｒ");
  labels[7].Text = PlogRate(t.WonRaces, t.Races, "%5.1f %%");
  labels[8].Text = PlogRate(t.WonPay, t.WonStake, "%7.1f %%");
  labels[9].Text = PlogYen("%8lld", SJ(u8"円"), PlogAverageYen(t.Stake, t.Races));
  labels[10].Text = StrFormat("%6d", t.HitRaces) + SJ(u8"Ｒ");
  labels[11].Text = PlogRate(t.HitRaces, t.Races, "%5.1f %%");
  labels[12].Text = PlogRate(t.HitPay, t.HitStake, "%7.1f %%");
  labels[13].Text = PlogYen("%8lld", SJ(u8"点"), t.Tensu);
  labels[14].Text = PlogYen("%8lld", SJ(u8"点"), t.HitTensu);
  labels[15].Text = PlogRate(t.HitTensu, t.Tensu, "%5.1f %%");
  // PlogAverageYen would return 0 without tickets; the test leaves the text empty instead.
  if (t.Tensu > 0) labels[16].Text = PlogYen("%8lld", SJ(u8"円"), PlogAverageYen(t.Stake, t.Tensu));
  // Races cannot be zero here because of the early return above.
  labels[17].Text = StrFormat("%4.1f", static_cast<double>(t.Tensu) / t.Races) + SJ(u8"点");
  return labels;
}

}  // namespace zelq

/*
 * Turns one race's judged tickets into stakes, returns and hit counts per bet type and in total,
 * then reads them back for a bet-type choice. TallyRow only adds, so it needs a row with zeroed
 * figures. FiguresFor picks the figures that sorting and totals work on, and RowWon tests them
 * against the border rate.
 */
#include "bets/plsearch/plog_tally.h"

#include <algorithm>

#include "bets/judgement.h"

namespace zelq {

void TallyRow(TPlogData& row, const TPmemData& memo, const TFoList& list, int areaChoice) {
  row.Status = kPlogTallied;
  if (memo.Cancelled) row.Status = kPlogVoid;
  if (memo.Order[0] == 0) row.Status = kPlogUnsettled;
  // A void race refunds every stake: nothing was bought or won.
  if (memo.Cancelled) return;
  for (const auto& p : list) {
    const TFoData& fo = *p;
    if (fo.Horse1 == 0 || fo.Amount <= 0 || IsStruckOut(fo)) continue;
    if (areaChoice != kPlogAllAreas && fo.Area != areaChoice - 1) continue;
    const int type = fo.BetType;
    if (type >= kPlogBetTypes) continue;  // combined tickets are expanded before
    // A refunded ticket is counted only in RefundUnits, so it adds neither stake nor ticket count.
    if (IsTicketVoid(memo, fo)) {
      row.RefundUnits += fo.Amount;
      continue;
    }
    int64_t payout = 0;
    if (HitTest(memo, type, fo.Horse1, fo.Horse2, fo.Horse3, fo.MultiSpec, &payout)) {
      // The payout is in tens of yen per 100 yen and Amount in units of 100 yen: payout 35 with
      // Amount 5 returns 1750 yen on a stake of 500.
      const int64_t ret = payout * fo.Amount * 10;
      row.TypePay[type] += ret;
      row.PayAll += ret;
      ++row.TypeHitTensu[type];
      ++row.HitTensuAll;
      row.TypeMaxPay[type] = std::max<int32_t>(row.TypeMaxPay[type], static_cast<int32_t>(payout));
    }
    const int64_t stake = static_cast<int64_t>(fo.Amount) * 100;
    row.TypeStake[type] += stake;
    row.StakeAll += stake;
    ++row.TypeTensu[type];
    ++row.TensuAll;
    const int h = fo.Horse1;
    // The horse sets use bit h, but the stake arrays use index h - 1; this bound protects both.
    if (h > kPlogMaxHorse) continue;
    if (type == kFoWin) {
      row.TanSet |= 1u << h;
      row.TanStake[h - 1] += stake;
    } else if (type == kFoPlace) {
      row.FukuSet |= 1u << h;
      row.FukuStake[h - 1] += stake;
    }
  }
}

PlogFigures FiguresFor(const TPlogData& row, int typeChoice) {
  PlogFigures fig;
  if (typeChoice <= kPlogAllTypes || typeChoice > kPlogBetTypes) {
    fig.Stake = row.StakeAll;
    fig.Pay = row.PayAll;
    fig.Tensu = row.TensuAll;
    fig.HitTensu = row.HitTensuAll;
    fig.MaxPay = *std::max_element(row.TypeMaxPay.begin(), row.TypeMaxPay.end());
    return fig;
  }
  const int t = typeChoice - 1;
  fig.Stake = row.TypeStake[t];
  fig.Pay = row.TypePay[t];
  fig.Tensu = row.TypeTensu[t];
  fig.HitTensu = row.TypeHitTensu[t];
  fig.MaxPay = row.TypeMaxPay[t];
  return fig;
}

bool RowWon(const PlogFigures& fig, int borderRate) {
  // Multiplying in 64-bit integers avoids rounding at the border: at rate 200, a stake of 1000 is
  // won from exactly 2000. Without the stake test, 0 against 0 would count as won.
  return fig.Stake >= 1 && fig.Pay * 100 >= static_cast<int64_t>(borderRate) * fig.Stake;
}

}  // namespace zelq

/*
 * Turns a race's vote counts into the text and colours of result grid cells. ResultVoteItemCell is
 * the way in: it turns away foreign items, has the record loaded on first need, checks the
 * runner's number and then formats by item. For place odds it finishes with MarkPlaceOdds, which
 * writes over the start of the finished text, so the text has to be complete by then.
 */
#include "screens/results/race/results_vote_items.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "intake/votes/hyosu_estimate.h"
#include "screens/results/race/results_items.h"

namespace zelq {
namespace {

constexpr Color kStrongRed = 0x2020FF;  // #FF2020

}  // namespace

bool IsResultVoteItem(int item) {
  switch (item) {
    case kResultPlaceOdds: case kResultWinVotes: case kResultPlaceVotes: case kResultVoteRatio:
    case kResultPlaceNinki: case kResultWinShare: case kResultPlaceShare:
      return true;
    default:
      return item >= 129 && item <= 134;
  }
}

void MarkPlaceOdds(const HyosuRecord& rec, const S_SD& sd, int horse, int low, CellPaint& p) {
  // The star is two bytes in Shift-JIS, so the text keeps its width. The min stops substr from
  // throwing on a text shorter than two bytes.
  const auto put = [&p](const std::string& mark) { p.text = mark + p.text.substr(std::min<size_t>(2, p.text.size())); };
  for (size_t row = 1; row <= 3; ++row) {
    // ArrivalOrder is read from index 1 and FukuPay from 0, hence row - 1. Payouts are in tens of
    // yen, so 11 is 110 yen.
    if (sd.ArrivalOrder[row] != horse || sd.FukuPay[row - 1] != 11) continue;
    // Paid 110 yen: would its votes have paid only 100?
    int fellows[2] = {0, 0}, k = 0;
    for (size_t other = 1; other <= 3; ++other) {
      if (other != row && k < 2) fellows[k++] = sd.ArrivalOrder[other];
    }
    if (CalcFukuPayoutByHyosu(rec, horse, fellows[0], true, fellows[1]) == 10) {
      p.style.back = vga::kYellow;
      put(SJ(u8"★"));
      return;
    }
    // The horse's row is found but the votes do not give 100 yen, so the adjustment test below
    // still applies.
    break;
  }
  if (low != CalcFukuOddsLowByHyosu(rec, horse, 1)) put(SJ(u8"☆"));
}

bool ResultVoteItemCell(ResultVotes& votes, const S_SD& sd, const SU_SD& r, int item, CellPaint& p) {
  if (!IsResultVoteItem(item)) return false;
  // A LoadedParts of exactly 0 starts a load; a negative value left by a read does not, which
  // spares a new read for each cell.
  if (votes.rec.LoadedParts == 0) {
    votes.LoadHyosu(sd, false);
    p.style.text = vga::kBlack;
  }
  if (!votes.loaded()) return true;
  const HyosuRecord& rec = votes.rec;
  const int n = r.Umaban;
  if (n < 1 || n > kHyosuHorseSlots) return true;
  const int64_t tan = rec.Tan[static_cast<size_t>(n)], fuku = rec.Fuku[static_cast<size_t>(n)];
  const bool refunded = RunnerVotesRefunded(rec, r);
  CellStyle& s = p.style;
  switch (item) {
    case kResultPlaceOdds: {
      if (fuku < 2) return true;
      const int low = CalcFukuOddsLowByHyosu(rec, n, 0);
      p.text = FormatOdds6(low / 10.0) + "-" + FormatOdds6(CalcFukuOddsHighByHyosu(rec, n) / 10.0);
      const int rank = FukuNinkiByHyosu(rec, n);
      if (rank >= 1 && rank <= 3) s.back = Top3Color(static_cast<uint8_t>(rank), s.back, 0);
      if (rec.LoadedParts > 2) {
        // Odds of 1.0 override the popularity colour, and MarkPlaceOdds can then replace the red
        // with yellow.
        if (low == 10) s.back = kStrongRed;
        MarkPlaceOdds(rec, sd, n, low, p);
      }
      return true;
    }
    case kResultWinVotes:
    case kResultPlaceVotes: {
      const int64_t v = item == 72 ? tan : fuku;
      if (v >= 1) p.text = StrFormat("%8lld", static_cast<long long>(v));
      s.text = refunded ? vga::kFuchsia : vga::kGreen;
      return true;
    }
    case kResultVoteRatio:
      if (tan >= 1 && fuku >= 1) {
        p.text = StrFormat("%6.1f%%", static_cast<double>(fuku) / static_cast<double>(tan) * 100.0);
        SetRatioCellColors(s.text, s.back, static_cast<float>(fuku), static_cast<float>(tan));
      }
      return true;
    case kResultPlaceNinki: {
      const int rank = FukuNinkiByHyosu(rec, n);
      if (rank != 0) p.text = StrFormat("%2d", rank);
      if (rank >= 1 && rank <= 3) s.back = Top3Color(static_cast<uint8_t>(rank), s.back, 0);
      return true;
    }
    case kResultWinShare:
    case kResultPlaceShare: {
      if (refunded) return true;
      const int bet = item == 110 ? kVoteWin : kVotePlace;
      // These shares divide by Net, while RunnerComboShareText divides by Totals.
      const int64_t pool = rec.Net(bet);
      if (pool > 0) {
        p.text = StrFormat("%6.1f%%", static_cast<double>(item == 110 ? tan : fuku) / static_cast<double>(pool) * 100.0);
      }
      s.text = vga::kBlue;
      return true;
    }
    default:  // 129..134
      if (refunded) return true;
      // Item 129 becomes code 15 and item 134 becomes code 20, the numbering RunnerComboShareText
      // switches on.
      p.text = RunnerComboShareText(votes, sd, item - 114, n);
      if (item == 132 || item == 133) s.text = vga::kMaroon;
      return true;
  }
}

}  // namespace zelq

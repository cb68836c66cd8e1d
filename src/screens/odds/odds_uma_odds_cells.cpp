// The per-horse view of the odds window: every bet type around the axis
// horse (the selected horse), one partner horse a row.
#include <algorithm>

#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_screen.h"

namespace zelq {
namespace {

// Builds the cells of the view around the selected horse, where row h is partner horse h and row 0
// the titles. Columns 0 to 6 describe the partner in each mode. Beyond them the mode decides: the
// two pair views hand columns 7 to 21 to UmaOddsPairCell, while modes from kUmaOddsTrio up show
// one column per third horse, col - 6. The selected horse's own row has no pair odds and serves as
// the axis row. Both methods read s_ and ctx_ and change neither.
const char8_t* const kUmaOddsTitles[22] = {
    u8"軸",     u8"番",    u8"印",     u8" 相手馬名", u8"Ｃ",      u8"  単勝",  u8"人",    u8" ◆馬",
    u8" 連",    u8" ◆",    u8"枠 連",  u8" ◆馬",     u8"単・表",  u8" ◆馬",   u8"単・裏", u8"馬単合成",
    u8" ◆ワ",   u8"イ ド", u8"３複流", u8"3単2軸M",  u8"単勝比",  u8"馬単比"};

// The columns, by their places in the titles above; a "◆" column holds the
// pair of the odds column beside it.
// clang-format off
enum UmaOddsColumn : int {
  // UmaOddsPairCell and the title row also compare against the plain numbers 8, 11, 12, 18, 20 and
  // 21, so inserting a column means changing those as well.
  kUmaOddsAxis = 0, kUmaOddsUmaban = 1, kUmaOddsMark = 2, kUmaOddsPartnerName = 3, kUmaOddsBadge = 4,
  kUmaOddsTan = 5, kUmaOddsNinki = 6, kUmaOddsUmarenPair = 7, kUmaOddsUmaren = 8,
  kUmaOddsWakurenPair = 9, kUmaOddsWakuren = 10, kUmaOddsUmatanPair = 11, kUmaOddsUmatan = 12,
  kUmaOddsUmatanRevPair = 13, kUmaOddsUmatanRev = 14, kUmaOddsUmatanGosei = 15, kUmaOddsWidePair = 16,
  kUmaOddsWide = 17, kUmaOddsSanpukuFlow = 18, kUmaOddsSantan2AxisMulti = 19, kUmaOddsTanRatio = 20,
  kUmaOddsUmatanRatio = 21,
};
// clang-format on

constexpr Color kUmaOddsBracketLabel = 0xFFFFC0;
constexpr Color kUmaOddsWideLabel = 0x80FF00;

// A pair without a table index, reported as a negative number, reads as 0, the same value callers
// treat as no odds.
int32_t StoredAt(const std::array<int32_t, kUmatanPairCount>& t, int a, int b) {
  const int i = UmatanPairIndex(a, b);
  return i < 0 ? 0 : t[static_cast<size_t>(i)];
}

}  // namespace

OddsCell OddsCellPainter::UmaOddsCell(int col, int row) const {
  const TOddsData& o = *s_.Odds;
  const int n = Runners();
  const int sel = s_.SelectedHorse;
  const int mode = s_.UmaOddsMode;
  OddsCell c = Blank();
  if (row == 0) {
    c.back = vga::kSilver;
    // The bound of 21 keeps the title lookup inside its 22 entries; in the other modes columns
    // from 7 on take horse numbers instead.
    if (col <= 6 || ((mode == OddsScreen::kUmaOddsView1 || mode == OddsScreen::kUmaOddsView2) && col <= 21)) {
      c.text = detail::SjisFromU8(kUmaOddsTitles[col]);
      if (mode == OddsScreen::kUmaOddsView2 && (col == 8 || col == 12)) c.text += SJ(u8" (構成比)");
      if (mode == OddsScreen::kUmaOddsTrifecta && col == 3) c.text = SJ(u8" ３着馬名");
      if (col == 2) c.text = MarkSymbolText(s_.UMarkNo);
    } else if (mode >= OddsScreen::kUmaOddsTrio && col >= 7 && col - 6 <= n) {
      // The first seven columns are fixed, so column 7 stands for horse 1 and column 12 for horse
      // 6.
      const int p = col - 6;
      if (mode == OddsScreen::kUmaOddsTrio) c.text = "  " + ZenkakuDigits(p);
      if (mode == OddsScreen::kUmaOddsPlace) c.text = " " + ZenkakuNum2(p);
      if (mode == OddsScreen::kUmaOddsTrifecta) c.text = " " + ZenkakuNum2(p) + SJ(u8"↓");
    }
    c.separator = col == 1 || col == 2;
    return c;
  }
  const int h = row;
  if (h > n) return c;
  const bool axis = h == sel;
  switch (col) {
    case kUmaOddsAxis:
      if (axis) {
        c.text = SJ(u8"→");
        c.font = vga::kWhite;
        c.back = vga::kBlue;
      }
      break;
    case kUmaOddsUmaban: c = FormatHorseItem(h, kItemNumberInWaku); break;
    case kUmaOddsMark: c = FormatHorseItem(h, kItemWindowMark); break;
    case kUmaOddsPartnerName: c = FormatHorseItem(h, kItemNameFixed); break;
    case kUmaOddsBadge: c = FormatHorseItem(h, kItemBadgeFixed); break;
    case kUmaOddsTan: c = FormatHorseItem(h, kItemTan); break;
    case kUmaOddsNinki: c = FormatHorseItem(h, kItemTanNinkiFixed); break;
    default: {
      if (mode >= OddsScreen::kUmaOddsTrio) {
        const int p = col - 6;
        if (p > n) break;
        const OddsResultHits hits(o, notDispRes_);
        if (axis) {
          // The axis row has no odds to show, so it names each column's horse. UmaList starts at 0
          // while horses start at 1, hence p - 1; a list shorter than the field leaves the cell
          // empty.
          if (p <= static_cast<int>(s_.UmaList.size())) c.text = s_.UmaList[static_cast<size_t>(p - 1)].Bamei;
          c.smallFont = true;
        } else if (p != sel && p != h) {
          if (mode == OddsScreen::kUmaOddsTrio) {
            c = FromFormat(FormatSanrenpukuCell(ctx_, sel, h, p), true);
            if (hits.IsSanrenpukuHit(sel, h, p)) {
              c.font = vga::kWhite;
              c.back = odds_colors::kHitColor;
            }
          } else if (mode == OddsScreen::kUmaOddsPlace) {
            c = FromFormat(FormatFukuPartnerCell(ctx_, sel, p, h), true);
          } else if (mode == OddsScreen::kUmaOddsTrifecta) {
            // The selected horse is first, the column horse second and the row horse third,
            // matching the third-place heading over the names. The hit test must use the same
            // order, since a trifecta depends on it.
            c = FromFormat(FormatSanrentanCell(ctx_, sel, p, h, false), true);
            if (hits.IsSanrentanHit(sel, p, h)) {
              c.font = vga::kWhite;
              c.back = odds_colors::kHitColor;
            }
          }
        }
      } else if (!axis && col <= 21) {
        // The axis row is kept out because a horse cannot be paired with itself.
        c = UmaOddsPairCell(col, h);
      }
      break;
    }
  }
  // These settings come after the switch because the cases replace c as a whole and would discard
  // them. The axis row's yellow also covers a helper's background, except in column 0, which keeps
  // its blue arrow.
  c.selectable = true;
  if (axis && col != 0) c.back = odds_colors::kLightYellow;
  c.separator = col == 1 || col == 2 ||
                ((mode == OddsScreen::kUmaOddsView1 || mode == OddsScreen::kUmaOddsView2) &&
                 (col == 20 || col == 21));
  return c;
}

// Expects h to be a runner other than the selected horse. Bets without order use a and b, the
// smaller number first, while the exacta columns keep sel and h apart so the direction is not
// lost.
OddsCell OddsCellPainter::UmaOddsPairCell(int col, int h) const {
  const TOddsData& o = *s_.Odds;
  const int n = Runners();
  const int sel = s_.SelectedHorse;
  const int a = std::min(sel, h), b = std::max(sel, h);
  const OddsResultHits hits(o, notDispRes_);
  OddsCell c = Blank();
  const auto blackOnHit = [&c](bool paid) {
    if (paid) {
      c.font = vga::kBlack;
      c.back = odds_colors::kHitColor;
    }
  };
  const auto exacta = [&o](int x, int y) { return StoredAt(o.UmatanOdds, x, y); };
  // Both exacta orders as one bet: 1 / (1 / e(s, h) + 1 / e(h, s)).
  const double e1 = exacta(sel, h) / 10.0, e2 = exacta(h, sel) / 10.0;
  // Odds of 20.0 and 30.0 give 12.0. If either order has no odds the result is 0, and the combined
  // exacta column stays empty.
  const double both = e1 > 0 && e2 > 0 ? 1.0 / (1.0 / e1 + 1.0 / e2) : 0.0;
  const int wa = UmabanToWaku(sel, n), wb = UmabanToWaku(h, n);
  const int waku = WakuPairIndex(wa, wb);
  // In ordinary odds, not tenths, so it compares directly with the combined exacta. It falls back
  // to the bracket pair without quinella sales, and to 0 if that pair has no index.
  const double quinella =
      ctx_.umarenSold ? o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))] / 10.0
                      : (waku >= 0 ? o.WakurenOdds[static_cast<size_t>(waku)] / 10.0 : 0.0);
  switch (col) {
    case kUmaOddsUmarenPair:
      c.text = StrFormat("%2d-%2d", a, b);
      c.back = IsUmarenBelowWakuren(o, a, b) ? vga::kLime : odds_colors::kLightAqua;
      blackOnHit(hits.IsUmarenHit(a, b));
      return c;
    case kUmaOddsUmaren: {
      c = FromFormat(FormatUmarenCell(ctx_, a, b), true);
      // Sums 1 / odds over the selected horse's quinellas. With stored odds of 50 and 200 that is
      // 0.2 + 0.05 = 0.25, so the pair at 5.0 holds 20 / 0.25 = 80.0% of them. Pairs without odds
      // are skipped to avoid dividing by zero.
      double sum = 0;
      for (int i = 1; i <= n; ++i) {
        if (i != sel && o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(sel, i))] > 0) {
          sum += 10.0 / o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(sel, i))];
        }
      }
      const int32_t q = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))];
      if (q > 0 && sum > 0) c.text += StrFormat(" (%4.1f%%)", 100.0 / (q / 10.0) / sum);
      return c;
    }
    case kUmaOddsWakurenPair:
      c.text = StrFormat("%1d-%1d", std::min(wa, wb), std::max(wa, wb));
      c.back = IsUmarenBelowWakuren(o, a, b) ? vga::kLime : kUmaOddsBracketLabel;
      blackOnHit(hits.IsWakurenHit(wa, wb));
      return c;
    case kUmaOddsWakuren: return FromFormat(FormatWakurenCell(ctx_, wa, wb), true);
    case kUmaOddsUmatanPair:
    case kUmaOddsUmatanRevPair:
      c.text = col == 11 ? StrFormat("%2d-%2d", sel, h) : StrFormat("%2d-%2d", h, sel);
      c.back = odds_colors::kLightGreen;
      blackOnHit(col == 11 ? hits.IsUmatanHit(sel, h) : hits.IsUmatanHit(h, sel));
      return c;
    case kUmaOddsUmatan: {
      c = FromFormat(FormatUmatanCell(ctx_, sel, h, false, true), true);
      // The same share as for the quinella, but only over exactas with the selected horse first.
      // Odds of 10.0 against a sum of 0.5 show 20.0%.
      double sum = 0;
      for (int i = 1; i <= n; ++i) {
        if (i != sel && exacta(sel, i) > 0) sum += 10.0 / exacta(sel, i);
      }
      if (e1 > 0 && sum > 0) c.text += StrFormat(" (%4.1f%%)", 100.0 / e1 / sum);
      return c;
    }
    case kUmaOddsUmatanRev: return FromFormat(FormatUmatanCell(ctx_, h, sel, false, true), true);
    case kUmaOddsUmatanGosei:
      if (both > 0) {
        c.text = ShareMode() ? StrFormat("%6.1f%%", RatePercent(kBetUmatan) / both) : StrFormat("%7.1f", both);
        // The star marks pairs whose quinella odds are lower than both exacta orders combined, for
        // example 11.5 against 12.0.
        if (quinella > 0 && quinella < both) c.text += "*";
      }
      return c;
    case kUmaOddsWidePair:
      c.text = StrFormat("%2d-%2d", a, b);
      c.back = kUmaOddsWideLabel;
      blackOnHit(hits.IsWideHit(a, b));
      return c;
    case kUmaOddsWide: return FromFormat(FormatWideCell(ctx_, a, b, false), true);
    case kUmaOddsSanpukuFlow:
    case kUmaOddsSantan2AxisMulti: {
      // Adds 1 / odds over the bets that cover this pair with any third horse; the inverse is the
      // combined odds. Three trios at 30.0 sum to 0.1 and make 10.0.
      double sum = 0;
      for (int i = 1; i <= n; ++i) {
        if (i == sel || i == h) continue;
        if (col == 18) {
          const int32_t v = o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(sel, h, i))];
          if (v > 0) sum += 10.0 / v;
        } else {
          // All six finishing orders of the three horses count here, because trifecta odds are
          // stored per order while the trio needs one lookup.
          const int t[6][3] = {{sel, h, i}, {sel, i, h}, {h, sel, i}, {h, i, sel}, {i, sel, h}, {i, h, sel}};
          for (const auto& x : t) {
            const int32_t v = o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(x[0], x[1], x[2]))];
            if (v > 0) sum += 10.0 / v;
          }
        }
      }
      if (sum > 0) {
        const int bet = col == 18 ? kBetSanrenpuku : kBetSanrentan;
        // Share mode multiplies by the rate instead of inverting: a sum of 0.1 at a rate of 75
        // shows 7.5%, the same as 75 divided by odds of 10.0.
        c.text = ShareMode() ? StrFormat("%5.1f%%", sum * RatePercent(bet)) : StrFormat("%6.1f", 1.0 / sum);
        const int32_t upper = o.WideOddsHigh[static_cast<size_t>(UmarenPairIndex(a, b))];
        // The star appears when even the upper wide odds stay below the combined odds, as with 8.5
        // against 10.0. The test uses the odds in share mode as well.
        if (upper > 0 && upper / 10.0 < 1.0 / sum) c.text += "*";
      }
      c.font = col == 18 ? vga::kRed : vga::kBlue;
      return c;
    }
    case kUmaOddsTanRatio:
      if (o.TanOdds[static_cast<size_t>(h)] > 0 && o.TanOdds[static_cast<size_t>(sel)] > 0) {
        // Above 1 the partner is the longer shot: 12.0 against the selected horse's 4.0 gives
        // 3.00.
        c.text = StrFormat("%6.2f", WinOdds(h) / WinOdds(sel));
      }
      return c;
    case kUmaOddsUmatanRatio:
      // Reverse order over forward order, so 20.0 with the selected horse first and 30.0 with it
      // second give 1.50.
      if (e1 > 0 && e2 > 0) c.text = StrFormat("%6.2f", e2 / e1);
      return c;
    default: return c;
  }
}

}  // namespace zelq

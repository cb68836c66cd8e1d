// The bet-type tables of the odds window: the quinella and wide half
// matrices, the exacta matrix (and the one derived from the trifecta), the
// trio and trifecta tables of the selected horse and the per-horse view.
#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_screen.h"

namespace zelq {
namespace {


// Puts the full-width form of `n` into a UTF-8 format, which is converted to code page 932 first.
// The format needs one string placeholder and no other.
std::string FullNumber(const char8_t* format, int n) {
  return StrFormat(detail::SjisFromU8(format).c_str(), ZenkakuNum2(n).c_str());
}

// Recolours a cell that won and leaves others as they are. It must run after FromFormat, whose
// result replaces the whole cell, colours included.
void Paid(OddsCell& c, bool paid, Color font) {
  if (!paid) return;
  c.font = font;
  c.back = odds_colors::kHitColor;
}

}  // namespace

// Two half matrices share one grid. Each horse takes two columns, the even one for the partner's
// number and the odd one for the odds. The horse k + 1 fills the column from the top, and the rows
// left free below hold a second horse with a head of its own.
OddsCell OddsCellPainter::PairTableCell(int col, int row, bool wide) const {
  const int n = Runners();
  const int k = col / 2;
  const bool oddsColumn = col % 2 == 1;
  OddsCell c = Blank();
  if (row == 0) {
    c.back = vga::kSilver;
    // The last runner has no higher partner and so gets no head: with 10 runners, horse 9 (k = 8)
    // is the last one named.
    if (oddsColumn && k < n - 1) {
      c.text = FullNumber(wide ? u8"    %2s番" : u8" %2s番", k + 1);
      c.back = vga::kLime;
    }
    return c;
  }
  int a = 0, b = 0;
  // The upper triangle. For k = 3, row 1 is the pair 4-5 and row 14 the pair 4-18; row 15 would
  // need horse 19 and stays blank as a gap.
  if (const int p = k + 1 + row; p <= 18) {
    a = k + 1;
    b = p;
  } else if (!wide && k >= 3) {
    // The lower quinella triangle belongs to horse 20 - k. For k = 4, row 15 is the head of horse
    // 16, and rows 16 and 17 are the pairs 16-17 and 16-18.
    if (row == 19 - k) {
      if (oddsColumn && 20 - k < n) {
        c.text = FullNumber(u8" %2s番", 20 - k);
        c.back = vga::kLime;
      }
      return c;
    }
    if (row > 19 - k) {
      a = 20 - k;
      b = row + 1;
    }
  } else if (wide && k >= 1) {
    // The wide table folds differently: the lower horse is 18 - k and its partner is row - 1. For
    // k = 2, row 17 heads horse 16 and row 18 is the pair 16-17. Changing one fold does not change
    // the other.
    if (row == 19 - k) {
      if (oddsColumn && row - 1 < n) {
        c.text = FullNumber(u8"    %2s番", 18 - k);
        c.back = vga::kLime;
      }
      return c;
    }
    if (row > 19 - k) {
      a = 18 - k;
      b = row - 1;
    }
  }
  // `a` is still 0 in the gap rows. In both triangles b is greater than a, so testing b against
  // the field covers both horses.
  if (a == 0 || b > n) return c;
  if (oddsColumn) {
    return FromFormat(wide ? FormatWideCell(ctx_, a, b, true) : FormatUmarenCell(ctx_, a, b), true);
  }
  const OddsResultHits hits(*s_.Odds, notDispRes_);
  c.text = StrFormat("%2d", b);
  // The order of the tests is the priority: a hit outranks the lime mark for quinella odds below
  // the bracket quinella, which the wide table does not use.
  if (wide ? hits.IsWideHit(a, b) : hits.IsUmarenHit(a, b)) {
    c.back = odds_colors::kHitColor;
  } else if (!wide && IsUmarenBelowWakuren(*s_.Odds, a, b)) {
    c.back = vga::kLime;
  } else {
    c.back = vga::kSilver;
  }
  return c;
}

namespace {
// The head rows of the matrix tables: the column's number, its horse's name,
// its win odds and the sum of its flow; the combinations follow.
enum MatrixHeadRow : int {
  kMatrixRowNumber = 0, kMatrixRowName = 1, kMatrixRowWinOdds = 2, kMatrixRowFlow = 3,
};
}  // namespace

// The column is the first horse and the row the second, after four head rows: column 5, row 6 is 5
// to 3. With `virtualOdds` the cells, the flow row and the hit test switch together to their
// derived counterparts.
OddsCell OddsCellPainter::UmatanTableCell(int col, int row, bool virtualOdds) const {
  const int n = Runners();
  OddsCell c = Blank();
  if (col == 0) {
    c.back = vga::kAqua;
    switch (row) {
      case kMatrixRowNumber: c.text = SJ(u8"番"); break;
      case kMatrixRowName: c.text = SJ(u8"馬"); break;
      case kMatrixRowWinOdds: c.text = SJ(u8"単"); c.back = odds_colors::kLightGreen; break;
      case kMatrixRowFlow: c.text = SJ(u8"総"); c.back = odds_colors::kLightYellow; break;
      default: if (row - 3 <= n) c.text = ZenkakuNum2(row - 3); break;
    }
    return c;
  }
  const int a = col;
  if (row == 0) {
    c.back = vga::kAqua;
    c.text = FullNumber(u8" %2s↓", col);
    return c;
  }
  if (a > n) return c;
  const size_t x = static_cast<size_t>(a);
  switch (row) {
    case kMatrixRowName:
      // Names are stored from index 0 and horses count from 1. The list may be shorter than the
      // field, and the name then stays empty.
      if (a <= static_cast<int>(s_.UmaList.size())) c.text = s_.UmaList[x - 1].Bamei;
      c.smallFont = true;
      return c;
    case kMatrixRowWinOdds:
      if (s_.Odds->TanOdds[x] > 0) c.text = StrFormat("%6.1f", WinOdds(a));
      c.back = odds_colors::kLightGreen;
      return c;
    case kMatrixRowFlow: {
      const double sum = virtualOdds ? s_.ShareSums.SanrentanFirst[x] : s_.ShareSums.UmatanFirst[x];
      // The flow is a sum of shares, and its inverse reads as odds: 0.2 becomes 5.0. A sum of 0
      // leaves the cell without text.
      if (sum > 0) c.text = StrFormat("%6.1f", 1.0 / sum);
      c.back = odds_colors::kLightYellow;
      return c;
    }
    default: break;
  }
  const int b = row - 3;
  // Rows 0 to 3 have returned by now, so b is at least 1. A horse cannot be its own second.
  if (a == b || b > n) return c;
  const OddsResultHits hits(*s_.Odds, notDispRes_);
  if (virtualOdds) {
    c = FromFormat(FormatVirtualUmatanCell(ctx_, a, b, false), true);
    Paid(c, hits.IsWinnerWideHit(a, b), vga::kWhite);
  } else {
    c = FromFormat(FormatUmatanCell(ctx_, a, b, true, false), true);
    Paid(c, hits.IsUmatanHit(a, b), vga::kWhite);
  }
  return c;
}

// The three head rows over a partner column of the trio and trifecta
// tables: its number, its name in the small font and its win odds.
OddsCell OddsCellPainter::PartnerHeadCell(int b, int row, const char8_t* numberFormat) const {
  OddsCell c = Blank();
  const size_t x = static_cast<size_t>(b);
  switch (row) {
    case kMatrixRowNumber:
      c.text = FullNumber(numberFormat, b);
      c.back = vga::kAqua;
      break;
    case kMatrixRowName:
      if (b <= static_cast<int>(s_.UmaList.size())) c.text = s_.UmaList[x - 1].Bamei;
      c.smallFont = true;
      break;
    // Both callers pass rows 0 to 2, so this branch is the win odds row.
    default:
      if (s_.Odds->TanOdds[x] > 0) c.text = StrFormat("%6.1f", WinOdds(b));
      c.back = odds_colors::kLightGreen;
      break;
  }
  return c;
}

OddsCell OddsCellPainter::SanrenpukuTableCell(int col, int row) const {
  const int n = Runners();
  const int sel = s_.SelectedHorse;
  OddsCell c = Blank();
  // The selected horse has no column or row of its own, so numbers from it onward move up by one.
  // With horse 5 selected, column 4 is horse 4 and column 5 is horse 6; likewise row 7 is horse 4
  // and row 8 is horse 6.
  const int b = col >= sel ? col + 1 : col;
  const int t = row - 3 >= sel ? row - 2 : row - 3;
  if (col == 0) {
    c.back = vga::kAqua;
    switch (row) {
      case kMatrixRowNumber: c.text = SJ(u8"番"); break;
      case kMatrixRowName: c.text = SJ(u8"馬"); break;
      case kMatrixRowWinOdds: c.text = SJ(u8"単"); c.back = odds_colors::kLightGreen; break;
      case kMatrixRowFlow: c.text = SJ(u8"流"); c.back = odds_colors::kLightYellow; break;
      default: if (t <= n) c.text = ZenkakuNum2(t); break;
    }
    return c;
  }
  if (b > n) {
    if (row == 0) c.back = vga::kAqua;
    return c;
  }
  if (row <= 2) return PartnerHeadCell(b, row, u8" %2s番");
  if (row == 3) {
    // The wheel of the selected horse and this partner over every third horse.
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
      if (i == sel || i == b) continue;
      const int slot = SanrenpukuIndex(sel, b, i);
      if (slot >= 0 && s_.Odds->SanrenpukuOdds[static_cast<size_t>(slot)] > 0) {
        // Odds are stored in tenths, so 10 / stored is the inverse of the odds: 125 (12.5) adds
        // 0.08. Combinations without odds add nothing and cannot cause a division by zero.
        sum += 10.0 / s_.Odds->SanrenpukuOdds[static_cast<size_t>(slot)];
      }
    }
    if (sum > 0) {
      // The same sum is shown as a share of the pool or as combined odds. A sum of 0.1 gives 10.0,
      // or 7.5% at a rate of 75.
      c.text = ShareMode() ? StrFormat("%5.1f%%", sum * RatePercent(kBetSanrenpuku)) : StrFormat("%6.1f", 1.0 / sum);
    }
    c.back = odds_colors::kLightYellow;
    return c;
  }
  if (t > n) return c;
  c = FromFormat(FormatSanrenpukuCell(ctx_, sel, t, b), true);
  Paid(c, OddsResultHits(*s_.Odds, notDispRes_).IsSanrenpukuHit(sel, t, b), vga::kWhite);
  return c;
}

OddsCell OddsCellPainter::SanrentanTableCell(int col, int row) const {
  const int n = Runners();
  const int sel = s_.SelectedHorse;
  OddsCell c = Blank();
  const int b = col >= sel ? col + 1 : col;
  // There is no flow row here, so the third horses start at row 3, one row higher than in the trio
  // table. With horse 5 selected, row 6 is horse 4 and row 7 is horse 6.
  const int t = row - 2 >= sel ? row - 1 : row - 2;
  if (col == 0) {
    c.back = vga::kAqua;
    switch (row) {
      case kMatrixRowNumber: c.text = SJ(u8"番"); break;
      case kMatrixRowName: c.text = SJ(u8"２"); break;
      case kMatrixRowWinOdds: c.text = SJ(u8"単"); c.back = odds_colors::kLightGreen; break;
      default: if (t <= n) c.text = ZenkakuNum2(t); break;
    }
    return c;
  }
  if (b > n) {
    if (row == 0) c.back = vga::kAqua;
    return c;
  }
  if (row <= 2) return PartnerHeadCell(b, row, u8"↓%2s番");
  if (t > n) return c;
  // Order matters: the selected horse is first, the column's horse second and the row's horse
  // third. The hit test must receive the same order.
  c = FromFormat(FormatSanrentanCell(ctx_, sel, b, t, false), true);
  Paid(c, OddsResultHits(*s_.Odds, notDispRes_).IsSanrentanHit(sel, b, t), vga::kWhite);
  return c;
}

}  // namespace zelq

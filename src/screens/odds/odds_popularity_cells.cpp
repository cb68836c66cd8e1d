// The popularity-order views of the odds window (the combinations of one
// bet type from the most popular down) and the popularity matrix.
#include <algorithm>
#include <array>

#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_screen.h"

namespace zelq {
namespace {

// An index past the row's end or a null entry gives an empty string, so a gap in a title row shows
// as an untitled column and SjisFromU8 is not handed a null pointer.
std::string PopularityTitle(const char8_t* const* titles, size_t count, int col) {
  return col >= 0 && static_cast<size_t>(col) < count && titles[col] != nullptr ? detail::SjisFromU8(titles[col])
                                                                                 : std::string();
}

// Entries stand at their column numbers, so the nullptr gaps must stay: columns 3-9, 12 and 13
// have no title, which keeps the side tables' titles over columns 10, 11, 14 and 15.
const char8_t* const kWakurenListTitles[16] = {u8" 枠", u8"連", u8"人気順", nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, u8"枠番", u8"シェア",
                                               nullptr, nullptr, u8"各馬券売上", u8"  比 率"};
const char8_t* const kUmarenListTitles[14] = {u8"順", u8"目", u8" 馬 連", u8"馬単合成", u8"累積ｼｪｱ",
                                              u8"人", u8"気", u8" 馬単正", u8" 馬単逆", u8" ワイド    (人気)",
                                              u8" 馬名1", u8"単勝1", u8" 馬名2", u8"単勝2"};
const char8_t* const kWideListTitles[11] = {u8"順", u8"目", u8"ワイド", u8"３複流", u8"人", u8"気",
                                            u8" 馬連(人気)", u8" 馬名1", u8"単勝1", u8" 馬名2", u8"単勝2"};
const char8_t* const kUmatanListTitles[13] = {u8"順", u8"馬単", u8"  オッズ", u8"3単1･2総", u8"人",
                                              u8"気", u8"  馬単裏", u8"馬単合成", u8"馬/枠連", u8" １着指名馬名",
                                              u8"単勝1", u8" ２着指名馬名", u8"単勝2"};

// The wakuren list stands in three bands of three columns: rank, pair, odds.
enum WakurenBandColumn : int { kWakurenBandRank = 0, kWakurenBandPair = 1 };
// The list columns by their positions in the title rows above.
// clang-format off
enum UmarenListColumn : int {
  // These values index kUmarenListTitles as well as select the cases of UmarenListCell, so moving
  // a column means changing the title row and the enum together.
  kUmarenColRank1 = 0, kUmarenColRank2 = 1, kUmarenColUmaren = 2, kUmarenColUmatanGosei = 3,
  kUmarenColShareSum = 4, kUmarenColNinki1 = 5, kUmarenColNinki2 = 6, kUmarenColUmatan = 7,
  kUmarenColUmatanRev = 8, kUmarenColWide = 9, kUmarenColName1 = 10, kUmarenColTan1 = 11,
  kUmarenColName2 = 12, kUmarenColTan2 = 13,
};
enum WideListColumn : int {
  // The first two columns match those of the quinella list, because UmarenListCell handles columns
  // 0 and 1 before it splits into its wide and quinella halves.
  kWideColRank1 = 0, kWideColRank2 = 1, kWideColWide = 2, kWideColSanpukuFlow = 3, kWideColNinki1 = 4,
  kWideColNinki2 = 5, kWideColUmaren = 6, kWideColName1 = 7, kWideColTan1 = 8, kWideColName2 = 9,
  kWideColTan2 = 10,
};
enum UmatanListColumn : int {
  // UmatanListCell tests the two win-odds columns against the plain number 10, so a new value for
  // kUmatanColTan1 has to be carried over to that test too.
  kUmatanColRank = 0, kUmatanColUmatan = 1, kUmatanColOdds = 2, kUmatanColSantan12 = 3,
  kUmatanColNinki1 = 4, kUmatanColNinki2 = 5, kUmatanColReverse = 6, kUmatanColGosei = 7,
  kUmatanColUmarenWakuren = 8, kUmatanColName1 = 9, kUmatanColTan1 = 10, kUmatanColName2 = 11,
  kUmatanColTan2 = 12,
};
// clang-format on

const char8_t* const kBetTypeLabels[9] = {u8"   単勝", u8"   複勝", u8"   枠連", u8"   馬連", u8"  ワイド",
                                          u8"   馬単", u8"  ３連複", u8"  ３連単", u8" [ 合計 ]"};

// N is deduced from the array, so the bound checked in PopularityTitle follows the title row when
// entries are added or removed.
template <size_t N>
OddsCell TitleCell(OddsCell c, const char8_t* const (&titles)[N], int col) {
  c.back = vga::kSilver;
  c.text = PopularityTitle(titles, N, col);
  return c;
}

}  // namespace

// Needs s_.Odds to be set, as it is dereferenced at once. Columns 0-8 are the ranking, cut into
// three bands of 12 rows; columns 10-15 are side tables whose rows stand for brackets or bet
// types, not ranks. A position that no branch claims stays blank.
OddsCell OddsCellPainter::WakurenListCell(int col, int row) const {
  const TOddsData& o = *s_.Odds;
  OddsCell c = Blank();
  if (row == 0) return TitleCell(c, kWakurenListTitles, col);
  if (col <= 8) {
    if (row > 12) return c;
    // Column 4, row 5 gives 12 * (4 / 3) + 5 = rank 17, and 4 % 3 = 1 makes it the pair column.
    // The row limit above is needed because row 13 of the first band would show rank 13 again,
    // which belongs to row 1 of the second.
    const int rank = 12 * (col / 3) + row;
    int x = 0, y = 0, z = 0;
    // A rank without an entry leaves the cell blank, so a short list ends in empty rows.
    if (!ComboEntry(s_.ComboLists, kComboWakuren, rank, x, y, z)) return c;
    switch (col % 3) {
      case kWakurenBandRank: return RankCell("%3d", rank);
      case kWakurenBandPair:
        c.text = StrFormat("%1d-%1d", x, y);
        if (OddsResultHits(o, notDispRes_).IsWakurenHit(x, y)) c.back = odds_colors::kHitColor;
        return c;
      default: return FromFormat(FormatWakurenCell(ctx_, x, y), true);
    }
  }
  // The total over the bet types serves twice: as the figure of row 9 in column 14 and as the
  // divisor of the percentages in column 15.
  int64_t sum = 0;
  for (const int64_t v : o.TotalVotes) sum += v;
  if (col == 10 && row <= 8) {
    c.text = ZenkakuNum2(row) + SJ(u8"枠");
    c.back = vga::kLime;
  } else if (col == 11 && row <= 8) {
    c.text = StrFormat("%5.1f%%", s_.ShareSums.Waku[static_cast<size_t>(row)] * 100.0);
  } else if (col == 13 && row <= 9) {
    c.text = detail::SjisFromU8(kBetTypeLabels[row - 1]);
    c.font = vga::kMaroon;
    if (row == 9) c.back = odds_colors::kLightAqua;
  } else if (col == 14 && row <= 9) {
    // Rows 1-8 map to TotalVotes slots 0-7; row 9 has no slot of its own and takes the computed
    // total.
    const int64_t v = row == 9 ? sum : o.TotalVotes[static_cast<size_t>(row - 1)];
    c.text = OddsSalesText(v);
    // The limits apply to the raw figure, not to the formatted text: 9999 keeps the default font,
    // 10000 to 99999 is blue and 100000 upward is red.
    if (v > 99999) {
      c.font = vga::kRed;
    } else if (v > 9999) {
      c.font = vga::kBlue;
    }
    if (row == 9) c.back = odds_colors::kLightAqua;
  } else if (col == 15 && row <= 8) {
    const int64_t v = o.TotalVotes[static_cast<size_t>(row - 1)];
    // Both tests keep the cell empty where there is nothing to divide. With 250 out of a total of
    // 1000 the cell shows 25.00%.
    if (v > 0 && sum > 0) c.text = StrFormat("%7.2f%%", static_cast<double>(v) / static_cast<double>(sum) * 100.0);
  }
  return c;
}

// Serves both the quinella and the wide list, with the row as the rank in the list. The pair is
// held twice: a and b in list order for the pair text and odds lookups, x and y by popularity for
// the names, win odds and the two exacta directions.
OddsCell OddsCellPainter::UmarenListCell(int col, int row, bool wide) const {
  const TOddsData& o = *s_.Odds;
  OddsCell c = Blank();
  if (row == 0) return wide ? TitleCell(c, kWideListTitles, col) : TitleCell(c, kUmarenListTitles, col);
  int a = 0, b = 0, z = 0;
  if (!ComboEntry(s_.ComboLists, wide ? kComboWide : kComboUmaren, row, a, b, z)) return c;
  // x is the more popular horse of the pair (a on equal popularity).
  int x = a, y = b;
  // Popularity 0 counts as unknown and loses to a known one. With a at 5 and b at 2 they swap;
  // with a at 0 and b at 9 they swap as well; with b at 0 they stay.
  if (Popularity(b) != 0 && (Popularity(a) == 0 || Popularity(b) < Popularity(a))) std::swap(x, y);
  const OddsResultHits hits(o, notDispRes_);
  // Win odds of one horse, blank when none are stored; shared by the two win-odds columns of
  // either list.
  const auto winOdds = [this](int h) {
    OddsCell w = Blank();
    if (s_.Odds->TanOdds[static_cast<size_t>(h)] > 0) w.text = StrFormat("%5.1f", WinOdds(h));
    w.font = vga::kBlue;
    return w;
  };
  // Returns before the end of the method, so the rank column does not pass the line that marks a
  // cell selectable. Title cells and rows without an entry leave early too.
  if (col == 0) return RankCell("%3d", row);
  if (col == 1) {
    c.text = StrFormat("%2.2d-%2.2d", a, b);
    // The hit colour is tested first and so wins over lime, which the quinella list uses for a
    // pair that IsUmarenBelowWakuren accepts.
    if (wide ? hits.IsWideHit(a, b) : hits.IsUmarenHit(a, b)) {
      c.back = odds_colors::kHitColor;
    } else if (!wide && IsUmarenBelowWakuren(o, a, b)) {
      c.back = vga::kLime;
    }
  } else if (wide) {
    switch (col) {
      case kWideColWide: c = FromFormat(FormatWideCell(ctx_, a, b, false), true); break;
      // Combined odds of the trios holding this pair with any third runner. Stored odds are
      // tenths, so 10.0 / v is the reciprocal of the real odds: trios at 10.0 and 15.0 add 0.1 and
      // 0.0667, and 1 / 0.1667 shows 6.0. Trios without odds are skipped, and with none priced the
      // cell has no text.
      case kWideColSanpukuFlow: {
        double sum = 0;
        for (int i = 1; i <= Runners(); ++i) {
          if (i == a || i == b) continue;
          const int32_t v = o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, i))];
          if (v > 0) sum += 10.0 / v;
        }
        if (sum > 0) {
          c.text = ShareMode() ? StrFormat("%5.1f%%", sum * RatePercent(kBetSanrenpuku)) : StrFormat("%6.1f", 1.0 / sum);
        }
        c.font = vga::kRed;
        break;
      }
      case kWideColNinki1: c = PopularityCell(Popularity(x)); break;
      case kWideColNinki2: c = PopularityCell(Popularity(y)); break;
      case kWideColUmaren: {
        c = FromFormat(FormatUmarenCell(ctx_, a, b), true);
        // A rank of 0 means the pair has none, and the bracketed suffix is left off.
        if (const int r = UmarenRankOf(s_.ComboLists, a, b); r != 0) c.text += StrFormat("(%3d)", r);
        break;
      }
      case kWideColName1: c = NameCell(x); break;
      case kWideColTan1: c = winOdds(x); break;
      case kWideColName2: c = NameCell(y); break;
      case kWideColTan2: c = winOdds(y); break;
      default: break;
    }
  } else {
    switch (col) {
      case kUmarenColUmaren: c = FromFormat(FormatUmarenCell(ctx_, a, b), true); break;
      // Combined odds of backing both finishing orders, which needs both to be priced. Stored 120
      // and 240 give 1 / (1/12 + 1/24) = 8.0.
      case kUmarenColUmatanGosei: {
        const int32_t e1 = o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(x, y))];
        const int32_t e2 = o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(y, x))];
        if (e1 > 0 && e2 > 0) {
          const double both = 1.0 / (10.0 / e1 + 10.0 / e2);
          c.text = ShareMode() ? StrFormat("%6.1f%%", RatePercent(kBetUmatan) / (both + 0.05))
                               : StrFormat("%7.1f", both);
          const int32_t q = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))];
          // The star marks a pair whose quinella pays less than the two exactas together: stored
          // 75 is 7.5, below 8.0. The comparison is with the unrounded figure, in share mode as
          // well.
          if (q > 0 && q / 10.0 < both) c.text += "*";
        }
        c.font = vga::kRed;
        break;
      }
      // Adds the shares from rank 1 down to this row afresh for every cell, so the work grows with
      // the row number.
      case kUmarenColShareSum: {
        double cumulative = 0;
        for (int r = 1; r <= row; ++r) {
          int p = 0, q = 0, zz = 0;
          // Entries that are missing, zero or paired with themselves must be dropped before
          // UmarenPairIndex, whose result is used as an array index without a further check.
          if (!ComboEntry(s_.ComboLists, kComboUmaren, r, p, q, zz) || p == q || p == 0 || q == 0) continue;
          const int32_t v = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(p, q))];
          if (v > 0) cumulative += OddsSharePercent(RatePercent(kBetUmaren), v / 10.0);
        }
        c.text = StrFormat("%5.1f%%", cumulative);
        c.font = vga::kBlue;
        // In colour mode a running total of 24.0 is yellow, 40.0 is aqua and 60.0 keeps the plain
        // background with the blue font. The narrower limit has to be tested first.
        if (ctx_.dispMode == kDispColour && cumulative < 25.1) {
          c.font = vga::kBlack;
          c.back = odds_colors::kLightYellow;
        } else if (ctx_.dispMode == kDispColour && cumulative < 50.1) {
          c.font = vga::kBlack;
          c.back = odds_colors::kLightAqua;
        }
        break;
      }
      case kUmarenColNinki1: c = PopularityCell(Popularity(x)); break;
      case kUmarenColNinki2: c = PopularityCell(Popularity(y)); break;
      // The more popular horse comes first here and second in the next column, whatever order the
      // pair has in the list.
      case kUmarenColUmatan: c = FromFormat(FormatUmatanCell(ctx_, x, y, false, true), true); break;
      case kUmarenColUmatanRev: c = FromFormat(FormatUmatanCell(ctx_, y, x, false, true), true); break;
      case kUmarenColWide: {
        c = FromFormat(FormatWideCell(ctx_, a, b, false), true);
        if (const int r = WideRankOf(s_.ComboLists, a, b); r != 0) c.text += StrFormat("(%3d)", r);
        break;
      }
      case kUmarenColName1: c = NameCell(x); break;
      case kUmarenColTan1: c = winOdds(x); break;
      case kUmarenColName2: c = NameCell(y); break;
      case kUmarenColTan2: c = winOdds(y); break;
      default: break;
    }
  }
  // Set after the switch because several cases replace the whole cell, which would discard a flag
  // set earlier.
  c.selectable = true;
  return c;
}

// The exacta is ordered, so f stays the first horse and g the second throughout; unlike in
// UmarenListCell, they are not swapped by popularity.
OddsCell OddsCellPainter::UmatanListCell(int col, int row) const {
  const TOddsData& o = *s_.Odds;
  OddsCell c = Blank();
  if (row == 0) return TitleCell(c, kUmatanListTitles, col);
  int f = 0, g = 0, z = 0;
  if (!ComboEntry(s_.ComboLists, kComboUmatan, row, f, g, z)) return c;
  if (col == 0) return RankCell("%3d", row);
  // Puts one blank before the text and leaves the cell's colours as they were formatted.
  const auto prefixed = [](OddsCell cell) {
    cell.text = " " + cell.text;
    return cell;
  };
  switch (col) {
    case kUmatanColUmatan:
      c.text = StrFormat("%2d-%2d", f, g);
      if (OddsResultHits(o, notDispRes_).IsUmatanHit(f, g)) c.back = odds_colors::kHitColor;
      break;
    case kUmatanColOdds: c = prefixed(FromFormat(FormatUmatanCell(ctx_, f, g, false, true), true)); break;
    case kUmatanColSantan12: {
      // The odds of f first, g second and any third horse from the trifecta table. A result of 0
      // means they could not be computed, and the cell stays empty.
      const double axis = TrifectaPairAxisOdds(o, f, g);
      if (axis > 0) {
        c.text = ShareMode() ? StrFormat("%6.1f%%", RatePercent(kBetUmatan) / (axis + 0.05))
                             : StrFormat("%7.1f", axis);
      }
      break;
    }
    case kUmatanColNinki1: c = PopularityCell(Popularity(f)); break;
    case kUmatanColNinki2: c = PopularityCell(Popularity(g)); break;
    case kUmatanColReverse: c = prefixed(FromFormat(FormatUmatanCell(ctx_, g, f, false, true), true)); break;
    case kUmatanColGosei: {
      const int32_t e1 = o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(f, g))];
      const int32_t e2 = o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(g, f))];
      if (e1 > 0 && e2 > 0) {
        const double both = 1.0 / (10.0 / e1 + 10.0 / e2);
        c.text = ShareMode() ? StrFormat("%6.1f%%", RatePercent(kBetUmatan) / (both + 0.05)) : StrFormat("%7.1f", both);
        int32_t q = 0;
        // The star compares with the quinella where it is sold and otherwise with the bracket
        // quinella, the same choice as the next column's. Without a bracket slot q stays 0 and no
        // star is added.
        if (ctx_.umarenSold) {
          q = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(f, g))];
        } else if (const int w = WakuPairIndex(f, g); w >= 0) {
          q = o.WakurenOdds[static_cast<size_t>(w)];
        }
        if (q > 0 && q / 10.0 < both) c.text += "*";
      }
      break;
    }
    case kUmatanColUmarenWakuren: c = FromFormat(ctx_.umarenSold ? FormatUmarenCell(ctx_, f, g) : FormatWakurenCell(ctx_, f, g), true); break;
    case kUmatanColName1: c = NameCell(f); break;
    case kUmatanColName2: c = NameCell(g); break;
    case kUmatanColTan1:
    case kUmatanColTan2: {
      // Both win-odds columns share this case; column 10 shows the first horse and the other one
      // the second.
      const int h = col == 10 ? f : g;
      if (o.TanOdds[static_cast<size_t>(h)] > 0) c.text = StrFormat("%5.1f", WinOdds(h));
      c.font = vga::kBlue;
      break;
    }
    default: break;
  }
  c.selectable = true;
  return c;
}

}  // namespace zelq

// The made-bet views of the odds grid: the combinations of the box and
// formation builder (OddsScreen::MadeBets) with their odds, ranks, marks
// and popularities.
#include <algorithm>
#include <array>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_series_cells.h"

namespace zelq {
namespace {

// The position in each title row is the grid's column number, so a title can't move without its
// enum value and the bound that MadeBetCell tests (13, 9 and 11). Column 9 of the pair view has an
// empty title but does carry cells, the bracket pair.
const char8_t* const kMadePairTitles[13] = {u8"No.",    u8"買い目",  u8"  馬連(人気)", u8"  馬単表", u8"  馬単裏",
                                            u8"馬単合成", u8" ワイド", u8"馬印",         u8"人気",     u8"",
                                            u8"同枠連",   u8" 指数和", u8"指数順"};
const char8_t* const kMadeTrioTitles[9] = {u8"No.",      u8" 買い目",    u8"  オッズ(人気)", u8"３単BOX", u8"印組合せ",
                                           u8"人気組合せ", u8" 連勝人気", u8" 指数和",        u8"指数順位"};
const char8_t* const kMadeTrifectaTitles[11] = {u8"-No-",      u8" 買い目",    u8"  オッズ (人気)", u8"印組合せ",
                                                u8"人気組合せ", u8" １着馬名", u8" ２着馬名",      u8" ３着馬名",
                                                u8"３連複比",   u8" 指数和",   u8"指数順位"};

// The views' columns, by their places in the title rows above.
// clang-format off
enum MadePairColumn : int {
  // Some cases below compare or subtract plain numbers instead of these names (col == 3, col == 9,
  // col - 5), so renumbering means changing those places too.
  kMadePairNo = 0, kMadePairCombo = 1, kMadePairUmaren = 2, kMadePairUmatan = 3,
  kMadePairUmatanRev = 4, kMadePairUmatanGosei = 5, kMadePairWide = 6, kMadePairMarks = 7,
  kMadePairNinki = 8, kMadePairBlank = 9, kMadePairSameWaku = 10, kMadePairIndexSum = 11,
  kMadePairIndexRank = 12,
};
enum MadeTrioColumn : int {
  kMadeTrioNo = 0, kMadeTrioCombo = 1, kMadeTrioOdds = 2, kMadeTrioTrifectaBox = 3, kMadeTrioMarks = 4,
  kMadeTrioNinki = 5, kMadeTrioRenNinki = 6, kMadeTrioIndexSum = 7, kMadeTrioIndexRank = 8,
};
enum MadeTrifectaColumn : int {
  kMadeTriNo = 0, kMadeTriCombo = 1, kMadeTriOdds = 2, kMadeTriMarks = 3, kMadeTriNinki = 4,
  kMadeTriName1 = 5, kMadeTriName2 = 6, kMadeTriName3 = 7, kMadeTriTrioRatio = 8,
  kMadeTriIndexSum = 9, kMadeTriIndexRank = 10,
};
// clang-format on

struct MadeBetRow {
  // One bet as the column functions see it. MadeBetCell builds it for a single cell and drops it
  // afterwards; the references point to the caller's objects, so a row must not be kept beyond
  // that call.
  const OddsScreen& s;
  const OddsCellPainter& cells;
  const OddsCellContext& ctx;
  const OddsResultHits hits;
  // Horse numbers in the order of the bet, checked to be 1-18 before a column function runs. The
  // pair view fills two and leaves the third 0.
  std::array<int, 3> h{};

  OddsCell Blank() const {
    OddsCell c;
    c.back = ctx.backColor;
    c.selectable = true;
    return c;
  }
  // Takes text and colours from a formatter but keeps the selectable flag of Blank. The lead is
  // put before the text even when that is empty, which is why RankSuffix trims before testing.
  OddsCell Of(const CellFormatResult& r, const std::string& lead = " ") const {
    OddsCell c = Blank();
    c.text = lead + r.text;
    c.font = r.font;
    c.back = r.back;
    return c;
  }
  // The odds' own rank comes first, the horse list's is the fallback, and 0 means neither has one.
  int Popularity(int x) const {
    if (x < 1 || x > 18) return 0;
    if (const int p = s.Odds->TanNinki[static_cast<size_t>(x)]; p != 0) return p;
    return x <= static_cast<int>(s.UmaList.size()) ? s.UmaList[static_cast<size_t>(x - 1)].TanNinki : 0;
  }
  // A missing mark is two blanks, not an empty string; Marks relies on that width to recognise a
  // text without marks.
  std::string Mark(int x) const {
    if (x < 1 || x > static_cast<int>(s.UmaList.size()) || s.UMarkNo < 1 || s.UMarkNo > 8) return "  ";
    const std::string& m = s.UmaList[static_cast<size_t>(x - 1)].Marks[static_cast<size_t>(s.UMarkNo)];
    return m.empty() ? std::string("  ") : m;
  }
  // The marks joined by "-"; empty when nothing but the dashes remains.
  OddsCell Marks(int count) const {
    OddsCell c = Blank();
    std::string text = Mark(h[0]);
    for (int i = 1; i < count; ++i) {
      text += '-';
      text += Mark(h[static_cast<size_t>(i)]);
    }
    // Two missing marks give "  -  ", trimmed to "-"; three give "  -  -  ", trimmed to "-  -".
    // Both leave the cell empty, while a single real mark keeps the whole text, blanks included.
    const std::string_view trimmed = TrimView(text);
    if (trimmed != "-" && trimmed != "-  -") c.text = text;
    return c;
  }
  // The ranks of `values` in ascending order, each by `format`, in blue.
  OddsCell SortedPopularities(int count, bool sorted, const char* format) const {
    // Sorting happens only with `sorted`: the trio view asks for it, the pair and trifecta views
    // keep the bet's order. Popularities 5, 1, 3 show as 1, 3, 5 in a trio. An unknown popularity
    // counts as 0, so it sorts to the front.
    std::array<int, 3> p{};
    for (int i = 0; i < count; ++i) p[static_cast<size_t>(i)] = Popularity(h[static_cast<size_t>(i)]);
    if (sorted) std::sort(p.begin(), p.begin() + count);
    OddsCell c = Blank();
    c.text = count == 2 ? StrFormat(format, p[0], p[1]) : StrFormat(format, p[0], p[1], p[2]);
    c.font = vga::kBlue;
    return c;
  }
  // Adds nothing to a blank cell, so a rank never stands without odds, and nothing for rank 0.
  // With "(%3d)" rank 7 becomes "(  7)".
  void RankSuffix(OddsCell& c, const char* format, int rank) const {
    if (!TrimView(c.text).empty() && rank > 0) c.text += StrFormat(format, rank);
  }
  static OddsCell Number(const OddsCell& blank, const char* format, int row) {
    OddsCell c = blank;
    c.text = StrFormat(format, row);
    c.font = vga::kWhite;
    c.back = vga::kTeal;
    return c;
  }
};

// The pair keeps the bet's order, because the two exacta columns differ only by which horse comes
// first. Columns without a case, the index sum and index rank, end as blank cells.
OddsCell MadePairCell(const MadeBetRow& m, int col, int row) {
  const int a = m.h[0], b = m.h[1];
  const TOddsData& o = *m.s.Odds;
  const int n = m.s.runners();
  const bool quinella = m.ctx.umarenSold;
  switch (col) {
    case kMadePairNo: return MadeBetRow::Number(m.Blank(), "%3d", row);
    case kMadePairCombo: {
      OddsCell c = m.Blank();
      c.text = StrFormat("%2d-%2d", a, b);
      if (IsUmarenBelowWakuren(o, a, b)) c.back = vga::kLime;
      return c;
    }
    case kMadePairUmaren: {
      // Odds, rank and hit colour must switch together: without quinella sales the column shows
      // bracket quinella odds and ranks, and the quinella hit test is skipped.
      OddsCell c = quinella ? m.Of(FormatUmarenCell(m.ctx, a, b)) : m.Of(FormatWakurenCell(m.ctx, a, b));
      m.RankSuffix(c, "(%3d)", quinella ? UmarenRankOf(m.s.ComboLists, a, b) : WakurenRankOf(m.s.ComboLists, a, b));
      if (quinella && m.hits.IsUmarenHit(a, b)) {
        c.font = vga::kWhite;
        c.back = odds_colors::kHitColor;
      }
      return c;
    }
    case kMadePairUmatan:
    case kMadePairUmatanRev: {
      // Column 3 prices the bet as made, column 4 the reverse: for 3-7 they show 3-7 and 7-3.
      const int first = col == 3 ? a : b, second = col == 3 ? b : a;
      OddsCell c = m.Of(FormatUmatanCell(m.ctx, first, second, false, true));
      if (m.hits.IsUmatanHit(first, second)) {
        c.font = vga::kWhite;
        c.back = odds_colors::kHitColor;
      }
      return c;
    }
    case kMadePairUmatanGosei: {
      OddsCell c = m.Blank();
      const int ab = o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(a, b))];
      const int ba = o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(b, a))];
      // Both orders need odds; one missing price would otherwise be a division by zero below.
      if (ab <= 0 || ba <= 0) return c;
      // Odds are stored times ten. Stored 200 and 300 are 20.0 and 30.0, and 1 / (1/20 + 1/30)
      // gives 12.0, the return of covering both orders with stakes split to pay the same.
      const double both = 1.0 / (1.0 / (ab / 10.0) + 1.0 / (ba / 10.0));
      if (m.ctx.dispMode == kDispShare) {
        // The share is the payout rate divided by the combined odds: a stored rate of 780 is
        // 78.0%, and over 12.0 that shows 6.5%.
        c.text = StrFormat("%6.1f%%", o.ReturnRates[kBetUmatan] / 10.0 / both);
      } else {
        c.text = StrFormat("%7.1f", both);
      }
      // The star tells that the plain quinella pays less than the two exactas together: 11.5
      // against 12.0 gets one. A quinella without odds gets none.
      const int q = o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))];
      if (q > 0 && q / 10.0 < both) c.text += "*";
      c.font = vga::kRed;
      return c;
    }
    case kMadePairWide: {
      OddsCell c = m.Of(FormatWideCell(m.ctx, a, b, false));
      if (m.hits.IsWideHit(a, b)) {
        c.font = vga::kWhite;
        c.back = odds_colors::kHitColor;
      }
      return c;
    }
    case kMadePairMarks: return m.Marks(2);
    case kMadePairNinki: return m.SortedPopularities(2, false, " %2d-%2d");
    case kMadePairBlank:
    case kMadePairSameWaku: {
      OddsCell c = m.Blank();
      // Both bracket columns stay blank below 9 runners or where the bracket quinella is not sold.
      if (n < 9 || !IsWakurenSold(m.s.RaceKey, n)) return c;
      // The lower bracket goes first whatever the bet's order, so horses in brackets 7 and 3 show
      // as "3-7". Two horses of one bracket give a pair such as "4-4".
      const int wa = std::min(UmabanToWaku(a, n), UmabanToWaku(b, n));
      const int wb = std::max(UmabanToWaku(a, n), UmabanToWaku(b, n));
      if (col == 9) {
        c.text = StrFormat("%1d-%1d", wa, wb);
        if (IsUmarenBelowWakuren(o, a, b)) c.back = vga::kLime;
        return c;
      }
      c = m.Of(FormatWakurenCell(m.ctx, wa, wb), "");
      if (m.hits.IsWakurenHit(wa, wb)) {
        c.font = vga::kWhite;
        c.back = odds_colors::kHitColor;
      }
      return c;
    }
    default: return m.Blank();
  }
}

OddsCell MadeTrioCell(const MadeBetRow& m, int col, int row) {
  // Works on a sorted copy for the printed combination and the lookups, while m.h keeps the bet's
  // order for the marks. Bet 7-2-5 prints as 2-5-7, but its marks stay in the order 7, 2, 5.
  std::array<int, 3> x = m.h;
  std::sort(x.begin(), x.end());
  const TOddsData& o = *m.s.Odds;
  const bool paid = m.hits.IsSanrenpukuHit(x[0], x[1], x[2]);
  switch (col) {
    case kMadeTrioNo: return MadeBetRow::Number(m.Blank(), "%3d", row);
    case kMadeTrioCombo: {
      OddsCell c = m.Blank();
      c.text = StrFormat("%2d-%2d-%2d", x[0], x[1], x[2]);
      if (paid) c.back = odds_colors::kHitColor;
      return c;
    }
    case kMadeTrioOdds: {
      OddsCell c = m.Of(FormatSanrenpukuCell(m.ctx, x[0], x[1], x[2]));
      m.RankSuffix(c, "(%3d)", SanrenpukuRankOf(m.s.ComboLists, x[0], x[1], x[2]));
      return c;
    }
    case kMadeTrioTrifectaBox: {
      OddsCell c = m.Blank();
      const double t = TrioOddsFromTrifecta(o, x[0], x[1], x[2]);
      // No usable trifecta price leaves the cell blank and also keeps the share division below
      // away from zero.
      if (t <= 0) return c;
      c.text = m.ctx.dispMode == kDispShare ? StrFormat("%6.1f%%", o.ReturnRates[kBetSanrentan] / 10.0 / (t + 0.05))
                                            : StrFormat("%7.1f", t);
      return c;
    }
    case kMadeTrioMarks: return m.Marks(3);
    case kMadeTrioNinki: return m.SortedPopularities(3, true, " %2d-%2d-%2d");
    case kMadeTrioRenNinki: {
      OddsCell c = m.Blank();
      const auto rank = [&](int a, int b) {
        return m.ctx.umarenSold ? UmarenRankOf(m.s.ComboLists, a, b)
                                : WakurenRankOf(m.s.ComboLists, a, b);
      };
      // The ranks of the three pairs inside the trio, best first: 12, 4 and 30 print as 4, 12, 30.
      // A rank of 0 sorts to the front, so such a row fails the test for yellow even if another
      // pair ranks high.
      std::array<int, 3> r = {rank(x[0], x[1]), rank(x[0], x[2]), rank(x[1], x[2])};
      std::sort(r.begin(), r.end());
      c.text = StrFormat("%3d-%3d-%3d", r[0], r[1], r[2]);
      if (m.ctx.developer && r[0] >= 1 && r[0] <= 10) c.back = vga::kYellow;
      return c;
    }
    default: return m.Blank();
  }
}

// Order is part of a trifecta, so nothing here is sorted: combination, odds, rank, marks and
// popularities all follow the bet.
OddsCell MadeTrifectaCell(const MadeBetRow& m, int col, int row) {
  const int a = m.h[0], b = m.h[1], c3 = m.h[2];
  const TOddsData& o = *m.s.Odds;
  switch (col) {
    case kMadeTriNo: return MadeBetRow::Number(m.Blank(), "%4d", row);
    case kMadeTriCombo: {
      OddsCell c = m.Blank();
      c.text = StrFormat("%2d-%2d-%2d", a, b, c3);
      if (m.hits.IsSanrentanHit(a, b, c3)) c.back = odds_colors::kHitColor;
      return c;
    }
    case kMadeTriOdds: {
      OddsCell c = m.Of(FormatSanrentanCell(m.ctx, a, b, c3, true));
      m.RankSuffix(c, "(%4d)", SanrentanRankOf(m.s.ComboLists, a, b, c3));
      return c;
    }
    case kMadeTriMarks: return m.Marks(3);
    case kMadeTriNinki: return m.SortedPopularities(3, false, " %2d-%2d-%2d");
    case kMadeTriName1:
    case kMadeTriName2:
    case kMadeTriName3: {
      // Columns 5, 6 and 7 map to the first, second and third horse, so the three name columns
      // must stay adjacent and in this order.
      OddsCell c = m.cells.FormatHorseItem(m.h[static_cast<size_t>(col - 5)], kItemName);
      c.selectable = true;
      return c;
    }
    case kMadeTriTrioRatio: {
      OddsCell c = m.Blank();
      c.selectable = false;
      const int trio = o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, c3))];
      const int tri = o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(a, b, c3))];
      // Guards the division. With stored odds of 1000 for the trifecta and 200 for the trio the
      // ratio is 5.00, which is red for being under 6.
      if (trio <= 0) return c;
      const double ratio = static_cast<double>(tri) / trio;
      c.text = StrFormat("%7.2f", ratio);
      if (ratio < 6) c.font = vga::kRed;
      return c;
    }
    default: return m.Blank();
  }
}

}  // namespace

MakeTypeChoice FillMakeTypes(int view, int current) {
  static const char8_t* const kMakeTypes[9] = {u8"全ボックス", u8"1頭軸流し", u8"2頭軸流し",
                                               u8"A-B-C",      u8"1軸マルチ", u8"2軸マルチ",
                                               u8"2･3着マルチ", u8"1･2着マルチ", u8"ABCマルチ"};
  // Each view offers the first entries of one shared list, so a new type inserted in the middle
  // would shift the choices of the views behind it.
  const int count = view == 24 ? 2 : view == 25 ? 4 : 9;
  MakeTypeChoice c;
  for (int i = 0; i < count; ++i) c.names.push_back(detail::SjisFromU8(kMakeTypes[i]));
  // A choice the shorter list lacks falls back to the first: index 3 is kept in view 25 but
  // becomes 0 in view 24.
  c.index = current >= 0 && current < count ? current : 0;
  // Three names to a column, rounded up: 2, 4 and 9 names need 1, 2 and 3 columns.
  c.columns = (count + 2) / 3;
  return c;
}

// Row 0 is the title row and needs no odds; row r from 1 shows bet r - 1. Views other than 24 and
// 25 are read as trifecta bets. Neither `col` nor `row` may be negative.
OddsCell MadeBetCell(const OddsScreen& screen, const OddsCellPainter& cells, int col, int row) {
  const int view = screen.CurrentView;
  OddsCell blank;
  blank.back = cells.context().backColor;
  if (row == 0) {
    OddsCell c = blank;
    c.back = vga::kSilver;
    const char8_t* title = nullptr;
    if (view == 24 && col < 13) {
      title = kMadePairTitles[col];
      if (col == 2 && !cells.context().umarenSold) title = u8"  枠連";
    } else if (view == 25 && col < 9) {
      title = kMadeTrioTitles[col];
    } else if (view == 26 && col < 11) {
      title = kMadeTrifectaTitles[col];
    }
    if (title != nullptr) c.text = detail::SjisFromU8(title);
    return c;
  }
  if (screen.Odds == nullptr || row > static_cast<int>(screen.MadeBets.size())) return blank;
  const std::string& bet = screen.MadeBets[static_cast<size_t>(row - 1)];
  const int count = view == 24 ? 2 : 3;
  // A bet is a run of two-digit horse numbers, "030711" being 3, 7, 11. One too short for the view
  // leaves its whole row blank, the number column included.
  if (static_cast<int>(bet.size()) < 2 * count) return blank;
  MadeBetRow m{screen, cells, cells.context(), OddsResultHits(*screen.Odds, screen.WindowMode.IsOn(10)), {}};
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(StrToInt64Z(std::string_view(bet).substr(static_cast<size_t>(2 * i), 2)));
    // The column functions index the odds tables without checking again, so a number outside 1-18
    // has to stop here.
    if (x < 1 || x > 18) return blank;
    m.h[static_cast<size_t>(i)] = x;
  }
  if (view == 24) return MadePairCell(m, col, row);
  if (view == 25) return MadeTrioCell(m, col, row);
  return MadeTrifectaCell(m, col, row);
}

}  // namespace zelq

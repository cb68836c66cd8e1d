// The trio and trifecta popularity views of the odds window and the
// popularity matrix.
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
#include "screens/odds/odds_settings.h"

namespace zelq {
namespace {

// Builds the cells of the trio list, the trifecta list and the popularity matrix, one column and
// row per call. In both lists row 0 gives the titles, and a later row is looked up in
// s_.ComboLists, which yields horse numbers; the column then picks what to show of that
// combination. The matrix uses no combination lookup for its axes: s_.NinkiOrder names the horse
// of a column and s_.UmarenPartners that of a row. The methods are const and only read the odds,
// lists and settings, so these must be filled before painting.
const char8_t* const kTrioTitles[15] = {u8"順", u8"３連複", u8" オッズ", u8"３単BOX", u8"人", nullptr,
                                        u8"気", u8" 単ｼｪｱ計", u8" 馬名1", u8"単勝1", u8" 馬名2",
                                        u8"単勝2", u8" 馬名3", u8"単勝3", u8" 連勝人気"};
const char8_t* const kTrioAxisTitles[12] = {u8"順", u8"３連複", u8" オッズ", u8"３単BOX", u8"人", u8"気",
                                            u8" 馬名1", u8"単勝1", u8" 馬名2", u8"単勝2", u8" 連勝人気",
                                            u8"目人気"};
const char8_t* const kTrifectaTitles[15] = {
    u8" 順",   u8"３連単",       u8" オッズ", u8"人",           u8"",      u8"気",      u8" 単ｼｪｱ計",
    u8" １着指定馬名", u8"単勝1", u8" ２着指定馬名", u8"単勝2", u8" ３着指定馬名", u8"単勝3", u8"３連複比",
    u8"結果着順"};

// The lists' columns, by their places in the title rows above.
// clang-format off
enum TrioListColumn : int {
  // The places are also used as numbers: the cell code computes col - 4, (col - 8) / 2 and (col -
  // 9) / 2, so the popularity columns must stay adjacent and names and odds must keep alternating.
  kTrioColRank = 0, kTrioColCombo = 1, kTrioColOdds = 2, kTrioColTrifectaBox = 3, kTrioColNinki1 = 4,
  kTrioColNinki2 = 5, kTrioColNinki3 = 6, kTrioColShareSum = 7, kTrioColName1 = 8, kTrioColTan1 = 9,
  kTrioColName2 = 10, kTrioColTan2 = 11, kTrioColName3 = 12, kTrioColTan3 = 13, kTrioColRenNinki = 14,
};
// Places 0 to 5 agree with the full list, which lets both views share the first cases of one
// switch. From 6 on the same number means something else: 6 is the third popularity there and the
// first name here.
enum TrioAxisColumn : int {
  kTrioAxisRank = 0, kTrioAxisCombo = 1, kTrioAxisOdds = 2, kTrioAxisTrifectaBox = 3, kTrioAxisNinki1 = 4,
  kTrioAxisNinki2 = 5, kTrioAxisName1 = 6, kTrioAxisTan1 = 7, kTrioAxisName2 = 8, kTrioAxisTan2 = 9,
  kTrioAxisRenNinki = 10, kTrioAxisComboNinki = 11,
};
// The axis view puts the combination's popularity in the trio ratio's place.
enum TrifectaListColumn : int {
  // As in the trio list, the cell code calculates with these places (col - 3, (col - 7) / 2, (col
  // - 8) / 2), so moving a column means changing that arithmetic and the title row too.
  kTrifectaColRank = 0, kTrifectaColCombo = 1, kTrifectaColOdds = 2, kTrifectaColNinki1 = 3,
  kTrifectaColNinki2 = 4, kTrifectaColNinki3 = 5, kTrifectaColShareSum = 6, kTrifectaColName1 = 7,
  kTrifectaColTan1 = 8, kTrifectaColName2 = 9, kTrifectaColTan2 = 10, kTrifectaColName3 = 11,
  kTrifectaColTan3 = 12, kTrifectaColTrioRatio = 13, kTrifectaColResult = 14,
};
// clang-format on

template <size_t N>
std::string TripleTitle(const char8_t* const (&titles)[N], int col) {
  // A null title, such as place 5 of the trio list, and a column outside the array both give an
  // empty text.
  return col >= 0 && static_cast<size_t>(col) < N && titles[col] != nullptr ? detail::SjisFromU8(titles[col])
                                                                             : std::string();
}

}  // namespace

// Columns up to the trifecta box are common to both views; the default branch splits by axis
// because the later places differ. A row without an entry in the list comes back blank and is not
// marked selectable here.
OddsCell OddsCellPainter::SanrenpukuListCell(int col, int row, bool axis) const {
  const TOddsData& o = *s_.Odds;
  const int n = Runners();
  OddsCell c = Blank();
  if (row == 0) {
    c.back = vga::kSilver;
    c.text = axis ? TripleTitle(kTrioAxisTitles, col) : TripleTitle(kTrioTitles, col);
    return c;
  }
  int a = 0, b = 0, cc = 0;
  if (!ComboEntry(s_.ComboLists, axis ? kComboSanrenpukuAxis : kComboSanrenpuku, row, a, b, cc)) return c;
  if (axis) {  // the entry holds the two partners of the selected horse
    // The order of these three assignments matters: b must move to cc before a overwrites it.
    // Partners 3 and 8 with horse 5 selected become a = 5, b = 3, cc = 8.
    cc = b;
    b = a;
    a = s_.SelectedHorse;
  }
  std::array<int, 3> sorted = {a, b, cc};
  std::sort(sorted.begin(), sorted.end());
  // Popularities: of all three, or of the two partners in the axis view.
  std::array<int, 3> q = {Popularity(a), Popularity(b), Popularity(cc)};
  if (axis) {
    // Only the two partners are sorted. The third place is a filler 0 that would come first if the
    // whole array were sorted, pushing the partners out of q[0] and q[1].
    q = {Popularity(b), Popularity(cc), 0};
    std::sort(q.begin(), q.begin() + 2);
  } else {
    std::sort(q.begin(), q.end());
  }
  // Goes back from a popularity to the horse holding it. A popularity of 0 or beyond the runners
  // gives horse 0, which winOdds below turns into an empty text.
  const auto horseAt = [this, n](int p) { return p >= 1 && p <= n ? static_cast<int>(s_.NinkiOrder[static_cast<size_t>(p)]) : 0; };
  const auto winOdds = [this](int h) {
    OddsCell w = Blank();
    if (h != 0 && s_.Odds->TanOdds[static_cast<size_t>(h)] > 0) w.text = StrFormat("%5.1f", WinOdds(h));
    w.font = vga::kBlue;
    return w;
  };
  // Ranks the three pairs inside the combination and lists them best first: pair ranks 12, 3 and 7
  // read as 3, 7 and 12. Without quinella sales the bracket quinella ranks stand in, with horse
  // numbers passed as bracket numbers.
  const auto pairRanks = [&]() {
    OddsCell r = Blank();
    std::array<int, 3> ranks{};
    const int pairs[3][2] = {{a, b}, {a, cc}, {b, cc}};
    for (size_t i = 0; i < 3; ++i) {
      ranks[i] = ctx_.umarenSold ? UmarenRankOf(s_.ComboLists, pairs[i][0], pairs[i][1])
                                 : WakurenRankOf(s_.ComboLists, pairs[i][0], pairs[i][1]);
    }
    std::sort(ranks.begin(), ranks.end());
    r.text = StrFormat("%3d-%3d-%3d", ranks[0], ranks[1], ranks[2]);
    if (developer_ && ranks[0] < 11) r.back = vga::kYellow;
    return r;
  };
  // The rank column returns early and so does not pass the line that sets selectable at the end.
  if (col == 0) return RankCell("%3d", row);
  switch (col) {
    case kTrioColCombo:
      c.text = StrFormat("%2d-%2d-%2d", sorted[0], sorted[1], sorted[2]);
      if (OddsResultHits(o, notDispRes_).IsSanrenpukuHit(a, b, cc)) c.back = odds_colors::kHitColor;
      break;
    case kTrioColOdds: c = FromFormat(FormatSanrenpukuCell(ctx_, a, b, cc), true); break;
    case kTrioColTrifectaBox: {
      const double box = TrioOddsFromTrifecta(o, a, b, cc);
      if (box > 0) {
        // Share mode turns odds into a percentage by dividing the rate by them. The 0.05 added is
        // half of the last decimal shown: with a rate of 75 and a box value of 149.95 the cell
        // reads 0.5%.
        c.text = ShareMode() ? StrFormat("%6.1f%%", RatePercent(kBetSanrenpuku) / (box + 0.05))
                             : StrFormat("%7.1f", box);
      }
      break;
    }
    default:
      if (axis) {
        switch (col) {
          case kTrioAxisNinki1: c = PopularityCell(q[0]); break;
          case kTrioAxisNinki2: c = PopularityCell(q[1]); break;
          case kTrioAxisName1: c = NameCell(horseAt(q[0])); break;
          case kTrioAxisTan1: c = winOdds(horseAt(q[0])); break;
          case kTrioAxisName2: c = NameCell(horseAt(q[1])); break;
          case kTrioAxisTan2: c = winOdds(horseAt(q[1])); break;
          case kTrioAxisRenNinki: c = pairRanks(); break;
          case kTrioAxisComboNinki:
            if (const int r = SanrenpukuRankOf(s_.ComboLists, a, b, cc); r > 0) c.text = StrFormat(SJ(u8"%4d人").c_str(), r);
            break;
          default: break;
        }
      } else {
        switch (col) {
          // Columns 4, 5 and 6 become indexes 0, 1 and 2 of the sorted popularities.
          case kTrioColNinki1: case kTrioColNinki2: case kTrioColNinki3: c = PopularityCell(q[static_cast<size_t>(col - 4)]); break;
          case kTrioColShareSum: c = WinShareCell(a, b, cc); break;
          // Names stand in every second column, so 8, 10 and 12 halve to 0, 1 and 2; the odds
          // columns 9, 11 and 13 do the same from 9.
          case kTrioColName1: case kTrioColName2: case kTrioColName3: c = NameCell(horseAt(q[static_cast<size_t>((col - 8) / 2)])); break;
          case kTrioColTan1: case kTrioColTan2: case kTrioColTan3: c = winOdds(horseAt(q[static_cast<size_t>((col - 9) / 2)])); break;
          case kTrioColRenNinki: c = pairRanks(); break;
          default: break;
        }
      }
      break;
  }
  c.selectable = true;
  return c;
}

// Adds the win probabilities of three horses. If one of them has no win odds the cell stays blank,
// since a partial sum would look like a low share. The numbers index TanOdds directly and must be
// valid horse numbers.
OddsCell OddsCellPainter::WinShareCell(int a, int b, int c3) const {
  OddsCell c = Blank();
  const TOddsData& o = *s_.Odds;
  if (o.TanOdds[static_cast<size_t>(a)] <= 0 || o.TanOdds[static_cast<size_t>(b)] <= 0 ||
      o.TanOdds[static_cast<size_t>(c3)] <= 0) {
    return c;
  }
  const double p = CalcWinProbability(o, a) + CalcWinProbability(o, b) + CalcWinProbability(o, c3);
  c.text = StrFormat("%6.1f%%", p * 100.0);
  // The limits lie just under 50% and 20%, so a sum that rounding leaves a hair below the round
  // figure still gets the colour. Shares of 0.25, 0.15 and 0.12 make 0.52, shown as 52.0% in red.
  if (p > 0.4999) {
    c.font = vga::kRed;
  } else if (p > 0.1999) {
    c.font = vga::kBlue;
  }
  return c;
}

// Unlike the trio axis list, the axis entry here already holds all three horses in finishing
// order, so nothing is rearranged. The two views share their columns except for the last two.
OddsCell OddsCellPainter::SanrentanListCell(int col, int row, bool axis) const {
  const TOddsData& o = *s_.Odds;
  const int n = Runners();
  OddsCell c = Blank();
  if (row == 0) {
    c.back = vga::kSilver;
    // The axis view replaces title 13 and leaves those after it empty.
    c.text = axis && col == 13 ? SJ(u8"目人気") : (axis && col > 13 ? std::string() : TripleTitle(kTrifectaTitles, col));
    return c;
  }
  int a = 0, b = 0, cc = 0;
  if (!ComboEntry(s_.ComboLists, axis ? kComboSanrentanAxis : kComboSanrentan, row, a, b, cc)) return c;
  std::array<int, 3> q = {Popularity(a), Popularity(b), Popularity(cc)};
  std::sort(q.begin(), q.end());
  const auto horseAt = [this, n](int p) { return p >= 1 && p <= n ? static_cast<int>(s_.NinkiOrder[static_cast<size_t>(p)]) : 0; };
  if (col == 0) return RankCell(axis ? "%3d" : "%4d", row);
  // Set before the switch, so a case that assigns a helper's whole cell to c loses the flag; the
  // popularity and share cases therefore set it again.
  c.selectable = true;
  switch (col) {
    case kTrifectaColCombo:
      c.text = StrFormat("%2d-%2d-%2d", a, b, cc);
      if (OddsResultHits(o, notDispRes_).IsSanrentanHit(a, b, cc)) c.back = odds_colors::kHitColor;
      break;
    case kTrifectaColOdds:
      c = FromFormat(FormatSanrentanCell(ctx_, a, b, cc, true), true);
      c.text = " " + c.text;
      break;
    case kTrifectaColNinki1: case kTrifectaColNinki2: case kTrifectaColNinki3: c = PopularityCell(q[static_cast<size_t>(col - 3)]); c.selectable = true; break;
    case kTrifectaColShareSum: c = WinShareCell(a, b, cc); c.selectable = true; break;
    case kTrifectaColName1: case kTrifectaColName2: case kTrifectaColName3: c = NameCell(horseAt(q[static_cast<size_t>((col - 7) / 2)])); break;
    case kTrifectaColTan1: case kTrifectaColTan2: case kTrifectaColTan3: {
      const int h = horseAt(q[static_cast<size_t>((col - 8) / 2)]);
      if (h != 0 && o.TanOdds[static_cast<size_t>(h)] > 0) c.text = StrFormat("%5.1f", WinOdds(h));
      c.font = vga::kBlue;
      break;
    }
    case kTrifectaColTrioRatio:
      if (axis) {
        if (const int r = SanrentanRankOf(s_.ComboLists, a, b, cc); r > 0) c.text = StrFormat(SJ(u8"%4d人").c_str(), r);
      } else {
        const int32_t trio = o.SanrenpukuOdds[static_cast<size_t>(SanrenpukuIndex(a, b, cc))];
        const int32_t tri = o.SanrentanOdds[static_cast<size_t>(SanrentanIndex(a, b, cc))];
        if (trio > 0) {
          // Both odds are stored in the same unit, so the quotient needs no scaling: 6000 over
          // 1500 gives 4.00. A trio covers six finishing orders, so a value under 6, shown in red,
          // means this order pays less than an even split would suggest.
          const double ratio = static_cast<double>(tri) / trio;
          c.text = StrFormat("%7.2f", ratio);
          if (ratio < 6) c.font = vga::kRed;
        }
        c.selectable = false;
      }
      break;
    case kTrifectaColResult:
      if (!axis) {
        c.selectable = false;
        // Chakujun is indexed by place and holds the horse, so the place of a horse has to be
        // searched for; 0 means it is not among the recorded places.
        const auto placeOf = [&o](int h) {
          for (int p = 1; p <= kResultPlaces; ++p) {
            if (o.Chakujun[static_cast<size_t>(p)] == h) return p;
          }
          return 0;
        };
        // Only the first horse's place decides whether the cell is filled. For the combination
        // 5-2-9, with horse 2 first, 5 second and 9 third, the places read 2, 1 and 3.
        if (!notDispRes_ && placeOf(a) != 0) {
          c.text = ZenkakuNum2(placeOf(a)) + "-" + ZenkakuNum2(placeOf(b)) + "-" + ZenkakuNum2(placeOf(cc));
          c.font = vga::kBlue;
        }
      }
      break;
    default: break;
  }
  return c;
}

// Row 0 and row 1 are headings with the column horse and its win odds; from row 2 on, list
// position row - 1 names the row's horse. Nothing is drawn until the odds of the pool in use,
// quinella or else bracket quinella, are flagged as present.
OddsCell OddsCellPainter::MatrixCell(int col, int row) const {
  const TOddsData& o = *s_.Odds;
  const int n = Runners();
  OddsCell c = Blank();
  if ((o.OddsFlags & (ctx_.umarenSold ? kOddsUmaren : kOddsTanFukuWaku)) == 0) return c;
  const auto fullNumber = [](const char8_t* format, int h) {
    return StrFormat(detail::SjisFromU8(format).c_str(), ZenkakuNum2(h).c_str());
  };
  // Column 0 and columns beyond the runners get horse 0. The label column is handled before the f
  // == 0 exit further down, which would otherwise blank it.
  const int f = col >= 1 && col <= n ? s_.NinkiOrder[static_cast<size_t>(col)] : 0;
  if (row == 0) {
    c.back = vga::kAqua;
    c.text = col == 0 ? SJ(u8" 馬 番") : (f != 0 ? fullNumber(u8"  %2s番", f) : std::string());
    return c;
  }
  if (row == 1) {
    c.back = vga::kLime;
    if (col == 0) {
      c.text = SJ(u8" 単 勝");
    } else if (f != 0 && o.TanOdds[static_cast<size_t>(f)] > 0) {
      c.text = StrFormat("%6.1f", WinOdds(f));
    }
    return c;
  }
  const int y = row - 1 <= 18 ? s_.UmarenPartners[static_cast<size_t>(row - 1)] : 0;
  if (y == 0) return c;
  if (col == 0) {
    c.back = odds_colors::kLightYellow;
    c.text = fullNumber(u8" %2s番", y);
    const int p = o.TanNinki[static_cast<size_t>(y)];
    // Compares the list position with the win popularity. A horse in row 4 has position 3; with
    // win popularity 5 it gets the red up arrow, with popularity 2 the blue down arrow. Equal
    // values or an unknown popularity of 0 give no arrow.
    if (row - 1 < p) {
      c.tail = SJ(u8"↑");
      c.tailFont = vga::kRed;
    } else if (p != 0 && p < row - 1) {
      c.tail = SJ(u8"↓");
      c.tailFont = vga::kBlue;
    }
    return c;
  }
  if (f == 0) return c;
  // On the diagonal a horse meets itself and no pair exists, so its number fills the cell.
  if (f == y) {
    c.text = fullNumber(u8" %2s番", y);
    c.font = vga::kWhite;
    c.back = vga::kSilver;
    return c;
  }
  const OddsResultHits hits(o, notDispRes_);
  if (ctx_.umarenSold) {
    c = FromFormat(FormatUmarenCell(ctx_, f, y), true);
    if (hits.IsUmarenHit(f, y)) {
      c.text += "*";
      c.font = vga::kWhite;
      c.back = odds_colors::kHitColor;
    }
  } else {
    // The horse numbers go in as bracket numbers, without a conversion.
    c = FromFormat(FormatWakurenCell(ctx_, f, y), true);
    if (hits.IsWakurenHit(f, y)) {
      c.text += "*";
      c.font = vga::kWhite;
      c.back = odds_colors::kHitColor;
    }
  }
  return c;
}

}  // namespace zelq

// The box and formation builder: generation, order, odds filter, synthetic
// odds, the bet template and the mark commands.

#include "screens/odds/odds_box_builder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "foundation/combination_index.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_views.h"
#include "userdata/marks_palette.h"

namespace zelq {

namespace {

// Turns the A, B and C marks of the horses into bets, written as strings of two-digit horse
// numbers, and prices them. MakeBoxBets drives the work: GenerateBoxBets fills MadeBets by the
// current make type, then duplicates go, the order is applied, and the odds filter drops bets
// while the inverse odds of the kept ones are summed. MadeBetOdds10 supplies the odds for both
// sorting and filtering. The mark commands change only BoxMarks, so MadeBets keeps its old content
// until MakeBoxBets runs again.
bool BoxMarkOf(const OddsScreen& s, int which, int h) {
  return h >= 1 && h <= 18 && s.BoxMarks[static_cast<size_t>(which)][static_cast<size_t>(h)] != 0;
}

bool BoxHorseExcluded(const OddsScreen& s, int h) {
  return s.Odds != nullptr && h >= 1 && h <= 18 && s.Odds->Excluded[static_cast<size_t>(h)] != 0;
}

// UmaList counts from 0 and horses from 1, while Marks is indexed directly by UMarkNo, 1 to 8.
// Anything out of range reads as no mark.
std::string BoxHorseMark(const OddsScreen& s, int h) {
  if (h < 1 || h > static_cast<int>(s.UmaList.size()) || s.UMarkNo < 1 || s.UMarkNo > 8) return {};
  return s.UmaList[static_cast<size_t>(h - 1)].Marks[static_cast<size_t>(s.UMarkNo)];
}

// The smaller number goes first, so 7 and 3 give "0307" in either order. The zero padding makes
// text order equal number order, which the plain sort in MakeBoxBets relies on.
std::string BoxPair(int a, int b) { return StrFormat("%2.2d%2.2d", std::min(a, b), std::max(a, b)); }
std::string BoxTriple(int a, int b, int c) { return StrFormat("%2.2d%2.2d%2.2d", a, b, c); }
std::string BoxSortedTriple(int a, int b, int c) {
  SortInt3(a, b, c);
  return BoxTriple(a, b, c);
}

// The made combinations of one view and make type, unsorted.
void GenerateBoxBets(const OddsScreen& s, int view, int type, std::vector<std::string>& out) {
  const int n = s.shownRunners();
  const auto A = [&](int h) { return BoxMarkOf(s, 0, h); };
  const auto B = [&](int h) { return BoxMarkOf(s, 1, h); };
  const auto C = [&](int h) { return BoxMarkOf(s, 2, h); };
  const auto BC = [&](int h) { return B(h) || C(h); };
  // C marks count only for trios and trifectas; in view 24 a horse marked C alone takes no part.
  const bool useC = view == 25 || view == 26;
  const auto sel = [&](int h) { return A(h) || B(h) || (useC && C(h)); };
  int k = 0;
  // Counts horses, not marks: one marked both A and B adds 1. Fewer than the bet needs ends the
  // generation with nothing made.
  for (int h = 1; h <= n; ++h) k += sel(h) ? 1 : 0;
  const auto orders = [&](int i, int j, int l) {
    out.push_back(BoxTriple(i, j, l));
    out.push_back(BoxTriple(i, l, j));
    out.push_back(BoxTriple(j, i, l));
    out.push_back(BoxTriple(j, l, i));
    out.push_back(BoxTriple(l, i, j));
    out.push_back(BoxTriple(l, j, i));
  };
  // A, B, C one each, in every combination of different horses.
  const auto abc = [&](auto&& f) {
    // A horse may carry several marks, so all three pairs of positions are compared to keep it
    // from filling two of them.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        for (int l = 1; l <= n; ++l)
          if (A(i) && B(j) && C(l) && j != i && l != i && l != j) f(i, j, l);
  };
  // These types do not test the view; CurrentMakeType lets them through only for view 26.
  if (type >= 6) {
    if (k < 3) return;
    abc([&](int i, int j, int l) {
      // With A=1, B=2 and C=3, type 6 holds first place and gives 010203 and 010302; type 7 holds
      // third place and gives 010203 and 020103; type 8 gives all six orders.
      if (type == 6) {
        out.push_back(BoxTriple(i, j, l));
        out.push_back(BoxTriple(i, l, j));
      } else if (type == 7) {
        out.push_back(BoxTriple(i, j, l));
        out.push_back(BoxTriple(j, i, l));
      } else {
        orders(i, j, l);
      }
    });
    return;
  }
  if (view == 24) {
    if (k < 2) return;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        if (type == 0 && i < j && sel(i) && sel(j)) out.push_back(BoxPair(i, j));
        // If 3 and 5 both carry A and B, "0305" is made twice; MakeBoxBets removes the repeat.
        if (type == 1 && A(i) && j != i && B(j)) out.push_back(BoxPair(i, j));
      }
    return;
  }
  if ((view != 25 && view != 26) || k < 3) return;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int l = 1; l <= n; ++l) {
        if (i == j || i == l || j == l) continue;
        if (view == 25) {
          if (type == 0 && i < j && j < l && sel(i) && sel(j) && sel(l)) out.push_back(BoxTriple(i, j, l));
          // l > j takes each pair of partners once. The axis may lie between them, so the triple
          // is sorted: axis 5 with partners 2 and 8 gives "020508".
          if (type == 1 && A(i) && BC(j) && l > j && BC(l)) out.push_back(BoxSortedTriple(i, j, l));
          if (type == 2 && i < j && A(i) && A(j) && BC(l)) out.push_back(BoxSortedTriple(i, j, l));
          if (type == 3 && A(i) && B(j) && C(l)) out.push_back(BoxSortedTriple(i, j, l));
          continue;
        }
        if (type == 0 && sel(i) && sel(j) && sel(l)) out.push_back(BoxTriple(i, j, l));
        if (type == 1 && A(i) && BC(j) && BC(l)) out.push_back(BoxTriple(i, j, l));
        if (type == 2 && A(i) && A(j) && BC(l)) out.push_back(BoxTriple(i, j, l));
        if (type == 3 && A(i) && B(j) && C(l)) out.push_back(BoxTriple(i, j, l));
        // orders() already emits all six arrangements, so j < l here and i < j in type 5 keep the
        // same three horses from being expanded again with two of them exchanged.
        if (type == 4 && A(i) && BC(j) && BC(l) && j < l) orders(i, j, l);
        if (type == 5 && A(i) && A(j) && BC(l) && i < j) orders(i, j, l);
      }
}

int BoxHorseExtValue(const OddsScreen& s, int h) {
  if (h < 1 || h > static_cast<int>(s.UmaList.size())) return -999999;
  return s.UmaList[static_cast<size_t>(h - 1)].ExtValue;
}

// The index-sum key of a made combination: the sum itself or 9999999 minus
// it. Compared as numbers, so negative sums stay in numeric order.
int64_t BoxIndexSumKey(const OddsScreen& s, const std::string& bet) {
  int64_t sum = 0;
  for (size_t at = 0; at + 2 <= bet.size(); at += 2) sum += BoxHorseExtValue(s, StrToIntZ(std::string_view(bet).substr(at, 2)));
  // ExtIndexOrder 1 puts low sums first. Otherwise a sum of 95 becomes 9999904, and larger sums,
  // having smaller keys, come first.
  return s.ExtIndexOrder == 1 ? sum : 9999999 - sum;
}

std::string BoxSyntheticText(double sum, const std::string& label) {
  return sum > 0 ? label + StrFormat("%4.2f", 1.0 / sum) : label + "--.--";
}

}  // namespace

const std::vector<std::string>& MakeTypeNames() {
  // Indexed by make type, so the order must match the type numbers tested in GenerateBoxBets.
  static const std::vector<std::string> names = {SJ(u8"全ボックス"), SJ(u8"1頭軸流し"), SJ(u8"2頭軸流し"),
                                                 SJ(u8"A-B-C"),      SJ(u8"1軸マルチ"), SJ(u8"2軸マルチ"),
                                                 SJ(u8"2･3着マルチ"), SJ(u8"1･2着マルチ"), SJ(u8"ABCマルチ")};
  return names;
}

int MakeTypeCount(int view) { return view == 24 ? 2 : view == 25 ? 4 : view == 26 ? 9 : 0; }

int CurrentMakeType(const OddsScreen& s) {
  const int v = s.CurrentView;
  const int stored = v == 24 ? s.SelTypeRen : v == 25 ? s.SelType3Ren : v == 26 ? s.SelType3Tan : 0;
  // The three views store their types separately; a value the view does not offer falls back to 0.
  return stored >= 0 && stored < MakeTypeCount(v) ? stored : 0;
}

void SetCurrentMakeType(OddsScreen& s, int makeType) {
  const int v = s.CurrentView;
  // The count is 0 outside views 24 to 26, so the last branch of the assignment below is reached
  // only for view 26.
  if (makeType < 0 || makeType >= MakeTypeCount(v)) return;
  (v == 24 ? s.SelTypeRen : v == 25 ? s.SelType3Ren : s.SelType3Tan) = makeType;
}

int MadeBetOdds10(const OddsScreen& s, const std::string& bet) {
  if (s.Odds == nullptr) return 0;
  const TOddsData& o = *s.Odds;
  const std::string_view b(bet);
  // A position beyond the end of the string reads as 0, so a pair can be passed without a length
  // check.
  const auto num = [&b](size_t at) { return at + 2 <= b.size() ? StrToIntZ(b.substr(at, 2)) : 0; };
  int index = -1;
  switch (s.CurrentView) {
    case kOddsViewMakeRen:
      if (IsUmarenSold(s.RaceKey, s.runners())) {
        index = UmarenPairIndex(num(0), num(2));
        return index >= 0 ? o.UmarenOdds[static_cast<size_t>(index)] : 0;
      }
      index = WakuPairIndex(num(0), num(2));
      return index >= 0 ? o.WakurenOdds[static_cast<size_t>(index)] : 0;
    case kOddsViewMakeSanrenpuku:
      index = SanrenpukuIndex(num(0), num(2), num(4));
      return index >= 0 ? o.SanrenpukuOdds[static_cast<size_t>(index)] : 0;
    case kOddsViewMakeSanrentan:
      index = SanrentanIndex(num(0), num(2), num(4));
      return index >= 0 ? o.SanrentanOdds[static_cast<size_t>(index)] : 0;
    default: return 0;
  }
}

double TrifectaValueRatio(const TOddsData& o, int a, int b, int c) {
  if (a == 0 || b == 0 || c == 0) return 0;
  const int t = SanrentanIndex(a, b, c);
  const int p = SanrenpukuIndex(a, b, c);
  if (t < 0 || p < 0) return 0;
  const double S = o.SanrentanOdds[static_cast<size_t>(t)];
  const double wa = o.TanOdds[static_cast<size_t>(a)], wb = o.TanOdds[static_cast<size_t>(b)],
               wc = o.TanOdds[static_cast<size_t>(c)];
  if (S <= 0 || wa <= 0 || wb <= 0 || wc <= 0) return 0;
  const double T = o.SanrenpukuOdds[static_cast<size_t>(p)];
  // The win odds enter only as ratios, so their scale cancels out. With three equal win odds the
  // factors are 3 and 2: a trio price of 200 implies a trifecta price of 1200, and a real price of
  // 1200 gives 1.0. An unpriced trio makes the product 0.
  return T * ((1 / wa + 1 / wb + 1 / wc) * wa) * ((1 / wb + 1 / wc) * wb) / S;
}

BoxBuildResult MakeBoxBets(OddsScreen& s, const BoxBuildOptions& opt) {
  BoxBuildResult r;
  std::vector<std::string>& bets = s.MadeBets;
  bets.clear();
  const int view = s.CurrentView;
  const int n = s.shownRunners();
  const bool useC = view == 25 || view == 26;
  for (int h = 1; h <= n; ++h) {
    // Must select by the same rule as sel in GenerateBoxBets, or the count shown would not match
    // the horses used.
    if (BoxMarkOf(s, 0, h) || BoxMarkOf(s, 1, h) || (useC && BoxMarkOf(s, 2, h))) ++r.selected;
  }
  GenerateBoxBets(s, view, CurrentMakeType(s), bets);
  if (bets.empty()) {
    r.countText = SJ(u8"馬を指定して下さい");
    return r;
  }
  // unique drops only neighbouring repeats, so the sort has to come first. It also sets the number
  // order that the stable sorts below keep among equal keys.
  std::sort(bets.begin(), bets.end());
  bets.erase(std::unique(bets.begin(), bets.end()), bets.end());
  if (opt.order == kBoxOrderOdds) {
    // Unpriced combinations (0) first; equal odds keep number order.
    std::stable_sort(bets.begin(), bets.end(), [&s](const std::string& x, const std::string& y) {
      return MadeBetOdds10(s, x) < MadeBetOdds10(s, y);
    });
  } else if (opt.order == kBoxOrderIndexSum) {
    std::stable_sort(bets.begin(), bets.end(), [&s](const std::string& x, const std::string& y) {
      return BoxIndexSumKey(s, x) < BoxIndexSumKey(s, y);
    });
  }
  // Without odds the filter is skipped as well: every made bet stays and summaryText remains
  // empty.
  if (view >= 24 && view <= 26 && s.Odds != nullptr) {
    const TOddsData& o = *s.Odds;
    double sum = 0, exactaSum = 0;
    std::vector<std::string> kept;
    for (const std::string& bet : bets) {
      const int odds = MadeBetOdds10(s, bet);
      // The limits are inclusive and in odds x10, so a FilterLow of 50 means 5.0. An unpriced bet
      // can also pass through noSale, whatever the limits.
      const bool pass = !opt.oddsFilter || (odds >= s.FilterLow && odds <= s.FilterHigh) || (odds == 0 && opt.noSale);
      if (!pass) continue;
      const int x = StrToIntZ(std::string_view(bet).substr(0, 2)), y = StrToIntZ(std::string_view(bet).substr(2, 2));
      const int z = bet.size() >= 6 ? StrToIntZ(std::string_view(bet).substr(4, 2)) : 0;
      // Goes by implied over real price: 1200 implied against 1500 real is 0.8 and is dropped,
      // against 2000 it is 0.6 and stays. Unpriced trifectas have ratio 0 and stay.
      if (view == 26 && opt.valueRate && TrifectaValueRatio(o, x, y, z) >= 0.7) continue;
      kept.push_back(bet);
      // Inverse odds add up: bets at 4.0 and 6.0, stored as 40 and 60, give 0.25 + 0.1667, and 1 /
      // 0.4167 shows as 2.40. Unpriced bets are left out, which also avoids dividing by zero.
      if (odds > 0) sum += 10.0 / odds;
      if (view == 24) {
        // A pair covers two exactas, one per finishing order, so both are summed. The pair was
        // filtered by its own odds, not by theirs.
        for (const auto& [f, t] : {std::pair{x, y}, std::pair{y, x}}) {
          const int e = UmatanPairIndex(f, t);
          if (e >= 0 && o.UmatanOdds[static_cast<size_t>(e)] > 0) exactaSum += 10.0 / o.UmatanOdds[static_cast<size_t>(e)];
        }
      }
    }
    // Replaced only after the loop, which still reads bets; kept preserves the sorted order.
    bets = std::move(kept);
    const int count = static_cast<int>(bets.size());
    if (view == 24) {
      r.summaryText = SJ(u8"【合成オッズ】") + "\r\n\r\n" + BoxSyntheticText(sum, SJ(u8"   連勝 : ")) + "\r\n" +
                      BoxSyntheticText(exactaSum, SJ(u8"   馬単 : "));
    } else {
      const std::string& name = view == 25 ? SJ(u8"   ３連複") : SJ(u8"   ３連単");
      r.summaryText = "\r\n" + SJ(u8"【合成オッズ】") + "\r\n\r\n" +
                      (sum > 0 ? name + StrFormat(" (%1d", count) + SJ(u8"点) : ") + StrFormat("%4.2f", 1.0 / sum)
                               : name + " : --.--");
    }
  }
  // The horses are counted before the filter and the bets after it, so horses can be shown beside
  // 0 bets.
  r.countText = StrFormat("%1d ", r.selected) + SJ(u8"頭/作成目数 ") + StrFormat("%1d ", static_cast<int>(bets.size())) +
                SJ(u8"点");
  return r;
}

std::string BoxTemplateString(const OddsScreen& s) {
  const int v = s.CurrentView - 24;
  const int m = CurrentMakeType(s);
  std::string c1, c2, c3;
  for (int h = 1; h <= 18; ++h) {
    const bool A = BoxMarkOf(s, 0, h), B = BoxMarkOf(s, 1, h), C = BoxMarkOf(s, 2, h);
    // Make type 0 has no roles, so every selected horse goes into the first column; v is 0 for
    // pairs, where C does not count.
    c1 += (m != 0 ? A : (A || B || (C && v != 0))) ? '1' : '0';
    // Types 1, 2, 4 and 5 treat B and C alike as partners, as BC does in GenerateBoxBets.
    c2 += ((m == 1 || m == 2 || m == 4 || m == 5) ? (B || (C && v != 0)) : B) ? '1' : '0';
    c3 += C ? '1' : '0';
  }
  // In a two-axis trifecta the A horses fill the first two columns and the partners the third. c3
  // must be taken before c2 is overwritten, or the partners would be lost.
  if (v == 2 && (m == 2 || m == 5)) {
    c3 = c2;
    c2 = c1;
  }
  return std::to_string(v) + std::to_string(m) + c1 + c2 + c3;
}

void ClearBoxMarks(OddsScreen& s, int bits) {
  // Clears the whole array, not just the shown runners; bits 5 clears A and C.
  for (int w = 0; w < 3; ++w)
    if ((bits & (1 << w)) != 0) s.BoxMarks[static_cast<size_t>(w)].fill(0);
}

void MarkBoxAB(OddsScreen& s) {
  const int n = s.shownRunners();
  for (int h = 1; h <= n; ++h) {
    const std::string mark = BoxHorseMark(s, h);
    const bool excluded = BoxHorseExcluded(s, h);
    // b requires !a, so no horse gets both. Both marks are written for each shown horse, replacing
    // earlier A and B marks, while C is left alone.
    const bool a = (UmaMarkIndex(mark, s.UMarkNo) == 0 || mark == SJ(u8"◎")) && !excluded;
    const std::string_view t = TrimView(mark);
    const bool b = !t.empty() && t != SJ(u8"消") && !a && !excluded;
    s.BoxMarks[0][static_cast<size_t>(h)] = a ? 1 : 0;
    s.BoxMarks[1][static_cast<size_t>(h)] = b ? 1 : 0;
  }
}

void MarkBoxFromHorseMarks(OddsScreen& s, int which) {
  if (which < 0 || which > 2) return;
  const int n = s.shownRunners();
  for (int h = 1; h <= n; ++h) {
    const std::string mark = BoxHorseMark(s, h);
    const std::string_view t = TrimView(mark);
    // Writes 0 as well as 1, so horses that do not qualify lose a mark set earlier.
    s.BoxMarks[static_cast<size_t>(which)][static_cast<size_t>(h)] =
        !t.empty() && t != SJ(u8"消") && !BoxHorseExcluded(s, h) ? 1 : 0;
  }
}

void MarkBoxAll(OddsScreen& s, int which) {
  if (which < 0 || which > 2) return;
  const int n = s.shownRunners();
  for (int h = 1; h <= n; ++h) {
    // An empty horse mark qualifies here, unlike in MarkBoxFromHorseMarks.
    s.BoxMarks[static_cast<size_t>(which)][static_cast<size_t>(h)] =
        TrimView(BoxHorseMark(s, h)) != SJ(u8"消") && !BoxHorseExcluded(s, h) ? 1 : 0;
  }
}

bool ToggleBoxMark(OddsScreen& s, int horse, int which) {
  if (which < 0 || which > 2 || horse < 1 || horse > s.shownRunners() || BoxHorseExcluded(s, horse)) return false;
  uint8_t& m = s.BoxMarks[static_cast<size_t>(which)][static_cast<size_t>(horse)];
  m = m != 0 ? 0 : 1;
  return true;
}

void MarkBoxRows(OddsScreen& s, int tag, int row) {
  const int n = s.shownRunners();
  // The tag's digits are clear, direction and mark: 1103 clears all marks from `row` down, while 2
  // sets C from the top down to `row`. The given row is included both ways.
  const bool lower = tag % 1000 / 100 == 1;
  const bool clear = tag / 1000 == 1;
  const int mark = tag % 100;
  if (mark < 0 || mark > 3) return;
  const int from = lower ? row : 1, to = lower ? 18 : row;
  // The clamp to 1..18 keeps r within the slots read from BoxOrder, whatever row is passed.
  for (int r = std::max(from, 1); r <= std::min(to, 18); ++r) {
    // In view 29 the row is the horse number itself; elsewhere BoxOrder translates the displayed
    // row. Rows without a shown runner are skipped.
    const int h = s.CurrentView == 29 ? r : s.BoxOrder[static_cast<size_t>(r)];
    if (h < 1 || h > n) continue;
    for (int w = 0; w < 3; ++w) {
      // "All" includes C only in the trio and trifecta views, where C marks count.
      const bool hit = mark == 3 ? (w < 2 || s.CurrentView == 25 || s.CurrentView == 26) : w == mark;
      if (hit) s.BoxMarks[static_cast<size_t>(w)][static_cast<size_t>(h)] = clear ? 0 : 1;
    }
  }
}

void SwapBoxMarks(OddsScreen& s, int tag) {
  // The digits name the marks from 1: tag 13 gives x = 0 and y = 2 and exchanges A and C. Tags
  // with equal or out-of-range digits do nothing.
  const int x = tag / 10 - 1, y = tag % 10 - 1;
  if (x < 0 || x > 2 || y < 0 || y > 2 || x == y) return;
  for (int h = 1; h <= s.shownRunners(); ++h) {
    std::swap(s.BoxMarks[static_cast<size_t>(x)][static_cast<size_t>(h)], s.BoxMarks[static_cast<size_t>(y)][static_cast<size_t>(h)]);
  }
}

void CopyBoxMarks(OddsScreen& s, int tag) {
  // The first digit is the source and the second the target, so 31 copies C onto A. Unset marks
  // are copied too, so the target ends up equal to the source for the shown runners.
  const int x = tag / 10 - 1, y = tag % 10 - 1;
  if (x < 0 || x > 2 || y < 0 || y > 2 || x == y) return;
  for (int h = 1; h <= s.shownRunners(); ++h) {
    s.BoxMarks[static_cast<size_t>(y)][static_cast<size_t>(h)] = s.BoxMarks[static_cast<size_t>(x)][static_cast<size_t>(h)];
  }
}

}  // namespace zelq

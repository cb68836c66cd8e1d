// Which combination an odds cell of each view shows, for the vote marks.

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/number_parse.h"
#include "foundation/small_texts.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_views.h"
#include "screens/odds/odds_vote.h"

namespace zelq {

namespace {

bool VoteCellInField(int h, int n) { return h >= 1 && h <= n; }

// Keeps the numbers in the order passed. Quinella and wide callers put the smaller one first, so
// that a pair has a single slot; exacta callers pass first and second place.
VoteCombo VoteCellPair(int type, int a, int b, int n) {
  if (!VoteCellInField(a, n) || !VoteCellInField(b, n) || a == b) return {};
  return {type, a, b, 0};
}

VoteCombo VoteCellTriple(int type, int a, int b, int c, int n) {
  if (!VoteCellInField(a, n) || !VoteCellInField(b, n) || !VoteCellInField(c, n) || a == b || a == c || b == c) return {};
  return {type, a, b, c};
}

// Checked first, then sorted, so that any order of three horses reaches the same slot: 7, 2, 5
// becomes 2-5-7.
VoteCombo SortedTrio(int a, int b, int c, int n) {
  const VoteCombo t = VoteCellTriple(6, a, b, c, n);
  if (!t.valid()) return {};
  std::array<int, 3> h = {a, b, c};
  std::sort(h.begin(), h.end());
  return {6, h[0], h[1], h[2]};
}

// Equal brackets are accepted here, unlike equal horses in VoteCellPair.
VoteCombo VoteCellBracket(int a, int b) {
  if (a < 1 || a > 8 || b < 1 || b > 8) return {};
  return {2, std::min(a, b), std::max(a, b), 0};
}

// The quinella of two horses, or their bracket quinella where the race sells
// no quinella (each horse then has its own bracket).
VoteCombo VoteCellQuinellaOrBracket(const OddsScreen& s, int x, int y, int n) {
  if (!IsUmarenSold(s.RaceKey, n)) {
    // VoteCellBracket would take equal numbers, so a horse paired with itself is turned down here.
    if (x == y) return {};
    return VoteCellBracket(x, y);
  }
  return VoteCellPair(3, std::min(x, y), std::max(x, y), n);
}

// The odds record is read by horse number, UmaList from 0. The list steps in where the record has
// no rank; 0 means that neither has one. Needs s.Odds, which VoteCellCombo has checked.
int VoteCellPopularity(const OddsScreen& s, int h) {
  int p = h >= 1 && h <= 18 ? s.Odds->TanNinki[static_cast<size_t>(h)] : 0;
  if (p == 0 && h >= 1 && h <= static_cast<int>(s.UmaList.size())) p = s.UmaList[static_cast<size_t>(h - 1)].TanNinki;
  return p;
}

// Numbers of a made bet ("%2.2d" each); false when the line is short or a
// number is not positive.
bool VoteCellMadeBet(const OddsScreen& s, int row, int count, int& x, int& y, int& z) {
  if (row < 1 || row > static_cast<int>(s.MadeBets.size())) return false;
  const std::string_view l(s.MadeBets[static_cast<size_t>(row - 1)]);
  // Tested before the substr calls: three horses need six characters.
  if (static_cast<int>(l.size()) < 2 * count) return false;
  x = StrToIntZ(l.substr(0, 2));
  y = StrToIntZ(l.substr(2, 2));
  z = count == 3 ? StrToIntZ(l.substr(4, 2)) : 0;
  return x > 0 && y > 0 && (count < 3 || z > 0);
}

bool VoteCellEntry(const OddsScreen& s, int kind, int row, int& a, int& b, int& c) {
  a = b = c = 0;
  // Only two numbers are required; a missing third one is left to VoteCellTriple, which rejects 0.
  return ComboEntry(s.ComboLists, kind, row, a, b, c) && a > 0 && b > 0;
}

VoteCombo VoteCellView0(const OddsScreen& s, int c, int r, int n) {
  if (c < 13) {
    if (r > n) return {};
    if (c == 9) return {0, r, 0, 0};
    if (c == 11) return {1, r, 0, 0};
    return {};
  }
  // The bracket table folds two triangles into four odds columns; k is 0, 1, 2, 3 for columns 14,
  // 16, 18, 20.
  if ((c != 14 && c != 16 && c != 18 && c != 20) || r < 2) return {};
  const int k = (c - 13) / 2;
  const int z = r - 1 + k;
  int a = 0, b = 0;
  if (z == 10) return {};
  // The upper part holds bracket k + 1 against itself and higher ones: column 16 (k = 1) runs from
  // 2-2 in row 2 to 2-8 in row 8. The lower part holds bracket 8 - k: the same column has 7-7 in
  // row 11 and 7-8 in row 12. Cells with z 9 or 10 lie between the two and map to nothing.
  if (z <= 8 && z >= k + 1) {
    a = k + 1;
    b = z;
  } else if (r <= 12 && z >= 11) {
    a = 8 - k;
    b = r - 4;
  } else {
    return {};
  }
  if (a < 1 || a > 8 || b < 1 || b > 8 || !IsWakuPairValid(a, b, n)) return {};
  (void)s;
  return {2, std::min(a, b), std::max(a, b), 0};
}

VoteCombo VoteCellView23(const OddsScreen& s, int c, int r, int n) {
  const int h = r;
  const int sel = s.SelectedHorse;
  switch (s.UmaOddsMode) {
    case OddsScreen::kUmaOddsView1:
    case OddsScreen::kUmaOddsView2:
      if (r > n) return {};
      if (c == 5) return {0, h, 0, 0};
      // The win column above also serves the selected horse's own row; the pair columns below need
      // a second horse.
      if (h == sel) return {};
      if (c == 8) return VoteCellPair(3, std::min(sel, h), std::max(sel, h), n);
      if (c == 10) {
        // Both horses are checked before their brackets are looked up. The two may share a
        // bracket.
        if (!VoteCellInField(sel, n) || !VoteCellInField(h, n)) return {};
        return VoteCellBracket(UmabanToWaku(sel, n), UmabanToWaku(h, n));
      }
      if (c == 12) return VoteCellPair(5, sel, h, n);
      if (c == 14) return VoteCellPair(5, h, sel, n);
      if (c == 17) return VoteCellPair(4, std::min(sel, h), std::max(sel, h), n);
      return {};
    case OddsScreen::kUmaOddsTrio:
      if (c == 5) return VoteCellInField(r, n) ? VoteCombo{0, r, 0, 0} : VoteCombo{};
      // Column 7 is horse 1, so the column's horse is c - 6.
      return SortedTrio(sel, r, c - 6, n);
    case OddsScreen::kUmaOddsTrifecta:
      if (c == 5) return VoteCellInField(r, n) ? VoteCombo{0, r, 0, 0} : VoteCombo{};
      return VoteCellTriple(7, sel, c - 6, r, n);
    case OddsScreen::kUmaOddsPlace:
      if (c == 5) return VoteCellInField(r, n) ? VoteCombo{0, r, 0, 0} : VoteCombo{};
      // The accepted cells all stand for one bet, place on the selected horse. Cells whose column
      // number c - 6 is that horse or the row's own number are left out.
      if (c - 6 != sel && c - 6 != r && r <= n && VoteCellInField(sel, n)) return {1, sel, 0, 0};
      return {};
    default: return {};
  }
}

}  // namespace

VoteCombo VoteCellCombo(const OddsScreen& s, int c, int r) {
  // Helpers below dereference s.Odds, so a window without odds has to stop here.
  if (s.Odds == nullptr || r < 1 || c < 0) return {};
  const int n = s.shownRunners();
  const int sel = s.SelectedHorse;
  int x = 0, y = 0, z = 0;
  switch (s.CurrentView) {
    case kOddsViewWinPlaceWaku: return VoteCellView0(s, c, r, n);
    case kOddsViewUmaren:
    case kOddsViewWide: {
      if (c % 2 == 0) return {};
      // The odds stand in the odd columns, laid out for 18 horses as two triangles. Quinella
      // column 7 (k = 3) holds 4-5 to 4-18 in rows 1 to 14, then 17-18 in row 17. The lower
      // triangle of the wide grid is offset differently: its column 3 (k = 1) has 17-18 in row 19.
      // VoteCellPair drops pairs beyond the field.
      const int k = c / 2;
      const int m = r + 1 + k;
      const int type = s.CurrentView == 1 ? 3 : 4;
      if (m <= 18) return VoteCellPair(type, k + 1, m, n);
      if (r > 19 - k) {
        return s.CurrentView == 1 ? VoteCellPair(3, 20 - k, r + 1, n) : VoteCellPair(4, 18 - k, r - 1, n);
      }
      return {};
    }
    case kOddsViewUmatan:
      // Row 4 is second place for horse 1; the diagonal would pair a horse with itself.
      if (c < 1 || r < 4 || r - 3 == c) return {};
      return VoteCellPair(5, c, r - 3, n);
    case kOddsViewSanrenpuku: {
      if (c < 1 || r < 4) return {};
      // The selected horse has no row or column of its own, so numbers from it upwards move up by
      // one. With horse 5 selected, row 8 and column 2 give 6 and 2, the trio 2-5-6.
      int b = r - 3, t = c;
      if (b >= sel) ++b;
      if (t >= sel) ++t;
      return SortedTrio(sel, b, t, n);
    }
    case kOddsViewSanrentan: {
      if (c < 1 || r < 3) return {};
      // The same shift, but rows count from 3: with horse 1 selected, column 1 and row 4 give
      // 1-2-3.
      int second = c, third = r - 2;
      if (second >= sel) ++second;
      if (third >= sel) ++third;
      return VoteCellTriple(7, sel, second, third, n);
    }
    case kOddsViewTanNinkiOrder:
    case kOddsViewNinkiByChakujun:
    case kOddsViewUser1:
    case kOddsViewUser2:
    case kOddsViewUser3:
    case kOddsViewUser4:
    case kOddsViewUser5: {
      const ListItems& items = s.listItems();
      if (c >= static_cast<int>(items.items.size())) return {};
      const int h = s.SortedHorseAt(ListViewNo(s.CurrentView), r);
      if (!VoteCellInField(h, n)) return {};
      // The item shown in the column decides, not the column's position: 10 is win, 14 place.
      const int item = items.items[static_cast<size_t>(c)];
      if (item == 10) return {0, h, 0, 0};
      if (item == 14) return {1, h, 0, 0};
      return {};
    }
    case kOddsViewWakurenNinki:
      // Three blocks of three columns hold twelve entries each, with the odds in columns 2, 5 and
      // 8. Column 5, row 1 is entry 12 + 1 = 13.
      if (c > 8 || r > 12 || c % 3 != 2) return {};
      if (!VoteCellEntry(s, kComboWakuren, (c / 3) * 12 + r, x, y, z)) return {};
      return VoteCellBracket(x, y);
    case kOddsViewUmarenNinki: {
      if (!VoteCellEntry(s, kComboUmaren, r, x, y, z)) return {};
      const int px = VoteCellPopularity(s, x), py = VoteCellPopularity(s, y);
      // p is the horse with the better win rank; one without a rank counts as worse, and a tie
      // keeps x. Ranks 4 for x and 2 for y make p = y, so column 7 is the exacta y-x and column 8
      // is x-y.
      const int p = py != 0 && (px == 0 || py < px) ? y : x;
      const int q = p == x ? y : x;
      if (c == 2) return VoteCellPair(3, std::min(x, y), std::max(x, y), n);
      if (c == 7) return VoteCellPair(5, p, q, n);
      if (c == 8) return VoteCellPair(5, q, p, n);
      if (c == 9) return VoteCellPair(4, std::min(x, y), std::max(x, y), n);
      return {};
    }
    case kOddsViewWideNinki:
      if (!VoteCellEntry(s, kComboWide, r, x, y, z)) return {};
      if (c == 2) return VoteCellPair(4, std::min(x, y), std::max(x, y), n);
      if (c == 6) return VoteCellPair(3, std::min(x, y), std::max(x, y), n);
      return {};
    case kOddsViewUmatanNinki:
      if (!VoteCellEntry(s, kComboUmatan, r, x, y, z)) return {};
      if (c == 2) return VoteCellPair(5, x, y, n);
      if (c == 6) return VoteCellPair(5, y, x, n);
      if (c == 8) return VoteCellQuinellaOrBracket(s, x, y, n);
      return {};
    case kOddsViewSanrenpukuNinki:
      if (c != 2 || !VoteCellEntry(s, kComboSanrenpuku, r, x, y, z)) return {};
      return SortedTrio(x, y, z, n);
    case kOddsViewSanrenpukuHorseNinki:
      if (c != 2 || !VoteCellEntry(s, kComboSanrenpukuAxis, r, x, y, z)) return {};
      // These entries carry two partners, to which the selected horse is added; the one-horse
      // trifecta entries below carry all three places.
      return SortedTrio(sel, x, y, n);
    case kOddsViewSanrentanNinki:
      if (c != 2 || !VoteCellEntry(s, kComboSanrentan, r, x, y, z)) return {};
      return VoteCellTriple(7, x, y, z, n);
    case kOddsViewSanrentanHorseNinki:
      if (c != 2 || !VoteCellEntry(s, kComboSanrentanAxis, r, x, y, z)) return {};
      return VoteCellTriple(7, x, y, z, n);
    case kOddsViewNinkiMatrix: {
      // Keeps both subscripts within 1 to 18. A 0 read from either array means no horse there.
      if (r < 2 || c < 1 || c > 18 || r - 1 > 18) return {};
      x = s.NinkiOrder[static_cast<size_t>(c)];
      y = s.UmarenPartners[static_cast<size_t>(r - 1)];
      if (x == 0 || y == 0 || x == y) return {};
      return VoteCellQuinellaOrBracket(s, x, y, n);
    }
    case kOddsViewByHorse: return VoteCellView23(s, c, r, n);
    case kOddsViewMakeRen:
      if (!VoteCellMadeBet(s, r, 2, x, y, z)) return {};
      if (c == 2) return VoteCellQuinellaOrBracket(s, x, y, n);
      if (c == 3) return VoteCellPair(5, x, y, n);
      if (c == 4) return VoteCellPair(5, y, x, n);
      if (c == 6) return VoteCellPair(4, std::min(x, y), std::max(x, y), n);
      // With 8 runners or fewer each horse has a bracket of its own, so this column maps to a bet
      // only in larger fields.
      if (c == 10 && n > 8 && IsWakurenSold(s.RaceKey, n)) {
        if (!VoteCellInField(x, n) || !VoteCellInField(y, n)) return {};
        return VoteCellBracket(UmabanToWaku(x, n), UmabanToWaku(y, n));
      }
      return {};
    case kOddsViewMakeSanrenpuku:
      if (c != 2 || !VoteCellMadeBet(s, r, 3, x, y, z)) return {};
      return SortedTrio(x, y, z, n);
    case kOddsViewMakeSanrentan:
      if (c != 2 || !VoteCellMadeBet(s, r, 3, x, y, z)) return {};
      return VoteCellTriple(7, x, y, z, n);
    default: return {};
  }
}

}  // namespace zelq

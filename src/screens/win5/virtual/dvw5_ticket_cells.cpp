// The ticket grid's cells: number and state, horses per leg, combinations,
// amounts, payout or what is still alive, and the ticket text.
#include <algorithm>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_tickets.h"

namespace zelq {
namespace {

// The colours have red in the lowest byte: 0x0000FF is red and 0x00FFFF is yellow.
constexpr uint32_t kCellSilver = 0xC0C0C0, kCellYellow = 0x00FFFF, kCellRefund = 0x0080FF;
constexpr uint32_t kCellRed = 0x0000FF, kCellGrey = 0x808080, kCellMaroon = 0x000080,
                   kCellBlue = 0xFF0000;

size_t CellPick(int leg, int horse) { return static_cast<size_t>(18 * leg + horse - 1); }

// A dangling lead byte at the end counts as one character.
size_t CellChars(std::string_view t) {
  // Counts characters, not bytes, so a double-byte character counts once.
  size_t n = 0;
  for (size_t i = 0; i < t.size(); i += SjisCharLen(t, i)) ++n;
  return n;
}

// A short text with a one-character prefix: "x " + a one-character text,
// "x" + a two-character one, `longer` otherwise.
std::string Prefixed(const std::string& prefix, const std::string& text,
                     const std::string& longer) {
  // Row 7 becomes "返 7" and row 12 "返12". From three characters on there is no room for the
  // number, and `longer` replaces it.
  const size_t n = CellChars(text);
  if (n <= 1) return prefix + " " + text;
  if (n == 2) return prefix + text;
  return longer;
}

}  // namespace

// An out-of-range row gives an empty cell. The payout column leaves the switch with break and is
// worked out below it; the other columns return from inside.
Dvw5Text Dvw5Tickets::FocusCell(int column, int row, const std::vector<bool>& duplicates) const {
  if (row < 0 || row >= static_cast<int>(s_.FocusList.size())) return {};
  const TW5FoData& fo = *s_.FocusList[static_cast<size_t>(row)];
  const int64_t combos = Combinations(fo);
  const int64_t a = fo.Amount;
  switch (column) {
    case kFocusColNo: {
      Dvw5Text t{std::to_string(row + 1), 0, kCellSilver};
      if (fo.Refunded > 0) {
        t.text = Prefixed(SJ(u8"返"), t.text, SJ(u8"返ｱﾘ"));
        t.back = kCellRefund;
      }
      // This runs on the text the refund step may have changed. "返 7" already has three
      // characters, so a ticket both refunded and hit shows just "的中" in yellow.
      if (fo.Payout > 0 || IsFocusHit(row)) {
        t.text = Prefixed(SJ(u8"的"), t.text, SJ(u8"的中"));
        t.back = kCellYellow;
      }
      if (row == Cursor) {
        // Spaces are dropped to make room for the arrow, so "的 7" becomes "→的7".
        std::string bare = t.text;
        std::erase(bare, ' ');
        t.text = CellChars(t.text) <= 1 ? SJ(u8"→ ") + t.text : SJ(u8"→") + bare;
        t.bold = true;
      }
      // Set last, so the mark colour wins over the refund and hit colours.
      if ((fo.Flags & kW5FoMarked) != 0) t.back = kCellRed;
      return t;
    }
    case kFocusColTicket: {
      // Horse numbers are shown only when no leg has more than one pick; otherwise each leg shows
      // its count. An empty leg shows 未 in both forms.
      bool single = true;
      for (int leg = 0; leg < kW5Legs; ++leg) single = single && PickCount(fo, leg) <= 1;
      std::string t = single ? SJ(u8"(番)") : SJ(u8"[頭]");
      for (int leg = 0; leg < kW5Legs; ++leg) {
        if (leg > 0) t += single ? "-" : "x";
        const int c = PickCount(fo, leg);
        if (c == 0) {
          t += SJ(u8"未");
          continue;
        }
        if (!single) {
          t += StrFormat("%2d", c);
          continue;
        }
        for (int h = 1; h <= 18; ++h) {
          if (fo.Picks[CellPick(leg, h)] != 0) {
            t += StrFormat("%2.2d", h);
            break;
          }
        }
      }
      const bool dup =
          static_cast<size_t>(row) < duplicates.size() && duplicates[static_cast<size_t>(row)];
      return {t, dup ? kCellRed : 0u};
    }
    case kFocusColCombos:
      return {StrFormat("%5lld", static_cast<long long>(combos)), kCellMaroon};
    case kFocusColAmount:
      // Amount counts units of 100 yen, so 3 reads "x @300円".
      return a != 0
                 ? Dvw5Text{StrFormat(SJ(u8"x @%1lld円").c_str(), static_cast<long long>(a * 100))}
                 : Dvw5Text{SJ(u8" (未指定)"), kCellGrey};
    case kFocusColTotal:
      return {StrFormat(SJ(u8"%7lld円").c_str(), static_cast<long long>(combos * a * 100)),
              kCellBlue};
    case kFocusColPayout:
      break;
    case kFocusColFocus:
      return {FocusText(row, TextKind)};
    default:
      return {};
  }
  Dvw5Text t;
  // A ticket without an amount shows neither refund nor payout.
  if (a != 0) {
    if (fo.Refunded > 0) {
      t.text = StrFormat(SJ(u8"(返%6d点)").c_str(), fo.Refunded);
      t.back = kCellRefund;
    }
    if (fo.Payout > 0) {
      // Payout is yen per unit, hence the product with the amount alone.
      t.text += StrFormat(SJ(u8"%9lld円").c_str(), static_cast<long long>(fo.Payout * a));
      t.back = kCellYellow;
    } else if (IsFocusHit(row)) {
      t.text += SJ(u8"的中/額未確");
      t.back = kCellYellow;
    }
  }
  // Refund or payout text takes precedence over the forecast below, and a ticket with an empty leg
  // has nothing to forecast.
  if (!t.text.empty() || combos == 0) return t;
  const auto& w = s_.Win5.Winners;
  if (s_.ResultMode && (w[0][0] != 0 || w[1][0] != 0 || w[2][0] != 0)) {
    int64_t live = 1;
    int k = 0;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const size_t i = static_cast<size_t>(leg);
      const int runners = s_.Runners(static_cast<int>(i));
      int alive = 0;
      bool winner = false;
      for (int h = 1; h <= runners; ++h) {
        if (fo.Picks[CellPick(leg, h)] == 0 || s_.Scratched(leg, h)) continue;
        const bool isWinner = h == w[i][0] || h == w[i][1];
        // A decided leg keeps only picks that won, while an undecided leg keeps all its
        // unscratched picks. Picks of 2, 3, 1, 4 and 2 with the first two legs won by one horse
        // each leave 1 x 1 x 1 x 4 x 2 = 8 combinations.
        if (w[i][0] == 0 || isWinner) ++alive;
        winner = winner || isWinner;
      }
      k += winner ? 1 : 0;
      live *= alive;
    }
    // One decided leg without a winner makes the product 0. The bracket then shows how many legs
    // were hit.
    if (live == 0) return {StrFormat(SJ(u8"(不的中 [%1d])").c_str(), k), kCellGrey};
    if (k == 5) return {SJ(u8"    (的中)"), kCellRed};
    return {StrFormat(SJ(u8"残り%5lld点").c_str(), static_cast<long long>(live)), kCellRed};
  }
  if (Shared().DeveloperMode) {
    // The shares of the picked horses are added within a leg and multiplied across legs: 0.5 in
    // each of five legs gives 3.12500%.
    double product = 1;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      double sum = 0;
      for (int h = 1; h <= 18; ++h) {
        if (fo.Picks[CellPick(leg, h)] != 0) sum += s_.WinShare(leg, h);
      }
      product *= sum;
    }
    return {StrFormat("(%8.5f%%)", product * 100), kCellGrey};
  }
  return t;
}

}  // namespace zelq

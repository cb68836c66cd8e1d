// The bulk replacement of the bet memo: one horse number by another in the
// tickets of an area group or of the selected rows, and the conversions of
// one bet type into another. Multi tickets are never touched.

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/sale_rules.h"
#include "screens/betmemo/bet_memo.h"

namespace zelq {

namespace {

// The horse of a pair that is `a` becomes b; false when b is the other one.
// Tickets without a it leave alone.
bool ReplaceInPair(TFoData& fo, uint8_t a, uint8_t b) {
  if (fo.Horse1 == a) {
    if (fo.Horse2 == b) return false;
    fo.Horse1 = b;
  } else if (fo.Horse2 == a) {
    if (fo.Horse1 == b) return false;
    fo.Horse2 = b;
  }
  return true;
}

void SmallerFirst(TFoData& fo) {
  if (fo.Horse1 > fo.Horse2) std::swap(fo.Horse1, fo.Horse2);
}

bool ReplaceInTrio(TFoData& fo, uint8_t a, uint8_t b) {
  std::array<uint8_t, 3> h{fo.Horse1, fo.Horse2, fo.Horse3};
  auto at = std::find(h.begin(), h.end(), a);
  if (at == h.end()) return true;
  if (std::find(h.begin(), h.end(), b) != h.end()) return false;
  *at = b;
  std::sort(h.begin(), h.end());
  fo.Horse1 = h[0];
  fo.Horse2 = h[1];
  fo.Horse3 = h[2];
  return true;
}

// One ticket with horse a replaced by b; false when it became invalid (then
// it is unchanged).
bool ReplaceInTicket(TFoData& fo, uint8_t a, uint8_t b, int runners) {
  switch (fo.BetType) {
    case kFoWin:
    case kFoPlace:
      if (fo.Horse1 == a) fo.Horse1 = b;
      return true;
    case kFoBracket:
      // Only brackets that hold one horse each carry its number.
      if (a > 16 - runners || b > 16 - runners) return true;
      return ReplaceInPair(fo, a, b);
    case kFoQuinella:
    case kFoWide: {
      const bool ok = ReplaceInPair(fo, a, b);
      if (ok) SmallerFirst(fo);
      return ok;
    }
    case kFoExacta:
      return ReplaceInPair(fo, a, b);
    case kFoTrio:
      return ReplaceInTrio(fo, a, b);
    default:
      return true;
  }
}

}  // namespace

bool BetMemo::InRepScope(int index, const RepScope& scope) const {
  if (!IsTicketIndex(index)) return false;
  const TFoData& fo = *Tickets[static_cast<size_t>(index)];
  if (scope.selection) {
    if (scope.gridRows <= 0 || scope.selTop < 1 || scope.selBottom >= scope.gridRows ||
        scope.selBottom < scope.selTop)
      return false;
    return index + 1 >= scope.selTop && index + 1 <= scope.selBottom;
  }
  const int item = scope.areaItem;
  if (item == 0) return true;
  if (item >= 1 && item <= 8) return fo.Area == item - 1;
  if (item == 9) return (fo.Flags & kFoFilter1) != 0;
  if (item == 10) return fo.Area <= 1;
  if (item == 11) return fo.Area <= 2;
  return false;
}

namespace {

bool SameCombination(const TFoData& x, const TFoData& y) {
  return x.BetType == y.BetType && x.Horse1 == y.Horse1 && x.Horse2 == y.Horse2 &&
         x.Horse3 == y.Horse3;
}

}  // namespace

bool BetMemo::ReplaceHorse(int a, int b, const RepScope& scope, bool deleteInvalid) {
  const int n = Runners();
  if (a < 1 || b < 1 || a > n || b > n || a == b) {
    Vlm().messenger().Show(SJ(u8"指定した馬番が不正です"));
    return false;
  }
  for (int i = TicketCount() - 1; i >= 0; --i) {
    if (!InRepScope(i, scope)) continue;
    TFoData& fo = *Tickets[static_cast<size_t>(i)];
    if (fo.Horse1 == 0 || IsMultiBetType(fo.BetType)) continue;
    const TFoData before = fo;
    if (!ReplaceInTicket(fo, static_cast<uint8_t>(a), static_cast<uint8_t>(b), n)) {
      if (deleteInvalid) Tickets.erase(Tickets.begin() + i);
      continue;
    }
    // Another combination: its odds are filled again from the race's.
    if (!SameCombination(before, fo)) fo.Odds10 = 0;
  }
  return true;
}

void BetMemo::ConvertBetType(int mode, const RepScope& scope) {
  const int n = Runners();
  const bool quinellaSold = IsUmarenSold(Memo.RaceKey, n);
  const bool wideSold = IsWideSold(Memo.RaceKey, n);
  // A ticket of the converted one's type, area, amount and mark right after
  // it, with the numbers given.
  const auto insertAfter = [this](int i, uint8_t type, uint8_t h1, uint8_t h2, uint8_t h3) {
    const TFoData src = *Tickets[static_cast<size_t>(i)];
    const int at = InsertTicket(i + 1);
    TFoData& fo = *Tickets[static_cast<size_t>(at)];
    fo.BetType = type;
    fo.Area = src.Area;
    fo.Amount = src.Amount;
    fo.Mark = src.Mark;
    fo.Horse1 = h1;
    fo.Horse2 = h2;
    fo.Horse3 = h3;
  };
  for (int i = TicketCount() - 1; i >= 0; --i) {
    if (!InRepScope(i, scope)) continue;
    TFoData& fo = *Tickets[static_cast<size_t>(i)];
    if (fo.Horse1 == 0) continue;
    const TFoData before = fo;
    switch (mode) {
      case kQuinellaToWide:
        if (wideSold && fo.BetType == kFoQuinella) fo.BetType = kFoWide;
        break;
      case kWideToQuinella:
        if (quinellaSold && fo.BetType == kFoWide) fo.BetType = kFoQuinella;
        break;
      case kExactaToQuinella:
        if (fo.BetType == kFoExacta) {
          fo.BetType = quinellaSold ? kFoQuinella : kFoBracket;
          SmallerFirst(fo);
        }
        break;
      case kExactaReversed:
        if (fo.BetType == kFoExacta) std::swap(fo.Horse1, fo.Horse2);
        break;
      case kWinToPlace:
        if (fo.BetType == kFoWin) fo.BetType = kFoPlace;
        break;
      case kPlaceToWin:
        if (fo.BetType == kFoPlace) fo.BetType = kFoWin;
        break;
      case kPairToExactas:
        if (fo.BetType == (quinellaSold ? kFoQuinella : kFoBracket)) {
          fo.BetType = kFoExacta;
          insertAfter(i, kFoExacta, fo.Horse2, fo.Horse1, 0);
        }
        break;
      case kTrioToTrifectas:
        if (fo.BetType == kFoTrio) {
          const uint8_t x = fo.Horse1, y = fo.Horse2, z = fo.Horse3;
          fo.BetType = kFoTrifecta;
          // Inserted from the last so that each lands right after the first.
          insertAfter(i, kFoTrifecta, z, y, x);
          insertAfter(i, kFoTrifecta, z, x, y);
          insertAfter(i, kFoTrifecta, y, z, x);
          insertAfter(i, kFoTrifecta, y, x, z);
          insertAfter(i, kFoTrifecta, x, z, y);
        }
        break;
      default:
        break;
    }
    // A converted ticket's odds are filled again from the race's.
    if (!SameCombination(before, fo)) fo.Odds10 = 0;
  }
}

}  // namespace zelq

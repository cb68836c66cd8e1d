// The window's popularity order, the favourite's partner orders and the
// horse-name list, derived on every showing of the odds.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/combination_index.h"
#include "foundation/str_format.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_screen.h"

namespace zelq {
namespace {

// Slot 1 the favourite, then the partners by "%10.1f%2d" keys of their
// pair odds (x10; `unpriced` for pairs without odds, or left out when 0).
void FillPartnerOrder(int favourite, int n, OddsOrder& order, double unpriced, int32_t (*pairOdds)(const TOddsData&, int, int),
                      const TOddsData& odds) {
  order.fill(0);
  if (favourite < 1 || favourite > n) return;
  std::vector<std::string> keys;
  for (int i = 1; i <= n; ++i) {
    if (i == favourite) continue;
    const int32_t v = pairOdds(odds, favourite, i);
    if (v < 1 && unpriced == 0) continue;
    keys.push_back(StrFormat("%10.1f%2d", v >= 1 ? v / 10.0 : unpriced, i));
  }
  std::sort(keys.begin(), keys.end());
  order[1] = static_cast<uint8_t>(favourite);
  size_t slot = 2;
  for (const std::string& k : keys) {
    if (slot >= order.size()) break;
    order[slot++] = static_cast<uint8_t>(std::atoi(k.substr(10, 2).c_str()));
  }
}

}  // namespace

void OddsScreen::BuildNinkiOrder() {
  NinkiOrder.fill(0);
  if (Odds == nullptr) return;
  // Ranked anew from the win odds, equal odds sharing a rank: some sources
  // bring ranks that break the ties.
  if (Odds->OddsFlags & kOddsTanFukuWaku) RankOddsPopularity(*Odds, true);
  if (BuildPopularityOrder(*Odds, NinkiOrder) != 0) return;
  // No ranks in the odds: the horse list's popularity (the card's).
  TOddsData byList = *Odds;
  for (const TOddsUma& u : UmaList) {
    if (u.Umaban >= 1 && u.Umaban < kHorseSlots) byList.TanNinki[u.Umaban] = u.TanNinki;
  }
  BuildPopularityOrder(byList, NinkiOrder);
}

void OddsScreen::BuildUmarenPartners() {
  if (Odds == nullptr) return UmarenPartners.fill(0);
  const int n = shownRunners();
  if (IsUmarenSold(RaceKey, Odds->RunnerCount)) {
    FillPartnerOrder(NinkiOrder[1], n, UmarenPartners, 999999.9, [](const TOddsData& o, int f, int i) {
      return o.UmarenOdds[static_cast<size_t>(UmarenPairIndex(f, i))];
    }, *Odds);
  } else {
    FillPartnerOrder(NinkiOrder[1], n, UmarenPartners, 999999.9, [](const TOddsData& o, int f, int i) {
      const int slot = WakuPairIndex(f, i);
      return slot < 0 ? 0 : o.WakurenOdds[static_cast<size_t>(slot)];
    }, *Odds);
  }
}

void OddsScreen::BuildUmatanPartners() {
  if (Odds == nullptr) return UmatanPartners.fill(0);
  const int n = shownRunners();
  FillPartnerOrder(NinkiOrder[1], n, UmatanPartners, 0, [](const TOddsData& o, int f, int i) {
    return o.UmatanOdds[static_cast<size_t>(UmatanPairIndex(f, i))];
  }, *Odds);
}

void OddsScreen::BuildNameList() {
  NameList.clear();
  for (const TOddsUma& u : UmaList) NameList.push_back(StripSpaces(u.Bamei, 36));
}

}  // namespace zelq

/*
 * Loads a race's odds record into the card and spreads it over the runner rows. LoadCardOdds sets
 * the order: the record is copied first, then the typed values are applied, then the hint is
 * built, and the view is refreshed last. The record stays on the card, and OpenFlashResults looks
 * in it for a winner before it loads again.
 */
#include "screens/racecard/card/card_odds.h"

#include <array>

#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_texts.h"
#include "screens/racecard/card/card_going.h"
#include "screens/racecard/card/card_links.h"
#include "screens/racecard/card/card_manual_entry.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// Rows are matched by horse number, not by position. Win odds or a weight of 0 leave the row's
// values as they were, and the place odds and popularities are copied only along with win odds.
// Odds are held in tenths: 35 becomes 3.5.
void CopyCardOddsToRow(const TOddsData& odds, O_UD& r) {
  const int h = r.OUUmaban;
  if (h < 1 || h >= kHorseSlots) return;
  const size_t i = static_cast<size_t>(h);
  if (odds.TanOdds[i] > 0) {
    r.OUTanOdds = odds.TanOdds[i] / 10.0;
    r.OUFukuOddsLow = odds.FukuOddsLow[i] / 10.0;
    r.OUFukuOddsHigh = odds.FukuOddsHigh[i] / 10.0;
    r.OUNinki = odds.TanNinki[i];
    r.OUFukuNinki = odds.FukuNinki[i];
  }
  if (odds.BodyWeight[i] > 0) {
    r.OUBataiju = static_cast<uint16_t>(odds.BodyWeight[i]);
    int change = odds.WeightChange[i];
    // A change of 999 from weight source 9 is worked out from the latest run: 480 now and 472 then
    // give 8. Without a known earlier weight it stays 999.
    if (change == 999 && odds.WeightSource == 9) {
      const int last = CardLastBodyWeight(r);
      if (last > 0) change = odds.BodyWeight[i] - last;
    }
    r.OUZogen = change;
  }
  // A scratch code already on the row is neither overwritten nor cleared.
  if (r.OUTorikeshi == 0 && odds.Excluded[i] != 0) r.OUTorikeshi = 1;
}

}  // namespace

int CardLastBodyWeight(const O_UD& r) {
  if (r.OURuns.empty() || IsEndEntry(r.OURuns[0])) return 0;
  const int w = r.OURuns[0].OSBataiju;
  return w == 999 ? 0 : w;
}

std::string CardOddsHint(const RaceCard& card) {
  std::string hint = SJ(u8"|[単複オッズ] ");
  if (card.oddsLoaded && (card.odds.OddsFlags & kOddsTanFukuWaku) != 0) {
    hint += OddsSourceName(card.odds.Sources[0]) + " (" + OddsTimingName(card.odds.Timings[0]) + ")";
  } else {
    hint += SJ(u8"無/手入力");
  }
  auto kind = [](const std::string& k) { return !k.empty() && k[0] != ' ' && k[0] != '0'; };
  if (kind(card.miningKind)) {
    hint += SJ(u8" / [マイニング] ") + card.miningKind[0] + ":" + MiningKindName(card.miningKind[0]);
  }
  if (kind(card.tmMiningKind)) {
    hint += SJ(u8" / [対戦型マイニング] ") + card.tmMiningKind[0] + ":" + MiningKindName(card.tmMiningKind[0]);
  }
  return hint;
}

bool LoadCardOdds(RaceCard& card) {
  if (card.kind != kCardNormal || card.runnerCount > 18 || card.raceKey.empty()) return false;
  const Denma& h = card.header;
  const RaceAttributes attrs{h.raceKind, h.grade, static_cast<uint8_t>(h.classCode)};
  card.oddsLoaded = false;
  const bool loaded = LoadRaceOdds(card.raceKey, h.month + h.dayOfMonth, card.odds, attrs, card.runnerCount);
  if (loaded) {
    for (O_UD& r : card.runners) CopyCardOddsToRow(card.odds, r);
    std::array<FlashOrderSlot, 18> order{};
    // The record counts places from 1, the array from 0. The positions made from it are looked up
    // by horse number: horse 7 in the first slot gets position 1.
    for (int p = 1; p <= kResultPlaces; ++p) {
      const size_t i = static_cast<size_t>(p);
      order[i - 1] = {card.odds.Chakujun[i], card.odds.DeadHeat[i], card.odds.IjoCode[i]};
    }
    const std::vector<int> positions = CardFinishPositions(order, card.runnerCount);
    for (O_UD& r : card.runners) {
      const int n = r.OUUmaban;
      if (n >= 1 && n < static_cast<int>(positions.size())) {
        r.OUChakujun = static_cast<uint16_t>(positions[static_cast<size_t>(n)]);
      }
    }
    card.oddsLoaded = true;
  }
  // Runs even when no odds came, so the result can be true while oddsLoaded is false.
  const bool typed = ApplyManualEntries(card);
  card.oddsHint = CardOddsHint(card);
  if (card.view() != nullptr) {
    card.view()->ArrangeGrids(true);
    card.view()->RefreshGrids();
    // The odds and results indicators follow every load, a fetch's too.
    card.view()->RaceStateChanged();
  }
  return loaded || typed;
}

bool OpenFlashResults(RaceCard& card) {
  if (card.ownNode != 0 && Vlm().History.ShowHistoryChild(card.ownNode, "fmTsei")) return true;
  const TOddsData& odds = card.odds;
  // The load's result is not used, since typed values alone can make it true; the winner slot is
  // tested again below.
  if (!card.oddsLoaded || odds.Chakujun[1] == 0 || (card.runnerCount > 5 && odds.Chakujun[6] == 0)) {
    LoadCardOdds(card);
  }
  if (card.odds.Chakujun[1] == 0) return false;
  const OpenContext ctx{card.ownNode, card.view() != nullptr ? card.view()->OwnerHandle() : nullptr};
  return Vlm().Screens().Call(DispFlashResultsReq{&card}, ctx);
}

}  // namespace zelq

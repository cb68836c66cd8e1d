/*
 * Sets up cards for the two special kinds and passes opening requests to installed callbacks. The
 * Prepare functions only fill in the card's inputs; ShowRace must follow to load it. The Open
 * functions forward to the stored opener and return its answer.
 */
#include "screens/racecard/card/card_race_card_openers.h"

#include <algorithm>

#include "app/screen_registry.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

// A function-local static is constructed on first use, so an opener can be installed at any point
// of start-up.
TokuCardOpener& TokuOpener() {
  static TokuCardOpener opener;
  return opener;
}

VirtualCardOpener& MakerOpener() {
  static VirtualCardOpener opener;
  return opener;
}

bool NotBuilt() {
  Shared().messenger().Show(ScreenRegistry::NotBuiltText(u8"出馬表"));
  return false;
}

}  // namespace

void PrepareTokuCard(RaceCard& card, const TokuCardOpening& opening) {
  card.kind = kCardTokubetsu;
  card.raceRecord = opening.tkLine;
  card.virtualName = opening.raceName;
  card.parentNode = opening.parent;
  card.day = nullptr;
  card.raceIndex = -1;
  SetTokuSelection(card, opening.ticked);
}

bool PrepareVirtualCard(RaceCard& card, const VirtualCardOpening& opening) {
  card.kind = kCardVirtual;
  card.raceRecord.clear();
  card.day = nullptr;
  card.raceIndex = -1;
  card.header = Denma{};
  // The header is emptied first, so the maker fills a blank one. After a refusal the card is
  // already partly changed.
  if (!opening.buildHeader || !opening.buildHeader(card.header)) return false;
  card.virtualSelection.fill(0);
  // A list of 320 horses gives 300 flags and a count of 300, which keeps the fill inside the
  // array.
  const size_t n = std::min(opening.horses.size(), static_cast<size_t>(kMaxCardEntries));
  std::fill_n(card.virtualSelection.begin(), n, uint8_t{1});
  card.virtualCount = static_cast<int>(n);
  card.makerHorses = opening.horses;
  card.virtualName = opening.raceName;
  card.parentNode = opening.parent;
  return true;
}

void SetTokuCardOpener(TokuCardOpener opener) { TokuOpener() = std::move(opener); }
void SetVirtualCardOpener(VirtualCardOpener opener) { MakerOpener() = std::move(opener); }

bool OpenTokuCard(const TokuCardOpening& opening) {
  // An empty std::function tests false, which leads to the message.
  return TokuOpener() ? TokuOpener()(opening) : NotBuilt();
}

bool OpenVirtualCard(const VirtualCardOpening& opening) {
  return MakerOpener() ? MakerOpener()(opening) : NotBuilt();
}

}  // namespace zelq

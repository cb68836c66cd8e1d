#pragma once
// How the special-registration list and the virtual race card maker open a
// race card of their own kind. Both hand over what the card shows; the
// card's window family installs the openers once at start-up (until then the
// call says that the race card is not built yet). PrepareTokuCard and
// PrepareVirtualCard set a card up as the openers do, so a card without a
// window (tests, bulk work) is set up in the same way.

#include <functional>
#include <string>
#include <vector>

#include "app/window_history.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// A special-registration card: the TK line of the chosen race, the entries
// ticked on the list (0-based; none ticked: every registered entry), the
// list row's race name, the list's history node and its window.
struct TokuCardOpening {
  std::string tkLine;
  std::vector<int> ticked;
  std::string raceName;
  WindowHistory::NodeId parent = 0;
  void* owner = nullptr;
};

// A virtual card of the maker: the maker fills the card's header (false:
// the maker refused its inputs and the card is closed unloaded), its horse
// list (the first 300 are shown), its race title, its node and window.
struct VirtualCardOpening {
  std::function<bool(Denma&)> buildHeader;
  std::vector<CardMakerHorse> horses;
  std::string raceName;
  WindowHistory::NodeId parent = 0;
  void* owner = nullptr;
};

// Sets a card up as a special-registration card (kind 1) before ShowRace.
void PrepareTokuCard(RaceCard& card, const TokuCardOpening& opening);
// Sets a card up as a virtual card (kind 2) before ShowRace; false when the
// maker refused (the card is then not to be loaded).
bool PrepareVirtualCard(RaceCard& card, const VirtualCardOpening& opening);

using TokuCardOpener = std::function<bool(const TokuCardOpening&)>;
using VirtualCardOpener = std::function<bool(const VirtualCardOpening&)>;
void SetTokuCardOpener(TokuCardOpener opener);
void SetVirtualCardOpener(VirtualCardOpener opener);

// The calls of the list and the maker: true when a card was opened and
// loaded; false after the not-built message without an opener, and for a
// refused virtual card.
bool OpenTokuCard(const TokuCardOpening& opening);
bool OpenVirtualCard(const VirtualCardOpening& opening);

}  // namespace zelq

#pragma once
// How the race-day menu reaches the screens it opens but does not own the
// code of: the race card of a race and the card analysis of the day. Each
// family installs its opener once at start-up (register_screens.cpp); until
// then the menu says that the screen is not built yet.

#include <functional>
#include <string>

#include "app/window_history.h"

namespace zelq {

class TDden;

// A race card opened from the menu: the race's line, its index in the menu,
// the menu's no-reproduction switch, the menu's history node as parent, the
// menu itself (its day, next and previous races, runner lines) and the
// owner window. Mode 101 shows the results as well.
struct RaceCardOpening {
  TDden* menu = nullptr;
  int raceIndex = -1;
  std::string raceLine;
  bool noReproduction = false;
  WindowHistory::NodeId parent = 0;
  void* owner = nullptr;
  int mode = 0;
};
using RaceCardOpener = std::function<bool(const RaceCardOpening&)>;
void SetRaceCardOpener(RaceCardOpener opener);

// A race card as the menu's race list sees it: the card that popped the list
// up shows the race chosen there.
class RaceDayCard {
 public:
  virtual ~RaceDayCard() = default;
  virtual void ShowRaceOfIndex(int raceIndex) = 0;
};

// The card analysis "出馬表分析" of the menu's day: start action (0 none,
// 1 extraction, 2 list, 3 search), value and texts.
struct CardAnalysisOpening {
  TDden* menu = nullptr;
  int action = 0;
  int value = 0;
  std::string text1, text2;
  WindowHistory::NodeId parent = 0;
  void* owner = nullptr;
};
using CardAnalysisOpener = std::function<bool(const CardAnalysisOpening&)>;
void SetCardAnalysisOpener(CardAnalysisOpener opener);

// The calls of the menu: false (after the not-built message) without an opener.
bool OpenRaceCardFor(const RaceCardOpening& opening);
bool OpenCardAnalysisFor(const CardAnalysisOpening& opening);

}  // namespace zelq

#pragma once
// The race card's commands as its window offers them: the function-key
// labels, the keys the window handles itself, the menu items and buttons by
// card kind, and the races of other courses run at the same race number.

#include <string>
#include <vector>

#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// The 24 labels of the function-key guide (index 0 F1, 1-11 F2-F12, 12
// Shift+F1, 13-23 Shift+F2-F12).
const std::vector<std::string>& CardFunctionKeyLabels();

// Keys the card handles before its controls.
enum class CardKey { kNone, kClose, kNextTab, kPrevTab, kPrevRace, kNextRace, kTimeRank };

// A race of another course at the same race number.
struct OtherCourseRace {
  int index = -1;          // race index in the race-day menu
  std::string menuText;    // pmOther1/2: place name + race number + "R"
  std::string buttonText;  // spbOther1/2: place letter + race number
  std::string hint;        // place name + race number + "R " + race name + " へ移動"
};

// What the menus and buttons offer on the card's kind.
struct CardMenuState {
  bool raceSwitch = false;      // previous/next/other races, jockey's runners, race memo...
  bool virtualOnly = false;     // "前走の騎手を取り込む"
  bool normalOnly = false;      // results, odds, bets, real-time, comments of runners
  bool notMaker = false;        // runner lists, card analysis, mark commands
  std::vector<OtherCourseRace> otherRaces;  // at most two
};

CardMenuState UpdateMenusForKind(const RaceCard& card);

// The panels a tab's content shows above its grids: the corrected-time bar,
// the pedigree, finishing-count and rotation modes, the guide of missing
// standard times, the colour base, or else the prize label.
struct CardContentPanels {
  bool htBar = false, kettoMode = false, dosuMode = false, vlxGuide = false, rotaMode = false;
  bool colourBase = false, prize = false;
};
CardContentPanels ContentPanels(int content, bool standardTimesMissing, bool alwaysColourBase);

}  // namespace zelq

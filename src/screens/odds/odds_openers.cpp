#include "screens/odds/odds_openers.h"

#include "intake/odds/odds_loader.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/race_card.h"

namespace zelq {

void OpenOddsOfCard(RaceCard& card, int mode, int horse, OddsScreen& window) {
  const Denma& h = card.header;
  const std::string mmdd = h.month + h.dayOfMonth;
  const RaceAttributes attrs{h.raceKind, h.grade, static_cast<uint8_t>(h.classCode)};
  LoadRaceOdds(card.raceKey, mmdd, card.odds, attrs, card.runnerCount);
  window.Odds = &card.odds;
  window.RaceKey = card.raceKey;
  window.RaceMonthDay = mmdd;
  window.RaceTitle = h.raceName;
  window.StartTimeText = h.startTime;
  window.OpenerCard = &card;
  window.FromResults = 0;
  window.ParentNode = card.ownNode;
  window.SetRaceHorses(card.runners, card.runnerCount);
  if (horse > 0) {
    window.OpenForHorse(horse);
  } else {
    window.OpenForRace(mode == 1 ? 1 : 0);
  }
}

}  // namespace zelq

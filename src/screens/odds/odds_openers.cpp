/*
 * Fills an odds window from a race card or a results window and then opens it. Both paths load the
 * odds, set the race's key, date, title and start time, hand over the runners, and open last, so
 * that the window has its whole state by then. They differ in who owns the odds record.
 */
#include "screens/odds/odds_openers.h"

#include "foundation/blank_text.h"
#include "intake/odds/odds_loader.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/results/race/results_screen.h"

namespace zelq {

void OpenOddsOfCard(RaceCard& card, int mode, int horse, OddsScreen& window) {
  const Denma& h = card.header;
  const std::string mmdd = h.month + h.dayOfMonth;
  const RaceAttributes attrs{h.raceKind, h.grade, static_cast<uint8_t>(h.classCode)};
  LoadRaceOdds(card.raceKey, mmdd, card.odds, attrs, card.runnerCount);
  // The window shares the card's record rather than copying it, so the card must outlive the
  // window's use of it.
  window.Odds = &card.odds;
  window.RaceKey = card.raceKey;
  window.RaceMonthDay = mmdd;
  window.RaceTitle = h.raceName;
  window.StartTimeText = h.startTime;
  window.OpenerCard = &card;
  window.FromResults = 0;
  window.ParentNode = card.ownNode;
  window.SetRaceHorses(card.runners, card.runnerCount);
  // A horse takes precedence over `mode`, so vote mode applies only when `horse` is 0 or less.
  if (horse > 0) {
    window.OpenForHorse(horse);
  } else {
    window.OpenForRace(mode == 1 ? 1 : 0);
  }
}

void OpenOddsOfResults(const ResultsScreen& results, OddsScreen& window) {
  const S_SD& sd = results.sd();
  const std::string& key = results.shownKey();
  const std::string mmdd = sd.MonthText + sd.DayText;
  const RaceAttributes attrs{sd.RaceKind, sd.GradeChar, sd.ClassCode};
  window.Odds = &window.OwnOdds;
  LoadRaceOdds(key, mmdd, window.OwnOdds, attrs, sd.EntryCount);
  window.RaceKey = key;
  window.RaceMonthDay = mmdd;
  window.RaceTitle = StripSpaces(sd.RaceName, 60);
  const std::string& t = sd.StartTime;
  // "1540" becomes "15:40"; a text of another length stays as it is.
  window.StartTimeText = t.size() == 4 ? t.substr(0, 2) + ":" + t.substr(2, 2) : t;
  window.OpenerCard = nullptr;
  window.FromResults = 1;
  window.ParentNode = results.ownNode;
  window.SetResultHorses(sd);
  window.OpenForRace(0);
}

}  // namespace zelq

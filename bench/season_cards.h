#pragma once
// Race cards of a registered season, loaded before a benchmark's clock runs:
// the days from the middle of the season on, race by race, until enough
// cards are kept. The menus and race days the cards read stay with them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq::bench {

struct SeasonCards {
  std::vector<std::unique_ptr<TDden>> menus;
  std::vector<std::unique_ptr<DdenRaceDay>> raceDays;
  std::vector<std::unique_ptr<RaceCard>> cards;
};

// Up to `count` loaded cards of `days`; `keep` (when given) refuses a card.
inline SeasonCards LoadSeasonCards(DdenView& view, const std::vector<std::string>& days,
                                   size_t count,
                                   const std::function<bool(const RaceCard&)>& keep = {}) {
  SeasonCards out;
  for (size_t d = days.size() / 2; d < days.size() && out.cards.size() < count; ++d) {
    auto menu = std::make_unique<TDden>(view);
    if (!menu->LoadRaceDay(days[d])) continue;
    auto day = std::make_unique<DdenRaceDay>(*menu);
    for (int i = 0; i < menu->Day.RaceCount && out.cards.size() < count; ++i) {
      auto card = std::make_unique<RaceCard>();
      card->day = day.get();
      card->raceIndex = i;
      card->raceRecord = menu->GetRaceLine(i);
      card->ShowRace();
      if (!keep || keep(*card)) out.cards.push_back(std::move(card));
    }
    out.menus.push_back(std::move(menu));
    out.raceDays.push_back(std::move(day));
  }
  return out;
}

}  // namespace zelq::bench

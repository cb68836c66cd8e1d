#pragma once
// "オッズ・結果読" (F10) of the card analysis without its widgets: the stored
// odds and results of every drawn runner's race read into the runners (odds,
// popularity, probabilities, finishing order with dead heats, payouts, body
// weight), once per race; the tally of the rows on show formed again.

#include <functional>
#include <string_view>

#include "intake/odds/odds_record.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// Loads the odds of runner `d`'s race (`raceKey` 8 characters) into `odds`;
// true when something was found.
using AdenRaceOddsLoader =
    std::function<bool(const TADen& d, std::string_view raceKey, TOddsData& odds)>;

// The store's loader: all bet types for a field of more than 18 runners,
// the ordinary one else.
bool LoadAdenRaceOdds(const TADen& d, std::string_view raceKey, TOddsData& odds);

// spbOddsClick: only for a race-day list (CardSource 0); false (nothing
// read) for the other sources. Sets OddsLoaded when some race had odds.
bool ReadAdenOddsAndResults(CardAnalysis& a, const AdenRaceOddsLoader& load = LoadAdenRaceOdds,
                            const CardAnalysis::Progress& progress = {});

// The race's values for the runner's horse number.
void ApplyAdenRaceOdds(TADen& d, const TOddsData& odds);

}  // namespace zelq

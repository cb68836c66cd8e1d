#pragma once
// "同週の他の開催のデータを追加する" (Shift+F5) of the card analysis without
// its widgets: the runners of another meeting day of the week appended to
// the loaded ones, each day once; the days of the week it tries.

#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

class CardRaceDay;

// AddMeetingDay: only for a race-day list (CardSource 0) and a day not yet
// loaded; the day's runners (its own change notices applied) follow the
// loaded ones, which keep their indexes; every runner is shown again in
// race order; the same-race counts are formed again over all runners.
// False when nothing was added.
bool AddMeetingDay(CardAnalysis& a, const CardRaceDay& day, std::string_view date6,
                   const CardAnalysis::Progress& progress = {});

// The days mmAddkaisaiClick tries: the four after `date6`, then the four before.
std::vector<std::string> AdenWeekDays(std::string_view date6);

// The date label and caption once days were added: the loaded day + "他".
void MarkAddedDays(CardAnalysis& a);

}  // namespace zelq

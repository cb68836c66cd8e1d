#pragma once
// Multi tickets: the combinations of formation, box and axis tickets of
// trio and trifecta, their expansion into single tickets, composite odds
// and scratched horses.
//
// A combination line is "%2.2d%2.2d%2.2d%2.2d": the single bet type (06 trio,
// 07 trifecta: the multi code div 10 - 1) and the three horses. Lines are
// listed in ascending text order, each once; trio horses ascending.
//
// An axis horse that is also marked among the partners is neither listed
// nor counted as a partner, so a ticket's count always equals its listing
// (and its stake its refund).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"

namespace zelq {

struct TOddsData;

using MultiTriple = std::array<uint8_t, 3>;

// The combinations of a multi code and spec in ascending order; none for a
// code that is no multi code, a spec too short for its kind, or an axis
// outside 1-18 (two equal axes).
std::vector<MultiTriple> MultiTriples(int code, std::string_view spec);

// The number of combinations of "%2.2d" code + multi spec (0 for an unknown
// code).
int CountMultiCombinations(std::string_view codeAndSpec);

// The ticket's combination lines (none for a code of 8 or below).
void ListMultiCombinations(const TFoData& fo, std::vector<std::string>* lines);

// Replaces the multi ticket at `index` by one single ticket per combination
// (bet type and horses from the combination; area, amount, mark and vote
// data copied). A ticket without combinations stays.
void ExpandMultiTicket(TFoList& list, size_t index);

// Expands every ticket with a first horse and a code above 9.
void ExpandMultiFo(TFoList& list);

// The odds x 10 of a single ticket's combination in the odds data (place
// and wide: the lower odds); 0 when there are none.
int32_t SingleTicketOdds(const TOddsData& odds, int betType, int h1, int h2, int h3);

// The composite odds of the ticket's combinations whose odds are known (0
// when none); sets the ticket's Odds10 to round(10 / S) of the summed
// implied probabilities S, 0 when none.
double MultiTicketOdds(TFoData& fo, const TOddsData& odds);

// The composite odds of lines of two-digit bet type + two-digit horses (a
// type above 9 is a multi line whose characters 3 on are its spec); 0 when
// no odds are known.
double CompositeOddsOfLines(const std::vector<std::string>& lines, const TOddsData& odds);

// True when a multi ticket names a scratched horse (its axes, or a marked
// horse within the runners).
bool MultiTicketHasScratch(const TFoData& fo, const TOddsData& odds);

}  // namespace zelq

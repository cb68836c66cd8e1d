#pragma once
// Tickets handed over from the odds window's vote mode: a list whose line 1
// begins with the race key and whose further lines are vote lines (1-2 bet
// type "00"-"07", the numbers "%2.2d" (bracket quinella "%1d%1d"), the odds
// x10 right-aligned in 8 characters). The race's bet memo offers them in
// its choice "買い目取り込み選択".

#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"

namespace zelq {

// The tickets of a vote list for the memo of `raceKey`. False, with
// "買い目データが見つかりませんでした" in `error`, when line 1 belongs to another
// race. Lines of 3 characters or fewer (trimmed), of an unknown bet type or
// a first number outside 1-88 are skipped.
bool ParseOddsVotes(std::string_view raceKey, const std::vector<std::string>& list,
                    std::vector<TFoData>& tickets, std::string* error);

}  // namespace zelq

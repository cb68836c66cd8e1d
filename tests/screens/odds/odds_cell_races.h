#pragma once
// Two hand-made races for the odds grid's cells, each small enough that
// the expected texts can be worked out by hand: three runners with every
// bet type priced and a result, and an eighteen-runner field whose odds
// follow simple rules (stored odds x10 given below).

#include <string>

#include "intake/odds/odds_record.h"

namespace zelq {
class OddsScreen;
}

namespace zelq::test {

// Three runners of a 2024 race ("05241111"). Return rates win and place
// 80.0, bracket quinella, quinella and wide 77.5, exacta and trio 75.0,
// trifecta 72.5 %. Win odds 2.0, 4.0, 10.0; place 1.0-1.5, 1.2-2.0,
// 2.0-3.0; quinella 1-2 5.0, 1-3 10.0, 2-3 20.0; wide 1-2 1.2-1.5,
// 1-3 1.5-2.0, 2-3 2.0-3.0; exacta 1>2 5.0, 1>3 10.0, 2>1 8.0, 2>3 25.0,
// 3>1 20.0, 3>2 40.0; trio 2.0; trifecta 1>2>3 5.0, 1>3>2 10.0, 2>1>3 8.0,
// 2>3>1 20.0, 3>1>2 25.0, 3>2>1 50.0. Votes: win 10000, place 5000 units.
// Result: 2, 1, 3 (everything of that order paid).
TOddsData ThreeRunnerRace();
inline constexpr const char* kThreeRunnerRaceKey = "05241111";

// Eighteen runners of a 2024 race ("05241211"), every bet type priced:
// win odds of horse h (h + 1) x 1.0; place (h + 1) x 0.5 to (h + 1) x 0.8;
// bracket pair a-b 10 a + b (1-1 11.0 ... 8-8 88.0); quinella and wide
// low of i < j 100 i + j (1-2 10.2 ... 17-18 171.8), wide high twice the
// low; exacta i>j 200 i + j; trio i<j<k 1000 + 100 i + 10 j + k (x0.1);
// trifecta 3000 + 100 i + 10 j + k. Rates 80.0 % everywhere. No result.
TOddsData EighteenRunnerRace();
inline constexpr const char* kEighteenRunnerRaceKey = "05241211";

// The race on the window: its own odds record, horses "ウマ1".."ウマn"
// (brackets of the field), and the popularity, lists and share sums
// computed as a load of odds does.
void ShowRaceOnScreen(OddsScreen& screen, const TOddsData& odds, const std::string& raceKey);

}  // namespace zelq::test

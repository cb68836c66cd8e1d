#pragma once
// Added times (付加タイム) of the runners on the results window: entered for
// the runner at the cursor, cleared by Delete, all cleared, or one value
// given to every runner with a finishing time. Values are tenths of a
// second, -99 to 99; only horse numbers 1 to 18 carry them. After a change
// the window repaints its grid when the added-time column is always shown,
// else builds its columns again (the column may appear or go).

#include "screens/results/race/results_screen.h"

namespace zelq {

// "付加タイム" (F6, a double click on its items) for horse number `runner`.
// True when a new value was stored.
bool EnterResultAddedTime(ResultsScreen& s, int runner);
// Delete on the "付ﾀｲﾑ" cell: a set value of a horse number below 19 becomes 0.
bool DeleteResultAddedTime(ResultsScreen& s, int runner);
// "設定されている付加タイムを全てクリアする": asks only when more than one
// runner has a value; stops at the first value that cannot be stored.
bool ClearAllResultAddedTimes(ResultsScreen& s);
// "入線した全馬に同一の付加タイムを設定する": asks the value (and, with more
// than one finisher, whether to set it); stops at the first failure.
bool SetAllResultAddedTimes(ResultsScreen& s);

}  // namespace zelq

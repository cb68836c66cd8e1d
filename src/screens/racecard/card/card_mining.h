#pragma once
// The data-mining predictions of a race card: the time-type prediction
// (time and rank) and the match-type score (score and rank) of every runner
// and of its past runs. A past run's values are read once per card (its
// value is negative until then); the runners' values are read again by the
// loader and after a real-time mining download.

#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

class RaceCard;

// Reads a past run's mining time and rank once: only while its time is
// below 0 with rank 0 and the run is loaded (state 1 to 3). With the setting
// that takes past-run mining from the race's mining record on ([MAIN]
// WindowFlag 77) the time-type record of the run's race, else the run's
// runner record.
void LoadRunMiningTime(OS_UD& run);
// Reads a past run's match score and rank once (score below 0, rank 0,
// state 1 to 3) from the match-type record of its race.
void LoadRunTmScore(OS_UD& run);

// Reads runner `row`'s (1-based) mining time and rank from the race's
// time-type record; with `updateSlot1` and the card's first index slot set
// to the mining prediction (definition 0), also into the runner's index
// value and the slot's table. Nothing outside the runners.
void RefreshMiningRow(RaceCard& card, int row, bool updateSlot1);
// RefreshMiningRow for every runner. The window arranges its grids after.
void RefreshMining(RaceCard& card, bool updateSlot1);
// Reads runner `row`'s match score and rank from the race's match-type
// record. Nothing outside the runners.
void RefreshTmScoreRow(RaceCard& card, int row);
// RefreshTmScoreRow for every runner.
void RefreshTmScores(RaceCard& card);

}  // namespace zelq

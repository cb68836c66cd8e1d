#pragma once
// The pace-change index (PCI) of a run: how the last 600 metres compare with
// the pace of the part before them, in tenths (500 is 50.0, an even pace;
// higher means a faster finish), 0 to 999.

namespace zelq {

// PCI from the run time and last-three-furlong time (tenths) and the distance
// (metres). 0 when the last three furlongs are 25.0 s or less, the time is 0
// or less, or the distance is 600 m or less (no part before the last 600 m).
// The settings pick the default or the second formula.
int CalcPci(int time, int last3F, int distance);

// True when a run counts for pace statistics: its last-three-furlong rank or
// its arrival is within the field's top fifth or so (3 to 5 places), or it
// was within 1.0 s of the winner; never with a missing rank, arrival or PCI.
bool IsGoodLast3F(int runners, int arrival, int last3FRank, int timeDiff, int pci);

}  // namespace zelq

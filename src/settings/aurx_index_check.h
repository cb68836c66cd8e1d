#pragma once
// The index check of the race-history index check dialog (TfmAURX): each
// birth year's race-history index (".IDX") against its first-block file
// ("UR...0.DAT"): entry i must carry the serial bytes of block i.

#include "settings/aurx_memo.h"

namespace zelq {

class WaitSession;

// TfmAURX.spbCheckIndexClick for the ages low..high (nothing after the
// first line when high < low). The wait session's stop ends the check
// after a file was read or compared. Reads go through the state's file
// system; a file read short is reported and its age passed over.
void CheckAurxIndexes(AurxMemo& memo, int low, int high, WaitSession& wait);

}  // namespace zelq

#pragma once
// The past race-id files of the card analysis's shown horses, in display
// order: DX (the current id, the horse id and the last five runs), DZ
// (every run), LX and LZ (one line per past run, the last five or all,
// with the current id). With the new-style option the ids are the
// 18-character race ids; without it the 10-character runner keys.

#include <functional>
#include <string>
#include <string_view>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The ids of a horse's stored runs before the runner's race, newest first,
// 18 characters each without separator. Empty: the store's.
using AdenRunIdsOf = std::function<std::string(const CardAnalysis&, const TADen&)>;
// The ids of `runs`, or the store's when it is empty.
std::string AdenRunIds(const CardAnalysis& a, const TADen& d, const AdenRunIdsOf& runs);

// WritePast5RaceIds, WriteAllPastRaceIds and WritePastRacePairs: the bytes.
std::string AdenPast5RaceIds(const CardAnalysis& a, bool newId, const AdenRunIdsOf& runs = {});
std::string AdenAllPastRaceIds(const CardAnalysis& a, bool newId, const AdenRunIdsOf& runs = {});
std::string AdenPastRacePairs(const CardAnalysis& a, bool all, bool newId,
                              const AdenRunIdsOf& runs = {});

// pmOutRaceIDClick: tag 0 DX, 1 DZ, 2 LX, 3 LZ to the file the user names
// (the day's file offered); "データがありません" without a shown row. The
// new-style option is [ADEN] WindowFlag 13. True when written.
enum AdenRaceIdFile : int { kIdsPast5 = 0, kIdsAllPast = 1, kPairsPast5 = 2, kPairsAllPast = 3 };
bool AdenOutRaceIdClick(const CardAnalysis& a, int tag);

}  // namespace zelq

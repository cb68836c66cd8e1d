#pragma once
// Private to the horse master store.

#include <string>

#include "store/uma_index_entry.h"

namespace zelq::uma {

// The key lookup of UmaStorePart::FindHorseByPedigreeNo, which also tells a deleted
// horse: the entry number of the first entry of the key that is not deleted
// (*live set), else of the first deleted one (*live clear; the entry is
// filled from it), else -1. Unlike FindHorseByPedigreeNo it finds the key
// kNeverFoundKey too, so that the store keeps that horse's record once.
int LocateHorse(UmaIndexEntry& entry, bool* live);

// The horse index (UmaIndexPath) or data file (UmaDataPath) of a birth year
// and part, its name kept: a season's records ask for a few of them over
// and over.
enum class HorseFile { kIndex, kData };
const std::string& HorseFileName(HorseFile which, int birthYear, int part);

}  // namespace zelq::uma

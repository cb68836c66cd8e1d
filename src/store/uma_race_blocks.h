#pragma once
// Private to the horse master store: the race history of a horse as
// fixed-size runner ids, so that loading and rewriting a history needs no
// allocation per run.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/packed_race_uma.h"
#include "store/uma_files.h"

namespace zelq::uma {

using RunnerId = std::array<char, kRunnerIdSize>;

inline std::string_view IdView(const RunnerId& id) { return {id.data(), id.size()}; }

using Block = std::array<char, kBlockSize>;

// A block of the serial: byte 3 the run count (first block) or the
// continuation number, then up to 42 packed runs from `from` on.
Block MakeBlock(Serial serial, int countOrNumber, const std::vector<PackedRaceUmaKey>& packed,
                size_t from);

// FindUmaRaceBlock, telling an index that cannot be read (-2) from a horse
// without a history (-1); `report` shows the failure as an input/output
// error (a writer about to change the history).
int FindRaceBlock(std::string_view key, bool report);

// The race-history index of a birth year read into the held copies ahead of
// its first use (UmaFileCache::ReadAhead); true when it is held after.
bool ReadAheadRaceIndex(int birthYear);
// LoadUmaRaceIndex into *ids; -2 when a file of the history cannot be read
// (shown when `report`).
int LoadRaceHistory(std::string_view key, std::vector<RunnerId>* ids, bool report);

// RewriteUmaRaceIndex of valid runner ids: sorts them and writes the blocks.
// An id that cannot be packed is left out (and removed from *ids), with a
// line in the registration error text; a history of more runs than the count
// byte holds is refused the same way.
bool WriteRaceHistory(std::string_view key, int block, std::vector<RunnerId>* ids);

// A history loaded for a change. When its stored slots are exactly what
// WriteRaceHistory writes for its runs (each slot the packing of its run,
// the runs ascending, none merged on loading), `slots` holds them, and a run
// added or removed is written without sorting and packing the others again:
// a season adds some 48,000 runs to histories of up to 255. Kept from one
// change to the next for its memory.
struct StoredHistory {
  std::vector<RunnerId> ids;
  std::vector<PackedRaceUmaKey> slots;
  bool exact = false;
  std::string file;   // the first blocks' file of the key
  std::string first;  // the first block as read
};

// LoadRaceHistory into *history.
int LoadRaceHistory(std::string_view key, StoredHistory* history, bool report);
// Adds a run that is not in the history, or removes its run `at`, and writes
// the history as WriteRaceHistory would (the history is spent then).
bool AddRun(std::string_view key, int block, StoredHistory* history, const RunnerId& id);
bool RemoveRun(std::string_view key, int block, StoredHistory* history, size_t at);

}  // namespace zelq::uma

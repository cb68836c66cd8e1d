#pragma once
// Reading and writing units of the meeting files (race_slots.h) through the
// application state's open-file cache. Private to store/.

#include <cstdint>
#include <string>
#include <string_view>

#include "store/race_slots.h"

namespace zelq::race_slots {

// The unit of the horse (1 for races and payouts) of the race key as it is
// stored, whatever it holds; shorter or empty when the file or the slot is
// missing or the key is refused.
std::string ReadRawUnit(const SlotKind& kind, std::string_view raceKey, int horse);
// The same into *out, whose memory a caller reading many units keeps.
void ReadRawUnit(const SlotKind& kind, std::string_view raceKey, int horse, std::string* out);
// The same as a view of the held file's bytes (or of *scratch), valid until
// the file is next written: a stored unit is compared without a copy.
std::string_view ReadRawUnitView(const SlotKind& kind, std::string_view raceKey, int horse,
                                 std::string* scratch);
// The kind's file of the race key (kind.path), kept for the last race key
// of each kind: a season's records come race by race.
const std::string& SlotFile(const SlotKind& kind, std::string_view raceKey);
// Up to n bytes of the file at `offset`; empty when the file is missing.
std::string ReadFileBytes(const std::string& path, int64_t offset, size_t n);
// The same as a view into `scratch` or the file's own bytes, valid until the
// file is next written or `scratch` next changes: a reader that keeps its
// scratch makes no new buffer per read.
std::string_view ReadFileBytesView(const std::string& path, int64_t offset, size_t n, std::string* scratch);
// Writes the unit into its slot, first filling the file up to the slot with
// blank units from its last whole unit. A folder that cannot be created is
// shown with the kind's tag; other failures are shown as input/output
// errors. True when the whole unit was written.
bool WriteUnit(const SlotKind& kind, std::string_view raceKey, int horse, std::string_view unit);

}  // namespace zelq::race_slots

namespace zelq::race_slots {

// The outcome of storing a runner: written, kept (the stored copy is as new
// or newer) or failed.
enum class RunnerWrite { kWritten, kKept, kFailed };

// Stores the SE record of horse 1-28 of the race key: horses 1-18 in their
// slot (always written), horses 19-28 as a line of the second file, which
// gives way only to a newer record. REQUIRES: the record begins "SE".
RunnerWrite WriteRunner(std::string_view raceKey, int horse, std::string_view record);
// The stored record of the runner as it is (a slot unit, or a second-file line
// with CR LF), deletions included; empty when there is none.
std::string ReadRawRunner(std::string_view raceKey, int horse);
void ReadRawRunner(std::string_view raceKey, int horse, std::string* out);
// The same as a view (ReadRawUnitView), valid until the file is next written.
std::string_view ReadRawRunnerView(std::string_view raceKey, int horse, std::string* scratch);

}  // namespace zelq::race_slots

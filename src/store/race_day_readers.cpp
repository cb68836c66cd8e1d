// Readers of a whole meeting day: the day's races, payouts, runner blocks
// and runner index blocks, each in one read.
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "store/day_block_reader.h"
#include "store/race_file_cache.h"
#include "store/race_slot_io.h"
#include "store/store_state.h"

namespace zelq {
namespace {

using namespace race_slots;

// The day's block of the meeting file of the race id; empty when the id is
// invalid or less than one unit could be read. A view into the thread's
// scratch of the kind, kept between reads so that a day read of many days
// makes no buffer per day: valid until the thread's next read of the kind.
// With `files` the block is read through those files instead of the store
// state's.
std::string_view ReadDayBlock(const SlotKind& kind, std::string_view raceId, RaceFileCache* files = nullptr) {
  if (!IsRaceId(raceId)) return {};
  const int day = StrToIntZ(PartOf(raceId, race_id::Nichiji));
  if (day < 1) return {};
  thread_local std::string scratch[4];
  const size_t which = &kind == &kRaceSlots ? 0 : &kind == &kHaiSlots ? 1 : &kind == &kUmaSlots ? 2 : 3;
  const std::string path = kind.path(RaceIdToRaceKey(raceId));
  const int64_t offset = static_cast<int64_t>(day - 1) * kind.dayBytes();
  std::string_view block;
  if (files == nullptr) {
    block = ReadFileBytesView(path, offset, kind.dayBytes(), &scratch[which]);
  } else if (RaceFileCache::File* file = path.empty() ? nullptr : files->ForRead(path)) {
    if (!file->ReadView(offset, kind.dayBytes(), &scratch[which], &block).ok()) block = {};
  }
  return block.size() < kind.unit ? std::string_view() : block;
}

// The day's race or payout records of the id's date; deletions and
// cancellations are not races of the day.
std::string DayRecords(const SlotKind& kind, std::string_view raceId, std::string_view recordKind,
                       RaceFileCache* files = nullptr) {
  const std::string_view block = ReadDayBlock(kind, raceId, files);
  const std::string_view date = PartOf(raceId, race_id::Date);
  std::string out;
  out.reserve(block.size());
  for (size_t pos = 0; pos + kind.unit <= block.size(); pos += kind.unit) {
    const std::string_view unit = block.substr(pos, kind.unit);
    const char dataKind = unit[race_slots::kDataKindOffset];
    if (unit.starts_with(recordKind) && FieldView(unit, race_slots::kRaceIdOffset, 8) == date &&
        dataKind != '0' && dataKind != '9') {
      out += unit;
    }
  }
  return out;
}

// The last race of a file may end before its last runner: its block is
// completed with zero bytes, as missing runners read elsewhere, so every
// race keeps its full block.
void AddWholeBlock(std::string& out, std::string_view race, size_t size) {
  out += race;
  out.append(size - race.size(), '\0');
}

// The day's runner index blocks of the id's date.
std::string DayIndexBlocks(std::string_view raceId, RaceFileCache* files) {
  if (!IsRaceId(raceId)) return {};
  const std::string_view block = ReadDayBlock(kUmaIdxSlots, raceId, files);
  const std::string_view mmdd = PartOf(raceId, race_id::MonthDay);
  std::string out;
  const size_t size = kUmaIdxSlots.raceBytes();
  out.reserve((block.size() + size - 1) / size * size);
  for (size_t pos = 0; pos + kIdxUnit <= block.size(); pos += size) {
    const std::string_view race = block.substr(pos, size);
    if (race.substr(0, 4) == mmdd) AddWholeBlock(out, race, size);
  }
  return out;
}

}  // namespace

std::string RaceFilesPart::GetDayRaceRecords(std::string_view raceId) {
  return DayRecords(kRaceSlots, raceId, "RA");
}

std::string RaceFilesPart::GetDayHaiRecords(std::string_view raceId) {
  return DayRecords(kHaiSlots, raceId, "HR");
}

std::string RaceFilesPart::GetDayRaceUmaRecords(std::string_view raceId) {
  const std::string_view block = ReadDayBlock(kUmaSlots, raceId);
  const std::string_view date = PartOf(raceId, race_id::Date);
  std::string out;
  const size_t size = kUmaSlots.raceBytes();
  out.reserve((block.size() + size - 1) / size * size);
  for (size_t pos = 0; pos + kSeUnit <= block.size(); pos += size) {
    const std::string_view race = block.substr(pos, size);
    if (race.starts_with("SE") && FieldView(race, race_slots::kRaceIdOffset, 8) == date)
      AddWholeBlock(out, race, size);
  }
  return out;
}

std::string RaceFilesPart::GetDayRaceUmaIdx(std::string_view raceId) { return DayIndexBlocks(raceId, nullptr); }

DayBlockReader::DayBlockReader() : files_(std::make_unique<RaceFileCache>()) {}
DayBlockReader::~DayBlockReader() = default;

std::string DayBlockReader::Races(std::string_view raceId) {
  return DayRecords(kRaceSlots, raceId, "RA", files_.get());
}

std::string DayBlockReader::Payouts(std::string_view raceId) {
  return DayRecords(kHaiSlots, raceId, "HR", files_.get());
}

std::string DayBlockReader::Index(std::string_view raceId) { return DayIndexBlocks(raceId, files_.get()); }

}  // namespace zelq

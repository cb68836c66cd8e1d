// Slot reads and writes of the meeting files, and the race and payout slots.
#include "store/race_slot_io.h"

#include <array>


#include "foundation/sjis_literal.h"
#include "store/kept_file_name.h"
#include "store/race_file_cache.h"
#include "store/store_file.h"
#include "store/store_state.h"

namespace zelq {
namespace race_slots {
namespace {

// A blank unit: unit - 2 blanks and CR LF.
std::string BlankUnits(size_t unit, int64_t count) {
  std::string one(unit - 2, ' ');
  one += "\r\n";
  std::string out;
  out.reserve(unit * static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) out += one;
  return out;
}

// Opens first and makes the folder only after a not-found error, then tries exactly once more. A
// null result needs no further message from the caller: the last failure to open is shown here, a
// folder that cannot be made with the kind's tag.
RaceFileCache::File* OpenForWrite(const SlotKind& kind, const std::string& path) {
  RaceFileCache& cache = Store().RaceFiles();
  IoStatus status;
  RaceFileCache::File* file = cache.ForWrite(path, &status);
  if (file == nullptr && status.error == IoError::kNotFound) {
    if (!MakeStoreFolder(path, kind.tag)) return nullptr;
    file = cache.ForWrite(path, &status);
  }
  if (file == nullptr) ShowStoreIoError(path, status);
  return file;
}

// The view points into either *scratch or the held file's bytes, so both must stay unchanged while
// it is used. An empty path, a negative offset, a missing file and a failed read all give the same
// empty view; callers cannot tell them apart.
std::string_view ReadBytesView(const std::string& path, int64_t offset, size_t n, std::string* scratch) {
  scratch->clear();
  if (path.empty() || offset < 0) return {};
  RaceFileCache::File* file = Store().RaceFiles().ForRead(path);
  std::string_view bytes;
  if (file == nullptr || !file->ReadView(offset, n, scratch, &bytes).ok()) return {};
  return bytes;
}

void ReadBytesInto(const std::string& path, int64_t offset, size_t n, std::string* out) {
  const std::string_view bytes = ReadBytesView(path, offset, n, out);
  // When the read went through *out, the view already is its text and copying is skipped. After a
  // failed read the view has no data pointer, so the assignment also empties whatever the attempt
  // left in *out.
  if (bytes.data() != out->data()) out->assign(bytes);
}

// The file name of a kind kept for its last race key.
struct SlotFileName {
  // Kinds are told apart by address, so callers must pass the shared constants of race_slots.h and
  // not copies; null marks an unused entry.
  const SlotKind* kind = nullptr;
  std::string raceKey;
  KeptFileName name;
};

}  // namespace

const std::string& SlotFile(const SlotKind& kind, std::string_view raceKey) {
  // One entry for each of the four slot kinds, per thread, so no lock is needed. The returned
  // reference holds only until this thread asks for another race key of the same kind.
  thread_local std::array<SlotFileName, 4> names;
  SlotFileName* name = &names[0];
  for (SlotFileName& n : names) {
    // Entries fill from the front, so the first free one ends the search. A fifth kind would find
    // neither and take over the first entry, still correct but rebuilt at each change of kind.
    if (n.kind == &kind || n.kind == nullptr) {
      name = &n;
      break;
    }
  }
  if (name->kind != &kind || name->raceKey != raceKey) {
    name->kind = &kind;
    name->raceKey = raceKey;
    name->name.Clear();
  }
  const StoreState& store = Store();
  return name->name.Get(store.SeDataDir, store.CurYear, [&] { return kind.path(raceKey); });
}

std::string_view ReadFileBytesView(const std::string& path, int64_t offset, size_t n, std::string* scratch) {
  return ReadBytesView(path, offset, n, scratch);
}

std::string ReadFileBytes(const std::string& path, int64_t offset, size_t n) {
  std::string out;
  ReadBytesInto(path, offset, n, &out);
  return out;
}

std::string ReadRawUnit(const SlotKind& kind, std::string_view raceKey, int horse) {
  std::string out;
  ReadRawUnit(kind, raceKey, horse, &out);
  return out;
}

void ReadRawUnit(const SlotKind& kind, std::string_view raceKey, int horse, std::string* out) {
  out->clear();
  // The position is checked before the file name is asked for, so a refused key never reaches the
  // path function.
  const int64_t pos = SlotPosition(kind, raceKey, horse);
  if (pos >= 0) ReadBytesInto(SlotFile(kind, raceKey), pos, kind.unit, out);
}

std::string_view ReadRawUnitView(const SlotKind& kind, std::string_view raceKey, int horse,
                                 std::string* scratch) {
  scratch->clear();
  const int64_t pos = SlotPosition(kind, raceKey, horse);
  return pos >= 0 ? ReadBytesView(SlotFile(kind, raceKey), pos, kind.unit, scratch) : std::string_view();
}

bool WriteUnit(const SlotKind& kind, std::string_view raceKey, int horse, std::string_view unit) {
  const std::string& path = SlotFile(kind, raceKey);
  const int64_t pos = SlotPosition(kind, raceKey, horse);
  // The length must match exactly: a longer unit would run into the next slot, and a shorter one
  // would leave the end of the old record behind.
  if (path.empty() || pos < 0 || unit.size() != kind.unit) return false;
  RaceFileCache::File* file = OpenForWrite(kind, path);
  if (file == nullptr) return false;
  int64_t size = -1;
  IoStatus status = file->SizeStatus(&size);
  if (!status.ok()) {
    ShowStoreIoError(path, status);
    Store().RaceFiles().Drop(file);
    return false;
  }
  // Only a real gap is filled: a slot right at the end is appended by the write below, and one
  // inside the file is overwritten in place.
  if (size < pos) {
    // Fill from the last whole unit, so a torn unit at the end is covered
    // and every later slot stays where the arithmetic puts it.
    const int64_t unitSize = static_cast<int64_t>(kind.unit);
    // With 102-byte units, a size of 250 and a slot at 510, the start is 250 - 46 = 204, and (510
    // - 204) / 102 = 3 blank units reach exactly to the slot. Both ends are multiples of the unit,
    // so the division leaves no remainder.
    const int64_t start = size - size % unitSize;
    status = file->WriteAt(start, BlankUnits(kind.unit, (pos - start) / unitSize));
  }
  // Skipped when the filling failed, so the unit is never put behind a gap that was not written.
  if (status.ok()) status = file->WriteAt(pos, unit);
  if (status.ok()) return true;
  ShowStoreIoError(path, status);
  Store().RaceFiles().Drop(file);
  return false;
}

}  // namespace race_slots

using namespace race_slots;

namespace {

bool ReadSlot(const SlotKind& kind, std::string_view raceKey, std::string& buffer) {
  buffer = ReadRawUnit(kind, raceKey, 1);
  if (IsLiveSlot(buffer, kind.unit, raceKey)) return true;
  // A caller that ignores the result still gets a buffer of full unit length, all NUL bytes, with
  // nothing of a deleted, cancelled or foreign record in it.
  buffer.assign(kind.unit, '\0');
  return false;
}

}  // namespace

bool RaceFilesPart::ReadJvRace(std::string_view raceKey, std::string& buffer) {
  return ReadSlot(kRaceSlots, raceKey, buffer);
}

bool RaceFilesPart::ReadJvHai(std::string_view raceKey, std::string& buffer) {
  return ReadSlot(kHaiSlots, raceKey, buffer);
}

bool RaceFilesPart::SaveJvRace(std::string_view raceKey, std::string_view buffer) {
  // The buffer must be the whole 1272-byte unit with its CR LF; another length is refused without
  // a message.
  return WriteUnit(kRaceSlots, raceKey, 1, buffer);
}

bool RaceFilesPart::SaveJvHai(std::string_view raceKey, std::string_view buffer) {
  return WriteUnit(kHaiSlots, raceKey, 1, buffer);
}

RaceFilesPart::RaceFilesPart() = default;
RaceFilesPart::~RaceFilesPart() = default;

RaceFileCache& RaceFilesPart::RaceFiles() {
  if (!raceFiles_) raceFiles_ = std::make_unique<RaceFileCache>();
  return *raceFiles_;
}

// With no cache made yet there is nothing to close, which counts as success and does not create
// one.
bool RaceFilesPart::CloseRaceFiles() { return !raceFiles_ || raceFiles_->CloseAll(); }

}  // namespace zelq

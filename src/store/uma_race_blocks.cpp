// Race histories of horses: first blocks, continuation blocks and the index
// of first blocks.
#include "store/uma_race_blocks.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/packed_race_uma.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/kept_file_name.h"
#include "store/race_file_cache.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"

namespace zelq {
namespace uma {
namespace {

bool IsFinalOverseasKind(char kind) { return kind == '7' || kind == 'A' || kind == 'B'; }

// Adds the runs of `count` slots of a block. Of two runs of one day at one
// racecourse the first is kept, unless the later one is a final overseas run.
// With `history`, also keeps the slots while they stay exact.
void AddSlots(std::string_view block, int count, std::string_view key, std::vector<RunnerId>* ids,
              StoredHistory* history) {
  for (int i = 0; i < count; ++i) {
    const auto* slot = reinterpret_cast<const uint8_t*>(block.data() + 4 + i * kSlotSize);
    RunnerId id;
    bool exact = false;
    if (!UnpackRaceUmaId(std::span<const uint8_t, 6>(slot, 6), id, &exact)) {
      if (history != nullptr) history->exact = false;
      continue;
    }
    if (!ids->empty() && std::memcmp(ids->back().data(), id.data(), 10) == 0) {
      const std::string line = Store().ReadKaigaiRaceUma(IdView(id), key);
      if (line.size() >= 3 && IsFinalOverseasKind(jv::DataKubunOf(line))) ids->back() = id;
      if (history != nullptr) history->exact = false;
      continue;
    }
    if (history != nullptr && history->exact) {
      if (exact && (ids->empty() || ids->back() < id)) {
        PackedRaceUmaKey& kept = history->slots.emplace_back();
        std::memcpy(kept.data(), slot, kSlotSize);
      } else {
        history->exact = false;
      }
    }
    ids->push_back(id);
  }
}

std::string_view BlockView(const Block& b) { return {b.data(), b.size()}; }

void LogRefusal(std::string_view what, std::string_view key, std::string_view id) {
  std::string& log = Store().RegErrorText;
  log += what;
  log += key;
  if (!id.empty()) {
    log += " ";
    log += id;
  }
  log += "\r\n";
}

RaceFileCache& Held() { return Store().UmaFiles().Handles(); }

// The names of a history's files: the first blocks (UmaRaceFilePath 0), the
// continuation blocks (1) and the index (UmaRaceIndexPath).
enum class HistoryFile { kFirst, kMore, kIndex };

// The name of the key's history file, kept for each two-digit birth year:
// every runner record asks for one, its horse's birth year changing from
// runner to runner.
const std::string& HistoryFileName(std::string_view key, HistoryFile which) {
  const auto make = [&] {
    return which == HistoryFile::kIndex ? UmaRaceIndexPath(key)
                                        : UmaRaceFilePath(key, which == HistoryFile::kMore ? 1 : 0);
  };
  const bool twoDigits = key.size() == 8 && key[0] >= '0' && key[0] <= '9' && key[1] >= '0' && key[1] <= '9';
  thread_local std::array<KeptFileNames<100>, 3> kept;
  const StoreState& store = Store();
  return kept[static_cast<size_t>(which)].Get(twoDigits ? (key[0] - '0') * 10 + (key[1] - '0') : -1,
                                              store.UmDataDir, store.CurYear, make);
}

// The file held open for writing, created with its folder when missing; a
// failure is shown as an input/output error.
RaceFileCache::File* HeldForWrite(const std::string& name) {
  IoStatus status;
  RaceFileCache::File* file = Held().ForWrite(name, &status);
  // Only a missing folder makes creating a file fail this way.
  if (file == nullptr && status.error == IoError::kNotFound) {
    if (!ForceStoreFolder(name)) return nullptr;
    file = Held().ForWrite(name, &status);
  }
  if (file == nullptr) ShowStoreIoError(name, status);
  return file;
}

// Writes all bytes at `at`, the index copies following; a failed write is
// shown and closes the file, so the next use opens it afresh.
bool WriteHeld(RaceFileCache::File* file, const std::string& name, int64_t at,
               std::string_view bytes) {
  const IoStatus status = file->WriteAt(at, bytes);
  if (status.ok()) {
    Store().UmaFiles().Wrote(name, at, bytes);
    return true;
  }
  Store().UmaFiles().Forget(name);
  Held().Drop(file);
  ShowStoreIoError(name, status);
  return false;
}

// The end of the file rounded down to whole units; -1 (shown) when it
// cannot be told.
int64_t WholeUnitsEnd(RaceFileCache::File* file, const std::string& name, int64_t unit) {
  int64_t size = -1;
  const IoStatus status = file->SizeStatus(&size);
  if (status.ok()) return size / unit * unit;
  ShowStoreIoError(name, status);
  return -1;
}

bool WriteContinuations(std::string_view key, Serial serial,
                        const std::vector<PackedRaceUmaKey>& packed) {
  const std::string& name = HistoryFileName(key, HistoryFile::kMore);
  const int last = (static_cast<int>(packed.size()) - 1) / kBlockSlots;
  for (int d = 1; d <= last; ++d) {
    IoStatus status;
    UmaFileCache::File* more = Store().UmaFiles().Get(UmaFileCache::Kind::kRaceMore, name, &status);
    if (!status.ok()) {
      ShowStoreIoError(name, status);
      return false;
    }
    const int k = more ? more->FindFirst((serial << 8) | static_cast<uint32_t>(d)) : -1;
    // Taken after the look at the copy, which may close the held files.
    RaceFileCache::File* file = HeldForWrite(name);
    if (file == nullptr) return false;
    const int64_t at = k >= 0 ? int64_t{k} * kBlockSize : WholeUnitsEnd(file, name, kBlockSize);
    if (at < 0) return false;
    const Block b = MakeBlock(serial, d, packed, static_cast<size_t>(d) * kBlockSlots);
    if (!WriteHeld(file, name, at, BlockView(b))) return false;
  }
  return true;
}

}  // namespace

Block MakeBlock(Serial serial, int countOrNumber, const std::vector<PackedRaceUmaKey>& packed,
                size_t from) {
  Block b{};
  PutSerial(serial, b.data());
  b[3] = static_cast<char>(countOrNumber);
  for (size_t i = 0; i < static_cast<size_t>(kBlockSlots) && from + i < packed.size(); ++i) {
    std::memcpy(b.data() + 4 + i * kSlotSize, packed[from + i].data(), kSlotSize);
  }
  return b;
}

int FindRaceBlock(std::string_view key, bool report) {
  if (key.size() != 8) return -1;
  IoStatus status;
  const std::string& name = HistoryFileName(key, HistoryFile::kIndex);
  UmaFileCache::File* index = Store().UmaFiles().Get(UmaFileCache::Kind::kRaceIndex, name, &status);
  if (!status.ok()) {
    if (report) ShowStoreIoError(name, status);
    return -2;
  }
  if (index == nullptr) return -1;
  const int k = index->FindFirst(KeySerial(key));
  return k < 0 ? -1 : GetUInt16(index->record(k).data() + 3);
}

bool ReadAheadRaceIndex(int birthYear) {
  // Any key of the birth year names its index.
  char key[9];
  std::snprintf(key, sizeof key, "%02d000000", ((birthYear % 100) + 100) % 100);
  const std::string& name = HistoryFileName(std::string_view(key, 8), HistoryFile::kIndex);
  return Store().UmaFiles().ReadAhead(UmaFileCache::Kind::kRaceIndex, name);
}

namespace {

// LoadRaceHistory, the first blocks' file named `file` and its first block
// read into `first`; with `history`, the slots kept while exact.
int LoadHistory(std::string_view key, const std::string& file, std::string* first,
                std::vector<RunnerId>* ids, StoredHistory* history, bool report) {
  ids->clear();
  if (history != nullptr) {
    history->slots.clear();
    history->exact = true;
  }
  const int block = FindRaceBlock(key, report);
  if (block < 0) return block;
  RaceFileCache::File* held = Held().ForRead(file);
  if (held == nullptr) {
    if (!StatStoreFile(file).exists) return -1;
    if (report) ShowStoreIoError(file, IoStatus::FromErrno(EIO));
    return -2;
  }
  IoStatus status = held->ReadAt(int64_t{block} * kBlockSize, kBlockSize, first);
  if (!status.ok()) {
    Held().Drop(held);
    if (report) ShowStoreIoError(file, status);
    return -2;
  }
  const Serial serial = KeySerial(key);
  if (first->size() != static_cast<size_t>(kBlockSize) || SerialAt(first->data()) != serial)
    return -1;
  const int count = static_cast<uint8_t>((*first)[3]);
  AddSlots(*first, std::min(count, kBlockSlots), key, ids, history);
  if (count <= kBlockSlots) return block;

  const std::string& moreName = HistoryFileName(key, HistoryFile::kMore);
  UmaFileCache::File* more = Store().UmaFiles().Get(UmaFileCache::Kind::kRaceMore, moreName, &status);
  if (!status.ok()) {
    ids->clear();
    if (report) ShowStoreIoError(moreName, status);
    return -2;
  }
  for (int d = 1; d <= (count - 1) / kBlockSlots; ++d) {
    const int k = more ? more->FindFirst((serial << 8) | static_cast<uint32_t>(d)) : -1;
    if (k < 0) {
      ids->clear();
      return -1;
    }
    AddSlots(more->record(k), std::min(count - d * kBlockSlots, kBlockSlots), key, ids, history);
  }
  return block;
}

// The first blocks' file of a history held for writing; a history is
// rewritten only in a file that is there.
RaceFileCache::File* HistoryFileForWrite(const std::string& name) {
  if (Held().ForRead(name) == nullptr) {
    ShowStoreIoError(name, IoStatus::FromErrno(ENOENT));
    return nullptr;
  }
  IoStatus status;
  RaceFileCache::File* file = Held().ForWrite(name, &status);
  if (file == nullptr) ShowStoreIoError(name, status);
  return file;
}

// Writes the packed runs, in order, as the history's blocks.
bool WritePacked(std::string_view key, int block, RaceFileCache::File* file,
                 const std::string& name, const std::vector<PackedRaceUmaKey>& packed) {
  const Serial serial = KeySerial(key);
  const Block b = MakeBlock(serial, static_cast<int>(packed.size()), packed, 0);
  if (!WriteHeld(file, name, int64_t{block} * kBlockSize, BlockView(b))) return false;
  return packed.size() <= static_cast<size_t>(kBlockSlots) ||
         WriteContinuations(key, serial, packed);
}

// The history of exact slots written with the slots changed.
bool WriteSlots(std::string_view key, int block, StoredHistory* history) {
  if (block < 0 || key.size() != 8) return false;
  RaceFileCache::File* file = HistoryFileForWrite(history->file);
  return file != nullptr && WritePacked(key, block, file, history->file, history->slots);
}

}  // namespace

bool WriteRaceHistory(std::string_view key, int block, std::vector<RunnerId>* ids) {
  if (block < 0 || key.size() != 8) return false;
  const std::string& name = HistoryFileName(key, HistoryFile::kFirst);
  RaceFileCache::File* file = HistoryFileForWrite(name);
  if (file == nullptr) return false;
  std::sort(ids->begin(), ids->end());
  std::vector<PackedRaceUmaKey> packed;
  packed.reserve(ids->size());
  // A run that cannot be packed is left out rather than losing the history.
  std::erase_if(*ids, [&](const RunnerId& id) {
    PackedRaceUmaKey p;
    if (PackRaceUmaId(IdView(id), p)) {
      packed.push_back(p);
      return false;
    }
    LogRefusal(SJ(u8"[RewriteUmaRaceIndex]格納できないJcID : "), key, IdView(id));
    return true;
  });
  if (packed.size() > static_cast<size_t>(kMaxRuns)) {
    LogRefusal(SJ(u8"[RewriteUmaRaceIndex]出走数が255を超えます : "), key, "");
    return false;
  }
  return WritePacked(key, block, file, name, packed);
}

int LoadRaceHistory(std::string_view key, std::vector<RunnerId>* ids, bool report) {
  std::string first;
  return LoadHistory(key, HistoryFileName(key, HistoryFile::kFirst), &first, ids, nullptr, report);
}

int LoadRaceHistory(std::string_view key, StoredHistory* history, bool report) {
  history->file = HistoryFileName(key, HistoryFile::kFirst);
  const int block =
      LoadHistory(key, history->file, &history->first, &history->ids, history, report);
  if (block < 0) history->exact = false;
  return block;
}

bool AddRun(std::string_view key, int block, StoredHistory* history, const RunnerId& id) {
  PackedRaceUmaKey packed;
  // A run that cannot be packed or would overflow the count byte is refused
  // by the rewrite, with its message.
  if (!history->exact || history->slots.size() >= static_cast<size_t>(kMaxRuns) ||
      !PackRaceUmaId(IdView(id), packed)) {
    history->ids.push_back(id);
    return WriteRaceHistory(key, block, &history->ids);
  }
  const auto at = std::lower_bound(history->ids.begin(), history->ids.end(), id);
  history->slots.insert(history->slots.begin() + (at - history->ids.begin()), packed);
  return WriteSlots(key, block, history);
}

bool RemoveRun(std::string_view key, int block, StoredHistory* history, size_t at) {
  if (!history->exact) {
    history->ids.erase(history->ids.begin() + static_cast<std::ptrdiff_t>(at));
    return WriteRaceHistory(key, block, &history->ids);
  }
  history->slots.erase(history->slots.begin() + static_cast<std::ptrdiff_t>(at));
  return WriteSlots(key, block, history);
}

}  // namespace uma

using namespace uma;

int UmaStorePart::FindUmaRaceBlock(std::string_view key) {
  return std::max(FindRaceBlock(key, false), -1);
}

int UmaStorePart::LoadUmaRaceIndex(std::string_view key, std::vector<std::string>& runnerIds) {
  std::vector<RunnerId> ids;
  const int block = LoadRaceHistory(key, &ids, false);
  runnerIds.clear();
  for (const RunnerId& id : ids) runnerIds.emplace_back(IdView(id));
  return std::max(block, -1);
}

bool UmaStorePart::RewriteUmaRaceIndex(std::string_view key, int block,
                                       std::vector<std::string>& runnerIds) {
  std::erase_if(runnerIds, [](const std::string& id) {
    return id.size() != static_cast<size_t>(kRunnerIdSize) || !IsRaceId(id);
  });
  std::vector<RunnerId> ids(runnerIds.size());
  for (size_t i = 0; i < ids.size(); ++i) runnerIds[i].copy(ids[i].data(), kRunnerIdSize);
  const bool written = WriteRaceHistory(key, block, &ids);
  runnerIds.assign(ids.size(), std::string());
  for (size_t i = 0; i < ids.size(); ++i) runnerIds[i].assign(IdView(ids[i]));
  return written;
}

bool UmaStorePart::CreateUmaRaceIndex(std::string_view key, std::string_view runnerId) {
  if (key.size() != 8 || runnerId.size() != static_cast<size_t>(kRunnerIdSize) ||
      !IsRaceId(runnerId)) {
    return false;
  }
  PackedRaceUmaKey packed;
  if (!PackRaceUmaId(runnerId, packed)) {
    LogRefusal(SJ(u8"[CreateUmaRaceIndex]格納できないJcID : "), key, runnerId);
    return false;
  }
  const std::string& name = HistoryFileName(key, HistoryFile::kFirst);
  RaceFileCache::File* file = HeldForWrite(name);
  if (file == nullptr) return false;
  const int64_t end = WholeUnitsEnd(file, name, kBlockSize);
  if (end < 0) return false;
  const int64_t block = end / kBlockSize;
  if (block > kMaxNumber) {
    LogRefusal(SJ(u8"[CreateUmaRaceIndex]戦歴ブロック数が上限を超えます : "), key, runnerId);
    return false;
  }
  const Block b = MakeBlock(KeySerial(key), 1, {packed}, 0);
  if (!WriteHeld(file, name, end, BlockView(b))) return false;

  const std::string& indexName = HistoryFileName(key, HistoryFile::kIndex);
  RaceFileCache::File* index = HeldForWrite(indexName);
  if (index == nullptr) return false;
  const int64_t indexEnd = WholeUnitsEnd(index, indexName, kRaceIndexEntrySize);
  if (indexEnd < 0) return false;
  char entry[kRaceIndexEntrySize];
  PutSerial(KeySerial(key), entry);
  PutUInt16(static_cast<uint32_t>(block), entry + 3);
  return WriteHeld(index, indexName, indexEnd, std::string_view(entry, sizeof entry));
}

}  // namespace zelq

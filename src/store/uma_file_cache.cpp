#include "store/uma_file_cache.h"

#include <algorithm>
#include <cerrno>

#include "foundation/cp932.h"
#include "foundation/record_fields.h"
#include "foundation/whole_file.h"
#include "store/store_state.h"
#include "store/sanku_files.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

// Lookups of a file read in order before its tables are built.
constexpr int kScansBeforeTables = 8;

size_t RecordSizeOf(UmaFileCache::Kind kind, size_t entrySize) {
  switch (kind) {
    case UmaFileCache::Kind::kKeyedIndex:
      return entrySize;
    case UmaFileCache::Kind::kOffspring:
      return kSkRecordSize;
    case UmaFileCache::Kind::kHorseIndex:
      return uma::kEntrySize;
    case UmaFileCache::Kind::kRaceIndex:
      return uma::kRaceIndexEntrySize;
    case UmaFileCache::Kind::kRaceMore:
      return uma::kBlockSize;
  }
  return 1;
}

// FNV-1a: the keyed stores' keys are 6 to 16 bytes.
uint32_t HashOf(std::string_view key) {
  uint32_t h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}

// A breeding number as the horse index packs it: four bytes of two digits.
int CachedDamNumber(const char* p) {
  int v = 0;
  for (int i = 0; i < 4; ++i) v = v * 100 + static_cast<uint8_t>(p[i]);
  return v;
}

}  // namespace

std::string_view UmaFileCache::File::KeyBytes(int k) const {
  const std::string_view r = record(k);
  return kind_ == Kind::kOffspring ? r.substr(kSkKeyAt, 8) : r;
}

uint32_t UmaFileCache::File::KeyOf(int k) const {
  if (kind_ == Kind::kKeyedIndex || kind_ == Kind::kOffspring) return HashOf(KeyBytes(k));
  const char* p = bytes_.data() + static_cast<size_t>(k) * recordSize_;
  const uint32_t serial = uma::SerialAt(p);
  return kind_ == Kind::kRaceMore ? (serial << 8) | static_cast<uint8_t>(p[3]) : serial;
}

bool UmaFileCache::File::IsLive(int k) const {
  const char* p = bytes_.data() + static_cast<size_t>(k) * recordSize_;
  return (GetUInt16(p + uma::kUdFlag) & uma::kFlagDeleted) == 0;
}

void UmaFileCache::File::BuildTables() {
  const int n = records();
  first_.Reset(static_cast<size_t>(n));
  firstLive_.Reset(kind_ == Kind::kHorseIndex ? static_cast<size_t>(n) : 0);
  for (int k = 0; k < n; ++k) {
    const uint32_t key = KeyOf(k);
    first_.InsertIfAbsent(key, k);
    if (kind_ == Kind::kHorseIndex && IsLive(k)) firstLive_.InsertIfAbsent(key, k);
  }
  tablesStale_ = false;
}

void UmaFileCache::File::BuildDamTables() {
  const int n = kind_ == Kind::kHorseIndex ? records() : 0;
  for (size_t which = 0; which < dams_.size(); ++which) {
    const size_t at = which == 0 ? uma::kUdDam : uma::kUdDam2;
    std::vector<uint64_t> pairs(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      const int number = CachedDamNumber(bytes_.data() + static_cast<size_t>(k) * recordSize_ + at);
      pairs[static_cast<size_t>(k)] = static_cast<uint64_t>(number) << 32 | static_cast<uint32_t>(k);
    }
    std::sort(pairs.begin(), pairs.end());
    DamTable& t = dams_[which];
    t.numbers.resize(pairs.size());
    t.entries.resize(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
      t.numbers[i] = static_cast<int32_t>(pairs[i] >> 32);
      t.entries[i] = static_cast<int32_t>(pairs[i] & 0xFFFFFFFFu);
    }
  }
  damTablesStale_ = false;
}

std::span<const int32_t> UmaFileCache::File::EntriesOfDam(int number, bool secondDam) {
  if (damTablesStale_) BuildDamTables();
  const DamTable& t = dams_[secondDam ? 1 : 0];
  const auto [from, to] = std::equal_range(t.numbers.begin(), t.numbers.end(), number);
  return std::span<const int32_t>(t.entries).subspan(static_cast<size_t>(from - t.numbers.begin()),
                                                     static_cast<size_t>(to - from));
}

bool UmaFileCache::File::UseTables() {
  if (!tablesStale_) return true;
  if (scansLeft_ > 0) {
    --scansLeft_;
    return false;
  }
  BuildTables();
  return true;
}

int32_t UmaFileCache::File::FindFirst(uint32_t key) {
  if (UseTables()) return first_.Find(key);
  for (int k = 0, n = records(); k < n; ++k) {
    if (KeyOf(k) == key) return k;
  }
  return -1;
}

int32_t UmaFileCache::File::FindFirstLive(uint32_t key) {
  if (UseTables()) return firstLive_.Find(key);
  if (kind_ != Kind::kHorseIndex) return -1;
  for (int k = 0, n = records(); k < n; ++k) {
    if (KeyOf(k) == key && IsLive(k)) return k;
  }
  return -1;
}

int32_t UmaFileCache::File::FindFirstBytes(std::string_view key) {
  if (!UseTables()) {
    for (int k = 0, n = records(); k < n; ++k) {
      if (KeyBytes(k) == key) return k;
    }
    return -1;
  }
  const int32_t k = first_.Find(HashOf(key));
  if (k < 0 || KeyBytes(k) == key) return k;
  // Another key with the same hash came first; an equal key lies after it.
  for (int i = k + 1; i < records(); ++i) {
    if (KeyBytes(i) == key) return i;
  }
  return -1;
}

UmaFileCache::File* UmaFileCache::Find(std::string_view name) {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

UmaFileCache::File* UmaFileCache::Get(Kind kind, const std::string& name, IoStatus* status,
                                      size_t entrySize) {
  const size_t recordSize = RecordSizeOf(kind, entrySize);
  if (recordSize == 0) {
    *status = IoStatus::FromErrno(EINVAL);
    return nullptr;
  }
  *status = IoStatus::Ok();
  FileSystem& fs = Store().files();
  File* file = Find(name);
  if (file != nullptr && file->kind_ == kind && file->recordSize_ == recordSize &&
      file->factsVersion_ != 0 && file->factsVersion_ == fs.FactsVersion()) {
    // Nothing changed the file system's files since the last look.
    file->lastUse_ = ++useClock_;
    return file;
  }
  if (file != nullptr && file->kind_ == kind && file->recordSize_ == recordSize && windowDepth_ > 0 &&
      file->lookWindow_ == window_) {
    file->lastUse_ = ++useClock_;
    return file;
  }
  // The held copy's path, not a copy of it: this runs for every record.
  std::filesystem::path fresh;
  if (file == nullptr) fresh = SjisToPath(name);
  const std::filesystem::path& path = file ? file->path_ : fresh;
  // Taken before the look: a change during it shows at the next use.
  uint64_t version = 0;
  const FileStat st = fs.StatWithFactsVersion(path, &version);
  if (!st.exists || st.isFolder) {
    // A file gone behind our back: the open ones may be gone with it.
    if (file != nullptr) CloseHandles();
    Forget(name);
    return nullptr;
  }
  if (file != nullptr && file->kind_ == kind && file->recordSize_ == recordSize &&
      file->stamp_.size == st.size &&
      (file->stampPending_ || file->stamp_.modifiedSeconds == st.modifiedSeconds)) {
    // After our own write the file's new time is taken on first sight.
    file->stamp_ = st;
    file->stampPending_ = false;
    file->factsVersion_ = version;
    file->lastUse_ = ++useClock_;
    file->lookWindow_ = window_;
    return file;
  }
  // Changed by another writer: it may have replaced the files held open too.
  if (file != nullptr) CloseHandles();
  if (file == nullptr) {
    if (files_.size() >= kMaxFiles) {
      const auto oldest = std::min_element(
          files_.begin(), files_.end(), [](auto& a, auto& b) { return a->lastUse_ < b->lastUse_; });
      byName_.erase((*oldest)->name_);
      files_.erase(oldest);
    }
    files_.push_back(std::make_unique<File>());
    file = files_.back().get();
    file->name_ = name;
    byName_.emplace(name, file);
    file->path_ = fresh;
  }
  file->kind_ = kind;
  file->recordSize_ = recordSize;
  // A file that changes only through this file system (a registration's
  // batch) may be held mapped; other files are copied, so that a change
  // behind our back never shows under the tables built from them.
  // A copy's room is taken from memory already touched where there is some
  // (the heap under a megabyte, else mapped pages given back before): a
  // dozen index files read into fresh pages, each page a fault, were much
  // of the first race card's opening.
  if (version == 0) file->bytes_.reserve(static_cast<size_t>(std::max<int64_t>(st.size, 0)) + 1);
  *status = version != 0 ? ReadWholeFile(fs, path, &file->bytes_) : ReadFileInto(fs, path, &file->bytes_);
  // The stamp is taken before the read: a change during the read shows next time.
  file->stamp_ = st;
  if (!status->ok()) {
    Forget(name);
    return nullptr;
  }
  file->stamp_.size = static_cast<int64_t>(file->bytes_.size());
  file->stampPending_ = false;
  file->factsVersion_ = version;
  file->tablesStale_ = true;
  file->scansLeft_ = kScansBeforeTables;
  file->damTablesStale_ = true;
  file->lastUse_ = ++useClock_;
  file->lookWindow_ = window_;
  return file;
}

bool UmaFileCache::ReadAhead(Kind kind, const std::string& name, size_t entrySize) {
  if (Find(name) != nullptr) return true;
  // A batch's file system keeps track of its changes (FactsVersion).
  if (files_.size() >= kMaxFiles || Store().files().FactsVersion() != 0) return false;
  IoStatus status;
  File* file = Get(kind, name, &status, entrySize);
  if (file == nullptr) return false;
  // Its lookup tables too: while idle they cost nothing, and the scans
  // before them are much of a race card's lookups.
  file->BuildTables();
  return true;
}

void UmaFileCache::Wrote(std::string_view name, int64_t offset, std::string_view bytes) {
  File* file = Find(name);
  if (file == nullptr) return;
  const size_t size = file->recordSize_;
  if (offset < 0 || static_cast<size_t>(offset) % size != 0 || bytes.size() % size != 0) {
    Forget(name);
    return;
  }
  const int before = file->records();
  const int firstK = static_cast<int>(static_cast<size_t>(offset) / size);
  const size_t end = static_cast<size_t>(offset) + bytes.size();
  if (file->bytes_.size() < end) file->bytes_.resize(end);
  const bool horses = file->kind_ == Kind::kHorseIndex;
  if (horses) file->damTablesStale_ = true;
  for (size_t i = 0; i < bytes.size() / size; ++i) {
    const int k = firstK + static_cast<int>(i);
    const bool existed = k < before;
    const uint32_t oldKey = existed ? file->KeyOf(k) : 0;
    const bool oldLive = existed && (!horses || file->IsLive(k));
    // A mapped copy is copied into memory only at its first change.
    const std::string_view record = bytes.substr(i * size, size);
    if (file->bytes_.view().substr(k * size, size) != record) file->bytes_.overwrite(k * size, record);
    if (file->tablesStale_) continue;
    const uint32_t key = file->KeyOf(k);
    const bool live = !horses || file->IsLive(k);
    if (existed) {
      // A changed key or state may move the first record of a key.
      if (oldKey != key || oldLive != live) file->tablesStale_ = true;
    } else {
      file->first_.InsertIfAbsent(key, k);
      if (horses && live) file->firstLive_.InsertIfAbsent(key, k);
    }
  }
  file->stamp_.size = static_cast<int64_t>(file->bytes_.size());
  file->stampPending_ = true;
}

void UmaFileCache::Forget(std::string_view name) {
  const auto it = byName_.find(name);
  if (it == byName_.end()) return;
  const File* file = it->second;
  byName_.erase(it);
  std::erase_if(files_, [file](const auto& f) { return f.get() == file; });
}

}  // namespace zelq

namespace zelq {

UmaStorePart::UmaStorePart() = default;
UmaStorePart::~UmaStorePart() = default;

UmaFileCache& UmaStorePart::UmaFiles() {
  if (!umaFiles_) umaFiles_ = std::make_shared<UmaFileCache>();
  return *umaFiles_;
}

}  // namespace zelq

#pragma once
// The index files of the horse master store held in memory between calls, so
// that a registration run or a list of lookups reads each file once: the
// horse index files (UD), the race-history indexes (UR .IDX) and the
// continuation-block files (UR 1); and the files the keyed record stores
// search (store/keyed_record_file.h): the index files of owners, breeders
// and breeding horses and the offspring files with their parents indexes,
// which a registration would otherwise read whole for every record. Each
// copy keeps a table from its record key to the first record with that key
// (the keyed stores' keys hashed: FindFirstBytes checks the bytes).
//
// A copy is checked against the file's size and modification time at every
// use and read again when the file changed behind it; not while the file
// system tells that nothing changed since the last check (a registration
// batch, whose files change only through it). Writers of these files
// report each successful write (Wrote), so the copy follows without a reread
// (the file's new time is taken at the next use), and drop the copy after a
// failed one (Forget).
//
// The race-history files (UR 0, UR 1 and the UR .IDX) are also kept open
// between calls (Handles), as the race store keeps its meeting files: a
// season's registration updates some 48,000 histories, and opening and
// closing the files around each update cost more than the update itself.
// Writes through them go straight to the system (positioned writes, nothing
// held back), so a stop or crash never leaves half a write behind. Whoever
// deletes or replaces these files calls CloseHandles first (through
// StoreState::CloseStoreFiles); and an index file found changed or gone behind our
// back closes every handle, so the next use opens the files afresh.

#include <cstdint>
#include <filesystem>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/byte_buffer.h"
#include "foundation/file_system.h"
#include "foundation/path_name_hash.h"
#include "store/first_index_table.h"
#include "store/race_file_cache.h"

namespace zelq {

class UmaFileCache {
 public:
  enum class Kind {
    kHorseIndex,  // 64-byte entries keyed by serial; also the first live entry
    kRaceIndex,   // 5-byte entries keyed by serial
    kRaceMore,    // 256-byte blocks keyed by serial and continuation number
    kKeyedIndex,  // entries of the size given to Get, keyed by the whole entry
    kOffspring,   // offspring records keyed by their horse key
  };

  class File {
   public:
    int records() const { return static_cast<int>(bytes_.size() / recordSize_); }
    std::string_view record(int k) const {
      return std::string_view(bytes_).substr(static_cast<size_t>(k) * recordSize_, recordSize_);
    }
    // The first record with the key, or -1.
    int32_t FindFirst(uint32_t key);
    // Horse index: the first entry with the key that is not deleted, or -1.
    int32_t FindFirstLive(uint32_t key);
    // kKeyedIndex, kOffspring: the first record whose key bytes are `key`,
    // or -1.
    int32_t FindFirstBytes(std::string_view key);
    std::string_view bytes() const { return bytes_; }
    // Horse index: the numbers of the entries whose dam (or, with
    // `secondDam`, whose dam's dam) has the breeding number `number`, in
    // file order. Valid until the file changes.
    std::span<const int32_t> EntriesOfDam(int number, bool secondDam);

   private:
    friend class UmaFileCache;
    void BuildTables();
    void BuildDamTables();
    // True when the tables are to be used: built now unless a scan is
    // cheaper (a few lookups since the file was read).
    bool UseTables();
    uint32_t KeyOf(int k) const;
    std::string_view KeyBytes(int k) const;
    bool IsLive(int k) const;

    Kind kind_ = Kind::kHorseIndex;
    size_t recordSize_ = 1;
    std::string name_;
    std::filesystem::path path_;
    ByteBuffer bytes_;  // mapped where the file changes only through the batch
    FileStat stamp_;
    bool stampPending_ = false;  // written by us since the last look at the file
    // The file system's FactsVersionOf the file at the last look: while it
    // stays, the file is as that look found it, with our writes.
    uint64_t factsVersion_ = 0;
    FirstIndexTable first_, firstLive_;
    bool tablesStale_ = true;
    // Lookups answered by reading the records in order before the tables are
    // built: a race card looks up one or two horses in each of a dozen
    // files, where building a file's tables costs far more than a few
    // scans; a run of lookups builds them.
    int scansLeft_ = 0;
    // Horse index: the entries by dam and by dam's dam, sorted by the
    // number and then the entry; built on first ask, dropped at any change.
    struct DamTable {
      std::vector<int32_t> numbers, entries;
    };
    std::array<DamTable, 2> dams_;
    bool damTablesStale_ = true;
    uint64_t lastUse_ = 0;
    uint64_t lookWindow_ = 0;  // the window in which the file was last looked at
  };

  // While a LookWindow lives, a file already looked at in it is taken as it
  // is without another look at the disk: a read-only search that asks for
  // the same few files again and again looks at each once. Our own writes
  // still reach the copies (Wrote).
  class LookWindow {
   public:
    explicit LookWindow(UmaFileCache& cache) : cache_(cache) {
      if (cache_.windowDepth_++ == 0) ++cache_.window_;
    }
    ~LookWindow() { --cache_.windowDepth_; }
    LookWindow(const LookWindow&) = delete;
    LookWindow& operator=(const LookWindow&) = delete;

   private:
    UmaFileCache& cache_;
  };

  // The file (code page 932 name) as it is on disk now; nullptr when it does
  // not exist or cannot be read (then *status says why). `entrySize` is the
  // entry size of a kKeyedIndex file.
  File* Get(Kind kind, const std::string& name, IoStatus* status, size_t entrySize = 0);
  // Reads the file into a held copy ahead of its first use, with its lookup
  // tables, where that cannot disturb a use in progress: a file already held
  // is left as it is, no other copy makes room for it, and nothing is read
  // while a batch writes the store. True when the file is held after; a file
  // missing or unreadable is not shown (its first use shows it). `entrySize`
  // as for Get.
  bool ReadAhead(Kind kind, const std::string& name, size_t entrySize = 0);
  // Brings a held copy up to date after `bytes` were written at `offset`.
  void Wrote(std::string_view name, int64_t offset, std::string_view bytes);
  // Drops the copy of the file, if any.
  void Forget(std::string_view name);
  void Clear() {
    files_.clear();
    byName_.clear();
  }

  // The open race-history files.
  RaceFileCache& Handles() { return handles_; }
  // Closes them; false when closing one reported a failure.
  bool CloseHandles() { return handles_.CloseAll(); }

 private:
  // Ten birth years of horse files, and the keyed stores' files a season
  // touches.
  static constexpr size_t kMaxFiles = 128;
  File* Find(std::string_view name);

  // Handles of ten birth years' three files fit: a season's runners are
  // of some ten birth years.
  static constexpr size_t kMaxHandles = 32;
  std::vector<std::unique_ptr<File>> files_;
  // The held files by name: every record asks for several of them, and
  // their names differ only near their ends.
  std::unordered_map<std::string, File*, PathNameHash, std::equal_to<>> byName_;
  uint64_t useClock_ = 0;
  uint64_t window_ = 0;
  int windowDepth_ = 0;
  RaceFileCache handles_{kMaxHandles};
};

}  // namespace zelq

#pragma once
// Record files with an index beside them, shared by the owner, breeder,
// breeding-horse and offspring masters.
//
// A data file holds fixed-size records as delivered (CR LF included), record
// i at i * size, in the order of first registration. Its index holds one
// fixed-size entry per record (a code, a number or a pair of numbers), entry
// i belonging to record i, with no separator. Every record carries its make
// date "yyyymmdd" at byte 3; a delivery replaces a stored record only when
// it was made later.

#include <string>
#include <string_view>

#include "store/uma_file_cache.h"

namespace zelq {

inline constexpr int kRecordMakeDateAt = 3;

// True for exactly `width` digits making a number above 0: the codes and
// breeding numbers that name a record and its file.
bool IsRecordCode(std::string_view text, size_t width);
// The code zero-padded to `width` digits, the form its index holds.
std::string RecordCodeText(int code, int width);

// The record as stored: the first `size` - 2 bytes of its body (the record
// without its line end) and CR LF. Empty for a shorter body, which would
// shift every record after it (and is never completed with its own line end).
std::string StoredRecordForm(std::string_view record, int size);

// The whole content of an existing file. False when it is missing; an
// existing file that cannot be read is shown as an input/output error.
bool ReadStoreFileWhole(std::string_view name, std::string* bytes);

// Reads `size` bytes at n * size; true when they all came. False for a
// negative n or a missing file; a failed read is shown.
bool ReadRecordAt(std::string_view name, int n, int size, std::string* out);

// The number of the first whole entry of the index equal to `key` (entries
// are key.size() bytes); -1 when none, or when the index is missing or
// shorter than one entry. `probe` must lie inside the key. The index is held
// in memory between calls (UmaFileCache), with a table of its entries.
int FindIndexEntry(std::string_view indexName, std::string_view key, size_t probe);

// The held copy of a store file the keyed stores search (see UmaFileCache);
// nullptr when it is missing, or when it cannot be read (shown as an
// input/output error).
UmaFileCache::File* HeldStoreFile(UmaFileCache::Kind kind, std::string_view name,
                                  size_t entrySize = 0);

// One record file pair and how its writer reports.
struct KeyedRecordFiles {
  std::string dataName;
  std::string indexName;
  int recordSize = 0;
  std::string tag;     // message head, "[馬主登録]"
  std::string shown;   // the part of the record the messages show
};

// Appends the record after the last whole record and writes `entry` as its
// index entry. Returns the number of records after the append (above 0), or
// 0 when the record or its entry could not be written.
int AppendKeyedRecord(const KeyedRecordFiles& f, std::string_view record, std::string_view entry);

// Writes the record over stored record n when the stored one was made
// earlier. True when written or when the stored record is as new.
bool UpdateKeyedRecord(const KeyedRecordFiles& f, int n, std::string_view record);

// Opens a store file for reading and writing, creating it and its folder when
// missing; a folder that cannot be made is shown as
// "ファルダ <folder> が作成できません".
class StoreFile;
bool OpenOrCreateStoreFile(StoreFile& file, std::string_view name);

}  // namespace zelq

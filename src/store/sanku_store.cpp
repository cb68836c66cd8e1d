// Offspring records: the SK writer, reads by record number, lookups by key
// and by parents, and removal.
#include <utility>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/uma_keys.h"
#include "foundation/whole_file.h"
#include "store/keyed_record_file.h"
#include "store/sanku_files.h"
#include "store/store_file.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The first whole record of `bytes` holding the key, or -1; the key's last
// digit is compared first.
int FindKeyInRecords(std::string_view bytes, std::string_view key) {
  for (size_t at = 0; at + kSkRecordSize <= bytes.size(); at += kSkRecordSize) {
    if (bytes[at + kSkKeyAt + 7] == key[7] && bytes.substr(at + kSkKeyAt, 8) == key) {
      return static_cast<int>(at / kSkRecordSize);
    }
  }
  return -1;
}

// Replaces a file with `bytes` through a temporary file, so that a failed
// removal leaves every record where it was.
bool RewriteStoreFile(const std::string& name, std::string_view bytes) {
  Store().UmaFiles().Forget(name);
  const IoStatus status = WriteWholeFile(Store().files(), SjisToPath(name), bytes);
  if (!status.ok()) ShowStoreIoError(name, status);
  return status.ok();
}

// FindSankuByParents of the part; *found (when asked) is the record found,
// as GetSankuRecordAt reads it.
int FindByParents(BreedingPart& part, std::string_view key, std::string_view parents, int sex,
                  std::string* found) {
  if (parents.size() != kSkParentsSize || key.size() != 8) return -2;
  const std::string path = SankuFilePath(key, sex, 'I');
  UmaFileCache::File* index =
      path.empty() ? nullptr : HeldStoreFile(UmaFileCache::Kind::kKeyedIndex, path, kSkParentsSize);
  if (index == nullptr) return -1;
  // The first entry with these parents comes from the copy's table (a
  // season's offspring records would otherwise scan their birth year's
  // index each); the entries after it are few, siblings of one year.
  const int32_t first = index->FindFirstBytes(parents);
  if (first < 0) return -1;
  // Reading a record below leaves the held copies as they are.
  const std::string_view all = index->bytes();
  for (size_t at = static_cast<size_t>(first) * kSkParentsSize; at + kSkParentsSize <= all.size();
       at += kSkParentsSize) {
    if (all[at + 15] != parents[15] || all.substr(at, kSkParentsSize) != parents) continue;
    const int n = static_cast<int>(at / kSkParentsSize);
    std::string stored = part.GetSankuRecordAt(key, sex, n);
    if (FieldView(stored, kSkKeyAt, 8) != key) continue;
    if (found != nullptr) *found = std::move(stored);
    return n;
  }
  return -1;
}

}  // namespace

bool BreedingPart::EntJvSK(std::string_view given) {
  if (given.substr(0, 2) != "SK") return false;
  const std::string record = StoredRecordForm(given, kSkRecordSize);
  if (record.empty()) return false;
  const std::string key(FieldView(record, kSkKeyAt, 8));
  if (!IsUmaKey(key)) return false;
  const int sex = record[kSkSexAt] == '2' ? 2 : 1;
  const std::string parents(FieldView(record, kSkParentsAt, kSkParentsSize));
  std::string dataName = SankuFilePath(key, sex, 'D');
  if (dataName.empty()) return false;
  int n = -1;
  if (record[kSkDataKindAt] == '2') {
    n = FindSankuIndexByKey(key, sex);
    if (n < 0) {
      const int moved = FindSankuIndexByKey(key, 3 - sex);
      if (moved >= 0) DeleteSankuRecord(key, 3 - sex, moved);
    }
  } else {
    std::string stored;
    n = FindByParents(*this, key, parents, sex, &stored);
    if (n == -2) return false;
    // An offspring stored already, as new or newer, is seen in the record
    // its parents were found by, without reading it again.
    if (n >= 0 && FieldView(stored, kRecordMakeDateAt, 8) >= FieldView(record, kRecordMakeDateAt, 8))
      return true;
    // A horse whose parents were corrected since its entry was written is
    // found by its key, so it is not stored twice.
    if (n < 0) n = FindSankuIndexByKey(key, sex);
  }
  // Made for a write only: a registration again finds nearly every
  // offspring stored as new above.
  const KeyedRecordFiles f{std::move(dataName), SankuFilePath(key, sex, 'I'), kSkRecordSize,
                           SJ(u8"[産駒登録]"), record};
  if (n >= 0) return UpdateKeyedRecord(f, n, record);
  return AppendKeyedRecord(f, record, parents) > 0;
}

bool BreedingPart::ReadSankuRecord(std::string_view key, int sex, std::string& buffer, int n) {
  buffer.clear();
  if (key.size() <= 1) return false;
  const std::string path = SankuFilePath(key, sex, 'D');
  return !path.empty() && ReadRecordAt(path, n, kSkRecordSize, &buffer);
}

std::string BreedingPart::GetSankuRecordAt(std::string_view key, int sex, int n) {
  std::string buffer;
  if (!ReadSankuRecord(key, sex, buffer, n) || buffer.compare(0, 2, "SK") != 0) return {};
  buffer.resize(kSkTextSize);
  return buffer;
}

int BreedingPart::FindSankuIndexByKey(std::string_view key, int sex) {
  if (key.size() < 8) return -1;
  const std::string path = SankuFilePath(key, sex, 'D');
  UmaFileCache::File* data = path.empty() ? nullptr : HeldStoreFile(UmaFileCache::Kind::kOffspring, path);
  return data == nullptr ? -1 : data->FindFirstBytes(key.substr(0, 8));
}

int BreedingPart::FindSankuByParents(std::string_view key, std::string_view parents, int sex) {
  return FindByParents(*this, key, parents, sex, nullptr);
}

std::string BreedingPart::FindSankuRecord(std::string_view key) {
  if (key.size() < 8) return {};
  key = key.substr(0, 8);
  for (int sex = 1; sex <= 2; ++sex) {
    const std::string path = SankuFilePath(key, sex, 'D');
    StoreFile file;
    if (path.empty() || !file.Open(path, AccessMode::kRead).ok()) continue;
    constexpr int64_t kBlock = int64_t{kSkScanRecords} * kSkRecordSize;
    const int64_t blocks = file.Size() / kBlock + 1;
    std::string bytes;
    for (int64_t b = 0; b < blocks; ++b) {
      const IoStatus read = file.ReadAt(b * kBlock, static_cast<size_t>(kBlock), &bytes);
      if (!read.ok()) {
        ShowStoreIoError(path, read);
        return {};
      }
      const int n = FindKeyInRecords(bytes, key);
      if (n >= 0) return bytes.substr(static_cast<size_t>(n) * kSkRecordSize, kSkTextSize);
      if (bytes.size() < static_cast<size_t>(kBlock)) break;
    }
  }
  return {};
}

void BreedingPart::DeleteSankuRecord(std::string_view key, int sex, int n) {
  if (!IsRecordCode(key, 8) || n < 0) return;
  const std::string dataName = SankuFilePath(key, sex, 'D');
  const std::string indexName = SankuFilePath(key, sex, 'I');
  std::string data;
  std::string index;
  if (!ReadStoreFileWhole(dataName, &data) || !ReadStoreFileWhole(indexName, &index)) return;
  const size_t at = static_cast<size_t>(n) * kSkRecordSize;
  if (at + kSkRecordSize > data.size() || data.compare(at + kSkKeyAt, 8, key) != 0) return;
  data.erase(at, kSkRecordSize);
  if (!RewriteStoreFile(dataName, data)) return;
  const size_t entryAt = static_cast<size_t>(n) * kSkParentsSize;
  if (entryAt + kSkParentsSize > index.size()) return;
  index.erase(entryAt, kSkParentsSize);
  RewriteStoreFile(indexName, index);
}

}  // namespace zelq

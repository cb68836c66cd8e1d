/*
 * Keeps a data file and its index in step by record number and reads either of them.
 * FindIndexEntry gives a number from 0, which ReadRecordAt and UpdateKeyedRecord take as it is,
 * while AppendKeyedRecord returns a number one greater, the count after the append. Writers open
 * their files afresh and close them before reporting success; searches go through the copies held
 * by the store's file cache. Messages go out by ShowStoreIoError, and the writers also add to the
 * store's shared RegErrorText.
 */
#include "store/keyed_record_file.h"

#include <cstdio>

#include "foundation/digit_text.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

void AppendRegError(const KeyedRecordFiles& f, const std::string& what) {
  Store().RegErrorText += f.tag + what + f.dataName + "\r\n[" + f.shown + "]\r\n";
}

}  // namespace

bool IsRecordCode(std::string_view text, size_t width) {
  if (text.size() != width) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return StrToIntZ(text) > 0;
}

std::string RecordCodeText(int code, int width) {
  char text[24];
  // "%0*d": the same digits as "%W.Wd" when not negative (the codes of a
  // registration), without a format call.
  if (code >= 0 && width >= 0 && width <= 12)
    return std::string(text, PutNumber(text, code, width));
  std::snprintf(text, sizeof text, "%0*d", width, code);
  return text;
}

std::string StoredRecordForm(std::string_view record, int size) {
  const size_t n = static_cast<size_t>(size);
  const std::string_view body = RecordBody(record);
  if (body.size() + 2 < n) return {};
  // Room for the line end from the start, so the bytes are copied once.
  const std::string_view head = body.substr(0, n - 2);
  std::string stored;
  stored.reserve(head.size() + 2);
  stored.append(head);
  stored += "\r\n";
  return stored;
}

bool OpenOrCreateStoreFile(StoreFile& file, std::string_view name) {
  IoStatus status = file.Open(name, AccessMode::kCreate);
  if (status.error == IoError::kNotFound) {
    if (!MakeStoreFolder(name, "")) return false;
    status = file.Open(name, AccessMode::kCreate);
  }
  if (!status.ok()) ShowStoreIoError(name, status);
  return status.ok();
}

bool ReadStoreFileWhole(std::string_view name, std::string* bytes) {
  bytes->clear();
  StoreFile file;
  IoStatus status = file.Open(name, AccessMode::kRead);
  if (status.error == IoError::kNotFound) return false;
  const int64_t size = status.ok() ? file.Size() : -1;
  // An empty file skips the read and still counts as read, with no bytes.
  if (status.ok() && size > 0) status = file.ReadAt(0, static_cast<size_t>(size), bytes);
  if (!status.ok() || size < 0) {
    ShowStoreIoError(name, status);
    bytes->clear();
    return false;
  }
  return true;
}

bool ReadRecordAt(std::string_view name, int n, int size, std::string* out) {
  out->clear();
  if (n < 0) return false;
  StoreFile file;
  IoStatus status = file.Open(name, AccessMode::kRead);
  if (status.error == IoError::kNotFound) return false;
  if (status.ok()) status = file.ReadAt(int64_t{n} * size, static_cast<size_t>(size), out);
  if (!status.ok()) {
    ShowStoreIoError(name, status);
    out->clear();
    return false;
  }
  // A read that ends early without an error is a plain false, and `out` keeps the bytes that came.
  return out->size() == static_cast<size_t>(size);
}

int FindIndexEntry(std::string_view indexName, std::string_view key, size_t probe) {
  if (key.empty() || probe >= key.size()) return -1;
  // The key's length is the entry size, so a key must have the length the entries were written
  // with.
  UmaFileCache::File* index = HeldStoreFile(UmaFileCache::Kind::kKeyedIndex, indexName, key.size());
  return index == nullptr ? -1 : index->FindFirstBytes(key);
}

UmaFileCache::File* HeldStoreFile(UmaFileCache::Kind kind, std::string_view name, size_t entrySize) {
  IoStatus status;
  UmaFileCache::File* file = Store().UmaFiles().Get(kind, std::string(name), &status, entrySize);
  if (file == nullptr && !status.ok()) ShowStoreIoError(name, status);
  return file;
}

int AppendKeyedRecord(const KeyedRecordFiles& f, std::string_view record, std::string_view entry) {
  StoreFile data;
  if (!OpenOrCreateStoreFile(data, f.dataName)) return 0;
  const int64_t size = data.Size();
  // Rounds down to a whole record: with records of 100 bytes and a file of 250, the write goes to
  // 200 over the cut tail, and m becomes 3.
  const int64_t at = size < 0 ? -1 : size / f.recordSize * f.recordSize;
  if (at < 0 || !data.WriteAt(at, record) || !data.Close()) {
    AppendRegError(f, SJ(u8"データ読込不可(追加) : "));
    return 0;
  }
  const int64_t m = at / f.recordSize + 1;
  StoreFile index;
  if (!OpenOrCreateStoreFile(index, f.indexName)) return 0;
  // The place comes from the record's number and not from the index's size, so a cut or longer
  // index cannot shift the entry.
  if (!index.WriteAt((m - 1) * static_cast<int64_t>(entry.size()), entry) || !index.Close()) {
    return 0;
  }
  return static_cast<int>(m);
}

// The record must already be `recordSize` bytes, as StoredRecordForm gives it, or the write would
// not fit the slot of record n.
bool UpdateKeyedRecord(const KeyedRecordFiles& f, int n, std::string_view record) {
  std::string stored;
  if (!ReadRecordAt(f.dataName, n, f.recordSize, &stored)) {
    AppendRegError(f, SJ(u8"データ読込不可(更新) : "));
    return false;
  }
  // Dates as yyyymmdd sort as text in order of time; an equal date keeps the stored record.
  if (FieldView(stored, kRecordMakeDateAt, 8) >= FieldView(record, kRecordMakeDateAt, 8)) {
    return true;
  }
  StoreFile data;
  const IoStatus status = data.Open(f.dataName, AccessMode::kReadWrite);
  if (!status.ok()) {
    ShowStoreIoError(f.dataName, status);
    return false;
  }
  return data.WriteAt(int64_t{n} * f.recordSize, record) && data.Close();
}

}  // namespace zelq

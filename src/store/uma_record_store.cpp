// Horse records: storing a delivered UM record in its yearly file and
// reading a horse's record back by its index entry.
#include <array>

#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/text_record_files.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"
#include "store/uma_lookup.h"

namespace zelq {
namespace {

using namespace uma;

// Bytes of the stored record that the message about a clash shows.
constexpr size_t kShownRecordHead = 50;

// The record as stored: the first 1575 bytes of its body and CR LF.
// REQUIRES: a body of 1575 bytes or more.
std::array<char, kRecordSize> StoredForm(std::string_view body) {
  std::array<char, kRecordSize> out;
  body.substr(0, kRecordMinSize).copy(out.data(), kRecordMinSize);
  out[kRecordSize - 2] = '\r';
  out[kRecordSize - 1] = '\n';
  return out;
}

std::string_view View(const std::array<char, kRecordSize>& a) { return {a.data(), a.size()}; }

void ShowPointerMismatch(const UmaIndexEntry& entry, std::string_view fileName,
                         std::string_view stored) {
  std::string text =
      SJ(u8"馬データのファイルポインタが不正です(") + std::to_string(entry.UXPtr) + ")\r\n";
  text += fileName;
  text += "\r\n";
  text += entry.UXName.view();
  text += SJ(u8"：");
  text += FieldView(stored, kUmName, kUdNameSize);
  text += "\r\n";
  text += entry.UXCode.view();
  text += SJ(u8"：");
  text += FieldView(stored, kUmKey, 8);
  text += "\r\n\r\n";
  text += std::string_view(stored).substr(0, kShownRecordHead);
  Store().messenger().Show(text, MessageKind::kError);
}

// Overwrites the stored record of a known horse when the new one is newer.
bool UpdateStoredRecord(std::string_view record, const UmaIndexEntry& entry, int entryNo,
                        StoreFile& file) {
  const std::string& fileName = file.name();
  const int64_t at = int64_t{entry.UXPtr} * kRecordSize;
  // Without a copy where the file is held: the view lasts until the write.
  std::string scratch;
  std::string_view stored;
  const IoStatus read = file.ReadView(at, kRecordSize, &scratch, &stored);
  if (!read.ok()) {
    ShowStoreIoError(fileName, read);
    return false;
  }
  if (stored.size() != static_cast<size_t>(kRecordSize)) return false;
  // An entry that points at another horse's record would make us overwrite it.
  if (FieldView(stored, kUmKey, 8) != FieldView(record, kUmKey, 8)) {
    ShowPointerMismatch(entry, fileName, stored);
    return false;
  }
  if (FieldView(record, kUmMakeDate, 8) <= FieldView(stored, kUmMakeDate, 8)) return true;
  if (record[kUmDataKind] == '2') {
    Store().LogUmaNameChange(record, FieldView(stored, kUmName, kUdNameSize));
  }
  if (!file.WriteAt(at, View(StoredForm(record))) || !file.Close()) return false;
  return Store().RewriteUmaIndexEntry(record, entry.UXPtr, entryNo);
}

// Appends the record of a horse not yet stored, and its index entry.
bool AppendRecord(std::string_view record, const std::string& fileName) {
  StoreFile file;
  if (!file.OpenCreating(fileName, true)) return false;
  if (record[kUmDataKind] == '2') Store().LogUmaNameChange(record, "");
  const int64_t size = file.Size();
  if (size < 0) return false;
  const int64_t recordNo = size / kRecordSize;
  if (recordNo > kMaxNumber) {
    // The index holds record numbers in 16 bits: a further record could
    // never be found again.
    Store().messenger().Show(SJ(u8"馬データファイルの登録数が上限を超えます") + "\r\n" + fileName,
                             MessageKind::kError);
    return false;
  }
  if (!file.WriteAt(recordNo * kRecordSize, View(StoredForm(record))) || !file.Close()) {
    return false;
  }
  return Store().AppendUmaIndexEntry(record, static_cast<int>(recordNo));
}

}  // namespace

bool UmaStorePart::StoreUmaRecord(std::string_view given) {
  // A short record is refused, never completed with its own line end.
  const std::string_view record = RecordBody(given);
  if (record.size() < static_cast<size_t>(kRecordMinSize) || record.substr(0, 2) != "UM") {
    return false;
  }
  // A record whose key no lookup can find would be appended again at every
  // delivery (kNeverFoundKey is found here, though not by the screens).
  const std::string_view key = record.substr(kUmKey, 8);
  if (!IsUmaKey(key) || StrToIntZ(key.substr(2)) == 0) return false;
  const int year = RecordBirthYear(record);
  const std::string& fileName =
      HorseFileName(HorseFile::kData, year, PartOfSexCode(record[kUmSex]));

  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, key, FieldToInt(record, kUmSex, 1));
  bool live = false;
  // A deleted horse that arrives again takes its old place.
  const int entryNo = LocateHorse(entry, &live);
  if (entryNo >= 0) {
    StoreFile file;
    const IoStatus opened = file.Open(fileName, AccessMode::kReadWrite);
    if (opened.ok()) return UpdateStoredRecord(record, entry, entryNo, file);
    if (opened.error != IoError::kNotFound) {
      ShowStoreIoError(fileName, opened);
      return false;
    }
  }
  return AppendRecord(record, fileName);
}

bool UmaStorePart::ReadUmaRecord(const UmaIndexEntry& entry, std::string& text) {
  text.clear();
  if (entry.UXPtr < 0) return false;
  const std::string fileName = UmaDataPath(FullYear(entry.UXCode.view()), entry.UXSex);
  StoreFile file;
  IoStatus status = file.Open(fileName, AccessMode::kRead);
  std::string stored;
  if (status.ok()) status = file.ReadAt(int64_t{entry.UXPtr} * kRecordSize, kRecordSize, &stored);
  if (!status.ok()) {
    ShowStoreIoError(fileName, status);
    return false;
  }
  if (stored.size() < static_cast<size_t>(kRecordSize)) {
    messenger().Show(
        SJ(u8"馬データファイルが不正です") + "\r\n" + fileName + "\r\n" + entry.UXName.str(),
        MessageKind::kError);
    return false;
  }
  if (stored.compare(0, 2, "UM") != 0 || FieldView(stored, kUmKey, 8) != entry.UXCode.view()) {
    ShowPointerMismatch(entry, fileName, stored);
    return false;
  }
  text.assign(stored, 0, kRecordMinSize);
  return true;
}

bool UmaStorePart::GetUmaRecordByCode(std::string_view key, int part, std::string& text) {
  text.clear();
  UmaIndexEntry entry;
  if (FindHorseByPedigreeNoStr(key, part, entry) < 0) return false;
  return ReadUmaRecord(entry, text);
}

}  // namespace zelq

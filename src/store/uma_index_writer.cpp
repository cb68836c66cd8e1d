// Writing horse index entries, and the log of horse name changes.
#include <array>
#include <cstdio>
#include <vector>

#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_files.h"
#include "store/uma_lookup.h"

namespace zelq {
namespace {

using namespace uma;

// The sex code picks the part: "2" gives the part 2 file, while geldings and other codes go to
// part 1.
const std::string& IndexFileOf(std::string_view record) {
  return HorseFileName(HorseFile::kIndex, RecordBirthYear(record), PartOfSexCode(record[kUmSex]));
}

}  // namespace

bool UmaStorePart::AppendUmaIndexEntry(std::string_view record, int recordNo) {
  std::array<char, kEntrySize> ud;
  if (!BuildUmaIndexEntry(record, ud, recordNo)) return false;
  StoreFile file;
  if (!file.OpenCreating(IndexFileOf(record), true)) return false;
  const int64_t size = file.Size();
  // A negative size must stop here: -1 / 64 * 64 is 0, so the write would land on entry 0.
  if (size < 0) return false;
  // Rounding down keeps entries on 64-byte steps: with 130 bytes the new entry starts at 128, over
  // the incomplete tail, and becomes entry 2.
  return file.WriteAt(size / kEntrySize * kEntrySize, std::string_view(ud.data(), ud.size())) &&
         file.Close();
}

// Overwrites one entry in place, so other entries keep their numbers. A negative entryNo, as a
// failed lookup returns, is refused before any file is opened.
bool UmaStorePart::RewriteUmaIndexEntry(std::string_view record, int recordNo, int entryNo) {
  std::array<char, kEntrySize> ud;
  if (entryNo < 0 || !BuildUmaIndexEntry(record, ud, recordNo)) return false;
  const std::string& fileName = IndexFileOf(record);
  StoreFile file;
  const IoStatus opened = file.Open(fileName, AccessMode::kReadWrite);
  if (!opened.ok()) {
    // Unlike the append, this never creates the index file; a missing one gives false without a
    // message.
    if (opened.error != IoError::kNotFound) ShowStoreIoError(fileName, opened);
    return false;
  }
  return file.WriteAt(int64_t{entryNo} * kEntrySize, std::string_view(ud.data(), ud.size())) &&
         file.Close();
}

void UmaStorePart::LogUmaNameChange(std::string_view record, std::string_view oldName) {
  if (TrimView(record).empty()) return;
  const DateTime now = clock().Now();
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "[%4.4d/%2.2d/%2.2d %2.2d:%2.2d:%2.2d]", now.year, now.month,
                now.day, now.hour, now.minute, now.second);
  std::string entry = stamp;
  entry += "\r\n  ";
  entry += TrimView(oldName).empty() ? std::string_view(SJ(u8"(旧登録名は不明)")) : oldName;
  entry += SJ(u8" → ");
  // Takes the first 18 of the name's 36 bytes, the same cut the index entry holds.
  entry += FieldView(record, kUmName, kUdNameSize);
  entry += SJ(u8" (データ作成日 ");
  // The date is stored as yyyymmdd, so 20240131 is logged as 2024/01/31.
  entry += FieldView(record, kUmMakeDate, 4);
  entry += "/";
  entry += FieldView(record, kUmMakeDate + 4, 2);
  entry += "/";
  entry += FieldView(record, kUmMakeDate + 6, 2);
  entry += ")\r\n";
  char logName[32];
  std::snprintf(logName, sizeof logName, "BC%4.4d.LOG", CurYear);
  const std::string fileName = UmDataDir + logName;
  // The log is read whole, extended by one element holding the two-line entry, and saved whole.
  std::vector<std::string> lines;
  // A log that exists but cannot be read is left as it is rather than replaced.
  if (!StatStoreFile(fileName).exists || AppendFileToStrings(&lines, fileName, false)) {
    lines.push_back(std::move(entry));
    SaveStringsToFile(lines, fileName);
  }
  // Set even when the log could not be read; only a blank record returns before this.
  NameChanged = true;
}

}  // namespace zelq

// Breeding-horse master: the HN writer with its number and mare-name
// indexes, and the lookups by number and by name.

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "store/hanshoku_master.h"
#include "store/keyed_record_file.h"
#include "store/store_file.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Appends the mare's entry to the name index of her name's group.
bool AppendMareEntry(std::string_view record, int m) {
  const std::string_view name = FieldView(record, kHnNameAt, kHnNameSize);
  const std::string path = HansyokuNameIndexPath(name.substr(0, 8), 2);
  // A mare without a name can never be found by it.
  if (path.empty() || TrimBlanks(name).empty()) return false;
  std::string entry(FieldView(record, kHnNumberAt, kHnNumberSize));
  entry += name;
  entry += RecordCodeText(m, kMareRecordNoSize);
  entry += "\r\n";
  StoreFile index;
  if (!OpenOrCreateStoreFile(index, path)) return false;
  const int64_t size = index.Size();
  return size >= 0 && index.WriteAt(size / kMareEntrySize * kMareEntrySize, entry) &&
         index.Close();
}

// The year rule of the name searches: a record of the asked year (or of any
// year when none is asked) ends the search; one without a year is taken
// while a better one may still come.
struct NameHit {
  std::string record;
  bool final = false;
  // True when the search can stop.
  bool Offer(std::string_view candidate, int year) {
    const int y = FieldToInt(candidate, kHnBirthYearAt, 4);
    if (y != year && y != 0 && year != 0) return false;
    record.assign(candidate);
    final = y == year || year == 0;
    return final;
  }
};

std::string FindStallionByName(std::string_view name, int year) {
  StoreState& vlm = Store();
  const int q = vlm.BeginProgress(10);
  NameHit hit;
  for (int d = 0; d <= 9 && hit.record.empty(); ++d) {
    vlm.SetProgressPosition((d + 1) / q);
    std::string bytes;
    std::string number(7, '0');
    number += static_cast<char>('0' + d);
    number[0] = '1';  // any valid number names the file of its last digit
    if (!ReadStoreFileWhole(HansyokuFilePath(number, 1, 'D'), &bytes)) continue;
    if (bytes.size() < static_cast<size_t>(kHnRecordSize)) break;
    const std::string_view all = bytes;
    for (size_t at = 0; at + kHnRecordSize <= all.size(); at += kHnRecordSize) {
      const std::string_view r = all.substr(at, kHnRecordSize);
      if (ZenkakuFieldText(FieldView(r, kHnNameAt, kHnNameSize), kHnNameSize) != name) continue;
      if (hit.Offer(r.substr(0, kHnTextSize), year)) break;
    }
  }
  vlm.EndProgress();
  return hit.record;
}

std::string FindMareByName(std::string_view name, int kind, int year) {
  std::string bytes;
  const std::string path = HansyokuNameIndexPath(name, kind);
  if (path.empty() || !ReadStoreFileWhole(path, &bytes)) return {};
  const std::string_view all = bytes;
  NameHit hit;
  for (size_t at = 0; at + kMareEntrySize <= all.size(); at += kMareEntrySize) {
    const std::string_view e = all.substr(at, kMareEntrySize);
    if (ZenkakuFieldText(FieldView(e, kMareNameAt, kHnNameSize), kHnNameSize) != name) continue;
    const std::string_view number = e.substr(0, kHnNumberSize);
    std::string r;
    const int n = FieldToInt(e, kMareRecordNoAt, kMareRecordNoSize) - 1;
    // An entry whose record is another horse's names nobody.
    if (!Store().ReadHanshokuRecord(number, kind, r, n) || r.compare(0, 2, "HN") != 0 ||
        FieldView(r, kHnNumberAt, kHnNumberSize) != number) {
      continue;
    }
    if (hit.Offer(r, year)) break;
  }
  return hit.record;
}

}  // namespace

bool BreedingPart::EntJvHN(std::string_view given) {
  if (given.substr(0, 2) != "HN") return false;
  const std::string record = StoredRecordForm(given, kHnRecordSize);
  if (record.empty()) return false;
  const std::string number(FieldView(record, kHnNumberAt, kHnNumberSize));
  const int kind = record[kHnSexAt] - '0';
  KeyedRecordFiles f{HansyokuFilePath(number, kind, 'D'), HansyokuFilePath(number, kind, 'I'),
                     kHnRecordSize, SJ(u8"[血統登録]"), record};
  if (f.dataName.empty()) return false;
  const int n = FindHanshokuIndex(number, kind);
  if (n == -2) return false;
  if (n >= 0) return UpdateKeyedRecord(f, n, record);
  const int m = AppendKeyedRecord(f, record, number);
  if (m <= 0) return false;
  return kind != 2 || AppendMareEntry(record, m);
}

int BreedingPart::FindHanshokuIndex(std::string_view number, int kind) {
  if (!IsRecordCode(number, kHnNumberSize)) return -2;
  const std::string path = HansyokuFilePath(number, kind, 'I');
  // The 7th digit tells most numbers of one file apart.
  return path.empty() ? -1 : FindIndexEntry(path, number, 6);
}

bool BreedingPart::ReadHanshokuRecord(std::string_view number, int kind, std::string& buffer,
                                      int n) {
  buffer.clear();
  const std::string path = HansyokuFilePath(number, kind, 'D');
  if (path.empty()) return false;
  if (n < 0) n = FindHanshokuIndex(number, kind);
  return n >= 0 && ReadRecordAt(path, n, kHnRecordSize, &buffer);
}

std::string BreedingPart::GetHanshokuRecord(int number, int kind) {
  std::string buffer;
  if (number <= 0 || !ReadHanshokuRecord(RecordCodeText(number, kHnNumberSize), kind, buffer, -1) ||
      buffer.compare(0, 2, "HN") != 0) {
    return {};
  }
  buffer.resize(kHnTextSize);
  return buffer;
}

std::string BreedingPart::FindHanshokuByName(std::string_view name, int kind, int birthYear) {
  if (name.size() <= 3) return {};
  if (kind == 1) return FindStallionByName(name, birthYear);
  return FindMareByName(name, kind, birthYear);
}

}  // namespace zelq

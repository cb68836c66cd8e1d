// Owner and breeder masters: the BN / BR writers and the lookups by code.
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "store/keyed_record_file.h"
#include "store/person_master.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// Returns -2 for a malformed code, which StorePerson refuses; it takes other negative results as a
// code not yet registered and appends.
int FindPerson(const PersonMasterLayout& l, std::string_view code) {
  if (!IsRecordCode(code, kPersonCodeSize)) return -2;
  // The 5th character tells most codes apart.
  return FindIndexEntry(l.path(code, 'I'), code, 4);
}

bool ReadPerson(const PersonMasterLayout& l, std::string_view code, int n, std::string& buffer) {
  buffer.clear();
  // Checked here too, because a caller's n of 0 or more skips FindPerson and its check.
  if (!IsRecordCode(code, kPersonCodeSize)) return false;
  // A negative n asks for the index search. A given n is used as it is, without comparing the
  // record's code, so it must belong to this code.
  if (n < 0) n = FindPerson(l, code);
  return n >= 0 && ReadRecordAt(l.path(code, 'D'), n, l.recordSize, &buffer);
}

std::string GetPerson(const PersonMasterLayout& l, int code) {
  std::string buffer;
  if (code <= 0 || !ReadPerson(l, RecordCodeText(code, kPersonCodeSize), -1, buffer) ||
      buffer.compare(0, 2, l.kind) != 0) {
    // Code 0 or below, an unreadable record and a record of another kind all give an empty string.
    return {};
  }
  return buffer;
}

std::string PersonName(const PersonMasterLayout& l, int code) {
  const std::string record = GetPerson(l, code);
  if (record.empty()) return {};
  // The field is bytes 81 to 144 for owners and 87 to 156 for breeders.
  return ZenkakuNameText(FieldView(record, l.nameAt, l.nameSize), static_cast<size_t>(l.nameSize));
}

// Adds or replaces one record: the kind is checked first, then the code inside the record picks
// the file pair and decides between append and update.
bool StorePerson(const PersonMasterLayout& l, std::string_view given) {
  if (given.substr(0, 2) != l.kind) return false;
  const std::string record = StoredRecordForm(given, l.recordSize);
  if (record.empty()) return false;
  const std::string code(FieldView(record, kPersonCodeAt, kPersonCodeSize));
  // Both paths come from the same code, so data and index stay a pair: code 300012 belongs to the
  // files numbered 3.
  KeyedRecordFiles f{l.path(code, 'D'), l.path(code, 'I'), l.recordSize, l.tag,
                     record.substr(0, kPersonShownSize)};
  if (f.dataName.empty()) return false;
  const int n = FindPerson(l, code);
  if (n == -2) return false;
  if (n < 0) return AppendKeyedRecord(f, record, code) > 0;
  // A known code keeps its record number, so its index entry still fits: owner record 2 stays at
  // byte 2 * 477 = 954.
  return UpdateKeyedRecord(f, n, record);
}

}  // namespace

// Built on the first call and shared afterwards. The values follow the member order of
// PersonMasterLayout, so reordering its fields means reordering them here and in BreederLayout.
const PersonMasterLayout& OwnerLayout() {
  static const PersonMasterLayout l{"BN", 477, 81, 64, &OwnerFilePath, SJ(u8"[馬主登録]")};
  return l;
}

const PersonMasterLayout& BreederLayout() {
  static const PersonMasterLayout l{"BR", 537, 87, 70, &BreederFilePath, SJ(u8"[生産者登録]")};
  return l;
}

bool BreedingPart::EntJvBN(std::string_view record) { return StorePerson(OwnerLayout(), record); }
bool BreedingPart::EntJvBR(std::string_view record) { return StorePerson(BreederLayout(), record); }

int BreedingPart::FindOwnerIndex(std::string_view code) { return FindPerson(OwnerLayout(), code); }
int BreedingPart::FindBreederIndex(std::string_view code) {
  return FindPerson(BreederLayout(), code);
}

bool BreedingPart::ReadOwnerRecord(std::string_view code, int n, std::string& buffer) {
  return ReadPerson(OwnerLayout(), code, n, buffer);
}
bool BreedingPart::ReadBreederRecord(std::string_view code, int n, std::string& buffer) {
  return ReadPerson(BreederLayout(), code, n, buffer);
}

std::string BreedingPart::GetOwnerRecord(int code) { return GetPerson(OwnerLayout(), code); }
std::string BreedingPart::GetBreederRecord(int code) { return GetPerson(BreederLayout(), code); }

std::string BreedingPart::GetOwnerName(int code) { return PersonName(OwnerLayout(), code); }
std::string BreedingPart::GetBreederName(int code) { return PersonName(BreederLayout(), code); }

}  // namespace zelq

// Names of breeding horses, of their sires and dams' sires, and the sire-line
// entry of a stallion.
#include "foundation/blank_text.h"
#include "foundation/keito_index.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "store/hanshoku_master.h"
#include "store/keyed_record_file.h"
#include "store/ketto_corrections.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The user's pedigree corrections of a breeding number.
int KettoCorrectSire(int number) { return FindKettoCorrectF(StrFormat("%8.8d", number)); }
int KettoCorrectDam(int number) { return FindKettoCorrectM(StrFormat("%8.8d", number)); }

// Gives 0 for an empty record, which the callers take as an unknown parent.
int ParentOf(const std::string& record, int at) {
  return record.empty() ? 0 : FieldToInt(record, at, kHnNumberSize);
}

std::string TrimmedSireName(int sire) {
  if (sire == 0) return {};
  return std::string(TrimBlanks(Store().GetHanshokuName(sire, 1)));
}

}  // namespace

// For kind 1 a name in the young-sire list wins over the one in the master record, which is read
// only when the list gives none.
std::string BreedingPart::GetHanshokuName(int number, int kind) {
  if (kind == 1) {
    std::string name = GetYoungSireName(number, nullptr);
    if (!name.empty()) return name;
  }
  const std::string record = GetHanshokuRecord(number, kind);
  return FieldToStr(record, kHnNameAt, kHnNameSize);
}

// Reads the sire from the master record alone; the user's corrections are not asked here.
std::string BreedingPart::GetSireNameOfHanshokuKind(int number, int kind) {
  return TrimmedSireName(ParentOf(GetHanshokuRecord(number, kind), kHnSireAt));
}

// A correction only fills a gap: it is asked when the record is missing or holds sire 0, and never
// overrides a recorded sire.
std::string BreedingPart::GetSireNameOfHanshoku(int number) {
  int sire = ParentOf(GetHanshokuRecord(number, 1), kHnSireAt);
  if (sire == 0) sire = KettoCorrectSire(number);
  return TrimmedSireName(sire);
}

// Takes two steps: the dam from the stallion's record or a correction, then the sire from her own
// record of kind 2. That second step uses no correction.
std::string BreedingPart::GetDamSireNameOfHanshoku(int number) {
  int dam = ParentOf(GetHanshokuRecord(number, 1), kHnDamAt);
  if (dam == 0) dam = KettoCorrectDam(number);
  if (dam == 0) return {};
  return TrimmedSireName(ParentOf(GetHanshokuRecord(dam, 2), kHnSireAt));
}

std::string BreedingPart::FindSireLineEntry(int number) {
  if (number <= 0) return {};
  LoadKeitoIndex();
  constexpr int kMostTried = 100;  // the stallion and 99 ancestors
  // The limit ends the walk even if the recorded sires form a circle; an unknown sire gives 0 and
  // ends it sooner.
  for (int tried = 0; tried < kMostTried && number > 0; ++tried) {
    const std::string text = RecordCodeText(number, kHnNumberSize);
    // The whole index is searched before moving up a generation, so the nearest ancestor with an
    // entry wins, starting with the stallion himself.
    for (const std::string& line : KeitoList) {
      if (FieldView(line, kHnNumberAt, kHnNumberSize) == text) return line;
    }
    number = ParentOf(GetHanshokuRecord(number, 1), kHnSireAt);
  }
  return {};
}

}  // namespace zelq

/*
 * Fills a pedigree table from a horse, a breeding number, a foal record or a planned mating. The
 * Open methods clear the slots and call LoadKetto, which sets the subject and lets FillParents
 * recurse through the breeding records up to the last generation. Loads by LoadKetto are noted in
 * the history string, from which TakeBackStep cuts the step that Reload opens again. Slots whose
 * breeding number is still missing can be completed afterwards by name. The sex member is shared
 * state: a load by breeding number reads it, so it must be set beforehand.
 */
#include "screens/pedigree/table/khyo_table.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "store/ketto_corrections.h"
#include "store/uma_index_entry.h"

namespace zelq {
namespace {

constexpr size_t kKettoNameBytes = 36;
constexpr size_t kKettoPlaceBytes = 12;
// Three generations of ancestors: 2 + 4 + 8, matching slots 1 to 14 of the horse's own table.
constexpr int kUmPedigreeEntries = 14;

// Clears the busy flag however a load ends.
class TableBusy {
 public:
  explicit TableBusy(bool& busy) : busy_(busy) { busy_ = true; }
  // The flag is not counted, so a nested scope would clear it while the outer load is still
  // running.
  ~TableBusy() { busy_ = false; }
  TableBusy(const TableBusy&) = delete;
  TableBusy& operator=(const TableBusy&) = delete;

 private:
  bool& busy_;
};

// Slot k of the own table of the horse in slot i, in the numbering of the
// whole table.
int AncestorSlot(int i, int k) {
  // Moving down g generations multiplies i + 1 by 2^g, and the place within the generation is
  // added. For i = 2 and k = 4, g is 2 and first is 3, giving 3 * 4 - 1 + 1 = 12, the dam of slot
  // 5.
  const int g = GenerationOfSlot(k);
  const int first = (1 << g) - 1;
  return (i + 1) * (1 << g) - 1 + (k - first);
}

// Birth year and breed from the pedigree registration number.
void TakeYearAndBreed(KettoSlot& s) {
  s.birthYear = static_cast<uint16_t>(StrToIntZ(std::string_view(s.kettoNo).substr(0, 4)));
  s.breedCode = s.kettoNo.size() > 4 ? s.kettoNo[4] : '\0';
}

// Names an unnamed foal after its dam and the last two digits of its birth year: a number
// beginning 2019 gives "19". The foal's kettoNo must hold at least two characters, or substr
// throws.
std::string FoalName(const KettoSlot& foal, const KettoSlot& dam) {
  return ZenkakuToHankaku(dam.name) + SJ(u8"の") +
         std::string(std::string_view(foal.kettoNo).substr(2, 2));
}

}  // namespace

KettoTable::KettoTable(int generations)
    : ancestors(static_cast<size_t>(KettoSlotCount(generations))), generations_(generations) {}

void KettoTable::ClearSlots() {
  for (KettoSlot& s : ancestors) s = KettoSlot{};
}

bool KettoTable::RedrawsAt(int s) const {
  // Nine generations: quarter by quarter, as the grandparents' lines start.
  if (generations_ > kKettoGenerations) return s >= 7 && s <= 14;
  // Every second pair of the last generation.
  return s > KettoSlotCount(generations_ - 1) - 1 && s % 4 == 3;
}

// A number already in the slot is kept. Without an "HN" record the slot gets just the number,
// padded to eight digits; for number 0 that is all zeros, which IsKnown still takes as unknown.
void KettoTable::SetSlotFromHanshoku(int p, std::string_view record, int number) {
  if (p < 0 || p > Last()) return;
  KettoSlot& s = ancestors[static_cast<size_t>(p)];
  if (record.starts_with("HN")) {
    const jv::HnView hn(record);
    if (!IsKnown(s)) s.hanshokuNo = std::string(hn[jv::Hn::HansyokuNum]);
    s.kettoNo = std::string(hn[jv::Hn::KettoNum]);
    s.name = ZenkakuFieldText(hn[jv::Hn::Bamei], kKettoNameBytes);
    s.latinName = ZenkakuFieldText(hn[jv::Hn::BameiEng], kKettoNameBytes);
    s.birthplace = ZenkakuFieldText(hn[jv::Hn::SanchiName], kKettoPlaceBytes);
    s.birthYear = static_cast<uint16_t>(hn.Int(jv::Hn::BirthYear));
    s.breedCode = hn.Char(jv::Hn::HinsyuCD);
    s.coatCode = static_cast<uint8_t>(hn.Int(jv::Hn::KeiroCD));
    s.importClass = static_cast<uint8_t>(hn.Int(jv::Hn::HansyokuMochiKubun));
  }
  if (!IsKnown(s)) s.hanshokuNo = StrFormat("%8.8d", number);
}

// Goes depth first, the whole sire line before the dam's. Numbers of 0 are looked up in the
// corrections under the horse's own breeding number, and a parent still at 0 leaves its branch as
// it was.
void KettoTable::FillParents(int a, int sireNo, int damNo) {
  if (onStep) onStep();
  const int s = 2 * a + 1;
  // The last slot is even and s is odd, so this one test covers the dam's slot s + 1 as well and
  // ends the recursion.
  if (s > Last()) return;
  if (onRedraw && RedrawsAt(s)) onRedraw();
  const std::string own = ancestors[static_cast<size_t>(a)].hanshokuNo;
  if (sireNo == 0) sireNo = FindKettoCorrectF(own);
  if (sireNo > 0) {
    const std::string record = Vlm().GetHanshokuRecord(sireNo, 1);
    SetSlotFromHanshoku(s, record, sireNo);
    const jv::HnView hn(record);
    FillParents(s, hn.Int(jv::Hn::HansyokuFNum), hn.Int(jv::Hn::HansyokuMNum));
  }
  if (damNo == 0) damNo = FindKettoCorrectM(own);
  if (damNo > 0) {
    const std::string record = Vlm().GetHanshokuRecord(damNo, 2);
    SetSlotFromHanshoku(s + 1, record, damNo);
    const jv::HnView hn(record);
    FillParents(s + 1, hn.Int(jv::Hn::HansyokuFNum), hn.Int(jv::Hn::HansyokuMNum));
  }
}

// Works from rough to fine: the index entry first, then the breeding records through FillParents,
// then the horse's own record. That record replaces the name and birthplace but only fills gaps
// among the ancestors. If it can't be read, the index values stand.
void KettoTable::SetSlotFromUma(int i, const UmaIndexEntry& entry) {
  KettoSlot& s = ancestors[static_cast<size_t>(i)];
  s.hanshokuNo.clear();
  s.kettoNo = UmaKeyToKettoNum(entry.UXCode.view());
  s.name = std::string(entry.UXName.view());
  s.latinName.clear();
  s.birthplace.clear();
  s.coatCode = entry.UXKeiro;
  s.importClass = 0;
  TakeYearAndBreed(s);
  FillParents(i, entry.UXKtF1Code, entry.UXKtM1Code);
  std::string um;
  if (!Vlm().ReadUmaRecord(entry, um) || !um.starts_with("UM")) return;
  const jv::UmView v(um);
  s.name = ZenkakuFieldText(v[jv::Um::Bamei], kKettoNameBytes);
  s.latinName = ZenkakuFieldText(v[jv::Um::BameiEng], kKettoNameBytes);
  s.birthplace = ZenkakuFieldText(v[jv::Um::SanchiName], kKettoPlaceBytes);
  // Parents in slots 1 and 2 and horses of a planned mating must not change the subject's sex.
  if (i == 0 && !virtualMating) sex = v.Int(jv::Um::SexCD);
  for (int k = 1; k <= kUmPedigreeEntries; ++k) {
    const int at = AncestorSlot(i, k);
    if (at > Last()) continue;
    KettoSlot& e = ancestors[static_cast<size_t>(at)];
    if (!IsKnown(e)) {
      e.hanshokuNo = std::string(TrimBlanks(v.Text(jv::Um::Ketto3HansyokuNum, k - 1)));
      const int number = StrToIntZ(e.hanshokuNo);
      // Odd entries are sires and even ones dams, as in the slots, so the parity gives the sex for
      // the lookup.
      const std::string record = Vlm().GetHanshokuRecord(number, k % 2 == 1 ? 1 : 2);
      if (!record.empty()) {
        SetSlotFromHanshoku(at, record, number);
        const jv::HnView hn(record);
        FillParents(at, hn.Int(jv::Hn::HansyokuFNum), hn.Int(jv::Hn::HansyokuMNum));
      }
    }
    // Last resort for ancestors without a usable breeding record: the name printed in the horse's
    // own record.
    if (TrimBlanks(e.name).empty()) {
      e.name = ZenkakuFieldText(v.Text(jv::Um::Ketto3Bamei, k - 1), kKettoNameBytes);
    }
  }
}

// The name is left untouched, since OpenSanku sets it before and the mating load after this call.
void KettoTable::SetSlotFromSanku(int i, std::string_view record) {
  const jv::SkView sk(record);
  KettoSlot& s = ancestors[static_cast<size_t>(i)];
  s.hanshokuNo.clear();
  s.kettoNo = std::string(sk[jv::Sk::KettoNum]);
  s.latinName.clear();
  s.birthplace = ZenkakuFieldText(sk[jv::Sk::SanchiName], kKettoPlaceBytes);
  s.coatCode = static_cast<uint8_t>(sk.Int(jv::Sk::KeiroCD));
  s.importClass = static_cast<uint8_t>(sk.Int(jv::Sk::SankuMochiKubun));
  TakeYearAndBreed(s);
}

// An entry is the mode, one sex digit and a ten-character number, 12 characters in all, with the
// newest in front. TakeBackStep cuts at fixed places, so a number of another length would shift
// the entries behind it.
void KettoTable::AddHistory(char mode, std::string_view number) {
  std::string entry(1, mode);
  entry += static_cast<char>('0' + (sex >= 0 && sex <= 9 ? sex : 0));
  entry += number;
  history = entry + history;
}

// Does not clear the slots; the Open methods do that first. A foal load without an "SK" record
// leaves table and history as they are.
void KettoTable::LoadKetto(std::string_view key, int mode) {
  TableBusy busyScope(busy);
  virtualMating = false;
  if (mode == kKettoByUma) {
    UmaIndexEntry entry;
    InitUmaIndexEntry(entry, key.substr(0, std::min<size_t>(key.size(), 8)), 0);
    if (Vlm().FindHorseByPedigreeNo(entry) >= 0) {
      sex = entry.UXSex;
      SetSlotFromUma(0, entry);
    }
    // A horse not in the index still leaves a whole entry, so later back
    // steps read the entries where they start.
    AddHistory('0', UmaKeyToKettoNum(key));
    return;
  }
  if (mode == kKettoByHanshoku) {
    // Here sex is an input to the record lookup, while the other two modes set it from their data.
    const int number = StrToIntZ(TrimBlanks(key));
    const std::string record = Vlm().GetHanshokuRecord(number, sex);
    SetSlotFromHanshoku(0, record, number);
    const jv::HnView hn(record);
    int sire = hn.Int(jv::Hn::HansyokuFNum), dam = hn.Int(jv::Hn::HansyokuMNum);
    if (sire == 0) sire = FindKettoCorrectF(key);
    if (dam == 0) dam = FindKettoCorrectM(key);
    FillParents(0, sire, dam);
    // The two zeros bring the eight-digit number to ten characters, so it lies where TakeBackStep
    // reads the key.
    AddHistory('1', "00" + ancestors[0].hanshokuNo);
    return;
  }
  if (!sankuRecord.starts_with("SK")) return;
  const jv::SkView sk(sankuRecord);
  SetSlotFromSanku(0, sankuRecord);
  sex = sk.Int(jv::Sk::SexCD);
  FillParents(0, sk.Int(jv::Sk::HansyokuNum, 0), sk.Int(jv::Sk::HansyokuNum, 1));
  // Must follow FillParents, which puts the dam's name into slot 2.
  if (TrimBlanks(ancestors[0].name).empty() && !TrimBlanks(ancestors[2].name).empty()) {
    ancestors[0].name = FoalName(ancestors[0], ancestors[2]);
  }
  AddHistory('2', ancestors[0].kettoNo);
}

// Treats sire and dam as roots of their own in slots 1 and 2 and leaves the subject empty. Neither
// clears the other slots nor adds a history entry. The virtualMating flag is raised before the
// filling because SetSlotFromUma consults it.
void KettoTable::LoadVirtualMating(std::string_view sire, std::string_view dam, int damKind,
                                   int sireKind, std::string_view damName) {
  TableBusy busyScope(busy);
  virtualMating = true;
  auto fill = [&](int i, std::string_view text, int kind) {
    // Declared outside the branch because text may be pointed at it below and must stay valid to
    // the end of the lambda.
    std::string sanku;
    if (kind == kKettoParentUma) {
      UmaIndexEntry entry;
      InitUmaIndexEntry(entry, text.substr(0, std::min<size_t>(text.size(), 8)), 0);
      if (Vlm().FindHorseByPedigreeNo(entry) >= 0) {
        SetSlotFromUma(i, entry);
        return;
      }
      sanku = Vlm().FindSankuRecord(text);
      if (!sanku.starts_with("SK")) return;
      kind = kKettoParentSanku;
      text = sanku;
    }
    if (kind == kKettoParentHanshoku) {
      const int number = StrToIntZ(TrimBlanks(text));
      // The slot number doubles as the sex: 1 for the sire, 2 for the dam.
      const std::string record = Vlm().GetHanshokuRecord(number, i);
      SetSlotFromHanshoku(i, record, number);
      const jv::HnView hn(record);
      int f = hn.Int(jv::Hn::HansyokuFNum), m = hn.Int(jv::Hn::HansyokuMNum);
      if (f == 0) f = FindKettoCorrectF(text);
      if (m == 0) m = FindKettoCorrectM(text);
      FillParents(i, f, m);
      return;
    }
    if (kind != kKettoParentSanku || !text.starts_with("SK")) return;
    SetSlotFromSanku(i, text);
    KettoSlot& s = ancestors[static_cast<size_t>(i)];
    s.name = TrimBlanks(Vlm().GetUmaNameMeaning(SlotUmaKey(s), 4, {}));
    // The name handed in serves only the dam, and only when the lookup found none; the foal name
    // below comes last.
    if (i == 2 && s.name.empty()) s.name = SjisCut(TrimBlanks(damName), kKettoNameBytes);
    const jv::SkView sk(text);
    FillParents(i, sk.Int(jv::Sk::HansyokuNum, 0), sk.Int(jv::Sk::HansyokuNum, 1));
    const KettoSlot& itsDam = ancestors[static_cast<size_t>(2 * i + 2)];
    if (TrimBlanks(s.name).empty() && !TrimBlanks(itsDam.name).empty())
      s.name = FoalName(s, itsDam);
  };
  fill(1, sire, sireKind);
  fill(2, dam, damKind);
  ancestors[0] = KettoSlot{};
  sex = 0;
}

void KettoTable::OpenUma(std::string_view key) {
  ClearSlots();
  LoadKetto(key, kKettoByUma);
}

void KettoTable::OpenHanshoku(std::string_view number, int subjectSex) {
  ClearSlots();
  sex = subjectSex;
  LoadKetto(number, kKettoByHanshoku);
}

// Record and name are taken over only on the first load. Later calls ignore the arguments and use
// the stored pair, which is also what a back step passes.
void KettoTable::OpenSanku(std::string_view record, std::string_view name) {
  ClearSlots();
  if (firstLoad) {
    sankuRecord = std::string(record);
    sankuName = std::string(name);
  }
  // Set before the load, which makes up a name from the dam only when this one is blank.
  ancestors[0].name = SjisCut(sankuName, kKettoNameBytes);
  LoadKetto(sankuRecord, kKettoBySanku);
}

// The search comes before any clearing, so the current table survives a name that isn't found.
bool KettoTable::OpenByName(std::string_view name, int subjectSex) {
  const std::string number = FindHanshokuNumberByName(name, subjectSex);
  if (!number.empty()) {
    OpenHanshoku(number, subjectSex);
    return true;
  }
  Vlm().messenger().Show(std::string(TrimBlanks(name)) +
                         SJ(u8" の血統データが見つかりませんでした"));
  return false;
}

void KettoTable::Reload(const KettoBackStep& step) {
  if (!step.valid) return;
  if (step.mode == kKettoByUma) {
    OpenUma(step.key);
  } else if (step.mode == kKettoBySanku) {
    OpenSanku(sankuRecord, sankuName);
  } else {
    OpenHanshoku(step.key, step.sex);
  }
}

// Runs in ascending order, and parents always lie in higher slots. Ancestors that FillParents
// completes here therefore already have their number when the loop reaches them and need no search
// by name.
void KettoTable::ScanByName() {
  TableBusy busyScope(busy);
  for (int i = 1; i <= Last(); ++i) {
    KettoSlot& s = ancestors[static_cast<size_t>(i)];
    if (IsKnown(s) || TrimBlanks(s.name).empty()) continue;
    const std::string record = Vlm().FindHanshokuByName(s.name, i % 2 == 1 ? 1 : 2, s.birthYear);
    s.hanshokuNo = record.starts_with("HN") ? std::string(jv::HnView(record)[jv::Hn::HansyokuNum])
                                            : std::string();
    if (!IsKnown(s)) continue;
    const int number = StrToIntZ(s.hanshokuNo);
    SetSlotFromHanshoku(i, record, number);
    const jv::HnView hn(record);
    FillParents(i, hn.Int(jv::Hn::HansyokuFNum), hn.Int(jv::Hn::HansyokuMNum));
  }
}

// A number found by name is stored in the slot, so a later call returns it at once without the
// notice. The subject and slots outside the table give an empty text.
std::string KettoTable::AncestorNumber(int a) {
  if (a <= 0 || a > Last()) return {};
  KettoSlot& s = ancestors[static_cast<size_t>(a)];
  if (IsKnown(s)) return s.hanshokuNo;
  Vlm().messenger().Show(
      SJ(u8"繁殖コードがありませんので馬名で検索します."
         u8"\r\n\r\n同名の繁殖馬が存在している可能性があります"
         u8"ので、\r\n表示されるデータが違っている可能性もあります."));
  const std::string record = Vlm().FindHanshokuByName(s.name, a % 2 == 1 ? 1 : 2, s.birthYear);
  s.hanshokuNo = record.starts_with("HN") ? std::string(jv::HnView(record)[jv::Hn::HansyokuNum])
                                          : std::string();
  if (IsKnown(s)) return s.hanshokuNo;
  Vlm().messenger().Show(s.name + SJ(u8" の繁殖コードが見つかりませんでした"));
  return {};
}

// The first entry is the table now shown and the second the one before it, so 24 characters are
// needed. Both are removed, because reopening the earlier table adds its entry again.
KettoBackStep KettoTable::TakeBackStep() {
  KettoBackStep step;
  if (history.size() < 24) return step;
  const std::string e2 = history.substr(12, 12);
  history = history.size() > 24 ? history.substr(24) : std::string();
  step.valid = true;
  step.mode = e2[0] == '0' ? kKettoByUma : e2[0] == '2' ? kKettoBySanku : kKettoByHanshoku;
  // Skips mode, sex and the first two characters of the number. What remains is the horse key or
  // the breeding number, depending on the mode.
  step.key = e2.substr(4, 8);
  step.sex = e2[1] - '0';
  return step;
}

std::string FindHanshokuNumberByName(std::string_view name, int sex) {
  const std::string record = Vlm().FindHanshokuByName(name, sex, 0);
  if (!record.starts_with("HN")) return {};
  return std::string(jv::HnView(record)[jv::Hn::HansyokuNum]);
}

}  // namespace zelq

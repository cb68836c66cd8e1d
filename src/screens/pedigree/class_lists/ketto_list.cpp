/*
 * Tallies horses from the store's index files into one row per key and answers count and horse
 * queries on those rows. spbReadDataClick drives it: ScanHorseIndex decodes a birth year,
 * TallyEntry appends each horse's key to the row RowOfKey finds or creates, and BuildDisplayList
 * filters and sorts. rows_ owns the rows, byKey_ maps keys to positions in it and displayed_ holds
 * bare pointers to them, so the three must be kept in step. Horse counts are not stored but worked
 * out from the length of the key strings.
 */
#include "screens/pedigree/class_lists/ketto_list.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/width_convert.h"
#include "store/keyed_record_file.h"
#include "store/uma_files.h"
#include "store/uma_index_entry.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

constexpr size_t kKettoListNameBytes = 40;

// The class-item keys past the six classes.
constexpr int kKettoOriginKeyFirst = 11;
// In kind 5 the classes (1 to 6), origins (11 to 14), coats (from 20) and months (from 40) share
// one key map, so their ranges must stay apart.
constexpr int kKettoCoatKeyBase = 20;
constexpr int kKettoMonthKeyBase = 40;

// The three lists of one status.
template <size_t N>
const std::string& KettoListOfStatus(const std::array<std::string, N>& in,
                                     const std::array<std::string, N>& out,
                                     const std::array<std::string, N>& retired, int status, int i) {
  // Any status other than the first two falls to the retired list.
  const auto at = static_cast<size_t>(i);
  if (status == kStatusInStable) return in[at];
  if (status == kStatusOutOfStable) return out[at];
  return retired[at];
}

// Adds up bytes over the statuses of the group and divides once by the key size: 24 bytes in
// stable and 8 out of stable make 32 / 8 = 4 horses. This holds only while each appended code is
// exactly 8 bytes long.
template <size_t N>
int KettoGroupLength(const std::array<std::string, N>& in, const std::array<std::string, N>& out,
                     const std::array<std::string, N>& retired, int i, int group) {
  size_t n = 0;
  for (int s : {kStatusInStable, kStatusOutOfStable, kStatusRetired}) {
    if (GroupHasStatus(group, s)) n += KettoListOfStatus(in, out, retired, s, i).size();
  }
  return static_cast<int>(n / kHorseKeySize);
}

// The keys come out grouped by status: in stable, out of stable, retired. Within a status they
// keep the order in which they were tallied.
template <size_t N>
std::string KettoGroupHorses(const std::array<std::string, N>& in,
                             const std::array<std::string, N>& out,
                             const std::array<std::string, N>& retired, int i, int group) {
  std::string keys;
  for (int s : {kStatusInStable, kStatusOutOfStable, kStatusRetired}) {
    if (GroupHasStatus(group, s)) keys += KettoListOfStatus(in, out, retired, s, i);
  }
  return keys;
}

bool KettoAgeInRange(int age) { return age >= 0 && age < kKettoAges; }
bool KettoClassInRange(int cls) { return cls >= 0 && cls < kKettoClasses; }

}  // namespace

std::string ListNoun(int kind, int word) {
  static const std::string kWords[][4] = {
      {SJ(u8"種牡馬"), SJ(u8"産駒"), SJ(u8"種牡馬の産駒"), SJ(u8"血統表")},
      {SJ(u8"馬主"), SJ(u8"所有馬"), SJ(u8"馬主の所有馬"), SJ(u8"馬主データ")},
      {SJ(u8"生産者"), SJ(u8"生産馬"), SJ(u8"生産者の生産馬"), SJ(u8"生産者データ")},
      {SJ(u8"調教師"), SJ(u8"管理馬"), SJ(u8"調教師の管理馬"), SJ(u8"調教師データ")},
      {SJ(u8"分類項目"), SJ(u8"該当馬"), SJ(u8"この項目の該当馬"), ""},
  };
  if (word < 0 || word > 3) return "";
  const int line = kind == kListClassItems ? 4 : kind;
  if (line < 0 || line > 4) return "";
  return kWords[line][word];
}

std::string ClassItemLabel(int key) {
  static const std::string kClasses[] = {SJ(u8"  未出走"),  SJ(u8"  未勝利"),  SJ(u8"  500万下"),
                                         SJ(u8" 1000万下"), SJ(u8" 1600万下"), SJ(u8" オープン")};
  static const std::string kOrigins[] = {SJ(u8"   (外)"), SJ(u8"   [外]"), SJ(u8"   (地)"),
                                         SJ(u8"   [地]")};
  if (key >= 1 && key <= 6) return kClasses[key - 1];
  // Key 12, for example, is the second origin: 12 - 11 = 1.
  if (key >= kKettoOriginKeyFirst && key <= kKettoOriginKeyFirst + 3) {
    return kOrigins[key - kKettoOriginKeyFirst];
  }
  if (key >= kKettoCoatKeyBase && key <= kKettoCoatKeyBase + 11) {
    return SJ(u8"毛色：") +
           std::string(CoatColorName(static_cast<uint8_t>(key - kKettoCoatKeyBase)));
  }
  // The base key itself stands for an unreadable or zero month; TallyEntry sends such horses here.
  // Key 45 gives month 5.
  if (key == kKettoMonthKeyBase) return SJ(u8" 生月不明");
  if (key > kKettoMonthKeyBase && key <= kKettoMonthKeyBase + 12) {
    return StrFormat("  %2d", key - kKettoMonthKeyBase) + SJ(u8"月生");
  }
  return SJ(u8"  (不明)");
}

// Turns the rank round so that index 0 is open and 5 is unraced: rank 0 gives index 5, which
// ClassItemKey turns into key 1.
int ClassIndex(int earnedPrize, int starts) { return 5 - ClassRankOfLimit(earnedPrize, starts); }

int ClassItemKey(int classIndex) { return 5 - classIndex + 1; }

int AgeIndex(int currentYear, int birthYear) { return currentYear - birthYear - 2; }

// A horse with both flags counts as retired; one with neither is out of stable.
int HorseStatus(uint16_t flags) {
  if (flags & uma::kFlagDeregistered) return kStatusRetired;
  if (flags & uma::kFlagJraStabled) return kStatusInStable;
  return kStatusOutOfStable;
}

int OriginKey(uint16_t flags) {
  static constexpr uint16_t kOrder[] = {uma::kFlagForeign, uma::kFlagForeignBracket,
                                        uma::kFlagLocal, uma::kFlagLocalBracket};
  // The order of the table decides when several flags are set, so a horse gets at most one origin
  // key.
  for (int i = 0; i < 4; ++i) {
    if (flags & kOrder[i]) return kKettoOriginKeyFirst + i;
  }
  return 0;
}

bool GroupHasStatus(int group, int status) {
  switch (group) {
    case kGroupAll:
      return true;
    case kGroupActive:
      return status != kStatusRetired;
    case kGroupRetired:
      return status == kStatusRetired;
    case kGroupInStable:
      return status == kStatusInStable;
    case kGroupOutOfStable:
      return status == kStatusOutOfStable;
    // An unknown group matches no status, so its counts and totals come out as 0.
    default:
      return false;
  }
}

// The age is an index, not years: 0 stands for two-year-olds.
int RowAgeCount(const TKettoListTable& row, int age, int group) {
  if (!KettoAgeInRange(age)) return 0;
  return KettoGroupLength(row.AgeInStable, row.AgeOutOfStable, row.AgeRetired, age, group);
}

int RowClassCount(const TKettoListTable& row, int cls, int group) {
  if (!KettoClassInRange(cls)) return 0;
  return KettoGroupLength(row.ClassInStable, row.ClassOutOfStable, row.ClassRetired, cls, group);
}

int RowPrizeTotal(const TKettoListTable& row, int group) {
  int total = 0;
  if (GroupHasStatus(group, kStatusInStable)) total += row.PrizeInStable;
  if (GroupHasStatus(group, kStatusOutOfStable)) total += row.PrizeOutOfStable;
  if (GroupHasStatus(group, kStatusRetired)) total += row.PrizeRetired;
  return total;
}

int RowTotalCount(const TKettoListTable& row, int group) {
  int total = 0;
  // Summing the ages is enough: TallyEntry puts a horse in one age list and one class list per
  // key, so adding the classes too would count it twice.
  for (int a = 0; a < kKettoAges; ++a) total += RowAgeCount(row, a, group);
  return total;
}

// ---- reading and tallying ----

void KettoList::spbReadDataClick() {
  for (int age = AgeLow; age <= AgeHigh; ++age) {
    if (age > kKettoOldestAge) break;
    // An AgeLow below 2 gives a negative index, which the next line skips.
    const int index = age - 2;
    if (!KettoAgeInRange(index) || LoadedAges[static_cast<size_t>(index)]) continue;
    // With current year 2024 and age 3 this scans birth year 2021, which AgeIndex turns back into
    // index 1.
    ScanHorseIndex(CurrentYear - age);
    // Tallying only appends, so reading an age a second time would double its horses; this mark
    // prevents that.
    LoadedAges[static_cast<size_t>(index)] = true;
  }
  BuildDisplayList();
}

bool KettoList::ScanHorseIndex(int birthYear) {
  const int ageIndex = AgeIndex(CurrentYear, birthYear);
  if (!KettoAgeInRange(ageIndex)) return true;
  for (int part = 1; part <= 2; ++part) {
    std::string bytes;
    // An index file that cannot be read is passed over and the other part is still scanned.
    if (!ReadStoreFileWhole(UmaIndexPath(birthYear, part), &bytes)) continue;
    const std::string_view all = bytes;
    // The bound leaves out an incomplete entry at the end of the file.
    for (size_t at = 0; at + uma::kEntrySize <= all.size(); at += uma::kEntrySize) {
      // Decoded once: kind 5 counts each horse under four keys.
      UmaIndexEntry e;
      if (!UmaStorePart::SetUmaEntryFromIndex(e, all.substr(at, uma::kEntrySize), part,
                                              birthYear)) {
        continue;
      }
      TallyEntry(ageIndex, e, ListKind);
      // One horse can thus stand in up to four rows, so adding up the rows of this kind does not
      // give the number of horses.
      if (ListKind == kListClassItems) {
        for (int k : {kKeyOrigin, kKeyCoat, kKeyBirthMonth}) TallyEntry(ageIndex, e, k);
      }
    }
  }
  return true;
}

void KettoList::TallyEntry(int ageIndex, const UmaIndexEntry& e, int keyKind) {
  if (!KettoAgeInRange(ageIndex)) return;
  // The total number of starts over the four counters lets ClassIndex take account of it along
  // with the prize.
  const int starts = e.UXDosu[0] + e.UXDosu[1] + e.UXDosu[2] + e.UXDosu[3];
  const int cls = ClassIndex(e.UXShutoku, starts);
  int32_t key = 0;
  switch (keyKind) {
    case kListSires:
      key = e.UXKtF1Code;
      break;
    case kListOwners:
      key = e.UXOwnrCode;
      break;
    case kListBreeders:
      key = e.UXBrdrCode;
      break;
    case kListTrainers:
      key = e.UXChokCode;
      break;
    case kListClassItems:
      key = ClassItemKey(cls);
      break;
    case kKeyOrigin:
      key = OriginKey(e.UXFlag);
      // Horses without an origin flag get no row here, whereas those with an unknown month are
      // gathered under key 40.
      if (key == 0) return;
      break;
    case kKeyCoat:
      key = kKettoCoatKeyBase + e.UXKeiro;
      break;
    case kKeyBirthMonth: {
      const std::string_view mm = e.UXBirth.view().substr(0, 2);
      // Both characters must be digits before they are used: "03" gives key 43, while blanks or a
      // short field give 40.
      const bool digits =
          mm.size() == 2 && mm[0] >= '0' && mm[0] <= '9' && mm[1] >= '0' && mm[1] <= '9';
      key = kKettoMonthKeyBase + (digits ? (mm[0] - '0') * 10 + (mm[1] - '0') : 0);
      break;
    }
    default:
      return;
  }
  // The reference stays valid because rows are held by pointer and do not move when rows_ grows.
  TKettoListTable& row = RowOfKey(key);
  const int status = HorseStatus(e.UXFlag);
  const std::string_view code = e.UXCode.view();
  const auto age = static_cast<size_t>(ageIndex);
  // Indexes the class arrays without a check, so the class index has to lie within 0 to 5; only
  // the age was checked above.
  const auto c = static_cast<size_t>(cls);
  if (status == kStatusInStable) {
    row.AgeInStable[age] += code;
    row.ClassInStable[c] += code;
    row.PrizeInStable += e.UXHonsho;
  } else if (status == kStatusOutOfStable) {
    row.AgeOutOfStable[age] += code;
    row.ClassOutOfStable[c] += code;
    row.PrizeOutOfStable += e.UXHonsho;
  } else {
    row.AgeRetired[age] += code;
    row.ClassRetired[c] += code;
    row.PrizeRetired += e.UXHonsho;
  }
}

TKettoListTable& KettoList::RowOfKey(int32_t key) {
  // rows_.size() is the position the new row is about to take, so it must be read before the
  // push_back. For a known key the value is ignored and the stored position is used.
  auto [it, added] = byKey_.try_emplace(key, rows_.size());
  if (added) {
    rows_.push_back(std::make_unique<TKettoListTable>());
    rows_.back()->RowKey = key;
  }
  return *rows_[it->second];
}

// ---- names ----

void KettoList::FillName(TKettoListTable& row) const {
  // Names are looked up once per row. The flag is set at the end for every kind, also when the
  // lookup found nothing and the number stands in for the name.
  if (row.RowFlags & kRowNameFilled) return;
  const int key = row.RowKey;
  std::string name;
  if (key == 0) {
    name = SJ(u8"(不明・無)");
  } else if (ListKind == kListSires) {
    name = ZenkakuFieldText(Vlm().GetHanshokuName(key, 1), kKettoListNameBytes);
    // A sire without a name shows its key in eight digits, such as (00001234); owners and breeders
    // use six.
    name = name.empty() ? StrFormat("(%8.8d)", key) : FitBytes(name, kKettoListNameBytes);
  } else if (ListKind == kListOwners || ListKind == kListBreeders) {
    name = std::string(
        TrimBlanks(ListKind == kListOwners ? Vlm().GetOwnerName(key) : Vlm().GetBreederName(key)));
    name = name.empty() ? StrFormat("(%6.6d)", key) : FitBytes(name, kKettoListNameBytes);
  } else if (ListKind == kListTrainers) {
    const KCRecord chok = Vlm().GetChok(key);
    if (chok.KCRecNo < 0) {
      // The leading 0 fills the column that holds the area digit in the names of trainers with a
      // record.
      name = StrFormat("0(%6.6d)", key);
    } else {
      std::string shortName(chok.KCName.view());
      // Cut or padded to 8 bytes so that the kana always begins at offset 9, after the area digit.
      shortName.resize(8, ' ');
      // The area is capped at 4 to limit the leading digit: an area of 7 is written as 4.
      name = std::string(1, static_cast<char>('0' + std::min<int>(chok.KCArea, 4))) + shortName +
             std::string(chok.KCKana.view()) + std::string(chok.KCKana2.view());
    }
  } else {
    name = ClassItemLabel(key);
  }
  row.RowName = FitBytes(name, kKettoListNameBytes);
  row.RowFlags |= kRowNameFilled;
}

// ---- displayed rows ----

bool KettoList::KeepRow(TKettoListTable& row) const {
  // A type filter left set has no effect on trainers and class items, which have no type check.
  const bool typed = TypeFilter >= 0 && (ListKind == kListSires || ListKind == kListOwners ||
                                         ListKind == kListBreeders);
  const bool named = !NameFilter.empty() && NameFilterMode != kGenteiNone;
  // The filters below read RowName, so it must be filled first. Without a filter the lookup is
  // skipped, which keeps large lists cheap to build.
  if (typed || named) FillName(row);
  if (typed) {
    const int type = ListKind == kListSires    ? CheckKettoType(row.RowName)
                     : ListKind == kListOwners ? CheckOwnerType(row.RowName)
                                               : CheckBreederType(row.RowName);
    if (type != TypeFilter) return false;
  }
  if (named) {
    if (NameFilterMode == kGenteiPrefix && !row.RowName.starts_with(NameFilter)) return false;
    if (NameFilterMode == kGenteiContains &&
        FindText(row.RowName, NameFilter) == std::string_view::npos) {
      return false;
    }
  }
  // The total is taken in the current status group: with zero rows hidden, a row of retired horses
  // only disappears under the active group.
  return DispZeroData || RowTotalCount(row, StatusGroup) > 0;
}

void KettoList::BuildDisplayList() {
  displayed_.clear();
  for (const auto& row : rows_) {
    if (KeepRow(*row)) displayed_.push_back(row.get());
  }
  Resort();
}

// The loaded marks go together with the rows; if they stayed, the next read would skip those ages
// and leave the list empty. Rows of one ListKind must be cleared before another is read, since the
// keys share one map.
void KettoList::ClearAllData() {
  displayed_.clear();
  rows_.clear();
  byKey_.clear();
  LoadedAges.fill(false);
}

void KettoList::DeleteMarkedRows() {
  // Dropped first because the pointers of erased rows would dangle.
  displayed_.clear();
  std::erase_if(rows_, [](const std::unique_ptr<TKettoListTable>& r) { return r->Marked(); });
  byKey_.clear();
  // Erasing moves later rows forward: with the second of three rows gone, the third key must now
  // map to 1 instead of 2. LoadedAges is left alone, so reading the same ages again does not bring
  // the removed horses back.
  for (size_t i = 0; i < rows_.size(); ++i) byKey_[rows_[i]->RowKey] = i;
  BuildDisplayList();
}

// The accessors below rely on nullptr for a bad index to answer 0 or an empty string.
TKettoListTable* KettoList::Displayed(int i) const {
  if (i < 0 || i >= DisplayCount()) return nullptr;
  return displayed_[static_cast<size_t>(i)];
}

// With 10 rows, grid row 1 is index 0 forward and index 9 backward. Grid row 0 gives -1 or 10, and
// Displayed answers both with nullptr.
int KettoList::RowToIndex(int r) const { return SortForward ? r - 1 : DisplayCount() - r; }

std::string KettoList::DataCountText() const {
  return SJ(u8"該当データ数 ") + std::to_string(DisplayCount()) + SJ(u8" 件/ ") +
         std::to_string(RowCount()) + SJ(u8" 件");
}

// ---- accessors ----

int KettoList::AgeCount(int row, int age, int group) const {
  const TKettoListTable* r = Displayed(row);
  return r == nullptr ? 0 : RowAgeCount(*r, age, Group(group));
}

std::string KettoList::AgeHorses(int row, int age, int group) const {
  const TKettoListTable* r = Displayed(row);
  if (r == nullptr || !KettoAgeInRange(age)) return "";
  return KettoGroupHorses(r->AgeInStable, r->AgeOutOfStable, r->AgeRetired, age, Group(group));
}

int KettoList::ClassCount(int row, int cls, int group) const {
  const TKettoListTable* r = Displayed(row);
  return r == nullptr ? 0 : RowClassCount(*r, cls, Group(group));
}

// Takes no group, unlike AgeHorses: the horses follow the status filter, so they match ClassCount
// only when that is asked with group -1 or the same group.
std::string KettoList::ClassHorses(int row, int cls) const {
  const TKettoListTable* r = Displayed(row);
  if (r == nullptr || !KettoClassInRange(cls)) return "";
  return KettoGroupHorses(r->ClassInStable, r->ClassOutOfStable, r->ClassRetired, cls, StatusGroup);
}

int KettoList::PrizeTotal(int row, int group) const {
  const TKettoListTable* r = Displayed(row);
  return r == nullptr ? 0 : RowPrizeTotal(*r, Group(group));
}

int KettoList::TotalCount(int row, int group) const {
  const TKettoListTable* r = Displayed(row);
  return r == nullptr ? 0 : RowTotalCount(*r, Group(group));
}

}  // namespace zelq

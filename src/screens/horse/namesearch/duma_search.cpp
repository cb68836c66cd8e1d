// The rows of the horse-name search: adding, completing, clearing, the
// display direction, the status texts and the deletions.
#include "screens/horse/namesearch/duma_search.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

namespace Um = jv::Um;

constexpr int kDumaNameLength = 36;  // sire, dam, owner and breeder names
constexpr int kDumaPedigreeSire = 0, kDumaPedigreeDam = 1;  // elements of Ketto3Bamei
// The part of the name field beyond the 18 bytes the index keeps.
constexpr auto kDumaNameRest = Um::Bamei.Part(uma::kUdNameSize, uma::kUdNameSize);

// Packs a key's bytes into one integer for the set. A key shorter than 8 bytes leaves the
// remaining bytes zero, and bytes past the eighth are ignored, so two keys are sure to differ here
// only when both have exactly 8 bytes. The number depends on the machine's byte order and serves
// for comparison within the running program.
uint64_t DumaKeyBits(std::string_view key) {
  uint64_t bits = 0;
  std::memcpy(&bits, key.data(), std::min<size_t>(key.size(), sizeof bits));
  return bits;
}

std::string DumaCutName(std::string text) {
  text.resize(SjisBoundary(text, kDumaNameLength));
  return text;
}

// A breeding horse's name made half-width, else its number in brackets.
std::string DumaHanshokuName(int number, int kind) {
  std::string name = Vlm().GetHanshokuName(number, kind);
  // The number is padded to eight digits: 1234 becomes "(00001234)".
  if (TrimView(name).empty()) return StrFormat("(%8.8d)", number);
  return ZenkakuToHankakuN(name, kDumaNameLength);
}

// The same fallback for owners and breeders, with a six-digit code: 1234 becomes "(001234)".
std::string DumaPersonName(const std::string& name, int code) {
  if (TrimView(name).empty()) return StrFormat("(%6.6d)", code);
  return DumaCutName(ZenkakuNameText(name, kDumaNameLength * 2));
}

}  // namespace

// Until CompleteRow has read a horse record, nameRest is empty and this gives the index's part of
// the name alone.
std::string DumaRow::FullName() const { return entry.UXName.str() + nameRest; }

void DumaSearch::SetTrainerText(std::string_view text) {
  // A name typed over the chosen one must not keep the chosen trainer.
  if (text != trainerText_) chosenTrainer_ = 0;
  trainerText_ = text;
}

// Sets text and code together. A later SetTrainerText with the identical text leaves the code in
// place.
void DumaSearch::ChooseTrainer(int code, std::string_view shortName) {
  trainerText_ = shortName;
  chosenTrainer_ = code;
}

// Both public adders end here, which keeps Rows and keys_ in step: a horse goes into both, or into
// neither when its key is listed already.
bool DumaSearch::AppendRow(const UmaIndexEntry& entry) {
  if (HasUma(entry.UXCode.view())) return false;
  DumaRow row;
  row.entry = entry;
  row.trainer = Vlm().GetChok(entry.UXChokCode);
  Rows.push_back(std::move(row));
  keys_.insert(DumaKeyBits(entry.UXCode.view()));
  return true;
}

bool DumaSearch::AddIndexEntry(std::string_view udEntry, int part, int birthYear) {
  UmaIndexEntry entry;
  if (!UmaStorePart::SetUmaEntryFromIndex(entry, udEntry, part, birthYear)) return false;
  return AppendRow(entry);
}

bool DumaSearch::AddUmaEntry(const UmaIndexEntry& entry) { return AppendRow(entry); }

bool DumaSearch::HasUma(std::string_view key) const {
  // The length is tested first because DumaKeyBits would pad a shorter key and cut a longer one,
  // either of which could then match a different horse.
  return key.size() == 8 && keys_.contains(DumaKeyBits(key));
}

void DumaSearch::CompleteRow(DumaRow& row) {
  // Any other state returns at once: names already read, a read under way, or a row marked for
  // deletion.
  if (row.fill != kDumaFillNone) return;
  // Set before the reads, so that a second call for this row arriving before they end turns back
  // at the check above.
  row.fill = kDumaFillBusy;
  TVLM& v = Vlm();
  const UmaIndexEntry& e = row.entry;
  std::string record;
  if (v.ReadUmaRecord(e, record)) {
    const jv::UmView um(record);
    row.nameRest = StripSpaces(um.Text(kDumaNameRest), uma::kUdNameSize);
    row.sireName = ZenkakuToHankakuN(um.Text(Um::Ketto3Bamei, kDumaPedigreeSire), kDumaNameLength);
    row.damName = ZenkakuToHankakuN(um.Text(Um::Ketto3Bamei, kDumaPedigreeDam), kDumaNameLength);
    row.ownerName = DumaCutName(ZenkakuNameText(um.Text(Um::BanusiName), Um::BanusiName.len));
    row.breederName = DumaCutName(ZenkakuNameText(um.Text(Um::BreederName), Um::BreederName.len));
  } else {
    // Without a horse record the names come from the codes in the index entry, 1 asking for a sire
    // and 2 for a dam. nameRest stays empty.
    row.sireName = DumaHanshokuName(e.UXKtF1Code, 1);
    row.damName = DumaHanshokuName(e.UXKtM1Code, 2);
    row.ownerName = DumaPersonName(v.GetOwnerName(e.UXOwnrCode), e.UXOwnrCode);
    row.breederName = DumaPersonName(v.GetBreederName(e.UXBrdrCode), e.UXBrdrCode);
  }
  // Also set after the fallback, so a horse without a record is not looked up again at each call.
  row.fill = kDumaFillDone;
}

// Returns to the empty list in reading order. The search input and Caption are left as they are.
void DumaSearch::ClearResult() {
  Rows.clear();
  keys_.clear();
  SortColumn = -1;
  Ascending = true;
}

int DumaSearch::RowToIndex(int row) const {
  if (row < 1 || row > count()) return -1;
  // With 5 rows, grid row 2 is Rows[1] when ascending and Rows[3] when descending.
  return Ascending ? row - 1 : count() - row;
}

// The pointer goes into Rows: adding, deleting or sorting rows makes it invalid.
DumaRow* DumaSearch::RowAt(int row) {
  const int i = RowToIndex(row);
  return i < 0 ? nullptr : &Rows[static_cast<size_t>(i)];
}

std::string_view DumaSearch::ColumnTitle(int column) {
  // Static, because the returned view points into these strings and must stay valid after the
  // call.
  static const std::array<std::string, kDumaColumns> titles = {
      SJ(u8" 馬名"), SJ(u8"Ｃ"),   SJ(u8"性齢"),   SJ(u8"状態"), SJ(u8"    調教師"),
      SJ(u8" 全着度数"), SJ(u8"収得賞金"), SJ(u8"  本賞金"), SJ(u8"毛色"), SJ(u8"父"),
      SJ(u8"母"),    SJ(u8"馬主"), SJ(u8"生産者"), SJ(u8" 生月日"), SJ(u8"血統登録No")};
  if (column < 0 || column >= kDumaColumns) return {};
  return titles[static_cast<size_t>(column)];
}

std::string DumaSearch::StatusCountText() const {
  return SJ(u8"　該当馬 ") + std::to_string(count()) + SJ(u8"頭");
}

std::string DumaSearch::StatusSortText() const {
  if (SortColumn < 0) return SJ(u8" ソート状態:無し(読み込み順)");
  // The grid titles carry blanks for their placing, which are taken out here: column 0 ascending
  // reads " ソート状態:馬名順(昇順)".
  const std::string_view title = ColumnTitle(SortColumn);
  return SJ(u8" ソート状態:") + StripSpaces(title, title.size()) + SJ(u8"順(") +
         (Ascending ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

std::string DumaSearch::AllKeys() const {
  std::string keys;
  keys.reserve(Rows.size() * 8);
  // Follows Rows itself, so while Ascending is false the keys run opposite to the grid.
  for (const DumaRow& r : Rows) keys += r.entry.UXCode.view();
  return keys;
}

DumaSearch::HistoryGroup DumaSearch::RaceHistoryGroup() const {
  switch (SearchKind) {
    case DumaSearchKind::kName: return {NameText, 30};
    case DumaSearchKind::kTrainer: return {trainerText_, 4};
    case DumaSearchKind::kListFile: return {SJ(u8"(リストファイル)"), 30};
    default: break;
  }
  // The race list's kinds of the relations: sire's offspring, broodmare's
  // offspring, dam line, owner, breeder, siblings.
  static constexpr int kKinds[] = {0, 7, 9, 1, 2, 8};
  // GroupKind 2, the dam line, gives 9; a group kind outside 0-5 gives 30, as for a name search.
  const int kind = GroupKind >= 0 && GroupKind <= kDumaGroupSiblings ? kKinds[GroupKind] : 30;
  return {GroupName, kind};
}

// Every deletion marks its rows first and ends here. The remaining rows keep their order, and the
// key set is rebuilt from them, so a deleted horse can be added again.
int DumaSearch::DeleteMarked() {
  const size_t before = Rows.size();
  std::erase_if(Rows, [](const DumaRow& r) { return r.fill == kDumaFillDelete; });
  keys_.clear();
  for (const DumaRow& r : Rows) keys_.insert(DumaKeyBits(r.entry.UXCode.view()));
  return static_cast<int>(before - Rows.size());
}

int DumaSearch::DeleteByCondition(int kind, std::string_view amountText) {
  if (Rows.empty()) return 0;
  int amount = 0;
  if (kind == kDumaDeleteBelowPrize) {
    amount = StrToIntZ(TrimView(amountText));
    if (amount <= 0) return 0;
  }
  for (DumaRow& r : Rows) {
    const uint16_t flag = r.entry.UXFlag;
    bool drop = false;
    switch (kind) {
      case kDumaDeleteDeregistered: drop = (flag & uma::kFlagDeregistered) != 0; break;
      case kDumaDeleteUnraced: drop = (flag & uma::kFlagNoRecord) != 0; break;
      case kDumaDeleteRaced: drop = (flag & uma::kFlagNoRecord) == 0; break;
      // The amount itself is kept: with 500 typed, a horse at 499 goes and one at 500 stays.
      case kDumaDeleteBelowPrize: drop = r.entry.UXShutoku < amount; break;
      case kDumaDeleteNotStabled: drop = (flag & uma::kFlagJraStabled) == 0; break;
      default: break;
    }
    if (drop) r.fill = kDumaFillDelete;
  }
  return DeleteMarked();
}

int DumaSearch::DeleteRow(int row) {
  DumaRow* r = RowAt(row);
  if (r == nullptr) return 0;
  r->fill = kDumaFillDelete;
  return DeleteMarked();
}

// Counts in grid rows, so in descending order it removes the end of Rows: with 5 rows and row 2,
// Rows[4] and Rows[3] are marked.
int DumaSearch::DeleteUpTo(int row) {
  if (RowAt(row) == nullptr) return 0;
  // Marking leaves count() unchanged, so grid rows keep their meaning until DeleteMarked erases.
  for (int r = 1; r <= row; ++r) RowAt(r)->fill = kDumaFillDelete;
  return DeleteMarked();
}

int DumaSearch::DeleteFrom(int row) {
  if (RowAt(row) == nullptr) return 0;
  for (int r = row; r <= count(); ++r) RowAt(r)->fill = kDumaFillDelete;
  return DeleteMarked();
}

}  // namespace zelq

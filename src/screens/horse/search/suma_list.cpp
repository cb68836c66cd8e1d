/*
 * Fills the horse list and answers what the window shows of it. A key or name is looked up to get
 * a stored record, the record is made into an entry, and Append numbers it and drops the sort
 * state. The loads over many keys repeat this with a poll before each key, then recount the marks
 * and build the end message. MarkCount is a stored number: single adds and DeleteEntry leave it to
 * the caller to run CountMarks.
 */
#include "screens/horse/search/suma_list.h"

#include "app/tvlm.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_items.h"
#include "store/uma_index_entry.h"

namespace zelq {

namespace {

constexpr size_t kSumaKeySize = 8;
// A list this long asks before the window closes.
constexpr int kSumaAskFrom = 1000;
constexpr int kSumaAllAgesLow = 0;
constexpr int kSumaAllAgesHigh = 99;

std::string SumaNumber(int n) { return std::to_string(n); }

}  // namespace

const std::string& SumaCloseQuestion() { return SJ(u8"馬データ検索を終了しますか？"); }

SumaList::SumaList() : BlankTrainer(InitKCRecord(0)) { ResetLoadConditions(); }

// Does not test MaxHorses; its callers here do so first. LoadNo is taken after the push and so
// starts at 1. An entry added at the end breaks any sort order, hence SortItem -1.
bool SumaList::Append(TXuma&& horse) {
  Horses.push_back(std::move(horse));
  Horses.back().LoadNo = count();
  SortItem = -1;
  return true;
}

bool SumaList::AddHorseRecord(std::string_view record) {
  // The length is tested before the data kind is read, so a bare "UM" is refused without looking
  // past its end.
  if (count() >= MaxHorses || !record.starts_with("UM") || record.size() < 3 ||
      jv::UmView(record).Char(jv::Um::DataKubun) == '0') {
    return false;
  }
  TXuma horse;
  if (!FillFromHorseRecord(record, horse)) return false;
  return Append(std::move(horse));
}

bool SumaList::AddOffspringRecord(std::string_view record) {
  if (IncludeUnregistered == 0 || count() >= MaxHorses || !record.starts_with("SK") ||
      jv::SkView(record).Char(jv::Sk::DataKubun) == '0') {
    return false;
  }
  TXuma horse;
  if (!FillFromOffspringRecord(record, BlankTrainer, horse)) return false;
  return Append(std::move(horse));
}

bool SumaList::AddHorseByKey(std::string_view key) {
  // A 10-digit pedigree number names the horse by its last eight digits.
  if (key.size() == 10) key = key.substr(2);
  // Tested after the shortening: "2012345678" has become "12345678" and passes, while any other
  // length is refused before a lookup.
  if (key.size() != kSumaKeySize || count() >= MaxHorses) return false;
  TVLM& v = Vlm();
  std::string record;
  // A horse record that is found decides the result: if AddHorseRecord refuses it as deleted, the
  // offspring records are not tried.
  if (v.GetUmaRecordByCode(key, 0, record)) return AddHorseRecord(record);
  if (IncludeUnregistered != 1) return false;
  const std::string offspring = v.FindSankuRecord(key);
  return !offspring.empty() && AddOffspringRecord(offspring);
}

bool SumaList::AddHorseByName(std::string_view name) {
  if (count() >= MaxHorses || TrimView(name).empty()) return false;
  TVLM& v = Vlm();
  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, LeftBytes(name, 18), 0);
  const bool found = AllAges ? v.FindHorseByName(entry, kSumaAllAgesLow, kSumaAllAgesHigh)
                             : v.FindHorseByName(entry, v.SearchAgeMin, v.SearchAgeMax);
  if (!found) return false;
  std::string record;
  // The index entry only supplies the key; the full record is read by it and passes the same tests
  // as any other horse record.
  return v.GetUmaRecordByCode(entry.UXCode.view(), 0, record) && AddHorseRecord(record);
}

int SumaList::TakeHorses(std::vector<TXuma>&& horses) {
  int taken = 0;
  for (TXuma& h : horses) {
    // Entries that no longer fit are not moved from: with 99998 listed, the default limit and
    // three given, one is taken and 1 returned.
    if (count() >= MaxHorses) break;
    Append(std::move(h));
    ++taken;
  }
  CountMarks();
  return taken;
}

bool SumaList::HasHorseKey(std::string_view key) const {
  if (key.size() != kSumaKeySize) return false;
  for (auto it = Horses.rbegin(); it != Horses.rend(); ++it) {
    if (it->UXCode.view() == key) return true;
  }
  return false;
}

void SumaList::ClearList() {
  Horses.clear();
  // Differs from the -1 of load order, but lasts only until the next Append.
  SortItem = 0;
  SortAscending = true;
}

// Takes an index into Horses, not a grid row, so a row goes through RowToIndex first; its -1 is
// ignored here. The other entries keep their LoadNo.
void SumaList::DeleteEntry(int index) {
  if (index >= 0 && index < count()) Horses.erase(Horses.begin() + index);
}

int SumaList::RowToIndex(int row) const {
  // With 5 entries in descending order row 1 gives index 4 and row 5 gives 0; row 0 would give 5
  // and is refused.
  const int index = SortAscending ? row - 1 : count() - row;
  return row >= 1 && index >= 0 && index < count() ? index : -1;
}

void SumaList::CountMarks() {
  MarkCount = 0;
  for (const TXuma& h : Horses) MarkCount += h.Mark == 1 ? 1 : 0;
}

std::string SumaList::LoadedText(int added) {
  return added == 0 ? SJ(u8"見つかりませんでした") : SumaNumber(added) + SJ(u8" 頭 読み込みました");
}

std::string SumaList::LoadKeyText(const SumaWaitPoll& poll) {
  const int n = static_cast<int>(StartText.size() / kSumaKeySize);
  int added = 0;
  for (int k = 0; k < n; ++k) {
    // The answer is only kept here and acted on after the add, so the key being announced is still
    // read when the user stops.
    const bool stop = poll && poll(SumaNumber(added) + "/" + SumaNumber(n) + SJ(u8" 頭 読み込み済み   検索中 "));
    added += AddHorseByKey(std::string_view(StartText).substr(static_cast<size_t>(k) * kSumaKeySize, kSumaKeySize));
    if (stop) break;
  }
  // Emptied after a stop as well, so the keys not yet reached are gone and a second call adds
  // nothing.
  StartText.clear();
  CountMarks();
  return LoadedText(added);
}

std::string SumaList::OpenKeyList(std::string_view lines, const SumaWaitPoll& poll) {
  // The lines are collected first because the progress text needs their total. Empty lines count
  // in it, though they add no horse.
  std::vector<std::string_view> list;
  for (size_t at = 0; at < lines.size();) {
    size_t end = lines.find('\n', at);
    if (end == std::string_view::npos) end = lines.size();
    std::string_view line = lines.substr(at, end - at);
    if (line.ends_with('\r')) line.remove_suffix(1);
    list.push_back(line);
    at = end + 1;
  }
  int added = 0;
  for (std::string_view line : list) {
    const bool stop =
        poll && poll(SumaNumber(added) + "/" + SumaNumber(static_cast<int>(list.size())) +
                     SJ(u8" 頭 読み込み済み   検索中 "));
    if (AddHorseByKey(line.substr(0, kSumaKeySize))) {
      ++added;
      // Horses.back() is this line's horse only because the add succeeded. "12345678 memo" gives
      // the key "12345678" and the work data "memo".
      Horses.back().WorkData = std::string(TrimView(line.size() > kSumaKeySize ? line.substr(kSumaKeySize) : ""));
    }
    if (stop) break;
  }
  CountMarks();
  // Counts the whole list, not just this load, and also turns the flag off again from 1000 horses
  // on.
  NoCloseConfirm = count() < kSumaAskFrom;
  return LoadedText(added);
}

std::string SumaList::CountText() const {
  return SJ(u8"合計 ") + SumaNumber(count()) + SJ(u8" 頭 / マーク数 ") + SumaNumber(MarkCount) + " ";
}

std::string SumaList::SortText() const {
  if (SortItem == -1) return SJ(u8"ソート状態：無し(読み込み順)");
  return SJ(u8"ソート状態:") + SumaItemLongTitle(SortItem) + SJ(u8"順(") +
         (SortAscending ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

std::string SumaList::CursorText(int row) const {
  if (Horses.empty()) return {};
  return SJ(u8"カーソル位置 ") + SumaNumber(row) + SJ(u8" 頭目");
}

std::string SumaList::StartLoad(const SumaWaitPoll& poll) {
  if (StartMode == 0) return {};
  std::string said;
  // Other modes load nothing here and return an empty message, but still set the flag below.
  if (StartMode == 101) said = LoadKeyText(poll);
  NoCloseConfirm = count() < kSumaAskFrom;
  return said;
}

bool SumaList::ClosesWithoutAsking(bool programClosing) const {
  return Horses.empty() || NoCloseConfirm || programClosing;
}

SumaControls SumaControlStates(const SumaList& list, bool newScanButtons, bool hasSearchConditions) {
  SumaControls c;
  c.listMenus = list.count() > 0;
  c.searchSteps = c.listMenus && hasSearchConditions;
  c.loadItems = newScanButtons;
  // Relies on MarkCount being current, so CountMarks has to run before this after marks or entries
  // change.
  c.markItems = c.listMenus && list.MarkCount > 0;
  return c;
}

std::string SumaCaption(int includeUnregistered, std::string_view text) {
  return SJ(u8"馬データ検索") + std::string(text) +
         (includeUnregistered == 1 ? SJ(u8" [登録馬+未登録馬 対象]") : SJ(u8" [登録馬 対象]"));
}

}  // namespace zelq

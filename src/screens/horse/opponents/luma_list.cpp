/*
 * Turns one horse's past runs into finishing orders that are read when first asked for.
 * OpenForHorse must come first: it drops the previous horse's state and makes one empty cache per
 * run, and the number of caches then bounds the column checks. A lookup through SlotAt loads the
 * race row, checks that the run is usable, and has the runners read from central, local or
 * overseas data and spread over the slots of the field. Columns and places count from 1, the
 * vectors behind them from 0. The colour rules at the end work on the filled slots.
 */
#include "screens/horse/opponents/luma_list.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/cp932.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_scan.h"
#include "foundation/vga_colors.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

using race_row::kIdxRunner;
constexpr int kLumaIdxUmaban = race_slots::IdxOffsetOf(jv::Se::Umaban);
constexpr int kMaxCentralField = 28;

int LumaIdxInt(std::string_view e, int offset, int length) {
  return StrToIntZ(race_row::Field(e, offset, length));
}

// The field the run's cache is sized by.
int FieldOf(const OS_UD& run) { return run.OSSyussoTosu > 0 ? run.OSSyussoTosu : run.OSTorokuTosu; }

// "Check horses light aqua" of the main window ("チェック馬の馬名の背景色を水色で表示する").
bool CheckHighlightOn() { return Shared().MainWindow.WindowFlag.IsOn(25); }

}  // namespace

// "05" passes; an empty text, "5 " and "A4" do not. It separates numeric racecourse codes from
// overseas ones and registered horse keys from others.
bool LumaDigits(std::string_view text) {
  return !text.empty() && LeadingDigits(text).size() == text.size();
}

// The result depends on the order of the runners. With a field of 5 and places 1, 2, 2, 0, 0 the
// slots are 1, 2, 3, 5, 4: the second 2 finds its slot taken and moves to 3, and the two unplaced
// runners start from 5 - 0 and 5 - 1. With a field of 3, a second runner in place 3 would move to
// 4 and is left out.
std::vector<int> LumaSlotsOf(const std::vector<LumaRunner>& runners, int field) {
  std::vector<int> out(runners.size(), 0);
  if (field <= 0) return out;
  // One element more than the field, so that slots index it directly; element 0 stays unused.
  std::vector<bool> taken(static_cast<size_t>(field) + 1, false);
  int unplaced = 0;
  for (size_t i = 0; i < runners.size(); ++i) {
    // The counter goes up just for runners without a place, since the other branch never evaluates
    // it.
    int slot = runners[i].place > 0 ? runners[i].place : field - unplaced++;
    while (slot >= 1 && slot <= field && taken[static_cast<size_t>(slot)]) ++slot;
    if (slot < 1 || slot > field) continue;
    taken[static_cast<size_t>(slot)] = true;
    out[i] = slot;
  }
  return out;
}

void LumaList::OpenForHorse(const O_UD& horse, std::string_view cardKeys) {
  horse_ = horse;
  caches_.clear();
  highlight_.clear();
  cardKeys_.clear();
  // A rest shorter than eight characters is dropped, so a text of 20 characters gives two keys.
  for (size_t at = 0; at + 8 <= cardKeys.size() && cardKeys_.size() < kLumaMaxCardRunners;
       at += 8) {
    cardKeys_.emplace_back(cardKeys.substr(at, 8));
  }
  for (const OS_UD& r : horse_.OURuns) {
    // Runs after the end entry get no cache and are therefore out of reach through RunCount.
    if (IsEndEntry(r)) break;
    caches_.emplace_back();
  }
}

int LumaList::RunCount() const { return static_cast<int>(caches_.size()); }

std::string LumaList::HorseName() const {
  return std::string(TrimBlanks(horse_.OUIndex.UXName.view()));
}

std::string LumaList::Caption() const { return SjisCut(SJ(u8"対戦馬一覧・") + HorseName(), 30); }

// The column is not checked here, so callers must keep it within 1 to RunCount. The reference
// points into horse_, and the row is read into that same record, so later calls find its new
// status.
OS_UD& LumaList::Run(int col) {
  OS_UD& run = horse_.OURuns[static_cast<size_t>(col - 1)];
  if (run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload)
    Vlm().LoadRaceRow(run, HorseKey());
  return run;
}

// Codes 1 to 10 are read as fixed-length index entries, higher numbers as local race records and
// the rest as overseas records. found is true when at least one runner came out.
std::vector<LumaRunner> LumaList::ReadRunners(const OS_UD& run, bool* found) {
  TVLM& v = Vlm();
  std::vector<LumaRunner> out;
  *found = false;
  const std::string_view code = run.OSJyoCD.view();
  const int field = FieldOf(run);
  if (LumaDigits(code) && StrToIntZ(code) >= 1 && StrToIntZ(code) <= 10) {
    if (field < 1) return out;
    // The field is capped before it is added: 16 runners ask for 316, and 30 ask for 328.
    const std::string all =
        v.GetJraRaceData(RunRaceKey(run), 300 + std::min(field, kMaxCentralField));
    for (size_t at = 0; at + race_slots::kIdxUnit <= all.size(); at += race_slots::kIdxUnit) {
      const std::string_view e = std::string_view(all).substr(at, race_slots::kIdxUnit);
      // Entries without a horse key are empty places in the index and must not take a slot.
      if (TrimBlanks(race_row::Field(e, kIdxRunner.umaKey, 8)).empty()) continue;
      out.push_back({LumaIdxInt(e, kIdxRunner.kakutei, 2),
                     std::string(race_row::Field(e, kIdxRunner.umaKey, 8)),
                     std::string(race_row::Field(e, kIdxRunner.name18, 18)),
                     LumaIdxInt(e, kLumaIdxUmaban, 2)});
    }
    *found = !out.empty();
    return out;
  }
  const std::string raceId = RaceKeyToRaceId(RunRaceKey(run), run.OSMonth.str() + run.OSDay.str());
  std::string lines;
  if (LumaDigits(code) && StrToIntZ(code) > 10) {
    lines = v.ReadLocalRaceUmas(raceId);
  } else {
    lines = v.ReadKaigaiRaceUmas(raceId);
  }
  for (const std::string& line : SplitTextLines(lines)) {
    // A record must reach to the end of its two-character finishing position, or it is skipped
    // before that field is read.
    if (!line.starts_with("SE") ||
        line.size() < static_cast<size_t>(jv::Se::KakuteiJyuni.Offset() + 2))
      continue;
    const jv::SeView se(line);
    // The registration number loses its first two characters, "2019104567" becoming "19104567", to
    // match the eight-character keys used for the card runners and the highlight.
    out.push_back({se.Int(jv::Se::KakuteiJyuni), std::string(se[jv::Se::KettoNum].substr(2, 8)),
                   std::string(se[jv::Se::Bamei].substr(0, 18)), se.Int(jv::Se::Umaban)});
  }
  *found = !out.empty();
  return out;
}

// For a valid column the state ends as loaded or no data, so Cache does not read the same race
// again on the next paint. Calling this directly does read it again and invalidates slots handed
// out earlier for that run.
void LumaList::LoadFinishingOrder(int col) {
  if (col < 1 || col > RunCount()) return;
  LumaCache& cache = caches_[static_cast<size_t>(col - 1)];
  const OS_UD& run = Run(col);
  const std::string_view code = run.OSJyoCD.view();
  // A code of "00" is numeric but names no racecourse, so it counts as neither kind.
  const bool numbered = LumaDigits(code) && StrToIntZ(code) >= 1;
  const bool overseas = !code.empty() && code[0] >= 'A' && code[0] <= 'Z';
  cache.places.clear();
  // A racecourse code that is neither would be tried again on every
  // repaint; it has no finishing order to read.
  if (!numbered && !overseas) {
    cache.state = kLumaNoData;
    return;
  }
  bool found = false;
  const std::vector<LumaRunner> runners = ReadRunners(run, &found);
  const int field = std::max(0, FieldOf(run));
  cache.places.resize(static_cast<size_t>(field));
  const std::vector<int> slots = LumaSlotsOf(runners, field);
  for (size_t i = 0; i < runners.size(); ++i) {
    if (slots[i] == 0) continue;
    LumaSlot& s = cache.places[static_cast<size_t>(slots[i] - 1)];
    // The order matters: the entry is set up with the key, the lookup may then fill it from the
    // horse index, and key and name are written last so that they are the ones from the race data.
    // An overseas runner that isn't found is marked as still being searched.
    InitUmaIndexEntry(s.uma, runners[i].key, 0);
    if (Vlm().FindHorseByPedigreeNo(s.uma) < 0 && overseas) s.uma.UXPtr = kUXPtrSearching;
    s.uma.UXCode = runners[i].key;
    // The race data pads the name with full-width blanks.
    s.uma.UXName = std::string(TrimBlanks(SjisCut(runners[i].name, 18)));
    s.umaban = runners[i].umaban;
    s.filled = true;
  }
  cache.state = found ? kLumaLoaded : kLumaNoData;
}

const LumaCache& LumaList::Cache(int col) {
  if (caches_[static_cast<size_t>(col - 1)].state == kLumaNotLoaded) LoadFinishingOrder(col);
  return caches_[static_cast<size_t>(col - 1)];
}

// Run comes first because it may load the row, and the status tested must be the one after
// loading.
bool LumaList::RunUsable(int col) {
  if (col < 1 || col > RunCount()) return false;
  const OS_UD& run = Run(col);
  return run.OSStatus >= 1 && run.OSStatus < kRunNoRunFirst;
}

// The checks go from cheap to costly: the range protects the index, and an unusable run returns
// before Cache would read its race. A field of 12 gives nullptr from place 13 on. The pointer
// leads into the cache and is good until that run is loaded again or another horse is opened.
const LumaSlot* LumaList::SlotAt(int col, int place) {
  if (col < 1 || col > RunCount() || place < 1 || place > kLumaPlaces) return nullptr;
  if (!RunUsable(col)) return nullptr;
  const LumaCache& c = Cache(col);
  if (c.state != kLumaLoaded || place > static_cast<int>(c.places.size())) return nullptr;
  const LumaSlot& s = c.places[static_cast<size_t>(place - 1)];
  return s.filled ? &s : nullptr;
}

bool LumaList::CheckMark(std::string_view key) const {
  return std::find(cardKeys_.begin(), cardKeys_.end(), key) != cardKeys_.end();
}

// The same key twice clears the highlight, and a different key replaces it. A refused key leaves
// the current highlight as it was.
bool LumaList::ToggleHighlight(std::string_view key) {
  const std::string_view k = TrimBlanks(key);
  if (!LumaDigits(k)) {
    Vlm().messenger().Show(SJ(u8"馬データが登録されていない馬は指定できません"));
    return false;
  }
  highlight_ = highlight_ == k ? std::string() : std::string(k);
  return true;
}

bool LumaList::NameLabelAqua() const {
  return CheckHighlightOn() && CheckHorses().FindCheckHorse(horse_.OUIndex.UXCode.view()) >= 0;
}

// The first match wins: highlight, then the listed horse itself, then a card runner, then a check
// horse. The listed horse thus turns red when highlighted, and a card runner in the check list
// stays lime.
LumaHorseColours LumaColoursOf(LumaList& list, const LumaSlot& slot) {
  LumaHorseColours c;
  c.back = static_cast<Color>(Shared().MainWindow.BackColor);
  c.fore = vga::kMaroon;
  const std::string key = slot.uma.UXCode.str();
  const std::string_view name = slot.uma.UXName.view();
  // Without the test for an empty highlight, a slot with an empty key would match when nothing is
  // highlighted.
  if (!list.highlight().empty() && key == list.highlight()) {
    c.back = vga::kRed;
    c.fore = vga::kWhite;
    c.backSet = true;
  } else if (key == list.HorseKey()) {
    c.back = vga::kYellow;
    c.backSet = true;
  } else {
    // A name starting with a digit gets red text, which can be combined with either background
    // below but not with the two cases above.
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') c.fore = vga::kRed;
    if (list.CheckMark(key)) {
      c.back = vga::kLime;
      c.backSet = true;
    } else if (CheckHighlightOn() && CheckHorses().FindCheckHorse(key) >= 0) {
      c.back = kLumaLightAqua;
      c.backSet = true;
    }
  }
  return c;
}

std::vector<std::string> LumaFunctionKeyLabels() {
  // The index is the key number less one, so labels[5] belongs to F6; keys without a function keep
  // an empty label.
  std::vector<std::string> labels(12);
  labels[5] = SJ(u8"1頭ﾊｲﾗｲﾄ");
  labels[8] = SJ(u8"成績表示");
  labels[11] = SJ(u8"閉じる");
  return labels;
}

}  // namespace zelq

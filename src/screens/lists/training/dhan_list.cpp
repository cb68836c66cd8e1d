/*
 * Loads hill-training runs day by day and decides which are shown and in what order. An opener
 * sets the mode and the horses or trainer first, because parsing uses them to drop foreign runs;
 * then days are read from the newest back. Accepted runs stay in rows_, while shown_ holds indices
 * into it that ApplyFilters rebuilds. Direction takes effect only when a grid row is turned into
 * an index. LastDate follows the day loaded last, and stepping or adding days continues from
 * there.
 */
#include "screens/lists/training/dhan_list.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/weekdays.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/store_state.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {

namespace {

// OpenDay without a date looks back this many days for one with runs.
constexpr int kHanroDayLookBack = 7;

// A date of eight or more characters is cut to eight; a shorter one is taken as "yymmdd" and
// widened.
std::string Date8Of(std::string_view date) {
  return date.size() >= 8 ? std::string(date.substr(0, 8)) : Date6To8(date);
}

int StartsOf(const UmaIndexEntry& u) { return static_cast<int>(SumBytes(u.UXDosu, 4)); }

}  // namespace

// ---- opening ----

void DhanList::OpenDay(std::string_view date6) {
  // The mode must be set before loading: in one-day mode LoadDay discards the previous day and
  // filters by itself.
  HanroListMode = kHanroOneDay;
  if (!date6.empty()) {
    LoadDay(Date6To8(date6));
    return;
  }
  std::string day = Shared().Today;
  for (int i = 0; i < kHanroDayLookBack; ++i) {
    LoadDay(day);
    if (!rows_.empty()) return;
    day = PrevDayYyyymmdd(day);
  }
}

void DhanList::OpenHorses(std::string_view lines, std::string_view date, int days) {
  HorseList = HanroHorseListOfLines(lines);
  // Text without a valid horse key leaves the list empty, which turns the request into one for all
  // horses.
  HanroListMode = HorseList.empty() ? kHanroAllHorses : kHanroListed;
  StartDate = Date8Of(date);
  LoadPeriod(days, false);
  if (HanroListMode == kHanroAllHorses) {
    SelOikiri = true;
    ApplyFilters();
    return;
  }
  ApplyFilters();
  // Fewer than two listed horses sort by date (column 1), several by horse name (column 3).
  SortBy(HorseList.size() < 2 ? 1 : 3);
}

void DhanList::OpenTrainer(int code, std::string_view date6, int days) {
  HanroListMode = kHanroTrainer;
  // Set before LoadPeriod, since ParseHanroLine compares each horse's trainer with it while
  // reading.
  TrainerCode = code;
  StartDate = Date8Of(date6);
  LoadPeriod(days, true);
  ApplyFilters();
  SortBy(1);
}

void DhanList::OpenRaceCard(int days, int row, std::string_view lines, RaceCard& card) {
  card_ = &card;
  raceCardMode_ = true;
  SingleHorse = true;
  StartDate = Date6To8(PrevDayYymmdd(card.header.Date6()));
  HorseList = HanroHorseListOfLines(lines);
  const int runners = static_cast<int>(card.runners.size());
  if (row <= 0 || runners == 0) {
    SetAllRunners(true);
  } else {
    // From 1-based to 0-based, held to the last runner: row 20 on a card of 16 selects index 15.
    SelectedRunner = std::min(row, runners) - 1;
  }
  HanroListMode = kHanroListed;
  LoadPeriod(days, false);
  // Filtered also while "全馬" is down: the runs of every runner show then.
  ApplyFilters();
  // The rows stay in load order (newest day first) with the date column as
  // the sort column, so that a click on its title reverses them.
  SortColumn = 1;
  SortBy(1);
}

// raceCardMode_ stays set, so RaceCardMode() remains true while Card() is null. SingleHorse goes
// off because no runner is left whose key could select rows.
void DhanList::ForgetCard() {
  card_ = nullptr;
  SelectedRunner = -1;
  SingleHorse = false;
}

// Only the switch changes; the shown rows follow at the next ApplyFilters.
void DhanList::SetAllRunners(bool down) { SingleHorse = !down; }

void DhanList::LoadPrevDay() {
  if (HanroListMode == kHanroOneDay && IsDate8(LastDate)) LoadDay(PrevDayYyyymmdd(LastDate));
}

void DhanList::LoadNextDay() {
  if (HanroListMode == kHanroOneDay && IsDate8(LastDate)) LoadDay(NextDayYyyymmdd(LastDate));
}

bool DhanList::AddDays(int days) {
  if (days <= 0 || days > kHanroAddDaysMax || !IsDate8(LastDate)) return false;
  SharedState& s = Shared();
  const int divisor = s.BeginProgress(days);
  for (int i = 0; i < days; ++i) {
    s.SetProgressPosition((i + 1) / std::max(divisor, 1));
    // LoadDay moves LastDate, so each pass goes one day further back: from 20240110, three days
    // load the 9th, 8th and 7th.
    LoadDay(PrevDayYyyymmdd(LastDate));
  }
  ApplyFilters();
  if (HanroListMode == kHanroListed) SortBy(3);
  s.EndProgress();
  return true;
}

// Reads `days` days back, StartDate included: 3 days from 20240110 load the 10th, 9th and 8th.
// StartDate is kept for the title, and rows are appended with the newest day first. An invalid
// date ends the loop early.
void DhanList::LoadPeriod(int days, bool applyEarly) {
  SharedState& s = Shared();
  const int divisor = s.BeginProgress(std::max(days, 1));
  std::string day = StartDate;
  for (int i = 1; i <= days && IsDate8(day); ++i) {
    s.SetProgressPosition(i / std::max(divisor, 1));
    LoadDay(day);
    // Early rows show at once.
    if (applyEarly && i <= 2) ApplyFilters();
    if (!applyEarly && i == 1) s.ProcessMessages();
    day = PrevDayYyyymmdd(day);
  }
  s.EndProgress();
}

// ---- rows ----

void DhanList::LoadDay(std::string_view date8) {
  if (!IsDate8(date8)) return;
  if (HanroListMode == kHanroOneDay) {
    // Both are cleared together, as shown_ holds positions in rows_ that would no longer exist.
    rows_.clear();
    shown_.clear();
  }
  // Recorded even when the day has no file, so that stepping and adding days can get past days
  // without runs.
  LastDate = std::string(date8);
  SharedState& s = Shared();
  for (const char centre : {'0', '1'}) {
    const std::string path = HanroFilePath(date8, centre);
    std::vector<std::string> lines;
    if (path.empty() || !AppendFileToStrings(&lines, path, false)) continue;
    const int divisor =
        HanroListMode == kHanroOneDay ? s.BeginProgress(2 * static_cast<int>(lines.size())) : 1;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string_view line = TrimView(lines[i]);
      // The length test must come first; it guarantees that the character at index 2 exists.
      if (line.size() >= kHanroLineMin && line[2] == '0') ParseHanroLine(line);
      if (HanroListMode == kHanroOneDay)
        s.SetProgressPosition(static_cast<int>(i + 1) / std::max(divisor, 1));
    }
  }
  if (HanroListMode == kHanroOneDay) {
    s.EndProgress();
    // The period modes leave filtering to their callers, which do it after the last day instead of
    // once per day.
    ApplyFilters();
  }
}

// True only when the run was added to rows_. The mode's test comes first, then the age taken from
// the key, which must be 1 to 19.
bool DhanList::ParseHanroLine(std::string_view line) {
  THanroData row;
  if (!ParseHanroFields(line, row)) return false;
  // An empty horse list does not restrict anything, even in listed mode.
  if (HanroListMode == kHanroListed && !HorseList.empty() && !IsListedHorse(row.Key()))
    return false;
  if (HanroListMode == kHanroTrainer) {
    // The trainer is known only from the horse index, so this mode looks up each run while
    // loading. The result moves into rows_ with the row.
    LookUp(row);
    if (row.uma.UXPtr < 0 || row.uma.UXChokCode != TrainerCode) return false;
  }
  const int age = UmaAgeNow(row.Key());
  if (age < 1 || age > 19) return false;
  rows_.push_back(std::move(row));
  return true;
}

void DhanList::LookUp(THanroData& row) {
  // Searches at most once per row, since each outcome below replaces the not-looked-up state.
  if (row.uma.UXPtr != kHanroNotLookedUp) return;
  UmaIndexEntry e;
  InitUmaIndexEntry(e, row.Key(), 0);
  if (Store().FindHorseByPedigreeNo(e) >= 0) {
    // A found horse must not keep a negative number, because those stand for the lookup states -1
    // to -3.
    e.UXPtr = std::max(e.UXPtr, 0);
    row.uma = e;
    return;
  }
  // Key() is a view into row.uma, which the next line initialises again, so the key is copied
  // first.
  const std::string key(row.Key());
  InitUmaIndexEntry(row.uma, key, 0);
  row.uma.UXName = std::string_view();
  row.uma.UXMark = ' ';
  row.uma.UXPtr = kHanroUnregistered;
}

void DhanList::LoadUnregisteredHorse(THanroData& row) {
  LookUp(row);
  // A row already filled from offspring data has state -2 and stops here. One without such a
  // record stays at -1 and is searched again on the next call.
  if (row.uma.UXPtr != kHanroUnregistered) return;
  StoreState& store = Store();
  const std::string key(row.Key());
  const std::string sanku = store.FindSankuRecord(key);
  if (sanku.starts_with("SK")) {
    const jv::SkView v(sanku);
    UmaIndexEntry& u = row.uma;
    u.UXSex = static_cast<uint8_t>(v.Int(jv::Sk::SexCD));
    u.UXKeiro = static_cast<uint8_t>(v.Int(jv::Sk::KeiroCD));
    // Only month and day are kept, the last four characters of the date.
    u.UXBirth = v.Text(jv::Sk::BirthDate.Part(4, 4));
    u.UXBrdrCode = v.Int(jv::Sk::BreederCode);
    // The sire, the dam, the second and the third dam of the pedigree.
    u.UXKtF1Code = v.Int(jv::Sk::HansyokuNum, 0);
    // The pedigree lists 2 parents, 4 grandparents and 8 great-grandparents; these generations end
    // at indices 1, 5 and 13, and the last of each is on the dam's line.
    u.UXKtM1Code = v.Int(jv::Sk::HansyokuNum, 1);
    u.UXKtM2Code = v.Int(jv::Sk::HansyokuNum, 5);
    u.UXKtM3Code = v.Int(jv::Sk::HansyokuNum, 13);
    u.UXPtr = kHanroFromSanku;
    // Cut right after the pedigree numbers, so the sire's name appended below starts at a fixed
    // position.
    row.SankuText = sanku.substr(0, static_cast<size_t>(jv::Sk::HansyokuNum.End()));
    const std::string dam = ZenkakuFieldText(store.GetHanshokuName(u.UXKtM1Code, 2), 36);
    // For a key starting with "21" the name becomes the dam's name followed by "の21", cut to 18.
    if (!dam.empty()) u.UXName = SjisCut(ZenkakuToHankaku(dam) + SJ(u8"の") + key.substr(0, 2), 18);
    row.SankuText += ZenkakuFieldText(store.GetHanshokuName(u.UXKtF1Code, 1), 36);
  }
  // LookUp blanked the name, so "の" is found here only in one formed from the dam; a name from the
  // horse-name data then replaces it.
  if (row.uma.UXName.view().find(SJ(u8"の")) != std::string_view::npos) {
    const std::string name = store.GetUmaNameMeaning(key, 4, {});
    if (!TrimView(name).empty()) row.uma.UXName = SjisCut(name, 18);
  }
}

// Each active filter can only reject, so a row must pass them all. The row is not const because
// the class filter may look the horse up and store the result in it.
bool DhanList::Passes(THanroData& row, std::string_view runnerKey) {
  if (SingleHorse && row.Key() != runnerKey) return false;
  if (SelHard && !IsHardTime(row)) return false;
  if (SelOikiri && !IsGoodTime(row)) return false;
  // The border is in tenths of a second: "124" keeps runs with a lap of 12.4 seconds or faster.
  if (LapLimitOn && !IsWithinLapLimit(row, StrToIntZ(TrimView(LapLimitText)))) return false;
  const int age = UmaAgeNow(row.Key());
  if (ClassChoice != kHanroClassAll) {
    LookUp(row);
    const UmaIndexEntry& u = row.uma;
    bool ok = true;
    switch (ClassChoice) {
      case kHanroClassOpen:
        // The bar rises with age: a UXShutoku of 900 passes for a two-year-old but not for a
        // three-year-old.
        ok = u.UXShutoku > 500 && (age <= 2 || u.UXShutoku > 1600);
        break;
      case kHanroClass1000:
        ok = u.UXShutoku > 500;
        break;
      case kHanroClassWinner:
        ok = u.UXShutoku != 0 || u.UXDosu[0] != 0;
        break;
      case kHanroClassMaiden:
        ok = u.UXShutoku <= 0 && StartsOf(u) > 0;
        break;
      case kHanroClassNoStart:
        ok = u.UXShutoku <= 0 && u.UXHonsho <= 0 && StartsOf(u) == 0;
        break;
      case kHanroClassUnregistered:
        // After LookUp this covers both -1 and -2, so horses filled from offspring data still
        // count as unregistered.
        ok = u.UXPtr < 0;
        break;
      default:
        break;
    }
    if (!ok) return false;
  }
  // Button 1 stands for age 2 and button 2 for age 3.
  if (AgeButton != 0 && age != AgeButton + 1) return false;
  // Buttons are one above the centre number, because 0 is taken by "all": 1 matches 美浦 (0), 2
  // matches 栗東 (1).
  if (CenterButton != 0 && CenterButton != row.TrainCenter + 1) return false;
  if (SelCheckUma && CheckHorses().FindCheckHorse(row.Key()) < 0) return false;
  return true;
}

// Rebuilds shown_ from all rows in load order and drops none from rows_, so loosening a filter
// needs no new reading. The selected runner's key is fetched once for the whole pass, after
// checking the selection against the runner count.
void DhanList::ApplyFilters() {
  std::string runnerKey;
  const std::vector<O_UD>* runners = Runners();
  if (SingleHorse && runners != nullptr && SelectedRunner >= 0 &&
      SelectedRunner < static_cast<int>(runners->size())) {
    runnerKey = (*runners)[static_cast<size_t>(SelectedRunner)].OUIndex.UXCode.str();
  }
  shown_.clear();
  SharedState& s = Shared();
  const int divisor = std::max(s.BeginProgress(std::max(TotalCount(), 1)), 1);
  for (size_t i = 0; i < rows_.size(); ++i) {
    s.SetProgressPosition(static_cast<int>(i + 1) / divisor);
    if (Passes(rows_[i], runnerKey)) shown_.push_back(i);
  }
  s.EndProgress();
  // Listed mode keeps the user's sort column; the other modes fall back to load order, with no
  // sort column and forward direction.
  if (HanroListMode == kHanroListed) {
    Resort();
  } else {
    SortColumn = -1;
    Direction = true;
  }
}

void DhanList::Resort() {
  const int column = SortColumn;
  // Cleared first so that SortBy sees a new column; with the same one it would reverse the order.
  SortColumn = -1;
  SortBy(column);
}

// With 10 shown rows, grid row 1 is index 0 forward and index 9 reversed. The range is not checked
// here; RowAt does that.
int DhanList::RowToIndex(int row) const { return Direction ? row - 1 : ShownCount() - row; }

THanroData* DhanList::RowAt(int row) {
  const int i = RowToIndex(row);
  if (row < 1 || row > ShownCount() || i < 0 || i >= ShownCount()) return nullptr;
  return &Shown(i);
}

std::string DhanList::UpdateTitle() const {
  const std::string base = SJ(u8"坂路調教一覧");
  std::string title;
  if (HanroListMode == kHanroOneDay) {
    if (IsDate8(LastDate)) {
      title = Date8ToJpText(LastDate) + "(" + WeekdayOfDate6(std::string_view(LastDate).substr(2)) +
              SJ(u8") の") + base;
    }
  } else {
    // StartDate is the newest day and LastDate the oldest, both counted: 20240110 back to 20240108
    // gives 3. The min keeps substr from throwing on an empty date.
    const int days =
        DateNumYymmdd(std::string_view(StartDate).substr(std::min<size_t>(2, StartDate.size()))) -
        DateNumYymmdd(std::string_view(LastDate).substr(std::min<size_t>(2, LastDate.size()))) + 1;
    title = base + "  " + Date8ToJpText(LastDate) + SJ(u8"～") + Date8ToJpText(StartDate) +
            SJ(u8" (過去") + std::to_string(days) + SJ(u8"日間)");
    if (HanroListMode == kHanroListed) {
      // After ForgetCard the mode still holds but the card is null, so the title uses the general
      // wording.
      title = (RaceCardMode() && card_ != nullptr
                   ? SJ(u8"【") + StripSpaces(card_->header.shortName, 12) + SJ(u8"】出走馬の")
                   : SJ(u8"当該馬の")) +
              title;
    } else if (HanroListMode == kHanroTrainer) {
      title = SJ(u8"当該調教師の") + title;
    }
  }
  return title + SJ(u8"   (選択 ") + std::to_string(ShownCount()) + SJ(u8"件/全 ") +
         std::to_string(TotalCount()) + SJ(u8"件)");
}

// ---- the horse list ----

std::string DhanList::RelatedData(std::string_view key) const {
  // The first entry with the key wins. An entry of just the key and an unknown key both give empty
  // text.
  for (const std::string& entry : HorseList) {
    if (std::string_view(entry).substr(0, 8) == key)
      return entry.substr(std::min<size_t>(8, entry.size()));
  }
  return {};
}

bool DhanList::IsListedHorse(std::string_view key) const {
  return std::any_of(HorseList.begin(), HorseList.end(), [key](const std::string& entry) {
    return std::string_view(entry).substr(0, 8) == key;
  });
}

std::vector<std::string> HanroHorseListOfLines(std::string_view lines) {
  std::vector<std::string> list;
  size_t at = 0;
  while (at < lines.size()) {
    size_t end = lines.find('\n', at);
    if (end == std::string_view::npos) end = lines.size();
    std::string_view line = lines.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The whole line is stored, so the related data after the key stays available to RelatedData.
    // Short lines and invalid keys are dropped.
    if (line.size() >= 8 && IsUmaKey(line.substr(0, 8))) list.emplace_back(line);
    at = end + 1;
  }
  return list;
}

std::vector<std::string> HanroHorseListOfKeys(std::string_view keys) {
  std::vector<std::string> list;
  // An incomplete tail is ignored: 20 characters give the keys at 0 and 8, and the last 4 are
  // left.
  for (size_t at = 0; at + 8 <= keys.size(); at += 8) {
    if (IsUmaKey(keys.substr(at, 8))) list.emplace_back(keys.substr(at, 8));
  }
  return list;
}

// ---- race-card mode ----

const std::vector<O_UD>* DhanList::Runners() const {
  // Null without a card, so callers must test the pointer before using it.
  return card_ != nullptr ? &card_->runners : nullptr;
}

}  // namespace zelq

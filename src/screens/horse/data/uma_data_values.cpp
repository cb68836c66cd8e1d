// The horse data window's values of a run that need outside data or a
// per-run cache: external indexes, mining values, the lap column, speeds and
// the class-demotion test.
#include <algorithm>
#include <string>

#include "app/tvlm.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/horse_ages.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/horse/data/uma_run_reader.h"
#include "screens/racecard/card/card_mining.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "store/os_ud.h"
#include "store/run_hosei_time.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_reader.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr int kUmaExtWorkSlot = 2;        // the reader's slot the window loads definitions into
constexpr int kUmaMiningValueKind = 2;
constexpr double kKmhPerMetreSecond = 3.6;
constexpr int kUmaLapChars = 5;           // "12.3-"
constexpr int kUmaLapCellPad = 4;

// The 10-character race key of the run with its horse number.
std::string UmaRunKey10(const OS_UD& run) { return RunRunnerKey(run); }

}  // namespace

// Cuts the text into five-character cells and reads each one as tenths. The added dash gives the
// last lap a full cell too: "12.3-11.0" becomes ten characters, so two cells, 123 and 110. Empty
// text leaves only the dash, 1 / 5 = 0 cells and an empty vector.
std::vector<int> LapCellValues(std::string_view lapText) {
  const std::string text = std::string(lapText) + "-";
  std::vector<int> values;
  for (size_t i = 0; i < text.size() / kUmaLapChars; ++i) {
    std::string lap(TrimView(std::string_view(text).substr(i * kUmaLapChars, kUmaLapChars - 1)));
    if (const size_t dot = lap.find('.'); dot != std::string::npos) lap.erase(dot, 1);
    values.push_back(StrToIntZ(lap));
  }
  return values;
}

// An index and its rank share one slot. Any other item falls back to slot 0, so a caller can't
// tell it from item A.
int UmaDataScreen::ExtIndexSlotOfItem(int item) {
  switch (item) {
    case kUmaExtIndexA: case kUmaExtIndexRankA: return 0;
    case kUmaExtIndexB: case kUmaExtIndexRankB: return 1;
    case kUmaExtIndexC: case kUmaExtIndexRankC: return 2;
    case kUmaExtIndexD: case kUmaExtIndexRankD: return 3;
    default: return 0;
  }
}

// The static empty string lets an out-of-range slot return a reference that outlives the call.
const std::string& UmaDataScreen::ExtSlotTitle(int slot) const {
  static const std::string kNone;
  return slot >= 0 && slot < kUmaExtSlots ? extTitles_[static_cast<size_t>(slot)] : kNone;
}

int UmaDataScreen::ExtSlotKind(int slot) const {
  return slot >= 0 && slot < kUmaExtSlots ? extKinds_[static_cast<size_t>(slot)] : 0;
}

// Sets the slot's title and kind before it looks at the run, which is why ShowExtIndexInfo can
// call it with run -1 just for those. The rank is 0 on every return that finds no run or
// definition.
int32_t UmaDataScreen::ExtIndexValue(int run, int slot, int* rank) {
  *rank = 0;
  if (slot < 0 || slot >= kUmaExtSlots) return kExtIndexNone;
  std::string& title = extTitles_[static_cast<size_t>(slot)];
  // Cleared first, so a switched-off flag or a failed load leaves an empty title rather than the
  // previous one.
  title.clear();
  if (!Flag(uma_flag::kExtIndex)) return kExtIndexNone;
  // Only the item slots have a definition in the settings; the others load none.
  if (slot >= kUmaExtSlotsStored) return kExtIndexNone;
  // The setting is one-based: 0 or less picks the mining values, while 3 picks the definition with
  // index 2.
  const int d = Shared().UmaData.IndexNo[static_cast<size_t>(slot)];
  if (d <= 0) {
    title = SJ(u8"マイニング");
    extKinds_[static_cast<size_t>(slot)] = kUmaMiningValueKind;
  } else {
    // The item slots share this one work slot, so two of them with different definitions reload it
    // in turn. As a reference into the slot, def gives the new name and value type after
    // SelectExtIndex.
    const ExtIndexSlot& def = Marks().ExtIndexSlots[kUmaExtWorkSlot];
    // Loading the definition again would forget the race the slot holds.
    if (def.index != d - 1 && !SelectExtIndex(d - 1, kUmaExtWorkSlot)) return kExtIndexNone;
    title = std::string(TrimView(def.name));
    extKinds_[static_cast<size_t>(slot)] = def.valueType;
  }
  OS_UD* r = RunAt(run);
  if (r == nullptr || !IsUmaReadRun(*r)) return kExtIndexNone;
  if (d <= 0) {
    LoadRunMining(run);
    *rank = r->OSMiningRank;
    return r->OSMiningTime;
  }
  int32_t compare = 0;
  const std::string mmdd = r->OSMonth.str() + r->OSDay.str();
  const int32_t value = ReadExtIndex(UmaRunKey10(*r), mmdd, r->OSTorokuTosu, kUmaExtWorkSlot, true, &compare, rank);
  if (value != kExtIndexNone) return value;
  // The reader gives no value for a missing file too; the cell tells them apart.
  const std::string file = ExtIndexFileName(UmaRunKey10(*r), mmdd, kUmaExtWorkSlot);
  // No file name, or a file that exists without a value for the horse, gives "none"; only a named
  // file that isn't there gives "missing".
  return file.empty() || Shared().files().Stat(SjisToPath(file)).exists ? kExtIndexNone : kExtIndexMissing;
}

void UmaDataScreen::LoadRunMining(int run) {
  if (OS_UD* r = RunAt(run)) LoadRunMiningTime(*r);
}

void UmaDataScreen::LoadRunTmMining(int run) {
  if (OS_UD* r = RunAt(run)) LoadRunTmScore(*r);
}

// Returns the text it showed, or an empty string when it showed nothing. Mining slots end in the
// empty case, since they have no index file to report.
std::string UmaDataScreen::ShowExtIndexInfo(int run, int slot) {
  std::string text;
  if (slot >= kUmaExtSlots) {
    text = SJ(u8"指数の指定が以上です : ") + std::to_string(slot);
    Vlm().messenger().Show(text);
    return text;
  }
  int rank = 0;
  ExtIndexValue(-1, slot, &rank);  // title and definition
  if (slot < 0 || !Flag(uma_flag::kExtIndex) || slot >= kUmaExtSlotsStored) return {};
  const int d = Shared().UmaData.IndexNo[static_cast<size_t>(slot)];
  const OS_UD* r = RunAt(run);
  if (d <= 0 || r == nullptr || !IsUmaReadRun(*r)) return {};
  const std::string mmdd = r->OSMonth.str() + r->OSDay.str();
  const std::string file = ExtIndexFileName(UmaRunKey10(*r), mmdd, kUmaExtWorkSlot);
  std::string detail;
  if (!file.empty() && Shared().files().Stat(SjisToPath(file)).exists) {
    int32_t compare = 0;
    const int32_t value =
        ReadExtIndex(UmaRunKey10(*r), mmdd, r->OSTorokuTosu, kUmaExtWorkSlot, true, &compare, &rank);
    detail = SJ(u8"数値 : ") + std::to_string(value) + "\r\n" + SJ(u8"順位 : ") + std::to_string(rank);
  } else {
    detail = SJ(u8"(該当するファイルが見つかりません)");
  }
  text = SJ(u8"このレースに対応する外部指数ファイル") + "\r\n" + file + "\r\n" + detail;
  Vlm().messenger().Show(text);
  return text;
}

// Returns the width the lap column needs, or 0 to leave it alone. Laps are 200 m with a started
// one counted whole: 1150 m gives 1149 / 200 + 1 = 6 and 2000 m gives 10.
int UmaDataScreen::FitLapColumn(const OS_UD& run) {
  if ((run.OSCourseFlags & kCourseJump) != 0) return 0;
  const int place = StrToIntZ(run.OSJyoCD.view());
  if (place < 1 || place > 10 || run.OSKyori == 0) return 0;
  const int n = (run.OSKyori - 1) / 200 + 1;
  // The count only grows here, so the column fits the longest run met so far; an equal count still
  // returns the width.
  if (n < lapCount_) return 0;
  // Stored before the tab test, so laps met on a tab without the column are still remembered.
  lapCount_ = n;
  if (IsUmaDosuTab(tab_)) return 0;
  const int unit = Vlm().GridFontSize(0);
  return lapCount_ * kUmaLapChars * unit + Shared().MainWindow.CellSize + kUmaLapCellPad;
}

double UmaDataScreen::SpeedInUnit(double metresPerSecond) const {
  return Flag(uma_flag::kSpeedKmh) ? metresPerSecond * kKmhPerMetreSecond : metresPerSecond;
}

// Works out the answer once per run and keeps it in demoted_: 0 is not yet known, 1 is no, 2 is
// yes. The cache goes by run index, so it holds only while the list keeps its order.
bool UmaDataScreen::IsDemotedRun(int run) {
  OS_UD* r = RunAt(run);
  if (r == nullptr) return false;
  if (demoted_.size() < static_cast<size_t>(RunCount())) demoted_.resize(static_cast<size_t>(RunCount()), 0);
  // A reference into the vector: nothing called below may resize demoted_ before the result is
  // written.
  uint8_t& state = demoted_[static_cast<size_t>(run)];
  if (state != 0) return state == 2;
  const std::string horseKey = Horse().OUIndex.UXCode.str();
  // The class, course flags and date tested below come from the race row, so it has to be loaded
  // first.
  if (r->OSStatus == kRunNotLoaded || r->OSStatus == kRunReload) {
    Vlm().LoadRaceRow(*r, horseKey);
    if (card_ != nullptr) {
      const HoseiRace race = HoseiRaceOf(card_->header);
      CalcHoseiTime(*r, &race);
    } else {
      CalcHoseiTime(*r, nullptr);
    }
  }
  bool demoted = false;
  const std::string date8 = Date6To8(RunDate6(*r));
  // Only flat races in this class range and from June 2006 on qualify. Year and month compare
  // correctly as text because the date has a fixed eight digits.
  if ((r->OSCourseFlags & kCourseJump) == 0 && r->OSClass >= 20 && r->OSClass <= 127 && date8.size() == 8 &&
      date8.substr(0, 6) >= "200606") {
    const int age = UmaAgeAtYear(horseKey, r->OSYear.view());
    const int month = StrToIntZ(r->OSMonth.view());
    bool ask = false;
    // At four the meeting's season decides, at five only January to March count, and any other age
    // is a plain no.
    if (age == 4) {
      ask = MeetingSeason(RunRaceKey(*r), r->OSMonth.str() + r->OSDay.str()) != 1;
    } else if (age == 5) {
      ask = month < 4;
    }
    // The record is read only when the tests above leave the question open, which keeps the costly
    // step off most paths.
    demoted = ask && Reader().LoadUmaRaceRecord(horseKey, UmaRunKey10(*r));
  }
  state = demoted ? 2 : 1;
  return demoted;
}

}  // namespace zelq

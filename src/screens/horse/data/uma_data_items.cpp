// The horse data window's texts of a run's whole race and runner record,
// kept in the race item cache, and the payouts of a placed run.
#include <array>
#include <string>

#include "foundation/race_keys.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_run_payouts.h"
#include "screens/horse/data/uma_run_reader.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// The runner record's item of a runner text kind and its key suffix.
struct UmaRunnerItem {
  // Compared with the kind asked of RaceItemText; item is the number handed to the reader, and
  // suffix ends the cache key.
  int kind;
  int item;
  const char* suffix;
};
// The item numbers do not follow the order of the rows, so a row is found by its kind and not by
// its position.
constexpr std::array<UmaRunnerItem, 5> kUmaRunnerItems{{
    {kRaceItemPlaced, 0, "UC01"},
    {kRaceItemOwner, 1, "OW01"},
    {kRaceItemTrainer, 3, "CK01"},
    {kRaceItemSilks, 4, "FK01"},
    {kRaceItemJockey, 2, "KI01"},
}};

// Indexed by kind - 1 and kept in the order of the values array in RaceItemText. The leading 00
// stands where a runner's key carries its horse number.
constexpr std::array<const char*, 4> kUmaRaceSuffixes{"00LP01", "00LP02", "00LP03", "00LP04"};
constexpr size_t kUmaLastLapsChars = 24;  // the last five laps of the lap text

}  // namespace

// A reader set on the screen goes before the shared store reader.
UmaRunReader& UmaDataScreen::Reader() const { return reader_ != nullptr ? *reader_ : StoreRunReader(); }

OS_UD* UmaDataScreen::RunAt(int run) {
  // Runs count from 0 here, and the end entry that closes the list is answered as no run.
  if (run < 0 || run >= RunCount()) return nullptr;
  OS_UD& r = Horse().OURuns[static_cast<size_t>(run)];
  return IsEndEntry(r) ? nullptr : &r;
}

// Grid rows count from 1, so row 1 is run 0.
OS_UD* UmaDataScreen::SelectedRun() { return RunAt(currentRow_ - 1); }

// Called whenever another horse is shown, since these values are bound to the runs of the horse
// before it.
void UmaDataScreen::ForgetRunValues() {
  raceItems_.Clear();
  lapCount_ = 0;
  demoted_.clear();
}

// Builds the cache key from the race id, looks there first and asks the reader only on a miss. An
// unread run, an unknown kind or an incomplete race id gives an empty text and caches nothing.
std::string UmaDataScreen::RaceItemText(int run, int kind) {
  const OS_UD* r = RunAt(run);
  if (r == nullptr || !IsUmaReadRun(*r)) return {};
  const bool raceText = kind >= kRaceItemLaps && kind <= kRaceItemLastLaps;
  const UmaRunnerItem* runner = nullptr;
  for (const UmaRunnerItem& i : kUmaRunnerItems) {
    if (i.kind == kind) runner = &i;
  }
  if (!raceText && runner == nullptr) return {};
  const std::string raceKey = RunRaceKey(*r);
  const std::string raceId = RaceKeyToRaceId(raceKey, r->OSMonth.str() + r->OSDay.str());
  if (raceId.size() != 16) return {};
  const std::string key = raceText ? raceId + kUmaRaceSuffixes[static_cast<size_t>(kind - 1)]
                                   : raceId + r->OSUmaban.str() + runner->suffix;
  if (const auto cached = raceItems_.Find(key)) return std::string(*cached);
  if (runner != nullptr) {
    const std::string value =
        Reader().GetRaceUmaItem(raceId + r->OSUmaban.str(), Horse().OUIndex.UXCode.view(), runner->item);
    raceItems_.Add(key, value);
    return value;
  }
  // One read yields all four race texts, so the three that were not asked for are cached along
  // with the one that was.
  const RacePaceTexts pace = Reader().GetRacePaceText(raceKey, Flag(uma_flag::kLapCorrect));
  const std::string& laps = pace.laps;
  // A lap text of 30 characters keeps those from offset 6 on; one of 24 or fewer is taken whole.
  const std::string last = laps.size() > kUmaLastLapsChars ? laps.substr(laps.size() - kUmaLastLapsChars) : laps;
  const std::array<const std::string*, 4> values{&laps, &pace.fromStart, &pace.toFinish, &last};
  for (size_t k = 0; k < values.size(); ++k) raceItems_.Add(raceId + kUmaRaceSuffixes[k], *values[k]);
  return *values[static_cast<size_t>(kind - 1)];
}

// Fills the payouts into the run itself. Only places 1 to 3 are read, and a place payout other
// than 0 means the run already has them.
void UmaDataScreen::LoadRunPayouts(int run) {
  OS_UD* r = RunAt(run);
  if (r == nullptr || !IsUmaReadRun(*r)) return;
  if (r->OSKakutei < 1 || r->OSKakutei > 3 || r->OSPayFuku != 0) return;
  ReadRunPayouts(Reader().GetJraRaceData(RunRaceKey(*r), 99), *r);
}

}  // namespace zelq

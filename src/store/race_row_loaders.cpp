// The loaders that pick a decoder for a run, and the reset of a horse's
// race-card entry.
#include "store/store_state.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "store/race_rows_part.h"

namespace zelq {
namespace {

// Loads the race data of runs that still wait for it and blanks a horse's entry values. A run is
// touched only in one of the two states tested here, so one that is already loaded passes through
// unchanged. LoadUmaRuns sends a horse's runs to LoadRaceRow, which picks source and decoder by
// place code; LoadRaceRowJra takes the full central records instead.
bool IsLoadable(const OS_UD& run) {
  return run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload;
}

void MarkMissing(OS_UD& run) {
  run.OSStatus = run.OSStatus == kRunReload ? kRunReloadFailed : kRunRaceMissing;
}

bool IsCentral(std::string_view place) {
  if (place.size() != 2 || place[0] < '0' || place[0] > '9' || place[1] < '0' || place[1] > '9') {
    return false;
  }
  const int code = StrToIntZ(place);
  // "05" is central, "30" goes on to the local branch, and "A4" has already failed the digit test.
  return code >= 1 && code <= 10;
}

}  // namespace

int RaceRowsPart::LoadRaceRow(OS_UD& run, std::string_view horseKey) {
  // 0 means the run was left alone; 1 means a load was tried, even if it ended as missing.
  if (!IsLoadable(run)) return 0;
  const std::string raceKey = RunRaceKey(run);
  const std::string_view place = run.OSJyoCD.view();
  StoreState& s = store();
  bool found = false;
  if (IsCentral(place)) {
    std::string ra, entries;
    if (s.ReadRaceIndexEntries(raceKey, ra, entries)) {
      found = true;
      DecodeRaceUmaIdx(ra, entries, run);
    }
  } else if (!place.empty()) {
    const std::string raceId = RaceKeyToRaceId(raceKey, run.OSMonth.str() + run.OSDay.str());
    const bool local = place[0] < 'A' || place[0] > 'Z';
    // An empty id skips the read and leaves the line empty, so the run ends as missing.
    const std::string line =
        raceId.empty() ? std::string()
        : local        ? s.ReadLocalRaceRecord(raceId)
                       : s.ReadKaigaiRaceRecord(raceId);
    if (line.starts_with("RA")) {
      found = true;
      if (local) {
        DecodeLocalRace(line, horseKey, run);
      } else {
        DecodeKaigaiRace(line, horseKey, {}, run);
      }
    }
  }
  if (!found) MarkMissing(run);
  return 1;
}

int RaceRowsPart::LoadRaceRowJra(OS_UD& run) {
  if (!IsLoadable(run)) return 0;
  std::string ra, hr, se;
  const int bits = store().ReadRaceRecords(RunRaceKey(run), ra, hr, se);
  // Both decoders read ra and se. The payout text is not tested, because DecodeEntry takes no
  // payouts from a record of another race.
  if ((bits & 1) != 0 && (bits & 4) != 0) {
    DecodeRaceUma(ra, se, run);
    DecodeRaceUmaEntry(ra, hr, run, se);
  } else {
    MarkMissing(run);
  }
  return 1;
}

void RaceRowsPart::LoadUmaRuns(O_UD& horse) {
  const std::string key = horse.OUIndex.UXCode.str();
  for (OS_UD& run : horse.OURuns) {
    if (IsEndEntry(run)) break;
    if (IsLoadable(run)) LoadRaceRow(run, key);
  }
}

void RaceRowsPart::SetRaceRowServices(std::shared_ptr<RaceRowServices> services) {
  rowServices_ = std::move(services);
}

// Without services, or after a null was set, the shared fallback answers.
RaceRowServices& RaceRowsPart::RowServices() {
  static NoRaceRowServices none;
  return rowServices_ ? *rowServices_ : none;
}

void RaceRowsPart::InitUmaRaceRow(O_UD& horse) {
  horse.OUWakuban = 0;
  horse.OUUmaban = 0;
  horse.OUFutan = 0;
  horse.OUMinarai = 0;
  horse.OUKeiro = 0;
  horse.OUEntryValue = 999;
  horse.OUEntryMark = ' ';
  horse.OUTanOdds = 0;
  horse.OUBataiju = 0;
  // 999 marks "no value", as for a run's OSZogen, since 0 can be a real change.
  horse.OUZogen = 999;
  for (auto& mark : horse.OUUmaMark) mark = "  ";
  horse.OUHoseiMax[kHoseiTurf7] = 0;
  horse.OUHoseiMax[kHoseiOther7] = 0;
  horse.OUNinki = 0;
  horse.OUChakujun = 0;
  horse.OUTorikeshi = 0;
}

}  // namespace zelq

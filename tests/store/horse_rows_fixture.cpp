/*
 * Builds runs from a few values and answers a row source's calls from memory, so rules can be
 * tested without stored data. Store files a run under its runner key, and LoadRaceRow later looks
 * up a run by that same key. The calls about horses all serve the single optional horse, and they
 * fail while it is empty.
 */
#include "horse_rows_fixture.h"

namespace zelq::test {

OS_UD MakeRun(const RunSpec& s) {
  OS_UD run;
  const std::string_view date = s.date;
  run.OSJyoCD = s.place;
  run.OSYear = date.substr(0, 2);
  run.OSMonth = date.substr(2, 2);
  run.OSDay = date.substr(4, 2);
  run.OSKai = s.kai;
  run.OSNichi = s.nichi;
  run.OSRaceNum = s.raceNum;
  run.OSUmaban = "05";
  run.OSStatus = kRunLoaded;
  run.OSClass = static_cast<uint8_t>(s.classCode);
  run.OSKakutei = static_cast<uint8_t>(s.kakutei);
  // A negative nyusen copies the confirmed order: kakutei 3 with nyusen -1 gives OSNyusen 3.
  run.OSNyusen = static_cast<uint8_t>(s.nyusen < 0 ? s.kakutei : s.nyusen);
  run.OSHonsho = s.prize;
  run.OSCourseFlags = static_cast<uint8_t>(s.flags);
  run.OSBaba = static_cast<uint8_t>(s.baba);
  run.OSSyubetu = static_cast<uint8_t>(s.raceKind);
  run.OSSexCD = static_cast<uint8_t>(s.sex);
  run.OSIjyo = static_cast<uint8_t>(s.ijyo);
  return run;
}

std::vector<OS_UD> MakeRuns(const std::vector<RunSpec>& specs) {
  std::vector<OS_UD> runs;
  for (const RunSpec& s : specs) runs.push_back(MakeRun(s));
  runs.push_back(MakeEndEntry());
  return runs;
}

// A return of 1 means a load was tried, whether or not the race was found; 0 means the run's
// status did not ask for one. Only tries are counted in loads.
int FixtureRows::LoadRaceRow(OS_UD& run, std::string_view) {
  if (run.OSStatus != kRunNotLoaded && run.OSStatus != kRunReload) return 0;
  ++loads;
  const auto it = races.find(RunRunnerKey(run));
  if (it == races.end()) {
    // A failed reload gets its own status, so it can be told from a race that was never loaded.
    run.OSStatus = run.OSStatus == kRunReload ? kRunReloadFailed : kRunRaceMissing;
    return 1;
  }
  // The stored race overwrites the whole run, so the caller's horse entry is saved first and put
  // back afterwards.
  const UmaIndexEntry horseEntry = run.OSUma;
  run = it->second;
  run.OSUma = horseEntry;
  run.OSStatus = kRunLoaded;
  return 1;
}

int FixtureRows::FindHorseByPedigreeNo(UmaIndexEntry& entry) {
  if (!horse || entry.UXCode.view() != horse->OUIndex.UXCode.view()) return -1;
  entry = horse->OUIndex;
  return 0;
}

bool FixtureRows::ReadUmaRecord(const UmaIndexEntry&, std::string& text) {
  text = "UM";
  return horse.has_value();
}

bool FixtureRows::DecodeUmaRecord(std::string_view umRecord, O_UD& into) {
  if (umRecord.substr(0, 2) != "UM" || !horse) return false;
  // Runs already in the target are moved out before the assignment replaces them, then placed
  // ahead of the record's own runs.
  std::vector<OS_UD> runs = std::move(into.OURuns);
  into = *horse;
  runs.insert(runs.end(), horse->OURuns.begin(), horse->OURuns.end());
  into.OURuns = std::move(runs);
  return true;
}

}  // namespace zelq::test

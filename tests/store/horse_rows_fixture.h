#pragma once
// Horses and runs for the date rules: runs made from a few values, and a
// HorseRowSource that serves stored races and one horse record from memory.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/horse_row_source.h"

namespace zelq::test {

// A loaded run (OSStatus 1) of a central or local race. `date` is "yymmdd",
// `place` the racecourse code text.
struct RunSpec {
  const char* place = "05";
  const char* date = "130505";
  int classCode = 23;
  int kakutei = 1;
  int prize = 0;
  int flags = 0;  // CourseFlags
  int baba = 1;   // going
  int raceKind = 13;
  int sex = 1;
  int ijyo = 0;
  int nyusen = -1;  // -1: the confirmed order
  char kai = '2';
  char nichi = '6';
  const char* raceNum = "11";
};
OS_UD MakeRun(const RunSpec& s);

// Runs newest first, closed by the end entry.
std::vector<OS_UD> MakeRuns(const std::vector<RunSpec>& specs);

class FixtureRows : public HorseRowSource {
 public:
  // Stored races by runner key (race key and horse number).
  std::map<std::string, OS_UD> races;
  // The one horse record that FindHorseByPedigreeNo finds (by its key).
  std::optional<O_UD> horse;
  int loads = 0;
  int inits = 0;

  void Store(const OS_UD& run) { races[RunRunnerKey(run)] = run; }

  int LoadRaceRow(OS_UD& run, std::string_view horseKey) override;
  int FindHorseByPedigreeNo(UmaIndexEntry& entry) override;
  bool ReadUmaRecord(const UmaIndexEntry& entry, std::string& text) override;
  bool DecodeUmaRecord(std::string_view umRecord, O_UD& into) override;
  void InitUmaRaceRow(O_UD&) override { ++inits; }
};

}  // namespace zelq::test

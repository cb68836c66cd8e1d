#pragma once
// Races for the race-row tests, built with the shared record builder and
// stored through the store's writers, and a fake of the services that the
// race rows read beside the store (marks, additional times, mining).

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/os_ud.h"
#include "store/race_row_services.h"

namespace zelq::test {

struct RunnerSpec {
  int umaban = 0;
  int waku = 0;
  int arrival = 0;           // NyusenJyuni
  int order = 0;             // KakuteiJyuni
  const char* time = "0000"; // "mssd"
  int last3f = 0;            // stored tenths ("012" is 12)
  std::array<int, 4> corners{};
  int trainer = 0;
  int jockey = 0;
  int odds = 0;              // tenths
  int ninki = 0;
  int prize = 0;             // 8 digits, 100 yen
  int ijyo = 0;
  const char* timeDiff = "    ";
  int dmTime = 0;            // 5 digits: minute and seconds-hundredths
  int dmRank = 0;
};

struct RaceSpec {
  std::string raceId;        // 16 characters
  char dataKind = '7';       // '5': race-day results, before the final ones
  int distance = 1600;
  int track = 11;            // turf, left-handed
  int kind = 13;
  int jyoken = 999;
  char grade = ' ';
  std::string name;          // main title, code page 932
  std::vector<int> laps;
  std::array<int, 3> added{};  // added money of places 1-3
  int recordUp = 0;
  std::vector<RunnerSpec> runners;
};

// The 10-digit pedigree number of a runner of the race.
std::string KettoOf(const RaceSpec& race, int umaban);

std::string BuildRa(const RaceSpec& race);
std::string BuildSe(const RaceSpec& race, const RunnerSpec& runner);

// Stores the race and its runners (all but `skip`) through the store's
// writers; false when a writer refused.
bool StoreRace(const RaceSpec& race, int skip = 0);

// Every field that both central loaders fill agrees.
void ExpectSameRow(const OS_UD& fromEntries, const OS_UD& fromRecords);

// A scripted answer for every service.
class FakeRowServices final : public RaceRowServices {
 public:
  std::map<int, std::string> markRecords;  // mark set -> 42 characters
  std::array<std::string, 3> raceMarks{"      ", "      ", "      "};
  std::map<std::string, int> fukaTimes;    // runner key -> time
  std::map<std::string, DmMiningValue> mining;  // runner id -> values
  std::vector<std::string> calls;

  std::string ReadUmaMarkRecord(std::string_view raceKey, int markSet) override;
  std::string GetRaceMark(std::string_view raceKey, int kind) override;
  int32_t GetFukaTime(std::string_view runnerKey) override;
  DmMiningValue GetDmMiningTime(std::string_view runnerId) override;
};

}  // namespace zelq::test

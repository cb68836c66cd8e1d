#pragma once
// What the race-row decoders read of the user's own data and of the mining
// forecasts: horse marks, race marks, additional times and mining values.
// Those stores live above the store; the layer that holds them installs its
// implementation in the store's state, and until then NoRaceRowServices
// answers (no marks, no additional times, no mining values).

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// A mining forecast of one runner.
struct DmMiningValue {
  int32_t time = 0;  // predicted time, hundredths of a second
  int32_t diff = 0;  // the forecast's time difference
  int32_t rank = 0;  // predicted rank
};

class RaceRowServices {
 public:
  virtual ~RaceRowServices() = default;
  // The 42-character record of mark set 1-8 of a race (8-character key):
  // the race mark in characters 1-6, then 2 characters per horse number from
  // character 7; 42 blanks when there is none.
  virtual std::string ReadUmaMarkRecord(std::string_view raceKey, int markSet) = 0;
  // Race mark 1-3 of a race, 6 characters; six blanks when none.
  virtual std::string GetRaceMark(std::string_view raceKey, int kind) = 0;
  // Additional time of a runner (10-character runner key); 0 when none.
  virtual int32_t GetFukaTime(std::string_view runnerKey) = 0;
  // Mining forecast of a runner (18-character runner id); all 0 when none.
  virtual DmMiningValue GetDmMiningTime(std::string_view runnerId) = 0;
};

class NoRaceRowServices final : public RaceRowServices {
 public:
  std::string ReadUmaMarkRecord(std::string_view, int) override { return std::string(42, ' '); }
  std::string GetRaceMark(std::string_view, int) override { return std::string(6, ' '); }
  int32_t GetFukaTime(std::string_view) override { return 0; }
  DmMiningValue GetDmMiningTime(std::string_view) override { return {}; }
};

}  // namespace zelq

/*
 * Lets code that knows only the RaceRowServices interface read the user's marks, added times and
 * mining values. Installing hands one shared object to the running state, and its methods pass
 * each call on to the free functions of the same purpose.
 */
#include "userdata/race_row_services.h"

#include <memory>

#include "app/tvlm.h"
#include "store/race_row_services.h"
#include "userdata/added_times.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_race.h"
#include "userdata/mining_values.h"

namespace zelq {
namespace {

class UserDataRowServices final : public RaceRowServices {
 public:
  std::string ReadUmaMarkRecord(std::string_view raceKey, int markSet) override {
    // The zelq:: prefix is needed here and below: without it the name would find the method
    // itself.
    return zelq::ReadUmaMarkRecord(raceKey, markSet);
  }
  std::string GetRaceMark(std::string_view raceKey, int kind) override {
    return zelq::GetRaceMark(raceKey, kind);
  }
  int32_t GetFukaTime(std::string_view runnerKey) override { return zelq::GetFukaTime(runnerKey); }
  DmMiningValue GetDmMiningTime(std::string_view runnerId) override {
    DmMiningValue v;
    int time = 0, diff = 0, rank = 0;
    // Without a stored value v keeps its defaults.
    if (zelq::GetDmMiningTime(runnerId, &time, &diff, &rank)) v = {time, diff, rank};
    return v;
  }
};

}  // namespace

void InstallUserDataRowServices() {
  Vlm().SetRaceRowServices(std::make_shared<UserDataRowServices>());
}

}  // namespace zelq

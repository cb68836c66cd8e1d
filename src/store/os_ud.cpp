/*
 * Builds the end entry and joins a run's text fields into keys and dates: the runner key extends
 * the race key, and the eight-digit date widens the six-digit one.
 */
#include "store/os_ud.h"

#include "foundation/year_window.h"

namespace zelq {

OS_UD MakeEndEntry() {
  OS_UD run;
  run.OSJyoCD = "  ";
  run.OSYear = "  ";
  run.OSStatus = kRunEnd;
  return run;
}

std::string RunRaceKey(const OS_UD& run) {
  std::string key = run.OSJyoCD.str();
  key += run.OSYear.view();
  key += run.OSKai;
  key += run.OSNichi;
  key += run.OSRaceNum.view();
  return key;
}

std::string RunRunnerKey(const OS_UD& run) {
  return RunRaceKey(run) + run.OSUmaban.str();
}

std::string RunDate6(const OS_UD& run) {
  return run.OSYear.str() + run.OSMonth.str() + run.OSDay.str();
}

std::string RunDate8(const OS_UD& run) { return Date6To8(RunDate6(run)); }

}  // namespace zelq

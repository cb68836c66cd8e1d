/*
 * Copies a run's fields into a HoseiRun and hands it to the corrected-time rules; both storing
 * calls end in CalcHoseiTime, the one place that writes OSHoseiTime here.
 */
#include "store/run_hosei_time.h"

namespace zelq {

HoseiRun HoseiRunOf(const OS_UD& run) {
  HoseiRun r;
  r.status = run.OSStatus;
  r.standardTime = run.OSStx;
  r.runTime = run.OSTime;
  r.additionalTime = run.OSFukaTime;
  r.race = {run.OSClass, run.OSCourseFlags, run.OSKyori, run.OSSyubetu};
  return r;
}

int CalcHoseiTime(OS_UD& run, const HoseiRace* cardRace) {
  run.OSHoseiTime = HoseiTimeOf(HoseiRunOf(run), cardRace);
  return run.OSHoseiTime;
}

int CalcHoseiTimeFor(OS_UD& run, ClassCode classCode, CourseFlags courseFlags,
                     std::uint8_t raceKind, int distance) {
  // HoseiRace takes the distance before the race kind, the reverse of this function's parameters.
  // It lives only for the call below.
  const HoseiRace given{classCode, courseFlags, distance, raceKind};
  return CalcHoseiTime(run, &given);
}

int CalcHoseiTimeAbs(const OS_UD& run) { return HoseiTimeAbsOf(HoseiRunOf(run)); }

}  // namespace zelq

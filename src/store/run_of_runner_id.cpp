/*
 * Cuts each field of the run out of the runner id at its fixed place; the meeting and day numbers
 * also pass through NumStrToCodeChar, while the other fields keep the id's own digits.
 */
#include "store/run_of_runner_id.h"

#include "foundation/code_chars.h"
#include "foundation/race_keys.h"

namespace zelq {

OS_UD MakeRunOfRunnerId(std::string_view id) {
  OS_UD run;
  run.OSJyoCD = PartOf(id, race_id::Place);
  run.OSYear = PartOf(id, race_id::Year2);
  run.OSKai = NumStrToCodeChar(PartOf(id, race_id::Kaiji));
  run.OSNichi = NumStrToCodeChar(PartOf(id, race_id::Nichiji));
  run.OSRaceNum = PartOf(id, race_id::RaceNum);
  run.OSUmaban = PartOf(id, race_id::Umaban);
  run.OSMonth = PartOf(id, race_id::Month);
  run.OSDay = PartOf(id, race_id::Day);
  run.OSStatus = kRunNotLoaded;
  return run;
}

}  // namespace zelq

/*
 * Builds past runs and card runners in memory from short specs, so that the table's tests need no
 * stored races; MakeRunner converts the name to CP932, turns its specs into runs through MakeRun
 * and closes them with the end entry.
 */
#include "screens/matchups/taisen_fixture.h"

#include "foundation/cp932.h"

namespace zelq::test {

OS_UD MakeRun(const RunSpec& s) {
  OS_UD r;
  r.OSJyoCD = s.place;
  r.OSYear = s.date.substr(0, 2);
  r.OSMonth = s.date.substr(2, 2);
  r.OSDay = s.date.substr(4, 2);
  r.OSKai = '1';
  r.OSNichi = '2';
  r.OSRaceNum = s.raceNo;
  r.OSStatus = s.status;
  r.OSNyusen = static_cast<uint8_t>(s.arrival);
  // Without a final position of its own the run takes the arrival order, so arrival 2 alone gives
  // 2 in both fields.
  r.OSKakutei = static_cast<uint8_t>(s.finalPos != 0 ? s.finalPos : s.arrival);
  r.OSCourseFlags = s.course;
  return r;
}

O_UD MakeRunner(const std::string& utf8Name, const std::vector<RunSpec>& runs) {
  O_UD h;
  h.OUDecoded = 1;
  h.OUIndex.UXName = Utf8ToSjis(utf8Name);
  for (const RunSpec& s : runs) h.OURuns.push_back(MakeRun(s));
  h.OURuns.push_back(MakeEndEntry());
  return h;
}

}  // namespace zelq::test

/*
 * Resolves a grid row to its race and starts the video or the course registration for it.
 * ListRowCentralRace is the gate: both commands call it first and return false without acting when
 * it refuses the row. The race travels between them in a local ListRowRace, so nothing is kept
 * from one call to the next.
 */
#include "screens/racelist/dlog_row_race_commands.h"

#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "intake/jv_features.h"
#include "store/os_ud.h"
#include "userdata/course_groups.h"

namespace zelq {

bool ListRowCentralRace(const ListGridData& data, int gridRow, ListRowRace* race) {
  if (gridRow < 1 || static_cast<long>(data.RowCount()) < gridRow) return false;
  const long index = data.RowToListIndex(gridRow);
  if (index < 0 || static_cast<size_t>(index) >= data.RowCount()) return false;
  const OS_UD& row = (*data.rows)[static_cast<size_t>(index)];
  if (row.OSStatus != kRunLoaded) return false;
  const int place = StrToIntZ(row.OSJyoCD.view());
  if (place < 1 || place > 10) return false;
  race->raceId = RaceKeyToRaceId(RunRaceKey(row), row.OSMonth.str() + row.OSDay.str());
  race->distance = row.OSKyori;
  race->trackCode = row.OSTrackCD;
  // The fields are already filled when this length test fails, so a caller must go by the return
  // value and not by the contents of race.
  return race->raceId.size() == 16;
}

bool PlayListRowVideo(const ListGridData& data, int gridRow, bool paddock) {
  ListRowRace race;
  if (!ListRowCentralRace(data, gridRow, &race)) return false;
  if (paddock) {
    Vlm().PlayPaddockVideo(kVideoPlay, race.raceId);
  } else {
    Vlm().PlayRaceVideo(kVideoPlay, -1, race.raceId, -1);
  }
  return true;
}

bool AddListRowCourseToGroup(const ListGridData& data, int gridRow) {
  ListRowRace race;
  if (!ListRowCentralRace(data, gridRow, &race)) return false;
  return AddCourseToGroupBySelect(race.raceId, race.distance, race.trackCode);
}

}  // namespace zelq

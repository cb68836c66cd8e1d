#pragma once
// The race commands of the race list's pop-up on the current row:
// "このレースの映像をレーシングビュアーで再生" (pmLinkRacingViewerClick),
// "このレースのパドック映像をレーシングビュアーで再生" (pmLinkRacingViewerPClick)
// and "このコースをコースグループに登録する" (pmAddCourseGruopClick). They act
// only on a race of the ten central racecourses whose race record was read;
// otherwise they do nothing and say nothing.

#include <string>

#include "screens/racelist/dlog_list_cells.h"

namespace zelq {

struct ListRowRace {
  std::string raceId;  // 16 characters
  int distance = 0;
  int trackCode = 0;
};

// The race of grid row `gridRow` (the current row; 0 none). False when
// there is no such row in the list (a stale row after the list shrank), the
// race data are missing or the racecourse is not one of codes 1-10.
bool ListRowCentralRace(const ListGridData& data, int gridRow, ListRowRace* race);

// The videos go to the intake's player, which reports its own failures.
// False when the row gives no race.
bool PlayListRowVideo(const ListGridData& data, int gridRow, bool paddock);
// The course (racecourse, track and distance) into the group the user picks.
// False when the row gives no race or nothing was added.
bool AddListRowCourseToGroup(const ListGridData& data, int gridRow);

}  // namespace zelq

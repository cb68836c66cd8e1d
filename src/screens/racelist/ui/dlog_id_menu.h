#pragma once
// The race list window's race-id items: the submenu "レースID・コメント・
// レース印の出力" of the basic output menu (race-id lists, n-run ids, the
// comment and race-mark exports, their option items and the two radio
// groups) and the file menu "ファイル(&F)" with the clipboard copies. The
// options live in the window's [DLOG] WindowFlag; an option or radio item
// opens the output menu again.

#include <functional>

#include "screens/racelist/output/dlog_race_id_output.h"

class QMenu;
class QMenuBar;

namespace zelq {

class TfmDlog;

// What the race-id writers read of the window now (the aggregation range set).
RaceIdListView RaceIdViewOf(TfmDlog& w);

// Adds the submenu to the basic output menu; `reopen` opens that menu again.
void AddRaceIdOutputItems(TfmDlog& w, QMenu* basic, const std::function<void()>& reopen);

// The file menu, first in the bar.
void BuildDlogFileMenu(TfmDlog& w, QMenuBar* bar);

}  // namespace zelq

#pragma once
// The race list window's outside lists: the "ﾏｰｸ(&M)" items that mark the
// rows a race-id, horse-name or name list names, the file menu's two items
// that add the runs of a race-id list, and the files dropped on the window
// or on its search-condition dialog, whose lines are read as one race-id
// list (screens/racelist/dlog_list_id_marks.h, dlog_race_id_adds.h).

#include <functional>
#include <string>
#include <vector>

class QMenu;
class QMenuBar;
class QWidget;

namespace zelq {

class ListMarker;
class TfmDlog;

using ListMarkHandler = int (ListMarker::*)(int);

// Adds the list items to the mark menu; `run` refreshes the marker's view
// of the window and calls the handler with the item's tag.
void AddListMarkItems(QMenu* top, const std::function<void(ListMarkHandler, int)>& run);

// Adds "レースIDリストファイルからデータの追加読み込み" and
// "クリップボード内のレースIDリストからデータの追加読み込み" to the file menu.
void AddRaceIdAddItems(TfmDlog& w, QMenuBar* bar);

// Lets `target` (the window or its condition dialog) take dropped files.
void AcceptIdListDrops(TfmDlog& w, QWidget* target);

// The lines of a race-id list added to the window's rows; the rows added.
int AddRaceIdList(TfmDlog& w, const std::vector<std::string>& lines);

// The dropped files' lines added to the window's rows; the rows added.
int DropIdListFiles(TfmDlog& w, const std::vector<std::string>& files);

}  // namespace zelq

#pragma once
// The results window's menus: the menu bar (編集, 検索, 表示, この画面の設定)
// and the grid's pop-up, prepared for the cursor cell each time it opens.
// Every item acts through the window's screen and links
// (screens/results/race/results_links.h) or says that its screen is not built.

#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace zelq {

class TfmDsei;

void BuildResultsMenuBar(TfmDsei& w, QMenuBar& bar);

// The pop-up of the grid: for a selection of more than one cell only the
// range copies and outputs; otherwise the items of the runner and the cell.
void PrepareResultsGridMenu(TfmDsei& w, QMenu& menu);

// The external-file menu ("外部ﾌｧｲﾙ", Shift+F4): the race's memo and external
// file, the diary, course and racecourse memos, and the memos of the
// cursor runner's horse, jockey and trainer.
void PrepareResultsOutLinkMenu(TfmDsei& w, QMenu& menu);

// The four "同重賞・過去10年" items, named prefix + "Dlog", "DlogC", "DlogT"
// and "ALL".
std::vector<QAction*> AddResultsGradeItems(TfmDsei& w, QMenu& menu, const char* prefix);
// The past-race menu "過去レース▼" (Shift+F9): the graded-race items (shown
// for a race with a special race number after 2008) and
// "同コース・タイム(本年)".
void PreparePastRaceMenu(TfmDsei& w, QMenu& menu);

}  // namespace zelq

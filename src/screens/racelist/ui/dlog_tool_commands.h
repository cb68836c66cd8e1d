#pragma once
// Small commands of the race list window's menus: the virtual WIN5 odds and
// the bet simulation hand-off in "表示(&V)", the mark-count frequency and
// the race-time owner reading in "検索(&S)" and the check-horse dates in
// "ツール(&T)".

class QMenuBar;

namespace zelq {

class TfmDlog;

// Adds the items to the window's menus, making "検索(&S)" and "ツール(&T)"
// when the bar has none yet.
void BuildDlogToolCommands(TfmDlog& w, QMenuBar* bar);

}  // namespace zelq

#pragma once
// The results window's menus of the user's data: the 編集 items of added
// times, marks, race marks and bulk comments, the horse-mark palette that a
// double click on a mark cell pops up, and the grid pop-up's check-list
// items. The commands are the core's (race/results_user_marks.h,
// race/results_user_times.h, race/results_bulk_comments.h).

#include <QPoint>

class QMenu;
class QPushButton;

namespace zelq {

class TfmDsei;
struct S_SD;

// Appends the items to the 編集 menu.
void AddResultsUserEditItems(TfmDsei& w, QMenu& edit);

// The palette of mark set `set` for horse number `runner` at `at` (global).
void PopupResultsMarkMenu(TfmDsei& w, int set, int runner, const QPoint& at);

// The grid pop-up's items of the check lists and the added time for the
// runner at the cursor (0: none) and the cursor column's item.
void AddResultsCheckItems(TfmDsei& w, QMenu& menu, int runner, int item);

// Race mark k (1..3) of the race on its panel button.
void ShowResultRaceMarkButton(QPushButton* button, const S_SD& sd, int k, bool loaded);

}  // namespace zelq

#pragma once
// The race-day menu's pop-up "買い目・オッズ一括出力" (F9): the bulk outputs of
// the day's bet tickets and odds, and their settings. The outputs are not
// built yet and say so; the column choice of the bet HTML table works.

#include <functional>

class QMenu;
class QWidget;

namespace zelq {

// The pop-up, owned by `owner`. `reopen` pops it up again (after a setting).
QMenu* BuildBetOddsOutputMenu(QWidget* owner, std::function<void()> reopen);

}  // namespace zelq

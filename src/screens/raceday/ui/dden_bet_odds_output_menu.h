#pragma once
// The race-day menu's pop-up "買い目・オッズ一括出力" (F9): the bulk outputs of
// the day's bet tickets and odds, and their settings. The odds files for
// other programs, the time-series and popularity outputs, their two check
// settings, the time-series conditions they apply and the column choice of
// the bet HTML table work, and so do the bet-ticket forms
// (dden_bulk_output_menus.h).

#include <functional>

class QMenu;
class QWidget;

namespace zelq {
class TDden;
}

namespace zelq {

// The pop-up of the menu `day`, owned by `owner`. `reopen` pops it up again
// (after a setting).
QMenu* BuildBetOddsOutputMenu(QWidget* owner, TDden& day, std::function<void()> reopen);

}  // namespace zelq

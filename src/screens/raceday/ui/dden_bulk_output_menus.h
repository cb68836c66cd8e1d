#pragma once
// The race-day menu's bulk outputs as the user reaches them: the pop-up
// "<<出馬表一括出力>>" (F8 and "ファイル" > "出馬表一括出力(&O)") with the
// output settings beside its items, the bet-ticket forms of the bet and
// odds pop-up, and the file menu's external index files and personal-data
// export.

#include <functional>

class QMenu;
class QWidget;

namespace zelq {

class TDden;

// The pop-up of the menu `day`, owned by `owner`; `reopen` pops it up again
// after a setting.
QMenu* BuildBulkCardOutputMenu(QWidget* owner, TDden& day, std::function<void()> reopen);
// Pops up the pop-up of the window of `day` (made on first use).
void PopupBulkCardOutputMenu(TDden& day);

// The items of "<<買い目・その他一括出力>>".
void AddBulkBetOutputItems(QMenu* menu, TDden& day);

// "外部指数用ファイル出力" and the hidden personal-data export of the file menu.
void AddBulkFileItems(QMenu* file, TDden& day);

// The developer mode's items of "ﾌｧｲﾙ出力2": the formatted outputs per
// racecourse and "VLX+VLA" (its writers are not built: it says so).
void AddBulkDeveloperItems(QMenu* out2, TDden& day);

// Installs F8's command, the developer mode's dummy index files and the wait
// window of the bulk runs; once, with the race-day screens.
void RegisterBulkOutputs();

}  // namespace zelq

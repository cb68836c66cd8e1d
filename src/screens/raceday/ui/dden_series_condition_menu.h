#pragma once
// The time-series condition settings of the race-day menu's bet and odds
// output pop-up: the sub-menu "　[設定] 指定時系列オッズの出力内容 (PART …)"
// with the fourteen PART combinations the chosen-snapshot outputs apply
// ([ODDS_FILE] OutCondCont) and "[設定] 指定時系列オッズ条件設定", which opens
// the settings dialog at its time-series page. Each item pops the output
// menu up again afterwards.

#include <functional>

class QMenu;

namespace zelq {

// Adds the sub-menu to `menu`; its caption, the PART captions and the check
// of the stored combination follow the settings whenever `menu` opens.
void AddSeriesConditionMenu(QMenu* menu, std::function<void()> reopen);

// The same sub-menu with the screen's own handlers: `select` gets the
// chosen combination, `setConditions` runs "[設定] 指定時系列オッズ条件設定".
struct SeriesConditionActions {
  std::function<void(int combination)> select;
  std::function<void()> setConditions;
};
void AddSeriesConditionMenu(QMenu* menu, const SeriesConditionActions& actions);

}  // namespace zelq

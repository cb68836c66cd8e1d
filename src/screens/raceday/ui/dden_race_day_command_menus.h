#pragma once
// The commands of the race-day menu in its Qt window: the items of the view
// menu that start other screens for the day, the search menu, the screen's
// settings menu (the racing-viewer checks), the find button's pop-up, the
// race items of the grids' pop-up and the WIN5 page with its button.

class QEvent;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace zelq {

class TDden;

// Appends the day's screen commands to the view menu "表示(&V)".
void AddRaceDayViewCommands(QMenu* view, TDden& core);
// "検索(&S)" and "この画面の設定(&C)" on the menu bar.
void AddRaceDaySearchMenu(QMenuBar* bar, TDden& core);
void AddRaceDaySettingsMenu(QMenuBar* bar, TDden& core);
// The tool button "検索" with its pop-up ("１頭", "クリップボード").
QToolButton* MakeRaceDayFindButton(QWidget* parent, TDden& core);
// The items of the race at the cursor in a grid's pop-up (the current race
// is set before the pop-up opens).
void AddRacePopupCommands(QMenu* popup, TDden& core);
// A horse name dragged onto a grid of races: accepted when it looks like a
// name, and a drop says where the horse runs. True when `event` was a drag
// or drop and has been handled.
bool HandleHorseNameDrop(QEvent* event, TDden& core);
// The page "WIN5経過": the button "WIN5データ取得・更新" over the progress memo.
QWidget* MakeWin5Page(QWidget* parent, TDden& core, QPlainTextEdit** memo);
// The button "仮WIN5" and the memo as the core's WIN5 state says.
void ShowWin5State(const TDden& core, QToolButton* button, QPlainTextEdit* memo);

}  // namespace zelq

#pragma once
// The race-list menu "pmRaceList" of the race-day menu, popped up by the
// menu and by the race cards opened from it: one column per racecourse,
// each headed by its place and date.

class QMenu;
class QWidget;

namespace zelq {

class TDden;

// The menu for a card showing race `raceIndex` (-1: none), owned by
// `parent`; the caller pops it up. A race's button (object name "raceItem",
// property "tag" its race index) closes the menu and hands the race to the
// calling card (TDden::pmSelRaceListClick).
QMenu* MakeRaceListMenu(QWidget* parent, TDden& core, int raceIndex);

}  // namespace zelq

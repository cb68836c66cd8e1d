#pragma once
// The race card's race-day commands in its menus: the edit menu's manual
// entries and real-time fetch, the pop-up of the real-time data kinds
// (pmJvRtData, also below "▼" of the tool bar) with the meeting
// information, the switch that allows typed win odds, and the view menu's
// mining kinds, race data view and racing-viewer videos.

#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace zelq {

class RaceCard;

// Adds the menus to `bar` (the view menu is the one named "mmView", the
// settings menu "mmCardSettings") and makes pmJvRtData a child of `window`.
void AddCardRealtimeMenus(QWidget* window, RaceCard& card, QMenuBar* bar);

// pmJvRtData as a child of `parent`: the data kinds of the fetch, then
// "開催情報"; `chosen` gets the kind's Tag (99 the meeting information).
QMenu* MakeCardRealtimeMenu(QWidget* parent, const std::function<void(int tag)>& chosen);

// The real-time data pop-up of the window; nullptr before the menus exist.
QMenu* CardRealtimeMenu(QWidget* window);

}  // namespace zelq

#pragma once
// What the walk asks of each screen it opens, beyond its controls' fit:
// it is in front and active; it is whole (no grid cell shows its text cut
// or elided, no scroll bar on a window whose content fits the room it has,
// no tool-bar caption cut or pushed into the bar's overflow); the side
// panels leave the workspace usable; and closing a screen opened from a
// race card gives the front and the keys back to the card, so that the next
// Escape closes the card alone and not the race-day menu with its cards.
// Each fault is one line naming the window.

#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace zelq::test {

// The faults `window` shows now, for the looks of it that need no later
// event (the Escape check needs the screen to close: see CheckOpenedScreen).
QStringList OpenedScreenFaults(QWidget* window);

// Reports the faults of `window` (each once in a test program) as failures
// of the running test, `what` saying where the walk was; a screen opened
// from a race card is watched until it closes, and a fault then is reported
// the same way.
void CheckOpenedScreen(QWidget* window, const std::string& what);

}  // namespace zelq::test

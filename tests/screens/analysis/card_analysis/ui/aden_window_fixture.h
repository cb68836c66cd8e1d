#pragma once
// The card analysis of a generated day in the started program: the first
// card opened, then the race-day menu's F6.

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "../../../racecard/card/ui/card_window_fixture.h"
#include "app/ui/started_program.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/raceday/ui/dden_window.h"

namespace zelq::test {

// A key pressed and let go on `w`, the events handled.
inline void PressAdenKey(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, mods);
  QApplication::sendEvent(w, &down);
  QKeyEvent up(QEvent::KeyRelease, key, mods);
  QApplication::sendEvent(w, &up);
  QApplication::processEvents();
}

inline TfmAden* OpenDayCardAnalysis(StartedProgram& p) {
  TDden* day = nullptr;
  if (OpenGeneratedCard(p.session(), &day) == nullptr) return nullptr;
  DdenWindow* menu = ChildWindows<DdenWindow>(p.session())[0];
  p.window().mdiArea()->setActiveSubWindow(menu->subWindow());
  Settle(p.window());
  menu->grid(0)->setFocus();
  PressAdenKey(menu->grid(0), Qt::Key_F6);
  Settle(p.window());
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* a = qobject_cast<TfmAden*>(sub)) return a;
  }
  return nullptr;
}

}  // namespace zelq::test

/*
 * Sizes and places a form on the screen that shows the main window. Qt supplies that screen's work
 * area and dots per inch, CenteredPlacement turns them into a rectangle, and the form takes it
 * over. The same rectangle feeds the text shown in developer mode.
 */
#include "foundation/ui/monitor_placement_qt.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "foundation/monitor_placement.h"
#include "foundation/shared_state.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The main window "TVLM", else the form's own window.
QWidget* MainWindowOf(QWidget* form) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == QLatin1String("TVLM")) return w;
  }
  return form->window();
}

}  // namespace

void CenterOnMainMonitor(QWidget* form, int width, int height, bool scale) {
  QScreen* screen = MainWindowOf(form)->screen();
  // A window without a screen falls back to the primary one; with no screen at all the form keeps
  // the geometry it had.
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect work = screen->availableGeometry();
  // The origin goes along with the size, because the work area of a second monitor seldom starts
  // at 0, 0.
  const PlacementRect r = CenteredPlacement({work.x(), work.y(), work.width(), work.height()},
                                            width, height, scale,
                                            static_cast<int>(screen->logicalDotsPerInch()));
  form->setGeometry(r.left, r.top, r.width, r.height);
  if (Shared().DeveloperMode && (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
    Shared().messenger().Show(PlacementText(FromQString(form->objectName()),
                                            FromQString(form->windowTitle()), r,
                                            static_cast<int>(QGuiApplication::screens().indexOf(screen))));
  }
}

}  // namespace zelq

/*
 * Chooses the bounds a window opens with, measured against the primary screen.
 */
#include "foundation/ui/kept_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace zelq {

WindowBounds KeptWindowPlace(WindowBounds* kept, bool keep) {
  constexpr int kWidth = 700, kHeight = 480;
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
  // On 1024 x 768 this gives x = 162 and y = 144; on a screen smaller than the window the place
  // stops at 0.
  const WindowBounds defaults{std::max(0, (area.width() - kWidth) / 2),
                              std::max(0, (area.height() - kHeight) / 2), kWidth, kHeight};
  if (!keep || (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier)) return defaults;
  *kept = RepairKeptBounds(*kept, defaults, area.width(), area.height());
  return *kept;
}

}  // namespace zelq

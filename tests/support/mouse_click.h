#pragma once
// A left click as the user makes it: the press and release at `at` in
// `target`'s coordinates (for an item view, its viewport).

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

namespace zelq::test {

inline void LeftClick(QWidget* target, const QPointF& at) {
  const QPointF global = target->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

}  // namespace zelq::test

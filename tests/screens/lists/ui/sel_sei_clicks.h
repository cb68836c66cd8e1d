#pragma once
// A double click on a cell of the meeting selection's year grid, as the
// lists' window tests choose a meeting with it.

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>

namespace zelq::test {

inline void ChooseMeetingCell(QTableWidget* t, int row, int col) {
  const QPointF at = t->visualRect(t->model()->index(row, col)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, t->viewport()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &e);
  }
}

}  // namespace zelq::test

/*
 * Fills a tool bar with one button per function key and sends clicks to the shared guide. The
 * buttons start out as plain "F2" to "F12"; Refresh() replaces these with the labels of the row in
 * front.
 */
#include "app/ui/function_key_bar.h"

#include <QApplication>
#include <QToolButton>

#include "app/tvlm.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

FunctionKeyBar::FunctionKeyBar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("plFuncKey"));
  setMovable(false);
  for (int n = 2; n <= 12; ++n) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("btnF%1").arg(n));
    b->setText(QStringLiteral("F%1").arg(n));
    b->setMinimumWidth(72);
    connect(b, &QToolButton::clicked, this, [n] {
      // A click counts as shifted when Shift is held or the shift row is in front.
      const bool shift = QApplication::keyboardModifiers() & Qt::ShiftModifier;
      Vlm().FunctionKeys.Press(n, shift || Vlm().FunctionKeys.frontRow() ==
                                               FunctionKeyGuide::Row::kShift);
    });
    addWidget(b);
    buttons_[n - 2] = b;
  }
}

void FunctionKeyBar::Refresh() {
  const FunctionKeyGuide& g = Vlm().FunctionKeys;
  for (int n = 2; n <= 12; ++n) buttons_[n - 2]->setText(ToQString(g.Label(g.frontRow(), n)));
}

}  // namespace zelq

#pragma once
// The push buttons of the odds window and its panels: named for the
// window's commands and taking no keyboard focus, with an optional hint.

#include <QPushButton>

#include "foundation/ui/qt_text.h"

namespace zelq {

inline QPushButton* OddsButton(QWidget* parent, const char8_t* caption, const char* name,
                               const char8_t* hint = nullptr) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  if (hint != nullptr) b->setToolTip(Q(hint));
  return b;
}

}  // namespace zelq

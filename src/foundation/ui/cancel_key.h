#pragma once
// The key that closes a picking dialog without a choice: Esc, or "/" on the
// number pad.

#include <QKeyEvent>

namespace zelq {

inline bool IsCancelKey(const QKeyEvent* e) {
  return e->key() == Qt::Key_Escape ||
         (e->key() == Qt::Key_Slash && (e->modifiers() & Qt::KeypadModifier));
}

}  // namespace zelq

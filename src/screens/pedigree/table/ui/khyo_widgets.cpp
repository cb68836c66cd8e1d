/*
 * Supplies the pedigree windows with tool buttons, colours, the drawing font and a small state
 * machine that turns mouse events into name drags.
 */
#include "screens/pedigree/table/ui/khyo_widgets.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QToolButton>
#include <algorithm>

#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

QToolButton* KettoTool(QWidget* parent, const char* name, const char8_t* text,
                       const char8_t* hint) {
  QToolButton* b = NamedToolButton(parent, name, text);
  if (hint != nullptr) b->setToolTip(Q(hint));
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QColor KettoFace(const KettoBack& back) {
  return back.colored ? ToQColor(back.color) : QApplication::palette().color(QPalette::Button);
}

void SetKettoBack(QWidget* w, const KettoBack& back) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, KettoFace(back));
  w->setPalette(p);
  // Without this a child widget does not paint its palette's Window colour.
  w->setAutoFillBackground(true);
}

QFont KettoImageFont(int size, bool bold) {
  QFont f = MapFont(SJ(u8"MS UI Gothic"), std::max(1, size));
  f.setBold(bold);
  return f;
}

// A left press stores its point and slot; a later move starts the drag once it is on the same slot
// and at least Qt's drag distance away. Presses return false, so the widget still receives them.
bool KettoNameDrag::Filter(QWidget* source, QEvent* event, int slot, bool busy,
                           const std::string& name) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    slot_ = -1;
    return false;
  }
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove) return false;
  auto* m = static_cast<QMouseEvent*>(event);
  if (event->type() == QEvent::MouseButtonPress) {
    if (m->button() != Qt::LeftButton) return false;
    at_ = m->position().toPoint();
    // -1 matches no slot, so the moves after a press while busy start nothing.
    slot_ = busy ? -1 : slot;
    return false;
  }
  if ((m->buttons() & Qt::LeftButton) == 0 || slot_ != slot ||
      (m->position().toPoint() - at_).manhattanLength() < QApplication::startDragDistance()) {
    return false;
  }
  // Forgotten before the drag runs, so one press gives at most one drag, even when the name is
  // empty.
  slot_ = -1;
  if (name.empty()) return false;
  auto* drag = new QDrag(source);
  auto* mime = new QMimeData;
  mime->setText(ToQString(name));
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
  return true;
}

}  // namespace zelq

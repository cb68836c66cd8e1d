#pragma once
// What the two pedigree tables' windows share of their widgets: the tool
// buttons, a panel's or cell's colour (the window face when uncoloured) and
// the drawing's font.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <string>

#include "screens/pedigree/table/khyo_cells.h"

class QEvent;
class QToolButton;
class QWidget;

namespace zelq {

// A tool button called `name` that never takes the focus.
QToolButton* KettoTool(QWidget* parent, const char* name, const char8_t* text,
                       const char8_t* hint = nullptr);
QColor KettoFace(const KettoBack& back);
// Fills the widget's background with the colour.
void SetKettoBack(QWidget* w, const KettoBack& back);
// "MS UI Gothic" of that size (at least 1).
QFont KettoImageFont(int size, bool bold);

// A name dragged off a label or panel with the left button, for the
// screens that take a dropped name; the second click of a double click
// starts none.
class KettoNameDrag {
 public:
  // True when the event started a drag of the name (not blank) from
  // `source`; a press while busy starts none.
  bool Filter(QWidget* source, QEvent* event, int slot, bool busy, const std::string& name);

 private:
  QPoint at_;
  int slot_ = -1;
};

}  // namespace zelq

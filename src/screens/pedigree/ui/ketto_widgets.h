#pragma once
// What the two pedigree tables' windows share of their widgets: the tool
// buttons, a panel's or cell's colour (the window face when uncoloured) and
// the drawing's font.

#include <QColor>
#include <QFont>

#include "screens/pedigree/ketto_cells.h"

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

}  // namespace zelq

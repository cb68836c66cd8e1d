/*
 * Compares the sheets first, so that an equal one costs no polishing.
 */
#include "foundation/ui/style_sheet.h"

#include <QString>
#include <QWidget>

namespace zelq {

void SetStyleSheet(QWidget* widget, const QString& sheet) {
  if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

}  // namespace zelq

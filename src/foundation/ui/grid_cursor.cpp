#include "foundation/ui/grid_cursor.h"

#include <QPalette>
#include <QTableView>

namespace zelq {

void FrameCursorCell(QTableView* grid) {
  grid->setStyleSheet(QStringLiteral("QTableView::item:focus { border: 1px solid #800000; }"));
  QPalette plain = grid->palette();
  plain.setColor(QPalette::Highlight, Qt::transparent);
  plain.setColor(QPalette::HighlightedText, Qt::black);
  grid->setPalette(plain);
}

}  // namespace zelq

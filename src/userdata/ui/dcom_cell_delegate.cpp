/*
 * Paints one cell of the old comment list, asking the list for its colours, text and check type at
 * each paint, so the delegate keeps no cell data. The background goes first, then a badge or text,
 * and the cursor frame last so that nothing covers it.
 */
#include "userdata/ui/dcom_cell_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/vga_colors.h"
#include "userdata/old_comment_list.h"
#include "userdata/ui/check_badge.h"

namespace zelq {

DcomCellDelegate::DcomCellDelegate(OldCommentList& list, QObject* parent)
    : QStyledItemDelegate(parent), list_(list), gothic_(MapFont(SJ(u8"MS UI Gothic"), 9)) {}

// Cells in this font ignore the view's font, so a change of the grid's size must be passed on here
// as well.
void DcomCellDelegate::SetGridFontSize(int pointSize) { gothic_.setPointSize(pointSize); }

void DcomCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // The list counts rows from 1: model row 0 is list row 1.
  const int column = index.column(), row = index.row() + 1;
  const OldCommentCellStyle s = list_.CellStyle(column, row);
  const QRect cell = option.rect;
  p->save();
  p->fillRect(cell, ToQColor(s.back));
  const bool checkColumn =
      (list_.LoadedKind() == dcom_tab::kUma && column == 1) ||
      (OldCommentList::IsDetailTab(list_.LoadedKind()) && column == dcom_col::kCheck);
  // A check cell gets only its badge, neither text nor circle.
  if (checkColumn) {
    DrawCheckBadge(p, cell, list_.CheckType(row));
  } else {
    p->setFont(s.gothic ? gothic_ : option.font);
    p->setPen(ToQColor(s.text));
    p->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                ToQString(list_.CellText(column, row)));
    if (s.circle) {
      p->setBrush(Qt::NoBrush);
      // The 16-pixel circle is centred vertically: in a cell 20 high it starts 2 pixels down.
      p->drawEllipse(QRect(cell.left() + 1, cell.top() + (cell.height() - 16) / 2, 16, 16));
    }
  }
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (view != nullptr && view->currentIndex() == index) DrawCursorFrame(p, cell);
  p->restore();
}

}  // namespace zelq

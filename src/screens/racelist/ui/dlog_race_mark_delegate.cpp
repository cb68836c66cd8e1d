/*
 * Draws a race-mark item in layers, row background first, then the mark's coloured box, then its
 * text, and sizes it from the dialog's percentage.
 */
#include "screens/racelist/ui/dlog_race_mark_delegate.h"

#include <QPainter>

#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/ui/qt_color.h"

namespace zelq {
namespace {

constexpr int kRaceMarkItemHeight = 16;

}  // namespace

void RaceMarkItemDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  p->fillRect(option.rect, selected ? QColor(0, 0, 128) : QColor(Qt::white));
  const QString text = index.data(Qt::DisplayRole).toString();
  const int code = index.data(kRaceMarkColourRole).toInt();
  const QFontMetrics fm(option.font);
  // The box is only as wide as the text, so the selection colour stays visible around the mark.
  const QRect box(option.rect.left() + 4, option.rect.top() + 2, fm.horizontalAdvance(text),
                  fm.height());
  p->fillRect(box, ToQColor(CellColorOfCode(code)));
  p->setPen(ToQColor(CellTextColorOfCode(code)));
  p->setFont(option.font);
  p->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
}

QSize RaceMarkItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  // Read through the pointer at each call, so the int must outlive the delegate; the width stays
  // the base class's.
  int percent = *percent_;
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  s.setHeight(ScaleByPercent(kRaceMarkItemHeight, percent));
  return s;
}

}  // namespace zelq

/*
 * Paints a cell's course-group labels and gives a group badge its pop-up for leaving the group.
 * CourseGroupLabels does the layout from the cell's edges and the width of a "W", and the drawing
 * here adds colours and small offsets.
 */
#include "userdata/ui/course_group_labels.h"

#include <QAction>
#include <QColor>
#include <QMenu>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "foundation/mark_colors.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/course_groups.h"

namespace zelq {

int DrawCourseGroupLabels(QPainter* p, int size, std::string_view codes, const QRect& cell,
                          const QColor& background, bool grey) {
  // Without codes the cell is not even filled, so the caller's own background stays.
  if (codes.empty()) return 0;
  p->save();
  p->fillRect(cell, background);
  const int w = p->fontMetrics().horizontalAdvance(QLatin1Char('W'));
  // Selection is recognised by the exact navy background, and it wins over grey.
  const bool selected = background == QColor(0, 0, 0x80);
  int right = 0;
  for (const CourseGroupLabel& l :
       CourseGroupLabels(size, codes, cell.left(), cell.left() + cell.width(), w)) {
    QColor text = Qt::black;
    if (selected) {
      text = Qt::white;
      p->setPen(Qt::NoPen);
      p->setBrush(Qt::NoBrush);
    } else if (grey) {
      text = QColor(0xC0, 0xC0, 0xC0);
      p->setPen(Qt::NoPen);
      p->setBrush(Qt::NoBrush);
    } else {
      p->setPen(Qt::black);
      p->setBrush(ToQColor(CellColorOfCode(l.colourCode)));
      text = ToQColor(CellTextColorOfCode(l.colourCode));
    }
    // The box runs from left + 4 to right and the text area from left to right + 4, so both share
    // a centre: with 10 and 50 they are 14 to 50 and 10 to 54, centred on 32.
    p->drawRoundedRect(QRect(QPoint(l.left + 4, cell.top() + 1), QPoint(l.right, cell.bottom())), 2, 2);
    p->setPen(text);
    p->drawText(QRect(QPoint(l.left, cell.top() + 2), QPoint(l.right + 4, cell.bottom() - 1)),
                Qt::AlignCenter, ToQString(l.text));
    right = l.right + 4;
  }
  p->restore();
  return right;
}

void AddCourseGroupBadgeMenu(QWidget* badge, std::function<void()> removed) {
  badge->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(badge, &QWidget::customContextMenuRequested, badge,
                   [badge, removed = std::move(removed)](const QPoint& at) {
                     // exec() waits until the pop-up closes, so the menu can be local and the
                     // inner slot can refer to `removed` instead of copying it.
                     QMenu menu(badge);
                     QAction* out = menu.addAction(Q(u8"このコースグループの登録から外す"));
                     out->setObjectName(QStringLiteral("pmRemoveCourseGroup"));
                     QObject::connect(out, &QAction::triggered, badge, [badge, &removed] {
                       // The hint is read at the click, not when the menu is attached; `removed`
                       // is called if the removal succeeded and a function was given.
                       if (RemoveCourseGroupMemberOfHint(FromQString(badge->toolTip())) && removed) removed();
                     });
                     menu.exec(badge->mapToGlobal(at));
                   });
}

}  // namespace zelq

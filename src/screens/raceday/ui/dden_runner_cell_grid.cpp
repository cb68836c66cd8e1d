/*
 * Draws runner cells from the look their RunnerCellGrid reports, and routes header clicks, row
 * clicks and Enter to callbacks given by the page. NewRunnerGrid ties model, cells and painter
 * together; the page must install its own event filter and forward to RunnerGridEvent.
 */
#include "screens/raceday/ui/dden_runner_cell_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <algorithm>

#include "foundation/ui/cell_text.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

void RunnerCellPainter::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CheckHorseCellLook look = cells_.Look(index.row(), index.column());
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(look.brush));
  QFont font = option.font;
  // The floor of 1 keeps the size positive, as Qt requires; it also covers the -1 of a font sized
  // in pixels.
  if (look.smaller) font.setPointSizeF(std::max(font.pointSizeF() - 1, 1.0));
  p->setFont(font);
  if (look.typeBadge) {
    p->setPen(Qt::NoPen);
    p->setBrush(ToQColor(look.badge));
    p->drawRoundedRect(r.adjusted(2, 2, 0, 0), 4, 4);
    // The badge was drawn without a pen, so one must be set again or the text would not show.
    p->setPen(ToQColor(look.textColor));
    DrawCellText(*p, r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(look.text));
  } else {
    p->setPen(ToQColor(look.textColor));
    DrawCellText(*p, r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(look.text));
  }
  // The header row is never framed, even when it has the focus.
  if ((option.state & QStyle::State_HasFocus) != 0 && index.row() > 0) {
    p->setPen(QColor(0x80, 0x00, 0x00));
    // Clears the badge's brush, which would otherwise fill the frame and cover the text.
    p->setBrush(Qt::NoBrush);
    p->drawRect(r.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

QTableView* NewRunnerGrid(GridModel& model, const RunnerCellGrid& cells, const char* name, QWidget* parent) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setModel(&model);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // setItemDelegate takes no ownership; the grid as parent deletes the painter. The painter holds
  // a reference to cells, which must outlive the grid.
  grid->setItemDelegate(new RunnerCellPainter(cells, grid));
  return grid;
}

bool RunnerGridEvent(QTableView& grid, QObject* watched, QEvent* event, const std::function<void(int)>& sort,
                     const std::function<void(int)>& setCursorRow, const std::function<void(int, int)>& act) {
  if (watched == grid.viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex at = grid.indexAt(mouse->position().toPoint());
    if (at.isValid() && at.row() == 0) {
      if (mouse->button() == Qt::LeftButton) sort(at.column());
      return true;
    }
    // The event is not used up here, so the table still does its own selection.
    if (at.isValid()) setCursorRow(at.row());
  }
  if (watched == &grid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      const QModelIndex at = grid.currentIndex();
      if (at.isValid() && at.row() > 0) act(at.row(), at.column());
      return true;
    }
  }
  return false;
}

}  // namespace zelq

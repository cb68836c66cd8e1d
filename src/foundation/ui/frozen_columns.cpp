#include "foundation/ui/frozen_columns.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace zelq {

FrozenColumns::FrozenColumns(QTableView* view) : QObject(view), view_(view), overlay_(new QTableView(view)) {
  overlay_->setObjectName("frozenColumns");
  overlay_->setModel(view->model());
  overlay_->setItemDelegate(view->itemDelegate());
  overlay_->setSelectionModel(view->selectionModel());
  overlay_->setFocusPolicy(Qt::NoFocus);
  overlay_->horizontalHeader()->hide();
  overlay_->verticalHeader()->hide();
  overlay_->setFrameShape(QFrame::NoFrame);
  overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  overlay_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  overlay_->hide();
  view->viewport()->stackUnder(overlay_);
  connect(view->verticalScrollBar(), &QScrollBar::valueChanged, overlay_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(overlay_->verticalScrollBar(), &QScrollBar::valueChanged, view->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
  view->installEventFilter(this);
  overlay_->viewport()->installEventFilter(this);
}

void FrozenColumns::SetCount(int n) {
  count_ = std::max(n, 0);
  Place();
}

int FrozenColumns::Width() const {
  const int n = std::min(count_, view_->model() != nullptr ? view_->model()->columnCount() : 0);
  int width = 0;
  for (int c = 0; c < n; ++c) width += view_->columnWidth(c);
  return width;
}

void FrozenColumns::Place() {
  const int cols = view_->model() != nullptr ? view_->model()->columnCount() : 0;
  const int n = std::min(count_, cols);
  if (n <= 0) {
    overlay_->hide();
    return;
  }
  for (int c = 0; c < cols; ++c) {
    overlay_->setColumnHidden(c, c >= n);
    if (c < n) overlay_->setColumnWidth(c, view_->columnWidth(c));
  }
  overlay_->setShowGrid(view_->showGrid());
  overlay_->verticalHeader()->setMinimumSectionSize(1);
  overlay_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
  // A grid whose titles are its header row: the overlay shows the fixed
  // columns' titles above them, where their widths are dragged too.
  QHeaderView* titles = view_->horizontalHeader();
  const bool header = !titles->isHidden();
  FollowOverlayTitles();
  overlay_->horizontalHeader()->setVisible(header);
  int top = 0;
  if (header) {
    overlay_->horizontalHeader()->setStyleSheet(titles->styleSheet());
    overlay_->horizontalHeader()->setFont(titles->font());
    overlay_->horizontalHeader()->setFixedHeight(titles->height());
    overlay_->horizontalHeader()->setMinimumSectionSize(titles->minimumSectionSize());
    // A fixed title is dragged where the grid's own title could be.
    for (int c = 0; c < n; ++c) overlay_->horizontalHeader()->setSectionResizeMode(c, titles->sectionResizeMode(c));
    top = titles->height();
  }
  overlay_->setGeometry(view_->frameWidth(), view_->frameWidth(), Width(), top + view_->viewport()->height());
  overlay_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
  overlay_->show();
  if (header) overlay_->raise();  // above the grid's own header row
}

void FrozenColumns::FollowOverlayTitles() {
  QHeaderView* own = overlay_->horizontalHeader();
  if (followed_ == own) return;
  followed_ = own;
  // A fixed column's width dragged on its title is the grid's column width.
  connect(own, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
    if (column < count_ && view_->columnWidth(column) != size) view_->setColumnWidth(column, size);
  });
  // Its clicks are the grid's (the press and release are handed on), never
  // a second signal of its own.
  own->setSectionsClickable(false);
  own->viewport()->installEventFilter(this);
}

bool FrozenColumns::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_) {
    if (event->type() == QEvent::Resize) Place();
    return false;
  }
  // A press and a release on a fixed title reach the grid's title row too:
  // there a click sorts (the screens listen to the grid's title row only),
  // and the end of a drag keeps the widths dragged.
  if (followed_ != nullptr && watched == followed_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(event);
      QHeaderView* titles = view_->horizontalHeader();
      const QPointF at = m->position() + QPointF(-titles->offset(), 0);
      QMouseEvent moved(m->type(), at, titles->viewport()->mapToGlobal(at), m->button(),
                        m->buttons(), m->modifiers());
      QCoreApplication::sendEvent(titles->viewport(), &moved);
    }
    return false;
  }
  // The overlay's columns lie where the grid's first columns would be
  // without the sideways scroll: the grid takes the event there.
  const QPoint shift(-view_->horizontalHeader()->offset(), 0);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      const QPointF at = m->position() + shift;
      QMouseEvent moved(m->type(), at, view_->viewport()->mapToGlobal(at), m->button(), m->buttons(),
                        m->modifiers());
      QCoreApplication::sendEvent(view_->viewport(), &moved);
      return true;
    }
    case QEvent::ContextMenu: {
      auto* c = static_cast<QContextMenuEvent*>(event);
      QContextMenuEvent moved(c->reason(), c->pos() + shift, c->globalPos(), c->modifiers());
      QCoreApplication::sendEvent(view_->viewport(), &moved);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace zelq

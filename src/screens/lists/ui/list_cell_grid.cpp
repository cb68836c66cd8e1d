#include "screens/lists/ui/list_cell_grid.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <algorithm>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

QVariant ListCellData(const KaigaiCell& c, int role) {
  switch (role) {
    case list_role::kUiGothic:
      return c.uiGothic;
    case list_role::kBold:
      return c.bold;
    case list_role::kBadgeText:
      return c.badgeType >= 0 ? QVariant(ToQString(c.badgeText)) : QVariant();
    case list_role::kBadgeBack:
      return QBrush(ToQColor(c.badgeBack));
    case list_role::kBadgeFont:
      return QBrush(ToQColor(c.badgeFont));
    default:
      return ListCellColours(c, role);
  }
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const auto* view = qobject_cast<const QTableView*>(parent());
  const QRect r = option.rect;
  painter->save();
  painter->setClipRect(r);
  const QVariant back = index.data(Qt::BackgroundRole);
  const bool rule = index.data(list_role::kRule).toBool();
  painter->fillRect(rule ? r.adjusted(0, 0, 0, -1) : r,
                    back.isValid() ? back.value<QBrush>() : QBrush(gridBack));
  if (rule) {
    painter->setPen(Qt::black);
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  }
  QFont f = index.data(list_role::kUiGothic).toBool() ? uiGothic : option.font;
  f.setBold(index.data(list_role::kBold).toBool());
  if (index.data(list_role::kSmaller).toBool() && f.pointSize() > 0) {
    f.setPointSize(std::max(4, f.pointSize() - 2));
  }
  painter->setFont(f);
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  if (index.data(list_role::kTextTop).toBool()) {
    painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop,
                      index.data().toString());
  } else {
    painter->drawText(r.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
  }
  const QVariant badge = index.data(list_role::kBadgeText);
  if (badge.isValid()) {
    const QRect inside = r.adjusted(2, 2, -2, -2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(list_role::kBadgeBack).value<QBrush>());
    painter->drawRoundedRect(inside, 4, 4);
    painter->setPen(index.data(list_role::kBadgeFont).value<QBrush>().color());
    painter->drawText(inside, Qt::AlignCenter, badge.toString());
  }
  if (view != nullptr && view->currentIndex() == index) {
    painter->setPen(QColor(0x80, 0, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QTableView* NewListCellGrid(QWidget* parent, const char* name, QAbstractItemModel* model) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setModel(model);
  grid->setItemDelegate(new ListCellDelegate(grid));
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->horizontalHeader()->setHighlightSections(false);
  FrameCursorCell(grid);
  grid->setStyleSheet({});  // the delegate frames the current cell
  QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid->viewport(),
                   [grid] { grid->viewport()->update(); });
  return grid;
}

bool CellDragStart::Filter(QTableView* grid, QEvent* event,
                           const std::function<std::string(int, int)>& text) {
  auto* m = static_cast<QMouseEvent*>(event);
  if (event->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
    const QModelIndex i = grid->indexAt(m->position().toPoint());
    at_ = m->position().toPoint();
    column_ = i.isValid() ? i.column() : -1;
    row_ = i.isValid() ? i.row() + 1 : 0;
    return false;
  }
  if (event->type() != QEvent::MouseMove || (m->buttons() & Qt::LeftButton) == 0 || row_ <= 0 ||
      (m->position().toPoint() - at_).manhattanLength() < QApplication::startDragDistance()) {
    return false;
  }
  const std::string dragged = text(column_, row_);
  row_ = 0;
  if (dragged.empty()) return false;
  auto* drag = new QDrag(grid);
  auto* mime = new QMimeData;
  mime->setText(ToQString(dragged));
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
  return true;
}

}  // namespace zelq

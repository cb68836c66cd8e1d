/*
 * Shows the table's cross list as a grid whose first row is the header. The model reads the table
 * and the options by reference, so a sort or rebuild must be followed by Reset(), while Repaint()
 * is enough for new colours. The delegate paints from the model's roles and takes the focused cell
 * from the view that owns it.
 */
#include "screens/pedigree/ui/cross_grid_x.h"

#include <QHeaderView>
#include <QPainter>

#include "app/ui/cell_hint_filter.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

int CrossGridModel::rowCount(const QModelIndex&) const {
  // The extra row is the header, so an empty cross list still gives one row.
  return static_cast<int>(table_.crossList.size()) + 1;
}

QVariant CrossGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row(), column = index.column();
  if (role == kCellHintRole) {
    return row == 0 ? QString() : ToQString(CrossGridHint(table_, row - 1, column));
  }
  // Grid rows are one ahead of the list: grid row 3 shows crossList[2].
  const CrossGridCell c = row == 0 ? CrossGridHeader(column, table_.sortColumn)
                                   : CrossGridCellOf(table_, row - 1, column, options_);
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.font));
    case Qt::BackgroundRole:
      return QBrush(ToQColor(c.back));
    default:
      return {};
  }
}

void CrossGridModel::Reset() {
  beginResetModel();
  endResetModel();
}

void CrossGridModel::Repaint() {
  // The header row always exists, so both corners are valid indexes. Unlike a reset, this keeps
  // the current cell.
  emit dataChanged(index(0, 0), index(rowCount() - 1, kCrossGridColumns - 1));
}

void CrossGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QRect r = option.rect;
  painter->save();
  painter->setClipRect(r);
  painter->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
  painter->setFont(option.font);
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  // The focus frame needs the view as the delegate's parent, as NewCrossGrid() sets it up. With
  // another parent no frame is drawn, and the header row never gets one.
  const auto* view = qobject_cast<const QTableView*>(parent());
  if (view != nullptr && view->currentIndex() == index && index.row() > 0) {
    painter->setPen(QColor(0x80, 0, 0));
    painter->setBrush(Qt::NoBrush);
    // An outline one pixel wide reaches one pixel past the rectangle's width and height, so
    // without the -1 its right and bottom edges would be clipped.
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QTableView* NewCrossGrid(QWidget* parent, CrossGridModel* model) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QStringLiteral("dgCross"));
  grid->setModel(model);
  grid->setItemDelegate(new CrossGridDelegate(grid));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // Lets the view receive mouse moves with no button held down.
  grid->setMouseTracking(true);
  return grid;
}

}  // namespace zelq

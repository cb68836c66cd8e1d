/*
 * Creates the table view for the crosses and paints its cells. NewCrossGrid joins the view, the
 * caller's model and a delegate; the delegate takes text and colours from the model's roles, and
 * hints reach the model through its moreData hook. The cells must outlive that hook, which holds
 * them by reference.
 */
#include "screens/pedigree/table/ui/khyo_cross_grid_x.h"

#include <QHeaderView>
#include <QPainter>

#include "app/ui/cell_hint_filter.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

void CrossGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const QRect r = option.rect;
  painter->save();
  painter->setClipRect(r);
  painter->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
  painter->setFont(option.font);
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  // The parent is the view because NewCrossGrid creates the delegate with the grid as its parent;
  // under another parent no frame is drawn. Row 0 is never framed.
  const auto* view = qobject_cast<const QTableView*>(parent());
  if (view != nullptr && view->currentIndex() == index && index.row() > 0) {
    painter->setPen(QColor(0x80, 0, 0));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges just outside the given size, so the
    // rectangle is reduced by one to stay inside the clip.
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

QTableView* NewCrossGrid(QWidget* parent, GridModel* model, const CrossGridSource& cells) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(QStringLiteral("dgCross"));
  // The hint handler asks the grid's model for its own role.
  model->moreData = [&cells](int row, int column, int role) {
    return role == kCellHintRole ? QVariant(ToQString(cells.CellHint(row, column))) : QVariant();
  };
  grid->setModel(model);
  grid->setItemDelegate(new CrossGridDelegate(grid));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  // Without tracking, Qt sends mouse moves only while a button is held, and hovering would go
  // unnoticed.
  grid->setMouseTracking(true);
  return grid;
}

}  // namespace zelq

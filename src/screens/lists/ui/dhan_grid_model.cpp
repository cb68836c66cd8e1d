/*
 * Serves a DhanList to a table view and paints its cells. The model keeps no copy: each request
 * looks its row up in the list again, and DhanCellOf gives text, colours and label flag together.
 * The delegate reads the label flag back through a private role and paints such cells itself.
 * After the list changes, Reset() makes the views ask for counts and cells again.
 */
#include "screens/lists/ui/dhan_grid_model.h"

#include <QBrush>
#include <QPainter>

#include "app/tvlm.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/dhan_cells.h"

namespace zelq {

namespace {

// A cell drawn as the check type's rounded label (column 4).
constexpr int kDhanCellLabelRole = Qt::UserRole + 1;

Color DhanGridBack() { return static_cast<Color>(Vlm().MainWindow.BackColor); }

}  // namespace

int DhanModel::rowCount(const QModelIndex& parent) const {
  // A flat table: Qt asks for the children of a cell with a valid parent, and there are none.
  return parent.isValid() ? 0 : list_.ShownCount();
}

int DhanModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : DhanColumnCount(list_);
}

QVariant DhanModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal) return {};
  const bool sorted = section == list_.SortColumn;
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(DhanTitle(section));
    case Qt::ForegroundRole:
      return QBrush(sorted ? Qt::black : Qt::white);
    case Qt::BackgroundRole:
      return QBrush(ToQColor(sorted ? kDhanLime : kDhanGreen));
    default:
      return {};
  }
}

QVariant DhanModel::data(const QModelIndex& index, int role) const {
  // Model rows count from 0 and list rows from 1, so model row 0 reads RowAt(1).
  THanroData* row = list_.RowAt(index.row() + 1);
  if (row == nullptr) return {};
  const DhanCell c = DhanCellOf(list_, *row, index.column());
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.font));
    case Qt::BackgroundRole:
      // kDhanPlain marks a cell without its own background; the main window's colour stands in,
      // read anew on each request.
      return QBrush(ToQColor(c.back == kDhanPlain ? DhanGridBack() : c.back));
    case kDhanCellLabelRole:
      return c.label;
    default:
      return {};
  }
}

void DhanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  if (index.data(kDhanCellLabelRole).toBool()) {
    painter->save();
    painter->fillRect(option.rect, ToQColor(DhanGridBack()));
    // A 40 by 20 cell gets a 38 by 16 label.
    const QRect box = option.rect.adjusted(1, 2, -1, -2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(Qt::BackgroundRole).value<QBrush>());
    painter->drawRoundedRect(box, 3, 3);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(box, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
  } else {
    QStyledItemDelegate::paint(painter, option, index);
  }
  // Drawn last, as either branch above would paint over the line.
  if (DhanColumnRuled(index.column())) {
    painter->save();
    painter->setPen(Qt::black);
    painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->restore();
  }
}

}  // namespace zelq

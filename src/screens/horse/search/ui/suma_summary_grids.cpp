#include "screens/horse/search/ui/suma_summary_grids.h"

#include <QBrush>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

int AumaModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return headCounts_ ? kAumaRows : s_.rowCount();
}

int AumaModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return headCounts_ ? s_.headColumns() : kAuma2Columns;
}

AumaCell AumaModel::CellAt(int gridRow, int column) const {
  return headCounts_ ? HeadCountCell(s_, gridRow, column) : CategoryCell(s_, tab, gridRow, column);
}

QVariant AumaModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const AumaCell c = CellAt(0, section);
  switch (role) {
    case Qt::DisplayRole: return ToQString(c.text);
    case Qt::BackgroundRole: return QBrush(ToQColor(c.background));
    case Qt::ForegroundRole: return QBrush(ToQColor(c.color));
    default: return {};
  }
}

QVariant AumaModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::BackgroundRole && role != Qt::ForegroundRole) return {};
  const AumaCell c = CellAt(index.row() + 1, index.column());
  switch (role) {
    case Qt::DisplayRole: return ToQString(c.text);
    case Qt::BackgroundRole: return QBrush(ToQColor(c.background));
    default: return QBrush(ToQColor(c.color));
  }
}

void AumaDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const AumaCell cell = model_->CellAt(index.row() + 1, index.column());
  const QRect whole = option.rect;
  QRect r = whole;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  if (cell.leftRule) {
    p->fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    r.setLeft(r.left() + 1);
  }
  QFont font = option.font;
  if (cell.narrow) font = MapFont("MS UI Gothic", option.font.pointSize() > 0 ? option.font.pointSize() : 9);
  p->setFont(font);
  p->setPen(ToQColor(cell.color));
  p->setClipRect(r);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(cell.text));
  p->setClipping(false);
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(ToQColor(0x000080));
    p->setBrush(Qt::NoBrush);
    p->drawRect(whole.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq

#include "screens/lists/ui/tfm_xsei_grid.h"

#include <QPainter>
#include <QTableView>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

namespace {

constexpr int kXseiUiGothicRole = Qt::UserRole + 1;
constexpr int kXseiBoldRole = Qt::UserRole + 2;
constexpr int kXseiBadgeTextRole = Qt::UserRole + 3;
constexpr int kXseiBadgeBackRole = Qt::UserRole + 4;
constexpr int kXseiBadgeFontRole = Qt::UserRole + 5;

}  // namespace

int LocalRaceModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : view_.HeadCount();
}

int LocalRaceModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kLocalRaceColumns;
}

QVariant LocalRaceModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return ToQString(LocalRaceView::HeaderText(section));
}

QVariant LocalRaceModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const LocalRaceCell c = view_.Cell(index.column(), index.row() + 1, marked_, stripes_);
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(c.text);
    case Qt::ForegroundRole:
      return QBrush(ToQColor(c.font));
    case Qt::BackgroundRole:
      return QBrush(ToQColor(c.back));
    case kXseiUiGothicRole:
      return c.uiGothic;
    case kXseiBoldRole:
      return c.bold;
    case kXseiBadgeTextRole:
      return c.badgeType >= 0 ? QVariant(ToQString(c.badgeText)) : QVariant();
    case kXseiBadgeBackRole:
      return QBrush(ToQColor(c.badgeBack));
    case kXseiBadgeFontRole:
      return QBrush(ToQColor(c.badgeFont));
    default:
      return {};
  }
}

void LocalRaceModel::Reset() {
  beginResetModel();
  endResetModel();
}

// The cell filled, its text drawn 2 pixels in, the check-type badge over
// column 4, the rules the options ask for, the current cell framed in maroon.
void LocalRaceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  const auto* view = qobject_cast<const QTableView*>(parent());
  const QRect r = option.rect;
  painter->save();
  painter->setClipRect(r);
  const QVariant back = index.data(Qt::BackgroundRole);
  painter->fillRect(r, back.isValid() ? back.value<QBrush>() : QBrush(gridBack));
  QFont f = index.data(kXseiUiGothicRole).toBool() ? uiGothic : option.font;
  f.setBold(index.data(kXseiBoldRole).toBool());
  painter->setFont(f);
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  const QVariant badge = index.data(kXseiBadgeTextRole);
  if (badge.isValid()) {
    const QRect inside = r.adjusted(2, 2, -2, -2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(kXseiBadgeBackRole).value<QBrush>());
    painter->drawRoundedRect(inside, 4, 4);
    painter->setPen(index.data(kXseiBadgeFontRole).value<QBrush>().color());
    painter->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, badge.toString());
  }
  painter->setPen(QColor(0xC0, 0xC0, 0xC0));
  if (vRules) painter->drawLine(r.topRight(), r.bottomRight());
  if (hRules) painter->drawLine(r.bottomLeft(), r.bottomRight());
  if (view != nullptr && view->currentIndex() == index) {
    painter->setPen(QColor(0x80, 0, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

}  // namespace zelq

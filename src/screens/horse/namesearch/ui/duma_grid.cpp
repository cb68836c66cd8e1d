#include "screens/horse/namesearch/ui/duma_grid.h"

#include <QBrush>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/run_texts.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/namesearch/duma_cells.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_badge.h"

namespace zelq {
namespace {

constexpr char kDumaNarrowFont[] = "MS UI Gothic";
constexpr Color kDumaFocusFrame = 0x000080;  // maroon

}  // namespace

QVariant DumaModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || section < 0 || section >= kDumaColumns) return {};
  const DumaCell title = DumaTitleCell(section, search_.SortColumn);
  switch (role) {
    case Qt::DisplayRole: return ToQString(title.text);
    case Qt::BackgroundRole: return QBrush(ToQColor(title.background));
    case Qt::ForegroundRole: return QBrush(ToQColor(title.color));
    default: return {};
  }
}

DumaRow* DumaModel::RowAt(const QModelIndex& index) const {
  if (!index.isValid() || deleting) return nullptr;
  return search_.RowAt(index.row() + 1);
}

QVariant DumaModel::data(const QModelIndex& index, int role) const {
  DumaRow* row = RowAt(index);
  if (row == nullptr) return {};
  if (role != Qt::DisplayRole && role != Qt::ForegroundRole && role != Qt::BackgroundRole) return {};
  const Color background = GridBgColor(stripes && (index.row() + 1) % 2 == 0);
  const DumaCell cell = DumaCellOf(search_, *row, index.column(), background, checkHorseColor);
  switch (role) {
    case Qt::DisplayRole: return ToQString(cell.text);
    case Qt::BackgroundRole: return QBrush(ToQColor(cell.background));
    default: return QBrush(ToQColor(cell.color));
  }
}

void DumaGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  DumaRow* row = model_->RowAt(index);
  if (row == nullptr) return;
  const Color background = GridBgColor(model_->stripes && (index.row() + 1) % 2 == 0);
  const DumaCell cell = DumaCellOf(search_, *row, index.column(), background, model_->checkHorseColor);
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  QFont font = option.font;
  if (cell.narrow) font = MapFont(kDumaNarrowFont, option.font.pointSize() > 0 ? option.font.pointSize() : 9);
  p->setFont(font);
  p->setPen(ToQColor(cell.color));
  p->setClipRect(r);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(cell.text));
  p->setClipping(false);
  DrawCheckBadge(p, r, cell.badgeType);
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(ToQColor(kDumaFocusFrame));
    p->setBrush(Qt::NoBrush);
    p->drawRect(r.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq

/*
 * Carries the look of an odds cell from the grid's filling to its painting. NewOddsGridItem packs
 * an OddsCell into a table item, with text and main colours in Qt's own roles and the rest in
 * private ones, and paint reads them back by index without seeing the OddsCell again. A new
 * drawing piece therefore needs a role, a line that stores it and a line that draws it.
 */
#include "screens/odds/ui/odds_grid_delegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTableWidgetItem>

#include "app/ui/font_mapping.h"
#include "foundation/ui/cell_text.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_badge.h"

namespace zelq {
namespace {

enum OddsGridRole : int {
  kSelectableRole = Qt::UserRole + 1,
  kSeparatorRole,
  kSmallFontRole,
  kUiFontRole,
  kBoldRole,
  kTailRole,
  kTailColorRole,
  kBadgeRole,
};

}  // namespace

QTableWidgetItem* NewOddsGridItem(const OddsCell& cell) {
  auto* item = new QTableWidgetItem(ToQString(cell.text));
  item->setForeground(ToQColor(cell.font));
  item->setBackground(ToQColor(cell.back));
  item->setData(kSelectableRole, cell.selectable);
  // Flags are stored only when on; a role that was not set reads back as an invalid variant, whose
  // toBool is false.
  if (cell.separator) item->setData(kSeparatorRole, true);
  if (cell.smallFont) item->setData(kSmallFontRole, true);
  if (cell.uiFont) item->setData(kUiFontRole, true);
  if (cell.bold) item->setData(kBoldRole, true);
  if (!cell.tail.empty()) {
    item->setData(kTailRole, ToQString(cell.tail));
    item->setData(kTailColorRole, ToQColor(cell.tailFont));
  }
  // Only the key is kept. paint looks up the mark each time, so a changed mark needs a repaint,
  // not a new item.
  if (!cell.badgeKey.empty()) item->setData(kBadgeRole, QString::fromLatin1(cell.badgeKey.c_str()));
  Qt::ItemFlags flags = Qt::ItemIsEnabled;
  if (cell.selectable) flags |= Qt::ItemIsSelectable;
  item->setFlags(flags);
  return item;
}

void OddsGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  painter->save();
  QRect rect = option.rect;
  painter->fillRect(rect, index.data(Qt::BackgroundRole).value<QBrush>());
  if (index.data(kSeparatorRole).toBool()) {
    painter->setPen(Qt::black);
    painter->drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    // Text, clip and badge move one pixel right of the separator: with left at 100 the line is at
    // 100 and the text starts at 103, not 102.
    rect.setLeft(rect.left() + 1);
  }
  QFont font = option.font;
  // MapFont replaces the whole font, so it must come before the size and weight changes.
  if (index.data(kUiFontRole).toBool()) font = MapFont("MS UI Gothic", font.pointSize());
  if (index.data(kSmallFontRole).toBool()) font.setPointSize(6);
  if (index.data(kBoldRole).toBool()) font.setBold(true);
  painter->setFont(font);
  painter->setClipRect(rect);
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect textRect = rect.adjusted(2, 2, 0, 0);
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  DrawCellText(*painter, textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  if (const QString tail = index.data(kTailRole).toString(); !tail.isEmpty()) {
    painter->setPen(index.data(kTailColorRole).value<QColor>());
    const int advance = painter->fontMetrics().horizontalAdvance(text);
    DrawCellText(*painter, textRect.adjusted(advance, 0, 0, 0),
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, tail);
  }
  if (const QString key = index.data(kBadgeRole).toString(); !key.isEmpty()) {
    DrawCheckBadge(painter, rect, CheckHorses().CheckHorseType(key.toStdString()));
  }
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (underline_ && view != nullptr && view->currentIndex().row() == index.row()) {
    painter->setClipping(false);
    painter->setPen(Qt::black);
    painter->drawLine(option.rect.left(), option.rect.bottom() - 1, option.rect.right(), option.rect.bottom() - 1);
  }
  if ((option.state & QStyle::State_HasFocus) && index.data(kSelectableRole).toBool()) {
    painter->setClipping(false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(ToQColor(vga::kMaroon));
    // drawRect covers one pixel more than the width and height given, so a 40 by 20 cell needs 39
    // by 19 to keep the frame inside.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

}  // namespace zelq

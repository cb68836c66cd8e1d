/*
 * Draws the marked items of a menu as a number and a coloured title box, and leaves everything
 * else to the base style. A mark is a property on the action; at paint time the style finds the
 * action under the item's rectangle and reads the type from it. PaintCheckTypeItems has to put the
 * style on the menu, or the marks set by MarkCheckTypeItem have no effect. The painting itself
 * needs no menu, only a painter, a cell and the type.
 */
#include "screens/horse/data/ui/uma_check_type_item_style.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "app/ui/font_mapping.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_horses.h"

namespace zelq {
namespace {

// Measuring and drawing both take their fonts from here, so the reserved width fits what is
// painted at the same percentage.
QFont ItemFont(int points, int percent) { return MapFont(SJ(u8"ＭＳ ゴシック"), ScaleByPercent(points, percent)); }

// Padded to two places: 5 gives " 5: " and 35 gives "35: ", so in a fixed-pitch font the boxes
// line up.
QString NumberText(int type) { return QString::asprintf("%2d: ", type); }

// The type of the item drawn in `rect` of the menu, -1 for any other item.
int TypeOfItem(const QWidget* widget, const QRect& rect) {
  const auto* menu = qobject_cast<const QMenu*>(widget);
  if (menu == nullptr) return -1;
  // The style option does not name its action, so the action is looked up by position.
  const QAction* a = menu->actionAt(rect.center());
  if (a == nullptr) return -1;
  // An action without the mark returns an invalid QVariant; that is how it is told from type 0.
  const QVariant v = a->property(kCheckTypeProperty);
  return v.isValid() ? v.toInt() : -1;
}

}  // namespace

// Built on the program's own style, so that the other items look as in
// every menu.
CheckTypeItemStyle::CheckTypeItemStyle() : QProxyStyle(QApplication::style()->name()) {}

void CheckTypeItemStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // Separators and submenu entries are not of type Normal and stay with the base style too.
  if (element != CE_MenuItem || item == nullptr || item->menuItemType != QStyleOptionMenuItem::Normal) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  const int type = TypeOfItem(widget, option->rect);
  if (type < 0) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The item's ground (and its highlight) as usual, without the caption.
  QStyleOptionMenuItem ground(*item);
  // Cleared on a copy, because the option passed in is const; item keeps the original state and
  // palette for the steps below.
  ground.text.clear();
  ground.icon = QIcon();
  QProxyStyle::drawControl(element, &ground, painter, widget);
  const bool selected = (item->state & State_Selected) != 0;
  // Black, but readable on the highlight.
  const QColor number = selected ? item->palette.color(QPalette::HighlightedText) : QColor(Qt::black);
  DrawCheckTypeItem(*painter, item->rect, type, percent_, number);
}

// The type is not looked up here, so every normal item of the menu gets at least the size of a
// painted one, marked or not.
QSize CheckTypeItemStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                           const QWidget* widget) const {
  QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (type != CT_MenuItem || item == nullptr || item->menuItemType != QStyleOptionMenuItem::Normal) return s;
  // Room for the painted number and box, whatever the caption measures.
  const QFontMetrics number(ItemFont(10, percent_)), title(ItemFont(9, percent_));
  // Left margin 4, the widest number, the box ("KK" plus 4) and 8 spare on the right. With a
  // number 40 wide and "KK" 12 wide this is 68: a base width of 60 grows to 68, one of 90 stays.
  // Keep it in step with DrawCheckTypeItem.
  const int width = 4 + number.horizontalAdvance(NumberText(35)) + title.horizontalAdvance(QStringLiteral("KK")) + 4 + 8;
  s.setWidth(std::max(s.width(), width));
  s.setHeight(std::max({s.height(), number.height() + 4, title.height() + 4}));
  return s;
}

void DrawCheckTypeItem(QPainter& painter, const QRect& cell, int type, int percent, const QColor& numberColor) {
  const QFont numberFont = ItemFont(10, percent), titleFont = ItemFont(9, percent);
  const QFontMetrics nm(numberFont), tm(titleFont);
  painter.save();
  const QString number = NumberText(type);
  int x = cell.left() + 4;
  painter.setFont(numberFont);
  painter.setPen(numberColor);
  painter.drawText(QRect(x, cell.top(), nm.horizontalAdvance(number), cell.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   number);
  x += nm.horizontalAdvance(number);
  // The box is the title height plus 2, but leaves a pixel above and below and never falls under
  // 1. A cell of 20 with a title height of 12 gives min(18, 14) = 14, placed (20 - 14) / 2 = 3
  // below the top.
  const int h = std::max(1, std::min(cell.height() - 2, tm.height() + 2));
  const QRect box(x, cell.top() + (cell.height() - h) / 2, tm.horizontalAdvance(QStringLiteral("KK")) + 4, h);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(CheckHorseList::CheckHorseTypeColor(type)));
  painter.drawRoundedRect(box, 4, 4);
  painter.setFont(titleFont);
  painter.setPen(ToQColor(CheckHorseList::CheckHorseTypeFontColor(type)));
  painter.drawText(box, Qt::AlignCenter, ToQString(CheckHorseList::CheckHorseTypeName(type)));
  painter.restore();
}

CheckTypeItemStyle* PaintCheckTypeItems(QMenu* menu) {
  // A second call finds the style of the first among the menu's own children and returns it, with
  // its percentage kept.
  auto* style = menu->findChild<CheckTypeItemStyle*>(QString(), Qt::FindDirectChildrenOnly);
  if (style == nullptr) {
    style = new CheckTypeItemStyle;
    // QWidget::setStyle takes no ownership, so the menu is made the parent and deletes the style
    // with itself.
    style->setParent(menu);
    menu->setStyle(style);
  }
  return style;
}

// A negative type counts as unmarked when the item is drawn.
void MarkCheckTypeItem(QAction* action, int type) { action->setProperty(kCheckTypeProperty, type); }

}  // namespace zelq

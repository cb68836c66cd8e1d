#pragma once
// The check-horse type items of a menu drawn by their own painting
// (pmEntryCUmaDrawItem): "%2d: " in black, then a rounded box as wide as
// "KK" plus 4 in the type's background colour holding the type's title in
// its text colour. A menu's item is such an item when its action carries
// the property kCheckTypeProperty (the type, 0-35); every other item is
// drawn as usual. The menu keeps its captions, which size the items.

#include <QProxyStyle>

class QAction;
class QMenu;

namespace zelq {

inline constexpr char kCheckTypeProperty[] = "checkType";

class CheckTypeItemStyle : public QProxyStyle {
  Q_OBJECT

 public:
  CheckTypeItemStyle();

  // The window's enlargement (100 plain): the fonts grow with it.
  void SetScalePercent(int percent) { percent_ = percent; }
  int scalePercent() const { return percent_; }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;

 private:
  int percent_ = 100;
};

// Paints type item `type` into `cell`, the number in `numberColor`.
void DrawCheckTypeItem(QPainter& painter, const QRect& cell, int type, int percent, const QColor& numberColor);

// The menu's items marked by MarkCheckTypeItem are painted by the style,
// which the menu gets once and owns; the style is returned.
CheckTypeItemStyle* PaintCheckTypeItems(QMenu* menu);
void MarkCheckTypeItem(QAction* action, int type);

}  // namespace zelq

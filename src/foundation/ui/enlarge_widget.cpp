/*
 * Scales widgets and their fonts between 100 % and the user's percent, with the caller keeping the
 * current percent so that repeated calls change nothing.
 */
#include "foundation/ui/enlarge_widget.h"

#include <QApplication>
#include <QFont>

#include "foundation/dialog_enlarge.h"
#include "foundation/screen_scale.h"

namespace zelq {

bool EnlargeWidget(QWidget* w, double baseFont, bool on, int* percent) {
  const int to = on ? GetLargeScalePercent() : 100;
  if (to == *percent) return false;
  QFont f = w->font();
  f.setPointSizeF(baseFont * to / 100.0);
  w->setFont(f);
  int target = to;
  // The size is first taken back to 100 %, then scaled: at 150 %, a width of 600 counts as 400.
  w->resize(ScaleByPercent(w->width() * 100 / *percent, target),
            ScaleByPercent(w->height() * 100 / *percent, target));
  *percent = to;
  return true;
}

void EnlargeBySwitch(QWidget* w, int screen) {
  // Qt reports a point size of -1 for a font sized in pixels, which leaves no base to scale from.
  if (!DialogEnlarged(screen) || w->font().pointSizeF() <= 0) return;
  int percent = 100;
  EnlargeWidget(w, w->font().pointSizeF(), true, &percent);
}

QFont ScaledApplicationFont(int percent) {
  QFont f = QApplication::font();
  if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * percent / 100.0);
  return f;
}

bool ScaleWidgetFonts(int percent, int* current, std::initializer_list<QWidget*> widgets) {
  if (percent == *current) return false;
  const QFont f = ScaledApplicationFont(percent);
  for (QWidget* w : widgets) w->setFont(f);
  *current = percent;
  return true;
}

}  // namespace zelq

#include "foundation/ui/enlarge_widget.h"

#include <QFont>

#include "foundation/screen_scale.h"

namespace zelq {

bool EnlargeWidget(QWidget* w, double baseFont, bool on, int* percent) {
  const int to = on ? GetLargeScalePercent() : 100;
  if (to == *percent) return false;
  QFont f = w->font();
  f.setPointSizeF(baseFont * to / 100.0);
  w->setFont(f);
  int target = to;
  w->resize(ScaleByPercent(w->width() * 100 / *percent, target), ScaleByPercent(w->height() * 100 / *percent, target));
  *percent = to;
  return true;
}

}  // namespace zelq

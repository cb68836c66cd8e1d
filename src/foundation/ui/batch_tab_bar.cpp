#include "foundation/ui/batch_tab_bar.h"

namespace zelq {

void BatchTabBar::SetTabTexts(const QStringList& texts) {
  batch_ = true;
  while (count() > texts.size()) removeTab(count() - 1);
  for (int t = 0; t < texts.size(); ++t) {
    if (t < count()) {
      if (tabText(t) != texts[t]) setTabText(t, texts[t]);
    } else {
      addTab(texts[t]);
    }
  }
  batch_ = false;
  // A text set again has Qt lay the tabs out with their real sizes (at once
  // when the bar is shown, keeping the current tab in view; else when it is
  // next shown).
  if (count() > 0) setTabText(0, tabText(0));
}

// Within a batch every tab takes a token size; the layout made with them is
// thrown away at its end.
QSize BatchTabBar::tabSizeHint(int index) const {
  return batch_ ? QSize(1, 1) : QTabBar::tabSizeHint(index);
}

QSize BatchTabBar::minimumTabSizeHint(int index) const {
  return batch_ ? QSize(1, 1) : QTabBar::minimumTabSizeHint(index);
}

}  // namespace zelq

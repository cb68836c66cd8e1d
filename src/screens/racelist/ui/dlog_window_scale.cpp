// "この画面の表以外の文字等をを拡大する" of the race list window: everything but
// the grids grows from the old percent to the new one, the window keeping
// its width and height.
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>
#include <utility>
#include <vector>

#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

bool InDlogGrid(const QWidget* w) {
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
    if (qobject_cast<const QAbstractItemView*>(p) != nullptr) return true;
  }
  return false;
}

bool DlogScaledControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) != nullptr || qobject_cast<const QLabel*>(w) != nullptr ||
         qobject_cast<const QTabBar*>(w) != nullptr || qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr;
}

}  // namespace

void TfmDlog::ScaleWindow(int percent) {
  const int old = ScalePercent > 0 ? ScalePercent : 100;
  if (percent == old) return;
  const QSize size = this->size();
  // Every font is taken before any is set: a child inherits its parent's.
  std::vector<std::pair<QWidget*, QFont>> fonts;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (DlogScaledControl(w) && !InDlogGrid(w)) fonts.emplace_back(w, w->font());
  }
  for (auto& [w, f] : fonts) {
    if (f.pointSizeF() > 0) {
      f.setPointSizeF(f.pointSizeF() * percent / old);
    } else if (f.pixelSize() > 0) {
      f.setPixelSize(std::max(1, f.pixelSize() * percent / old));
    }
    w->setFont(f);
  }
  ScalePercent = percent;
  resize(size);
}

}  // namespace zelq

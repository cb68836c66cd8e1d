// The same-day switch of the neighbouring-row marking.
#include "screens/racelist/ui/dlog_same_day.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"

namespace zelq {

QAction* AddInSameDayItem(QMenu* submenu, FlagString& flags) {
  QAction* a = submenu->addAction(Q(u8"　[設定] 対象を同一日に限定する"));
  a->setObjectName(QStringLiteral("pmInSameDay"));
  a->setCheckable(true);
  a->setChecked(flags.IsOn(dlog_flag::kInSameDay));
  QObject::connect(a, &QAction::toggled, submenu, [submenu, &flags](bool on) {
    flags.SetOn(dlog_flag::kInSameDay, on);
    // The submenu again, once the menus have closed, where it was last shown.
    const QPoint at = submenu->pos();
    const QPointer<QMenu> menu = submenu;
    QTimer::singleShot(0, submenu, [menu, at] {
      if (!menu.isNull()) menu->popup(at);
    });
  });
  return a;
}

}  // namespace zelq

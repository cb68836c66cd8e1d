// The list menu of the condition dialog's lists, on the list itself and on
// its caption.
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "app/ui/shared_menus.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"

namespace zelq {

void AttachSrListMenu(QListWidget* list, QWidget* caption, std::function<void()> changed) {
  QWidget* owner = caption != nullptr ? caption : list;
  if (list == nullptr || owner == nullptr) return;
  QMenu* menu = MakeListSelectMenu(list, std::move(changed));
  owner->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(owner, &QWidget::customContextMenuRequested, menu,
                   [owner, menu](const QPoint& at) { menu->popup(owner->mapToGlobal(at)); });
}

}  // namespace zelq

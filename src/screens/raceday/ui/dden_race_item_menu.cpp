/*
 * Lets the user choose which items the race list or the parallel grids show. Both menus are built
 * once and kept; the hidden items live in the core as one string per view, in which '1' hides the
 * item at that position. Opening a menu reads the string into the check marks, and a choice writes
 * it, runs `changed_` and reopens the menu where Popup() last put it.
 */
#include "screens/raceday/ui/dden_race_item_menu.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_list_items.h"

namespace zelq {

RaceItemMenus::RaceItemMenus(QWidget* window, TDden& core, std::function<void()> changed)
    : QObject(window), core_(core), changed_(std::move(changed)) {
  list_ = Build(false);
  parallel_ = Build(true);
}

QMenu* RaceItemMenus::Build(bool parallel) {
  auto* menu = new QMenu(static_cast<QWidget*>(parent()));
  menu->setObjectName(parallel ? QStringLiteral("pmSelItems2") : QStringLiteral("pmSelItems"));
  const int count = parallel ? kParallelItemCount : kRaceListItemCount;
  for (int item = 0; item < count; ++item) {
    QAction* a = menu->addAction(Q(parallel ? ParallelItemCaption(item) : ListItem(item).caption));
    a->setObjectName(QStringLiteral("%1%2").arg(parallel ? "pmSelItem2_" : "pmSelItem_").arg(item));
    a->setCheckable(true);
    a->setEnabled(item >= (parallel ? 3 : 2));
    connect(a, &QAction::triggered, this, [this, item, parallel](bool checked) {
      std::string& hidden = parallel ? core_.ParallelHidden : core_.ListHidden;
      // The callback runs just when SetItemShown() reports true.
      if (SetItemShown(hidden, item, checked, parallel)) changed_();
      // Back up for the next item.
      QMenu* again = parallel ? parallel_ : list_;
      // Choosing an item closes the menu; the zero timer waits for the event loop, so the menu
      // reopens after that.
      QTimer::singleShot(0, again, [again, this] {
        if (!again->isVisible()) again->popup(at_);
      });
    });
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu, parallel] {
    const std::string& hidden = parallel ? core_.ParallelHidden : core_.ListHidden;
    const QList<QAction*> items = menu->actions();
    for (int i = 0; i < items.size(); ++i) {
      // With "001", items 0 and 1 are checked and 2 is not; items past the string's end are
      // unchecked as well.
      items[i]->setChecked(i < static_cast<int>(hidden.size()) && hidden[static_cast<size_t>(i)] != '1');
    }
  });
  return menu;
}

void RaceItemMenus::Popup(QPoint at) {
  at_ = at;
  (core_.ParallelView() ? parallel_ : list_)->popup(at);
}

}  // namespace zelq

/*
 * Builds the race-list menu as one panel of buttons inside a QWidgetAction, because a plain menu
 * cannot lay its entries out in headed columns. The core supplies a flat list in display order,
 * and the loop starts a new column wherever an item asks for one. A click goes back to the core by
 * the item's tag.
 */
#include "screens/raceday/ui/dden_race_list_menu.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {

QMenu* MakeRaceListMenu(QWidget* parent, TDden& core, int raceIndex) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmRaceList"));
  auto* action = new QWidgetAction(menu);
  auto* panel = new QWidget(menu);
  auto* row = new QHBoxLayout(panel);
  QVBoxLayout* column = nullptr;
  // The index is passed on one higher, so -1 for no race becomes 0.
  for (const RaceListItem& item : core.BuildRaceListMenu(raceIndex + 1)) {
    // The first item opens a column even without the flag, so `column` is never null below.
    if (column == nullptr || item.newColumn) {
      auto* box = new QWidget(panel);
      box->setObjectName(QStringLiteral("raceListColumn"));
      column = new QVBoxLayout(box);
      column->setSpacing(0);
      row->addWidget(box, 0, Qt::AlignTop);
    }
    if (item.kind == RaceListItem::Kind::kHeader) {
      column->addWidget(new QLabel(ToQString(item.caption), panel));
    } else if (item.kind == RaceListItem::Kind::kSeparator) {
      auto* line = new QFrame(panel);
      line->setFrameShape(QFrame::HLine);
      column->addWidget(line);
    } else {
      auto* b = new QToolButton(panel);
      b->setObjectName(QStringLiteral("raceItem"));
      b->setText(ToQString(item.caption));
      b->setToolTip(ToQString(item.hint));
      b->setCheckable(true);
      b->setChecked(item.checked);
      b->setAutoRaise(true);
      b->setProperty("tag", item.tag);
      // The item list is gone after the loop, so the lambda keeps a copy of the tag.
      const int tag = item.tag;
      QObject::connect(b, &QToolButton::clicked, menu, [menu, &core, tag] {
        menu->close();
        core.pmSelRaceListClick(tag);
      });
      column->addWidget(b);
    }
  }
  // The action takes ownership of the panel, and the menu owns the action.
  action->setDefaultWidget(panel);
  menu->addAction(action);
  return menu;
}

}  // namespace zelq

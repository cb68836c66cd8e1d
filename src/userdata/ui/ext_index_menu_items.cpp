/*
 * Builds one action per definition and puts them into a menu, either directly or spread over
 * side-by-side columns. Each action reports its tag through the caller's callback.
 */
#include "userdata/ui/ext_index_menu_items.h"

#include <QAction>
#include <QMenu>

#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

void InsertExtIndexItems(QMenu* menu, int at, const std::vector<ExtIndexMenuItem>& items,
                         std::function<void(int tag)> chosen) {
  // A position past the end yields null, and inserting before null appends.
  QAction* before = menu->actions().value(at);
  int columns = 1;
  // Each item that starts a column adds one to the first: two such items give 3 columns, filled as
  // `c` goes 0, 1, 2.
  for (const ExtIndexMenuItem& item : items) columns += item.newColumn ? 1 : 0;
  // The columns stand between the menu's markers, so the next opening
  // clears them with the items.
  const std::vector<QMenu*> column =
      columns > 1 ? InsertActionColumns(menu, before, QStringLiteral("mmLoadIndexColumn"), columns)
                  : std::vector<QMenu*>{};
  size_t c = 0;
  for (const ExtIndexMenuItem& item : items) {
    if (item.newColumn && c + 1 < column.size()) ++c;
    QMenu* target = column.empty() ? menu : column[c];
    auto* a = new QAction(ToQString(item.caption), target);
    a->setObjectName(QStringLiteral("mmLoadIndex_%1").arg(item.tag));
    a->setToolTip(ToQString(item.hint));
    a->setData(item.tag);
    // Each connection holds its own copy of `chosen`, so it outlives this call.
    QObject::connect(a, &QAction::triggered, menu, [chosen, tag = item.tag] { chosen(tag); });
    if (column.empty()) {
      menu->insertAction(before, a);
    } else {
      target->addAction(a);
    }
  }
}

}  // namespace zelq

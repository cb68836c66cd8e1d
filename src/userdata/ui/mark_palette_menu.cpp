/*
 * Converts a set's palette marks into menu column items and adds them to the menu, followed by the
 * clear and enter items. Both groups report through the same callback, so the caller tells them
 * apart by the number.
 */
#include "userdata/ui/mark_palette_menu.h"

#include <vector>

#include "app/ui/shared_menus.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "userdata/marks_palette.h"

namespace zelq {

void AddUmaMarkPalette(QMenu* menu, int set, const std::function<void(int)>& chosen, int limit) {
  std::vector<MenuColumnItem> items;
  for (const UmaMarkPaletteItem& m : UmaMarkPaletteItems(set, limit)) {
    items.push_back({ToQString(m.caption), m.tag, m.newColumn});
  }
  AddMenuColumns(menu, QStringLiteral("pmUMarkS"), items, chosen);
  AppendClearEnterItems(menu, chosen);
}

}  // namespace zelq

/*
 * Spreads the entries of a phrase menu over as many columns as their breaks call for.
 */
#include "userdata/ui/template_menu_columns.h"

#include <QMenu>
#include <vector>

#include "foundation/ui/menu_columns.h"

namespace zelq {

void AddTemplateMenuEntries(QMenu* menu, const TemplateMenu& built,
                            const std::function<void(QMenu* into, const TemplateMenuEntry& entry)>& add) {
  int columns = 1;
  // Counts from the second entry, as a break on the first would only open an empty column: breaks
  // at entries 0, 3 and 6 give three columns.
  for (size_t i = 1; i < built.entries.size(); ++i) columns += built.entries[i].columnBreak ? 1 : 0;
  const std::vector<QMenu*> column =
      columns > 1 ? AddActionColumns(menu, QStringLiteral("pmTemplateColumn"), columns) : std::vector<QMenu*>{};
  size_t c = 0;
  for (size_t i = 0; i < built.entries.size(); ++i) {
    const TemplateMenuEntry& e = built.entries[i];
    // The bound keeps c inside the vector, which is empty for a single column.
    if (i > 0 && e.columnBreak && c + 1 < column.size()) ++c;
    QMenu* into = column.empty() ? menu : column[c];
    if (e.kind == TemplateMenuEntry::kSeparator) {
      into->addSeparator();
    } else {
      add(into, e);
    }
  }
}

}  // namespace zelq

#pragma once
// A pop-up menu whose items run in several columns. A QMenu has no column
// break, so the items become buttons in a grid on one widget item of the
// menu; a click closes the menu and hands on the item's tag.

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QToolButton;

namespace zelq {

struct MenuColumnItem {
  QString caption;  // shown as it stands ('&' is no mnemonic here)
  int tag = 0;
  bool newColumn = false;  // the item starts a new column
  // A check item: its button shows the check and a click turns it over
  // before the tag is handed on (read it back with MenuColumnChecked).
  bool checkable = false;
  bool checked = false;
  bool enabled = true;
  bool separator = false;  // a line between items; caption and tag unused
};

// Adds the items to `menu` as one panel; button i is called `namePrefix` +
// its tag. A click closes the menu and the menus it was opened from. Nothing
// is added for no items.
void AddMenuColumns(QMenu* menu, const QString& namePrefix,
                    const std::vector<MenuColumnItem>& items, std::function<void(int tag)> chosen);

// The button of `tag` in a menu built so, or null.
QToolButton* MenuColumnButton(const QMenu* menu, int tag);
// The column (from 0) the item of `tag` stands in; -1 for none.
int MenuColumnOf(const QMenu* menu, int tag);
// The check of a check item (false for none); setting it changes no tag.
bool MenuColumnChecked(const QMenu* menu, int tag);
void SetMenuColumnChecked(const QMenu* menu, int tag, bool checked);

}  // namespace zelq

namespace zelq {

// The same for a menu of actions (check items, sub-menus and separators
// among them): each column is a menu of its own, shown inside `menu`, so
// the actions keep working as a menu's actions. A column's menu is called
// `namePrefix` + its number from 0. Triggering an action closes `menu`.
// Returns the columns' menus, to add the actions to.
std::vector<QMenu*> AddActionColumns(QMenu* menu, const QString& namePrefix, int columns);
// The same, the columns standing before `before` (at the end when null).
std::vector<QMenu*> InsertActionColumns(QMenu* menu, QAction* before, const QString& namePrefix,
                                        int columns);

}  // namespace zelq

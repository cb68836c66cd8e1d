#pragma once
// The main menu bar. Each command opens its screen through the screen
// registry, so a command whose screen is not built yet says so.

#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace zelq {

class MainWindow;

void BuildMainMenus(MainWindow& window);

// A button of the main tool bar that drops down a menu of its own (the IPAT
// menu): a subsystem adds it at start-up, and the menus' building makes it
// again with a fresh menu from `make`. The button's action is named `name`.
struct ToolMenuButton {
  QString name, caption, hint;
  std::function<QMenu*(QWidget* parent)> make;
};
void AddToolMenuButton(ToolMenuButton button);
// Drops down the menu of the tool button `name` (without waiting for it);
// false when there is none.
bool DropDownToolMenu(MainWindow& window, const QString& name);

}  // namespace zelq

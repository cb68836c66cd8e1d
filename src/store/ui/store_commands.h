#pragma once
// The store's commands on the developer menu ("TEST"): the horse index
// update, the column-width list, the main window's position and size, the
// racing calendar of a year and the rebuilds of the offspring parents
// indexes and of the race histories (store/developer_commands.h).

#include <functional>

class QMenu;
class QWidget;

namespace zelq {

// Adds the commands to the menu. `window` is the main window (its position
// and size are shown); `childrenOpen` tells whether child windows are open,
// and tells the user to close them when they are.
void AddStoreCommands(QMenu* menu, QWidget* window, std::function<bool()> childrenOpen);

}  // namespace zelq

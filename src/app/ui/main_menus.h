#pragma once
// The main menu bar. Each command opens its screen through the screen
// registry, so a command whose screen is not built yet says so.

namespace zelq {

class MainWindow;

void BuildMainMenus(MainWindow& window);

}  // namespace zelq

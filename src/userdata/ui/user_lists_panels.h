#pragma once
// The side lists of the user's data in the main window: one dock beside the
// window history with the tabs "チェック馬", "チェック種牡馬", "レース" and
// "馬名" (bookmarks), the tool button "しおり" (tbnBookMark) whose menu opens the two bookmark
// lists, and the same two lists as the main menu's commands
// "しおり・レース(&R)" and "しおり・馬名(&U)".

class QDockWidget;

namespace zelq {

class MainWindow;

// Adds them to the program's main window (the top-level window "TVLM");
// nothing when there is none. Once per window.
void InstallUserDataPanels();
// The same for a given window; the dock made (or found).
QDockWidget* AddUserDataPanels(MainWindow& window);

}  // namespace zelq

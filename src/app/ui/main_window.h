#pragma once
// The main MDI window of ZELQ: menu bar, tool bar (back "戻る", forward
// "進む", stop " 中止", exit, close window), the MDI area, and the status bar
// with the progress bar, the status text and today's date. It is the view of
// the application state: Vlm() is set before the window is shown, and the
// window never needs it while it is only built.

#include <QMainWindow>
#include <memory>

#include <functional>

#include "app/open_request_base.h"
#include "app/shell_window.h"
#include "foundation/refresh.h"

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace zelq {

class FunctionKeyBar;
class HistoryPanel;
class MainProgress;
class MenuPanel;
class ProgressSink;
class ScreenWindow;

class MainWindow : public QMainWindow, public ShellWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  QMdiArea* mdiArea() const { return mdi_; }
  // The status bar and stop button as the application state reports to them.
  ProgressSink& progressSink();
  // The context of a screen opened from the menus: the general root, this window.
  OpenContext MenuContext();

  // The developer menu is shown only in developer mode.
  void SetDeveloperMode(bool on);
  QMenu* developerMenu() const { return developerMenu_; }
  // Actions by object name ("mmEntJvSetup", "tbBack", ...), for the menus and tests.
  QAction* findAction(const QString& name) const;
  QLabel* statusText() const { return statusText_; }
  QLabel* dateText() const { return dateText_; }
  QProgressBar* progressBar() const { return bar_; }

  // Joins the window to the running state (Vlm()): the history roots, the
  // menu panel, the refresh of history and key guide, the function keys of
  // the active screen and the refresh codes.
  void Attach();
  // Puts a screen into the client area (it registers in the history itself).
  void AddScreen(ScreenWindow* screen);

  // ShellWindow: the client area and the bars as the shell's routines see them.
  ShellFrame Frame() const override;
  int OpenChildCount() const override;
  bool CtrlHeld() const override;
  // The captions of the child windows in the order they were opened.
  std::vector<std::string> FormCaptions() const override;
  void ApplyToolbar(const ToolbarStyle& style) override;
  void ApplyBackground() override;
  void MinimizeWhileVoting(bool on) override;
  QToolBar* toolBar() const { return tools_; }

  // The layout code (a new table size, applied settings) reaches the window too.
  void OnRefresh(int code, intptr_t param) override;
  // Applies the settings that shape the window (background colour).
  void ApplySettings();
  // Shows or hides the menu panel (Vlm().ShowMenuPanel calls this).
  void ShowMenuPanel(bool show);
  MenuPanel* menuPanel() const { return menuPanel_; }
  HistoryPanel* historyPanel() const { return historyPanel_; }
  FunctionKeyBar* functionKeyBar() const { return keys_; }
  // Asked before the window closes (false keeps it open) and told after.
  std::function<bool()> CanClose;
  std::function<void()> Closed;
  // Back and forward state and hints from the window history.
  void UpdateHistoryButtons();
  // History tree, back/forward and the function-key guide from the state.
  void RefreshShell();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Function keys and the modifiers' key row while a screen of this window
  // has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The place and state kept in the settings at the last exit, fitted to
  // the screen (Attach), and kept again when the window closes.
  void RestorePlace();
  void KeepPlace();
  static constexpr int kDefaultWidth = 1024;
  static constexpr int kDefaultHeight = 720;

  void BuildToolBar();
  void BuildStatusBar();
  void SetStoppable(bool on);
  void GoBack();
  void GoForward();
  void CheckTableSize();

  QMdiArea* mdi_;
  QMenu* developerMenu_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* statusText_ = nullptr;
  QLabel* dateText_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QAction* stop_ = nullptr;
  QAction* exit_ = nullptr;
  QAction* closeChild_ = nullptr;
  QToolBar* tools_ = nullptr;
  Qt::WindowStates stateBeforeVote_;
  bool attached_ = false;
  MenuPanel* menuPanel_ = nullptr;
  QDockWidget* menuDock_ = nullptr;
  HistoryPanel* historyPanel_ = nullptr;
  QDockWidget* historyDock_ = nullptr;
  FunctionKeyBar* keys_ = nullptr;
  std::unique_ptr<MainProgress> progress_;

  friend void BuildMainMenus(MainWindow& window);
};

}  // namespace zelq

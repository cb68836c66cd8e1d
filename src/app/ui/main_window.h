#pragma once
// The main MDI window of ZELQ: menu bar, tool bar (back "戻る", forward
// "進む", stop " 中止", exit, close window), the MDI area, and the status bar
// with the progress bar, the status text and today's date. It is the view of
// the application state: Vlm() is set before the window is shown, and the
// window never needs it while it is only built.

#include <QMainWindow>
#include <memory>

#include "app/open_request_base.h"

#include <functional>

class QAction;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;

namespace zelq {

class FunctionKeyBar;
class HistoryPanel;
class MainProgress;
class MenuPanel;
class ProgressSink;

class MainWindow : public QMainWindow {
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
  // menu panel and the refresh of history and key guide.
  void Attach();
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

 private:
  void BuildToolBar();
  void BuildStatusBar();
  void SetStoppable(bool on);
  void GoBack();
  void GoForward();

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
  MenuPanel* menuPanel_ = nullptr;
  QDockWidget* menuDock_ = nullptr;
  HistoryPanel* historyPanel_ = nullptr;
  QDockWidget* historyDock_ = nullptr;
  FunctionKeyBar* keys_ = nullptr;
  std::unique_ptr<MainProgress> progress_;

  friend void BuildMainMenus(MainWindow& window);
};

}  // namespace zelq

#pragma once
// The main MDI window of ZELQ: menu bar, tool bar (back "戻る", forward
// "進む", stop " 中止", exit, close window), the MDI area, and the status bar
// with the progress bar, the status text and today's date. It is the view of
// the application state: Vlm() is set before the window is shown, and the
// window never needs it while it is only built.

#include <QMainWindow>
#include <memory>

#include "app/open_request_base.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;

namespace zelq {

class MainProgress;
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

  // Applies the settings that shape the window (background colour).
  void ApplySettings();
  // Back and forward state and hints from the window history.
  void UpdateHistoryButtons();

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
  std::unique_ptr<MainProgress> progress_;

  friend void BuildMainMenus(MainWindow& window);
};

}  // namespace zelq

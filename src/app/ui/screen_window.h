#pragma once
// A screen: a child window in the main window's client area. It keeps its
// node in the window history (under the parent node its opener gives), the
// labels and handler of its function keys, and it follows the activation
// rule: when it becomes the active child it comes back into the client area
// if it was lost outside it, selects its history node and puts its keys on
// the function-key guide. Closing removes its node.

#include <QMdiSubWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/window_history.h"

namespace zelq {

class ScreenWindow : public QMdiSubWindow, public HistoryWindow {
  Q_OBJECT

 public:
  // `formName` is the screen's form name ("fmDods"), its object name too.
  explicit ScreenWindow(const std::string& formName, QWidget* parent = nullptr);
  ~ScreenWindow() override;

  // Joins the window history under `parent` and takes the caption as title.
  void Register(WindowHistory::NodeId parent, int image, const std::string& caption);
  // New caption in the history and on the title bar.
  void Rename(const std::string& caption);
  WindowHistory::NodeId node() const { return node_; }

  // The function keys while this screen is active: labels as for
  // SetFunctionKeys (0 F1, 1-11 F2-F12, 12-23 with Shift), `count` 12 or 24;
  // the handler gets n for Fn and 20 + n for Shift+Fn.
  void SetKeys(int count, std::vector<std::string> labels, std::function<void(int code)> handler);

  // Its key labels and count as SetKeys gave them (for the help window).
  const std::vector<std::string>& keyLabels() const { return keyLabels_; }
  int keyCount() const { return keyCount_; }

  // The main window calls this when the screen became the active child.
  void Activated();

  // A screen that shows one race names it (race id and title) for the main
  // window's "しおりへ登録"; every other screen answers empty.
  virtual std::string GetRaceId() const { return {}; }
  virtual std::string GetRaceTitle() const { return {}; }

  std::string FormName() const override { return formName_; }
  void ShowWindow() override;
  void CloseWindow() override { close(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Asked before the screen closes (not while the program closes); false
  // keeps it open. Screens with unsaved work ask their question here.
  virtual bool CanCloseScreen() { return true; }

 private:
  void Unregister();

  std::string formName_;
  WindowHistory::NodeId node_ = 0;
  int keyCount_ = 0;
  std::vector<std::string> keyLabels_;
  std::function<void(int)> keyHandler_;
};

}  // namespace zelq

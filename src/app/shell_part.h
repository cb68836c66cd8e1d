#pragma once
// The application shell's part of the application state (TVLM, tvlm.h):
// today and the folders set up at the start, the settings file and the side
// lists' files, the start-up log, the window history, the function-key
// guide, the menu panel's handlers and the screen registry.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/function_keys.h"
#include "app/shell_window.h"
#include "app/startup_log.h"
#include "app/window_history.h"
#include "foundation/shared_state.h"

namespace zelq {

class ScreenRegistry;
class TVLM;

class ShellPart : public virtual SharedState {
 public:
  ShellPart();
  ~ShellPart() override;

  // Takes today from the clock into the today fields and shows it in the
  // status bar as "%4d年%2d月%2d日". REQUIRES: this state is Vlm() (the
  // day number widens the year through the running state's current year).
  void UpdateToday();

  // Sets the program folder and the data folder (both made to end in "/"),
  // the folders derived from them and the defaults of the folder settings.
  // REQUIRES: called before the settings file is read. This state is Vlm()
  // (folder macros are expanded with the running state's folders), as for
  // LoadIniFile and SaveIniFile.
  void InitPlaces(const std::string& programDir, const std::string& dataDir);
  // Makes `dir` the data folder and sets the data sub-folders from it.
  void SetDataFolder(const std::string& dir);

  // "ZELQ.INI" in the program folder.
  std::string IniFilePath() const;
  // Reads every registered key (a missing file leaves the defaults) and
  // applies the rules between keys. Returns whether the file was there.
  bool LoadIniFile();
  // Writes every registered key into the file, keeping what else it holds;
  // a failure is shown and leaves the old file whole.
  bool SaveIniFile() override;

  // The side lists and list files of the program folder (side_lists.h).
  void LoadSideLists();
  // False when a list could not be written (each failure is shown).
  bool SaveSideLists();

  // The start-up log: lines are kept until DecideStartupLog, which writes
  // them when WindowFlag character 34 is on or the start `asked` for it.
  void LogStartup(std::string_view text) override;
  // Through the table of switches (enlarge_switches.h).
  bool ScreenEnlarged(int screen) override;
  void SetScreenEnlarged(int screen, bool on) override;
  bool DecideStartupLog(bool asked);

  // Window history and function-key guide (window_history.h, function_keys.h).
  using NodeId = WindowHistory::NodeId;
  WindowHistory History;
  FunctionKeyGuide FunctionKeys;
  NodeId GeneralRoot = 0;   // screens opened from the menus
  NodeId RaceCardRoot = 0;  // race-day menus, race cards and what they open
  NodeId AddHistoryNode(NodeId parent, HistoryWindow* window, int image, std::string caption) {
    const NodeId node = History.AddHistoryNode(parent, window, image, std::move(caption));
    NotifyShell();
    return node;
  }
  void RenameHistoryNode(NodeId node, std::string caption) {
    History.RenameHistoryNode(node, std::move(caption));
    NotifyShell();
  }
  void SelectHistoryNode(NodeId node) {
    History.SelectHistoryNode(node);
    NotifyShell();
  }
  bool IsHistoryNode(NodeId node) const { return History.IsHistoryNode(node); }
  // Removes the node; with no screen left the function keys are reset, and
  // with fewer than two left and neither the menu panel nor the history
  // panel shown, the menu panel is shown.
  void RemoveHistoryNode(NodeId node);
  void SetFunctionKeys(void* window, FunctionKeyGuide::Handler handler, int count,
                       const std::vector<std::string>& labels) {
    FunctionKeys.SetFunctionKeys(window, std::move(handler), count, labels);
    NotifyShell();
  }
  void ResetFunctionKeys() {
    FunctionKeys.ResetFunctionKeys();
    NotifyShell();
  }
  // Brings the key guide's row of the held modifiers to the front; the
  // active screen calls it from its key presses and releases.
  void UpdateFunctionKeyRow(bool shift, bool ctrl);
  // The main menu panel; the main window sets the handler that shows it.
  void ShowMenuPanel(bool show);
  // Shows the menu panel when no child window is open and neither the menu
  // panel nor the history panel is shown.
  void ShowMenuPanelIfIdle();
  std::function<void(bool)> MenuPanelHandler;
  // Called after the history or the function-key labels changed, so the main
  // window redraws its tree, back/forward buttons and key guide.
  std::function<void()> ShellChangedHandler;
  void NotifyShell() {
    if (ShellChangedHandler) ShellChangedHandler();
  }
  // The open-screen wrappers' targets (screen_registry.h).
  ScreenRegistry& Screens();

  // The vote history: the lines of "BetLog.log" (app/bet_log.h), loaded with
  // the side lists and written by RotateBetLog.
  std::vector<std::string> BetLogLines;

  // The main window (shell_window.h); nullptr goes back to the headless one.
  void SetShellWindow(ShellWindow* window) { window_ = window; }
  ShellWindow& shellWindow() { return window_ ? *window_ : headless_; }
  HeadlessShellWindow& headlessWindow() { return headless_; }

  // Child windows (shell_geometry.h) within the main window's client area.
  int ClientWidthLimit();
  int ClientHeightLimit();
  int ClampChildWidth(int width);
  int ClampChildHeight(int height);
  // Where an activated child goes (the activation rule).
  ChildPlace ChildActivationPlace(ChildPlace place, bool maximized);
  // For the table-size setting (WindowFlag character 6): flag 0 the grid's
  // character unit in pixels, flag 1 its font size in points.
  int GridFontSize(int flag);
  // The table-size menu: stores the size 0..4 and broadcasts the layout code.
  void SetTableSize(int size);
  // False when Ctrl is held or no child window is open; otherwise true,
  // after "現在開いている子画面を全て閉じてから再度実行して下さい" when `tell`.
  bool HasOpenChildren(bool tell);
  // Whether an open screen's form name begins with `name`, letter case
  // ignored ("Mden" finds the race card).
  bool IsChildWindowOpen(std::string_view name) const;
  // The index in the screen list of the first open form whose caption
  // begins with `prefix`; -1 when none.
  int FindFormByCaption(std::string_view prefix);
  // Applies WindowFlag characters 13, 16 and 17 to the tool bar.
  void ApplyToolbarSettings();
  // Opens the settings dialog "環境設定" at `page` (with its page tree when
  // `showTree`) and gives the page it was left at. Until the dialog exists
  // it says so and gives `page` back.
  int ShowSetEnvDialog(int page, bool showTree);

 protected:
  // The whole application state (the settings registry works on it).
  virtual TVLM& vlm() = 0;

 private:
  std::unique_ptr<ScreenRegistry> screens_;
  StartupLog startupLog_;
  ShellWindow* window_ = nullptr;
  HeadlessShellWindow headless_;
};

}  // namespace zelq

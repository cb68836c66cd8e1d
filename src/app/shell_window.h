#pragma once
// The main window as the shell part of the application state sees it: the
// sizes of its client area, its open child windows, the Ctrl key, and the
// look of its tool bar. The program's main window implements it; without
// one (tests, tools) the shell part answers from a HeadlessShellWindow
// whose fields the caller sets.

#include <string>
#include <vector>

#include "app/shell_geometry.h"

namespace zelq {

// The tool bar's look, from WindowFlag characters 16 (captions), 17
// (captions beside the icons) and 13 (flat buttons).
struct ToolbarStyle {
  bool captions = true;
  bool besideIcons = true;
  bool flat = true;
  bool operator==(const ToolbarStyle&) const = default;
};

class ShellWindow {
 public:
  virtual ~ShellWindow() = default;
  virtual ShellFrame Frame() const = 0;
  // The child windows open in the client area.
  virtual int OpenChildCount() const = 0;
  virtual bool CtrlHeld() const = 0;
  // The captions of the open forms in the order of the screen list.
  virtual std::vector<std::string> FormCaptions() const = 0;
  // Sets the tool bar's look, resets its buttons' size and relays it out.
  virtual void ApplyToolbar(const ToolbarStyle& style) = 0;
  // Paints the client area in background colour 3 ([MAIN_WINDOW] BackColor3).
  virtual void ApplyBackground() {}
  // Minimises the window while a vote window is open (on), then puts back
  // the state it had (off).
  virtual void MinimizeWhileVoting(bool on) { (void)on; }
};

class HeadlessShellWindow final : public ShellWindow {
 public:
  ShellFrame Frame() const override { return frame; }
  int OpenChildCount() const override { return children; }
  bool CtrlHeld() const override { return ctrl; }
  std::vector<std::string> FormCaptions() const override { return captions; }
  void ApplyToolbar(const ToolbarStyle& style) override {
    toolbar = style;
    ++toolbarApplied;
  }
  void ApplyBackground() override { ++backgroundApplied; }

  ShellFrame frame;
  int children = 0;
  bool ctrl = false;
  std::vector<std::string> captions;
  ToolbarStyle toolbar;
  int toolbarApplied = 0;
  int backgroundApplied = 0;
};

}  // namespace zelq

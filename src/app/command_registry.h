#pragma once
// CommandRegistry: the main window's menu commands, keyed by the handler
// name of the menu item (and its tag, for items that share a handler). The
// main window builds its menu bar from the commands present, in the order
// they were added (items of one sub-menu gathered where its first item came);
// each subsystem adds its commands (with their captions)
// when it is built, so a command whose target is not there yet has no item.
// Developer commands go to the developer menu, shown only in developer mode.

#include <functional>
#include <string>
#include <vector>

#include "app/open_request_base.h"

namespace zelq {

struct MenuCommand {
  std::string name;  // the handler name, also the menu item's object name
  int tag = 0;
  std::string menu;     // the menu's caption (code page 932), e.g. "データ登録(&D)"
  std::string caption;  // the item's caption (code page 932)
  bool developerOnly = false;
  bool separatorBefore = false;
  std::function<void(const OpenContext&)> run;
  // The sub-menu of `menu` the item goes into (its caption), empty for none.
  std::string submenu = {};
  // The caption of a button of the main tool bar that runs it too, empty
  // for none.
  std::string toolButton = {};
};

class CommandRegistry {
 public:
  // False (nothing added) when the name and tag are taken or there is no action.
  bool Add(MenuCommand command);
  // Takes a command out again (a test's own); false when there is none.
  bool Remove(const std::string& name, int tag = 0);
  // The command, or nullptr.
  const MenuCommand* Find(const std::string& name, int tag = 0) const;
  // Runs the command; false when there is none.
  bool Run(const std::string& name, int tag = 0, const OpenContext& ctx = {}) const;
  const std::vector<MenuCommand>& commands() const { return commands_; }

 private:
  std::vector<MenuCommand> commands_;
};

// The shell's own commands: the data registration modes (JvRegistrationReq
// 1-4, after the JV-Link check), the real-time fetch of today's results, the
// race-card menu of today, and the developer's registration from a file.
void RegisterShellCommands(CommandRegistry& commands);

// The program's commands: one registry for the process, made with the
// shell's commands on first use; a subsystem adds its own at start-up,
// before the main window builds its menus.
CommandRegistry& Commands();

// What runs once the main window shows (AppSession::Shown), in the order
// added: the start-up offers of the subsystems, each with the main window as
// owner. A name is added once; false when it is there already.
struct ShownStep {
  std::string name;
  std::function<void(const OpenContext&)> run;
};
bool AddShownStep(ShownStep step);
const std::vector<ShownStep>& ShownSteps();

}  // namespace zelq

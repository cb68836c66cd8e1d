/*
 * Keeps a table from command names to functions, so that the menu can call a command by name
 * without knowing who installed it.
 */
#include "screens/raceday/dden_race_day_commands.h"

#include <map>
#include <string>

#include "app/screen_registry.h"
#include "foundation/messages.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

std::map<std::string, DdenCommand, std::less<>>& Commands() {
  // Built on first use, so a command can be installed even during static initialisation. The
  // transparent std::less<> lets find take a string_view without making a string.
  static std::map<std::string, DdenCommand, std::less<>> commands;
  return commands;
}

}  // namespace

void SetDdenCommand(std::string_view name, DdenCommand command) {
  if (command) {
    Commands()[std::string(name)] = std::move(command);
  } else if (auto it = Commands().find(name); it != Commands().end()) {
    Commands().erase(it);
  }
}

bool RunDdenCommand(TDden& menu, std::string_view name, const char8_t* screen) {
  const auto it = Commands().find(name);
  if (it == Commands().end()) {
    Shared().messenger().Show(ScreenRegistry::NotBuiltText(screen));
    return false;
  }
  it->second(menu);
  return true;
}

}  // namespace zelq

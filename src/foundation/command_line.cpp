/*
 * Looks through the stored parameters for a whole match, stopping at the first.
 */
#include "foundation/command_line.h"

#include <string>

#include "foundation/shared_state.h"

namespace zelq {

bool HasCommandLineSwitch(std::string_view lowerSwitch) {
  for (const std::string& arg : Shared().CommandLine) {
    // Equal lengths keep lowerSwitch[i] in range and rule out prefixes: "-nopat2" does not match
    // "-nopat".
    if (arg.size() != lowerSwitch.size()) continue;
    bool same = true;
    for (size_t i = 0; i < arg.size() && same; ++i) {
      char c = arg[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == lowerSwitch[i];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace zelq

/*
 * Splits a command's arguments into switches, named values and operands, and reads bounded whole
 * numbers. Parsing stops at the first error and leaves it in the result, which the caller must
 * check before using the rest. Numbers stay text until the caller passes them to ParseToolInt with
 * its own limits.
 */
#include "tools/tool_args.h"

#include <algorithm>
#include <charconv>

namespace zelq::tools {

ToolArgs ParseToolArgs(const std::vector<std::string>& args,
                       const std::vector<std::string>& valueOptions,
                       const std::vector<std::string>& switchOptions, bool operands) {
  ToolArgs parsed;
  auto named = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(2) : std::string();
    if (named(switchOptions, name)) {
      if (!parsed.switches.insert(name).second) parsed.error = "--" + name + " given twice";
    } else if (named(valueOptions, name)) {
      if (i + 1 >= args.size()) {
        // The next argument is taken as the value whatever it looks like: "--out --small" sets out
        // to "--small".
        parsed.error = "--" + name + " needs a value";
      } else if (!parsed.values.emplace(name, args[++i]).second) {
        parsed.error = "--" + name + " given twice";
      }
    } else if (operands && !arg.starts_with("--")) {
      parsed.operands.push_back(arg);
    } else {
      parsed.error = "unknown argument '" + arg + "'";
    }
    if (!parsed.error.empty()) break;
  }
  return parsed;
}

bool ParseToolInt(const std::string& text, long long lo, long long hi, long long* value) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // The whole text must be the number, so "2020x" fails. On failure *value is untouched, which
  // keeps a caller's default.
  if (text.empty() || ec != std::errc() || ptr != end || v < lo || v > hi) return false;
  *value = v;
  return true;
}

}  // namespace zelq::tools

#pragma once
// Options of a zelq-tool command: "--name value" pairs and "--name" switches.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelq::tools {

struct ToolArgs {
  std::map<std::string, std::string> values;  // option name (without "--") to value
  std::set<std::string> switches;
  std::vector<std::string> operands;  // arguments that are no option, in order
  std::string error;  // empty when the arguments were understood

  bool Has(const std::string& name) const { return switches.count(name) > 0; }
};

// Every argument must be one of the options named, or, when `operands` is
// set, an operand not beginning with "--"; an option with a value must have
// one, and none may be given twice.
ToolArgs ParseToolArgs(const std::vector<std::string>& args,
                       const std::vector<std::string>& valueOptions,
                       const std::vector<std::string>& switchOptions, bool operands = false);

// A whole decimal number within [lo, hi], or false.
bool ParseToolInt(const std::string& text, long long lo, long long hi, long long* value);

}  // namespace zelq::tools

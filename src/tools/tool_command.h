#pragma once
// The commands of zelq-tool. A command is one routine in a file of its own,
// registered by one line in tool_commands.cpp.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zelq::tools {

// Exit codes of every command.
constexpr int kToolOk = 0;
constexpr int kToolFailed = 1;    // the work could not be done (a file not written)
constexpr int kToolBadUsage = 2;  // bad or missing arguments

// A command gets the arguments after its name, writes its report to `out`
// and its errors to `err`, and returns an exit code.
using ToolRun = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct ToolCommand {
  std::string_view name;
  std::string_view usage;  // the arguments, e.g. "--year YYYY --out FILE [--small]"
  std::string_view summary;
  ToolRun run;
};

// Every command, in the order the usage lists them.
const std::vector<ToolCommand>& ToolCommands();

// Runs the command named by args[0] (the program name not included).
int RunZelqTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Commands.
int RunGenerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunGenerateFolder(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunJvRegister(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRegister(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zelq::tools

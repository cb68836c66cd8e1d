/*
 * Turns the first command-line argument into a call of one routine. A single static table pairs a
 * name with its argument text, summary and function pointer; both the usage text and the dispatch
 * walk it, so one new row makes a command listed and runnable. The exit code is the routine's own,
 * or the bad-usage code when no row matches.
 */
#include <ostream>

#include "tools/tool_command.h"

namespace zelq::tools {

const std::vector<ToolCommand>& ToolCommands() {
  static const std::vector<ToolCommand> commands = {
      {"generate", "--year YYYY | --from YYYY --to YYYY --out FILE [--small] [--seed N]",
       "write a synthetic season, or consecutive seasons of one world, as one JV-Data text file",
       RunGenerate},
      {"generate-folder",
       "--year YYYY | --from YYYY --to YYYY --out DIR [--small] [--seed N] "
       "[--standard-times DATA_DIR]",
       "write a synthetic season, or consecutive seasons of one world, as a local JV-Data "
       "folder; with --standard-times, the standard times of its courses into that data folder",
       RunGenerateFolder},
      {"register", "--data-folder DIR FILE...",
       "register JV-Data text files into a data folder and print the number registered",
       RunRegister},
      {"jv-register", "--jv-folder DIR --data-folder DIR --mode differential|weekly|setup",
       "run a data registration over a local JV-Data folder and print what it registered; "
       "the kept from-time is in the data folder's ZELQ.INI",
       RunJvRegister},
  };
  return commands;
}

namespace {

void Usage(std::ostream& os) {
  os << "usage: zelq-tool COMMAND [ARGUMENTS]\n";
  for (const ToolCommand& c : ToolCommands()) {
    os << "  " << c.name << " " << c.usage << "\n      " << c.summary << "\n";
  }
}

}  // namespace

int RunZelqTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    Usage(err);
    return kToolBadUsage;
  }
  // Help that was asked for goes to `out` with success; the same text after a missing or unknown
  // command goes to `err` with the bad-usage code.
  if (args[0] == "--help" || args[0] == "help") {
    Usage(out);
    return kToolOk;
  }
  for (const ToolCommand& c : ToolCommands()) {
    // The match is exact and case-sensitive. The command name is dropped, so the routine sees just
    // its own arguments.
    if (args[0] == c.name) return c.run({args.begin() + 1, args.end()}, out, err);
  }
  err << "zelq-tool: unknown command '" << args[0] << "'\n";
  Usage(err);
  return kToolBadUsage;
}

}  // namespace zelq::tools

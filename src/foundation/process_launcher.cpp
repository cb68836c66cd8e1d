/*
 * Cuts a command line into a program and its arguments and hands them to the one launcher the
 * process currently uses. RunProgramAndWait does the cutting, then calls whatever Launcher()
 * returns, which refuses to start anything until SetLauncher has been called. The installed
 * pointer is not owned here, so the launcher must stay alive until another one, or nullptr,
 * replaces it.
 */
#include "foundation/process_launcher.h"

namespace zelq {
namespace {

class NoLauncher final : public ProcessLauncher {
 public:
  bool StartProgram(const std::string&, const std::vector<std::string>&,
                    std::function<void(int)>) override {
    return false;
  }
  bool StartProgramIn(const std::string&, const std::string&) override { return false; }
  bool OpenUrl(const std::string&) override { return false; }
  bool OpenLocalFile(const std::string&) override { return false; }
};

ProcessLauncher* g_installed_launcher = nullptr;

}  // namespace

ProcessLauncher& Launcher() {
  static NoLauncher none;
  return g_installed_launcher ? *g_installed_launcher : none;
}

ProcessLauncher* SetLauncher(ProcessLauncher* launcher) {
  ProcessLauncher* before = g_installed_launcher;
  g_installed_launcher = launcher;
  return before;
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> parts;
  std::string current;
  bool quoted = false, inToken = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // Set by the quote itself, so an empty pair of quotes still gives an empty argument.
      inToken = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inToken) parts.push_back(std::move(current));
      // A moved-from string has no specified content, so it is emptied before the next part.
      current.clear();
      inToken = false;
    } else {
      current += c;
      inToken = true;
    }
  }
  if (inToken) parts.push_back(std::move(current));
  return parts;
}

bool RunProgramAndWait(std::string_view commandLine, std::function<void(int)> finished) {
  std::vector<std::string> parts = SplitCommandLine(commandLine);
  if (parts.empty() || parts[0].empty()) return false;
  const std::string program = std::move(parts[0]);
  parts.erase(parts.begin());
  return Launcher().StartProgram(program, parts, std::move(finished));
}

}  // namespace zelq

#pragma once
// Starting outside programs and handing addresses and files to the desktop.
// Core code reaches the outside only through ProcessLauncher, which the
// program installs (foundation/ui/qt_launcher.h); without one nothing is
// started (tools, tests), and tests install a recording fake.
//
// A program is always started with its arguments as a list, never through a
// shell: no text from the data or the user is ever read as a command, and a
// blank, quote, ";", "&" or "$(...)" in an argument stays in that argument.
// Starting never blocks the window: the program runs beside it and the
// caller may ask to hear when it ends. Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts the program with the arguments; `finished` (when set) is called
  // with the exit code once it ends. False when it could not be started.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                            std::function<void(int exitCode)> finished) = 0;
  // Starts the program with no arguments and `folder` as its working folder
  // (the launcher's entries). False when it could not be started.
  virtual bool StartProgramIn(const std::string& program, const std::string& folder) = 0;
  // Opens an http or https address in the desktop's browser.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Opens a local file with the desktop's application for it.
  virtual bool OpenLocalFile(const std::string& path) = 0;
  // Whether the system reports a network connection.
  virtual bool IsOnline() { return true; }
};

// The installed launcher, else one that starts nothing and gives false.
ProcessLauncher& Launcher();
// Installs `launcher` (nullptr: back to none) and returns the one before.
ProcessLauncher* SetLauncher(ProcessLauncher* launcher);

// A command line cut into the program and its arguments: blanks separate,
// double quotes group (and are taken off); nothing else has a meaning.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Starts the program of a command line with its arguments; returns at once
// (the window stays usable) and calls `finished` when the program ends.
// Nothing happens for a blank line or a program that cannot be started
// (false).
bool RunProgramAndWait(std::string_view commandLine,
                       std::function<void(int exitCode)> finished = {});

}  // namespace zelq

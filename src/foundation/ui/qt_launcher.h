#pragma once
// Outside programs through QProcess (an argument list, never a shell) and
// addresses and files through the desktop, behind the core's
// ProcessLauncher (process_launcher.h).

#include "foundation/process_launcher.h"

namespace zelq {

class QtLauncher final : public ProcessLauncher {
 public:
  bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                    std::function<void(int exitCode)> finished) override;
  // Only http and https addresses reach the browser.
  bool StartProgramIn(const std::string& program, const std::string& folder) override;
  bool OpenUrl(const std::string& url) override;
  bool OpenLocalFile(const std::string& path) override;
  // The system's reachability when Qt can tell it, else true.
  bool IsOnline() override;
};

}  // namespace zelq

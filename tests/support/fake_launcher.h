#pragma once
// A process launcher for tests: installed while it lives, it records every
// program with its argument list, every address and every file it is asked
// to open, and starts or opens nothing; it reports the connection it is told.

#include <functional>
#include <string>
#include <vector>

#include "foundation/process_launcher.h"

namespace zelq::test {

struct FakeLauncher : ProcessLauncher {
  FakeLauncher() : before(SetLauncher(this)) {}
  ~FakeLauncher() override { SetLauncher(before); }
  FakeLauncher(const FakeLauncher&) = delete;
  FakeLauncher& operator=(const FakeLauncher&) = delete;

  bool StartProgram(const std::string& p, const std::vector<std::string>& a,
                    std::function<void(int)>) override {
    programs.push_back(p);
    args.push_back(a);
    return startOk;
  }
  bool StartProgramIn(const std::string& p, const std::string& folder) override {
    programs.push_back(p);
    args.emplace_back();
    folders.push_back(folder);
    return startOk;
  }
  bool OpenUrl(const std::string& url) override {
    urls.push_back(url);
    return openOk;
  }
  bool OpenLocalFile(const std::string& p) override {
    files.push_back(p);
    return openOk;
  }

  bool IsOnline() override { return online; }

  ProcessLauncher* before;
  std::vector<std::string> programs, urls, files;
  // The working folder of each StartProgramIn, in turn.
  std::vector<std::string> folders;
  // What IsOnline answers (the browser's connection test).
  bool online = true;
  std::vector<std::vector<std::string>> args;
  bool startOk = true;
  bool openOk = true;
};

}  // namespace zelq::test

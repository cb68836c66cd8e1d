#pragma once
// The program started for a window test as main() starts it: the program's
// session with its screens (AppSession, RegisterScreens) on a temporary
// folder whose "config/" and "DATA/" are the configuration and data folders,
// a fixed clock (2024-06-01 10:00 unless given) and scripted messages (No
// unless scripted). By default the settings file names a JV-Link folder ("jv/",
// with an empty "stored/"), so the start asks nothing; without it the start
// asks once whether to show the data service's site.

#include <filesystem>
#include <memory>
#include <string>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/clock.h"
#include "support/temp_dir.h"

namespace zelq::test {

class StartedProgram {
 public:
  explicit StartedProgram(bool jvLinkFolder = true, DateTime now = {2024, 6, 1, 10, 0, 0, 0});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  TVLM& vlm() { return session_->vlm(); }
  MainWindow& window() { return session_->window(); }
  AppSession& session() { return *session_; }
  RecordingMessenger& messenger() { return messenger_; }
  FixedClock& clock() { return clock_; }
  const TempDir& dir() const { return dir_; }
  // Ends the program as the user does (its screens close and the settings
  // and side lists are written) and starts it again on the same folders.
  void Restart();
  // Registers the small generated season of 2024 as delivered and gives its
  // last racing day ("yymmdd"); the store's files are closed afterwards.
  std::string RegisterSmallSeason();
  // The JV-Link folder its settings name.
  std::filesystem::path jvFolder() const { return dir_ / "jv"; }

 private:
  TempDir dir_;
  FixedClock clock_;
  RecordingMessenger messenger_;
  std::unique_ptr<AppSession> session_;
};

}  // namespace zelq::test

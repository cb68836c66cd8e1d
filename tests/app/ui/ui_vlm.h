#pragma once
// A main window with an application state around it for the Qt tests: a
// fixed clock, scripted messages and a temporary folder, the window's own
// status bar as the progress sink.

#include <memory>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "foundation/clock.h"
#include "support/temp_dir.h"

namespace zelq::test {

class UiVlm {
 public:
  // Today is 2024-06-01; program folder dir()/"config/", data folder dir()/"DATA/".
  UiVlm();
  ~UiVlm();

  TVLM& vlm() { return *vlm_; }
  MainWindow& window() { return *window_; }
  RecordingMessenger& messenger() { return messenger_; }
  FixedClock& clock() { return clock_; }
  const TempDir& dir() const { return dir_; }

 private:
  TempDir dir_;
  FixedClock clock_;
  RecordingMessenger messenger_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<TVLM> vlm_;
};

}  // namespace zelq::test

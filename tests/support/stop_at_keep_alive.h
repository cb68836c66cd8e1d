#pragma once
// A progress sink for tests that presses the stop button at the first turn
// of the message loop a long job gives (ProcessMessages), and shows nothing.

#include "foundation/progress.h"
#include "foundation/shared_state.h"

namespace zelq::test {

class StopAtKeepAlive final : public ProgressSink {
 public:
  void ShowBar(int, int) override {}
  void SetPosition(int) override {}
  void HideBar() override {}
  void SetStatusText(std::string_view) override {}
  void SetStoppable(bool) override {}
  void KeepAlive() override { Shared().StopRequested = true; }
  void SetDateText(std::string_view) override {}
};

}  // namespace zelq::test

#pragma once
// What the race-day menu's bulk-output tests share: a wait window whose
// "中断" is pressed at a chosen poll, installed as the bulk runs' wait window
// for the helper's lifetime, and whole-file reading.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/wait_session.h"
#include "screens/raceday/bulk_run.h"

namespace zelq::test {

class StoppingWait final : public WaitView {
 public:
  // `stopAt`: the poll (1-based) at which "中断" is pressed; 0 never.
  explicit StoppingWait(int stopAt = 0) : stopAt_(stopAt) {
    SetBulkWaitRunner([this](const BulkWaitJob& job) {
      WaitSession session(*this, false);
      session_ = &session;
      session.StartWait();
      ++runs;
      job(session);
      session_ = nullptr;
    });
  }
  ~StoppingWait() override { SetBulkWaitRunner(nullptr); }
  StoppingWait(const StoppingWait&) = delete;
  StoppingWait& operator=(const StoppingWait&) = delete;

  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {
    session_->Tick();
    if (++polls == stopAt_) session_->PressStop();
  }

  int polls = 0;
  int runs = 0;

 private:
  int stopAt_;
  WaitSession* session_ = nullptr;
};

inline std::string ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zelq::test

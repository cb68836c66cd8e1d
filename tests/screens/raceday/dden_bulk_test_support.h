#pragma once
// What the race-day menu's bulk-output tests share: a wait window whose
// "中断" is pressed at a chosen poll, installed as the bulk runs' wait window
// for the helper's lifetime, and the fixture of the runs
// over a day whose race selection dialog and file chooser are scripted.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/wait_session.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_bulk_run.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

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

// A bulk run's day (`day_`, opened by the test) with its race selection
// dialog and file chooser: `Confirm` makes the dialog confirm and record
// what it was offered; the test sets what the chooser answers.
class BulkDayTest : public VlmTest {
 protected:
  ~BulkDayTest() override { SetRaceSelectionDialog(nullptr); }

  int IndexOf(const std::string& raceKey) const {
    for (int i = 0; i < day_->Day.RaceCount; ++i) {
      if (day_->Day.RaceRows[i].RaceKey == raceKey) return i;
    }
    return -1;
  }
  // The dialog confirms what it was offered (or the given order of races).
  void Confirm(std::vector<std::string> order = {}) {
    SetRaceSelectionDialog([this, order](TSelRaceCond& copy, TDden&, int operation) {
      offered_ = copy;
      code_ = operation;
      if (!order.empty()) {
        copy.State.fill(kRaceNotChosen);
        for (size_t i = 0; i < order.size(); ++i) {
          copy.Order[i] = IndexOf(order[i]);
          copy.State[static_cast<size_t>(IndexOf(order[i]))] = kRaceChosen;
        }
      }
      return true;
    });
  }
  const std::vector<std::string>& messages() { return env_.messenger().texts(); }

  FakeDdenView view_;
  std::unique_ptr<TDden> day_;
  FakeCommonDialogs dialogs_;
  FileChooserRequest asked_;
  TSelRaceCond offered_;
  int code_ = 0;
};

}  // namespace zelq::test

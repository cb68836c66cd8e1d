/*
 * Hands a bulk output's job to the installed runner or, when none is set, runs it on the spot with
 * a session whose view does nothing. One process-wide slot holds the runner, so a later install
 * replaces the earlier one.
 */
#include "screens/raceday/dden_bulk_run.h"

#include "app/wait_session.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// Built on first use, so an install during static initialisation already finds it.
BulkWaitRunner& InstalledBulkWaitRunner() {
  static BulkWaitRunner runner;
  return runner;
}

// A wait window nobody sees: no text, no stop.
class QuietBulkWaitView final : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {}
};

}  // namespace

void SetBulkWaitRunner(BulkWaitRunner runner) { InstalledBulkWaitRunner() = std::move(runner); }

void RunBulkWait(const BulkWaitJob& job) {
  if (const BulkWaitRunner& runner = InstalledBulkWaitRunner()) {
    runner(job);
    return;
  }
  QuietBulkWaitView view;
  WaitSession session(view, false);
  session.StartWait();
  job(session);
}

std::string BulkRaceOfCount(int position, int count) {
  return StrFormat(SJ(u8"%2dＲ/%2dＲ").c_str(), position, count);
}

}  // namespace zelq

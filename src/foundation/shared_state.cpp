/*
 * Keeps the pointer behind Shared() and scales job totals to progress bar steps. SetShared must
 * run before the first Shared() call; the pointer is not owned, and the registered state clears it
 * when destroyed. A job divides its positions by what BeginProgress returns.
 */
#include "foundation/shared_state.h"

#include <cassert>

namespace zelq {
namespace {

SharedState* g_shared = nullptr;

class NoCalendar final : public MeetingCalendar {
 public:
  std::string GetKaisaiDate(std::string_view) override { return {}; }
  std::string GetDayKaisaiKeys(std::string_view) override { return {}; }
  std::string GetSameDayKaisai(std::string_view) override { return {}; }
};

}  // namespace

MeetingCalendar& NoMeetingCalendar() {
  static NoCalendar none;
  return none;
}

SharedState::~SharedState() {
  // Another state may be registered by now, and it must stay.
  if (g_shared == this) g_shared = nullptr;
}

int SharedState::BeginProgress(int total, int start) {
  // The bar's range is kept within 10000 steps.
  const int n = total <= 10000 ? 1 : (total + 9999) / 10000;
  // A total of 25000 gives n = 3 and a maximum of 8333.
  const int minimum = start / n;
  int maximum = total / n;
  if (maximum < 1) maximum = 1;
  if (minimum >= maximum) maximum = minimum + 1;
  progress_->ShowBar(minimum, maximum);
  progress_->SetPosition(minimum);
  return n;
}

void SharedState::SetProgressPosition(int position) { progress_->SetPosition(position); }

void SharedState::EndProgress() { progress_->HideBar(); }

void SharedState::BeginStoppable() {
  // Cleared before the button appears, so an old request cannot stop the new job.
  StopRequested = false;
  progress_->SetStoppable(true);
}

void SharedState::EndStoppable() {
  StopRequested = false;
  progress_->SetStoppable(false);
}

SharedState& Shared() {
  assert(g_shared != nullptr);
  return *g_shared;
}

void SetShared(SharedState* state) { g_shared = state; }

}  // namespace zelq

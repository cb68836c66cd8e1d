/*
 * Couples a long job to its wait window by two flags: a tick lets one progress text through, and a
 * stop press makes later polls answer true.
 */
#include "app/wait_session.h"

#include "foundation/sjis_literal.h"

namespace zelq {

const std::string& WaitCaption() { return SJ(u8"しばらくお待ちください"); }
const std::string& WaitStopCaption() { return SJ(u8"中断"); }
const std::string& WaitStoppingText() {
  return SJ(u8"まもなく中断しますので そのままお待ちください");
}

void WaitSession::StartWait() {
  stopped_ = false;
  RefreshFlag = false;
  ticked_ = false;
}

bool WaitSession::PollWait(std::string_view text) {
  // Pumped first, so a stop press or tick delivered here already counts in this same poll.
  view_.PumpMessages();
  // After the stop the stopping text stays on screen.
  if (!stopped_ && ticked_) {
    view_.ShowText(text);
    ticked_ = false;
  }
  return stopped_;
}

void WaitSession::PressStop() {
  if (stopped_) return;
  stopped_ = true;
  if (closeOnStop_) {
    view_.CloseWait();
    return;
  }
  view_.DisableStopButton();
  view_.ShowText(WaitStoppingText());
}

}  // namespace zelq

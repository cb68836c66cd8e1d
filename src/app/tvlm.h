#pragma once
// TVLM: the application-wide state of the program, owned by the main window
// and reached by every subsystem: settings, folders, today's date, tables,
// side lists, work buffers, progress and stop. Core code reaches the outside
// world (clock, progress, messages, refresh broadcast) only through it.
//
// Each subsystem adds its members in its own section below.

#include "app/clock.h"
#include "app/messages.h"
#include "app/progress.h"
#include "app/refresh.h"

namespace zelq {

class TVLM {
 public:
  TVLM(Clock& clock, ProgressSink& progress, Messenger& messenger);
  TVLM(const TVLM&) = delete;
  TVLM& operator=(const TVLM&) = delete;
  ~TVLM();

  Clock& clock() const { return clock_; }
  ProgressSink& progress() const { return progress_; }
  Messenger& messenger() const { return messenger_; }
  RefreshReceivers& receivers() { return receivers_; }

  // ---- application state: today, folders, settings, flags ----

  // ---- foundation ----

  // ---- store ----

  // ---- intake ----

 private:
  Clock& clock_;
  ProgressSink& progress_;
  Messenger& messenger_;
  RefreshReceivers receivers_;
};

// The running program's application state. REQUIRES: set by SetVlm before use.
TVLM& Vlm();
// Makes `vlm` the running application state (nullptr clears it); tests set
// their own instance for each case.
void SetVlm(TVLM* vlm);

}  // namespace zelq

#pragma once
// The wait window's session as a search's host: the progress text and the
// stop button through the session, the three-month question as a message.

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {

class WaitSearchHost : public SearchHost {
 public:
  explicit WaitSearchHost(WaitSession& wait) : wait_(wait) {}
  bool PollWait(std::string_view text) override { return wait_.PollWait(text); }
  bool AskGoOn(std::string_view question) override {
    return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kNo) == Answer::kYes;
  }

 private:
  WaitSession& wait_;
};

}  // namespace zelq

/*
 * Runs a WaitSession against a view that records its calls, so no real window or timer is needed.
 * Each test plays both sides: it calls PollWait as a working loop would, and sends Tick and
 * PressStop as the events in between. StartWait comes first, and the outcome is read from the view
 * and from PollWait's answer.
 */
#include "app/wait_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

struct FakeWaitView : WaitView {
  void ShowText(std::string_view t) override { shown.emplace_back(t); }
  void DisableStopButton() override { stopEnabled = false; }
  void CloseWait() override { closed = true; }
  void PumpMessages() override {
    ++pumps;
    // Runs inside PollWait, which lets a test press stop in the middle of a poll.
    if (onPump) onPump();
  }
  std::vector<std::string> shown;
  bool stopEnabled = true, closed = false;
  int pumps = 0;
  std::function<void()> onPump;
};

TEST(WaitSession, ShowsANewTextOnlyAfterATick) {
  FakeWaitView view;
  WaitSession wait(view, false);
  wait.StartWait();
  EXPECT_FALSE(wait.PollWait("1"));
  wait.Tick();
  EXPECT_FALSE(wait.PollWait("2"));
  EXPECT_FALSE(wait.PollWait("3"));
  wait.Tick();
  wait.Tick();
  EXPECT_FALSE(wait.PollWait("4"));
  // "1" and "3" had no tick before them and are dropped, not shown late; the queue is still served
  // on all four polls.
  EXPECT_EQ(view.shown, (std::vector<std::string>{"2", "4"}));
  EXPECT_EQ(view.pumps, 4);
}

TEST(WaitSession, StopDisablesTheButtonAndShowsTheStoppingText) {
  FakeWaitView view;
  WaitSession wait(view, false);
  wait.StartWait();
  int record = 0;
  view.onPump = [&] {
    if (record == 3) wait.PressStop();  // pressed while the queue is served
  };
  for (; record < 10; ++record) {
    wait.Tick();
    if (wait.PollWait("record " + std::to_string(record))) break;
  }
  // The poll that served the press already answers true, so the loop breaks before record 4.
  EXPECT_EQ(record, 3);
  EXPECT_FALSE(view.stopEnabled);
  EXPECT_FALSE(view.closed);
  EXPECT_EQ(view.shown.back(), SJ(u8"まもなく中断しますので そのままお待ちください"));
  wait.Tick();
  EXPECT_TRUE(wait.PollWait("late"));
  EXPECT_EQ(view.shown.back(), WaitStoppingText());
  // A new wait starts unstopped.
  wait.RefreshFlag = true;
  wait.StartWait();
  EXPECT_FALSE(wait.stopped());
  EXPECT_FALSE(wait.RefreshFlag);
}

TEST(WaitSession, CloseOnStopClosesTheWindowAtOnce) {
  FakeWaitView view;
  WaitSession wait(view, true);
  wait.StartWait();
  wait.PressStop();
  EXPECT_TRUE(view.closed);
  EXPECT_TRUE(view.stopEnabled);
  EXPECT_TRUE(view.shown.empty());
  EXPECT_TRUE(wait.PollWait("x"));
}

}  // namespace
}  // namespace zelq

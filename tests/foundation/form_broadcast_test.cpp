/*
 * Tests how a refresh code travels from one broadcast call to the registered screens, in the order
 * they were added. The screens write to one shared log, so the log's order shows the order of
 * delivery, also when a handler changes the list or broadcasts again in the middle of it.
 */
#include "foundation/form_broadcast.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_vlm.h"

namespace zelq {
namespace {

// A screen that writes down every code it receives.
struct Screen : RefreshReceiver {
  Screen(std::string n, std::vector<std::string>* log) : name(std::move(n)), log(log) {}
  void OnRefresh(int code, intptr_t param) override {
    // Logged before the hook runs, so entries from a nested broadcast come after this one.
    log->push_back(name + ":" + std::to_string(code) + "/" + std::to_string(param));
    if (onRefresh) onRefresh(code);
  }
  std::string name;
  std::vector<std::string>* log;
  std::function<void(int)> onRefresh;
};

class FormBroadcastTest : public test::VlmTest {
 protected:
  RefreshReceivers& receivers() { return env_.vlm().receivers(); }
  std::vector<std::string> log_;
};

TEST_F(FormBroadcastTest, ReachesEveryScreenInOrderWithCodeAndParameter) {
  EXPECT_TRUE(BroadcastFormMessage(kRefreshLayout));  // no screen open: nothing happens
  Screen a("a", &log_), b("b", &log_), c("c", &log_);
  receivers().Add(&a);
  receivers().Add(&b);
  receivers().Add(&c);
  BroadcastFormMessage(kRefreshLayout);
  BroadcastFormMessage(kRefreshCheckUma, 12345678);
  BroadcastFormMessage(kRefreshBets, -9999);
  // 0x205 is 517, which lies between the valid codes 515 and 519, so a check of the range alone
  // would not refuse it. The log shows that a refused code reaches no screen.
  EXPECT_FALSE(BroadcastFormMessage(0x205));  // never sent
  EXPECT_FALSE(BroadcastFormMessage(0x600));
  EXPECT_EQ(log_, (std::vector<std::string>{"a:512/0", "b:512/0", "c:512/0", "a:515/12345678",
                                            "b:515/12345678", "c:515/12345678", "a:519/-9999",
                                            "b:519/-9999", "c:519/-9999"}));
}

TEST_F(FormBroadcastTest, ScreenClosedDuringDeliveryIsSkipped) {
  Screen a("a", &log_), b("b", &log_), c("c", &log_), d("d", &log_);
  for (Screen* s : {&a, &b, &c, &d}) receivers().Add(s);
  // b closes itself and c (a screen it owns); d opens a new screen, which
  // waits for the next broadcast.
  Screen late("late", &log_);
  // Changing the list while it is being walked must neither skip d nor still call c, which was
  // registered when the broadcast began.
  b.onRefresh = [&](int) {
    receivers().Remove(&b);
    receivers().Remove(&c);
  };
  d.onRefresh = [&](int) { receivers().Add(&late); };
  BroadcastFormMessage(kRefreshMarks);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:513/0", "b:513/0", "d:513/0"}));
  log_.clear();
  // Without this, the second broadcast would add the late screen once more.
  d.onRefresh = nullptr;
  BroadcastFormMessage(kRefreshTextFile);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:526/0", "d:526/0", "late:526/0"}));
}

TEST_F(FormBroadcastTest, AHandlerMayBroadcastAgain) {
  // The settings dialog's pattern: 523 is followed by 513.
  Screen a("a", &log_), b("b", &log_);
  receivers().Add(&a);
  receivers().Add(&b);
  // The inner broadcast runs to its end before the outer one goes on to b, so b sees 513 ahead of
  // 523. Testing the code keeps a from broadcasting again when its own 513 arrives.
  a.onRefresh = [&](int code) {
    if (code == kRefreshMarksInUse) BroadcastFormMessage(kRefreshMarks);
  };
  BroadcastFormMessage(kRefreshMarksInUse);
  EXPECT_EQ(log_, (std::vector<std::string>{"a:523/0", "a:513/0", "b:513/0", "b:523/0"}));
}

}  // namespace
}  // namespace zelq

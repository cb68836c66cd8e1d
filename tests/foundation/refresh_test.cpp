#include "foundation/refresh.h"

#include "foundation/refresh_codes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelq {
namespace {

struct RefreshRecorder : RefreshReceiver {
  RefreshRecorder(std::string n, std::vector<std::string>* log) : name(std::move(n)), log(log) {}
  void OnRefresh(int code, intptr_t) override {
    log->push_back(name + ":" + std::to_string(code));
    if (onRefresh) onRefresh();
  }
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> onRefresh;
};

TEST(RefreshReceivers, DeliversInOrderAndSkipsOneRemovedDuringDelivery) {
  std::vector<std::string> log;
  RefreshReceivers receivers;
  RefreshRecorder a("a", &log), b("b", &log), c("c", &log);
  receivers.Add(&a);
  receivers.Add(&b);
  receivers.Add(&c);
  receivers.Add(&a);  // a second registration changes nothing
  b.onRefresh = [&] { receivers.Remove(&c); };
  receivers.Deliver(0x201);
  EXPECT_EQ(log, (std::vector<std::string>{"a:513", "b:513"}));
  receivers.Deliver(0x202);
  EXPECT_EQ(log.back(), "b:514");
  EXPECT_EQ(receivers.size(), 2u);
}

TEST(RefreshReceivers, OneAddedDuringDeliveryWaitsForTheNextCode) {
  std::vector<std::string> log;
  RefreshReceivers receivers;
  RefreshRecorder a("a", &log), b("b", &log);
  receivers.Add(&a);
  a.onRefresh = [&] { receivers.Add(&b); };  // a screen opened by a receiver
  receivers.Deliver(kRefreshLayout);
  EXPECT_EQ(log, (std::vector<std::string>{"a:512"}));
  a.onRefresh = nullptr;
  receivers.Deliver(kRefreshComments);
  EXPECT_EQ(log, (std::vector<std::string>{"a:512", "a:518", "b:518"}));
}

TEST(RefreshReceivers, AReceiverThatClosesItselfIsNotTouchedAgain) {
  std::vector<std::string> log;
  RefreshReceivers receivers;
  auto closing = std::make_unique<RefreshRecorder>("closing", &log);
  RefreshRecorder after("after", &log);
  receivers.Add(closing.get());
  receivers.Add(&after);
  closing->onRefresh = [&] {
    receivers.Remove(closing.get());
    closing.reset();  // the window is freed while the broadcast runs
  };
  EXPECT_TRUE(receivers.Deliver(kRefreshMarks));
  EXPECT_EQ(log, (std::vector<std::string>{"closing:513", "after:513"}));
  EXPECT_EQ(receivers.size(), 1u);
}

TEST(RefreshReceivers, OnlyTheRefreshCodesAreDelivered) {
  std::vector<std::string> log;
  RefreshReceivers receivers;
  RefreshRecorder a("a", &log);
  receivers.Add(&a);
  struct Case { int code; bool delivered; };
  const Case cases[] = {{0x1FF, false}, {0x200, true}, {0x204, true}, {0x205, false},
                        {0x206, true},  {0x20E, true}, {0x20F, false}, {0x600, false}};
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(receivers.Deliver(c.code), c.delivered) << c.code;
    EXPECT_EQ(log.size(), c.delivered ? 1u : 0u) << c.code;
  }
}

}  // namespace
}  // namespace zelq

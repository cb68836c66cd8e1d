/*
 * Checks that refresh codes reach the registered receivers in the order they were added, also when
 * one receiver removes another in the middle of a delivery.
 */
#include "app/refresh.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zelq {
namespace {

struct Recorder : RefreshReceiver {
  Recorder(std::string n, std::vector<std::string>* log) : name(std::move(n)), log(log) {}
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
  Recorder a("a", &log), b("b", &log), c("c", &log);
  receivers.Add(&a);
  receivers.Add(&b);
  receivers.Add(&c);
  receivers.Add(&a);  // a second registration changes nothing
  // b runs before c, so c is taken out while the delivery is under way and must not get this code.
  b.onRefresh = [&] { receivers.Remove(&c); };
  receivers.Deliver(0x201);
  // The log holds decimal numbers: 0x201 is 513 and 0x202 is 514.
  EXPECT_EQ(log, (std::vector<std::string>{"a:513", "b:513"}));
  receivers.Deliver(0x202);
  EXPECT_EQ(log.back(), "b:514");
  // Left are a, counted once despite two registrations, and b.
  EXPECT_EQ(receivers.size(), 2u);
}

}  // namespace
}  // namespace zelq

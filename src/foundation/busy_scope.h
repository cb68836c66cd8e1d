#pragma once
// A long command's busy state as its window shows it (the hourglass, the
// window disabled): the window hands the command a callback, which the
// command switches on for as long as its work runs and off on every path.

#include <functional>

namespace zelq {

using BusyCallback = std::function<void(bool on)>;

// Switches the callback (may be empty) on for the scope's lifetime.
class BusyScope {
 public:
  explicit BusyScope(const BusyCallback& busy) : busy_(busy) {
    if (busy_) busy_(true);
  }
  ~BusyScope() {
    if (busy_) busy_(false);
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  const BusyCallback& busy_;
};

}  // namespace zelq

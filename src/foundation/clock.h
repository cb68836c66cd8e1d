#pragma once
// The clock that core code reads today's date and the time from. The program
// uses the system clock; tests and tools set a fixed one.

#include <memory>

namespace zelq {

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The local date and time now.
  virtual DateTime Now() const = 0;
};

// Local time of the machine.
class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

// A clock that stands still until it is set again.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(DateTime t) : now_(t) {}
  DateTime Now() const override { return now_; }
  void Set(DateTime t) { now_ = t; }

 private:
  DateTime now_;
};

}  // namespace zelq

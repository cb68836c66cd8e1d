/*
 * Splits the system's real-time clock into local calendar fields, correcting tm's 1900-based year
 * and zero-based month and cutting nanoseconds to milliseconds.
 */
#include "foundation/clock.h"

#include <ctime>

namespace zelq {

DateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min,         local.tm_sec,     static_cast<int>(ts.tv_nsec / 1000000)};
}

}  // namespace zelq

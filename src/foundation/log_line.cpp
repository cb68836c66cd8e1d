/*
 * Joins a zero-padded time stamp and a text into one log line; with a four-digit year the stamp
 * takes 26 of the 40 bytes.
 */
#include "foundation/log_line.h"

#include <cstdio>

namespace zelq {

std::string StampedLogLine(const DateTime& t, std::string_view text) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d/%02d/%02d %02d:%02d:%02d.%03d   ", t.year, t.month,
                t.day, t.hour, t.minute, t.second, t.millisecond);
  std::string line = stamp;
  line.append(text);
  line += "\r\n";
  return line;
}

}  // namespace zelq

/*
 * Formats into a stack buffer first; a result of 128 bytes or more is formatted again into a
 * string sized from the first pass.
 */
#include "foundation/str_format.h"

#include <cstdarg>
#include <cstdio>

namespace zelq {

std::string StrFormat(const char* format, ...) {
  char buf[128];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up args, so a second pass needs its own copy.
  va_copy(again, args);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  std::string out;
  if (n < 0) {
    va_end(again);
    return out;
  }
  if (static_cast<size_t>(n) < sizeof buf) {
    out.assign(buf, static_cast<size_t>(n));
  } else {
    // The extra byte takes the terminator and is dropped afterwards.
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

}  // namespace zelq

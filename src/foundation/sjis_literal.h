#pragma once
// Japanese literals in code. Source files are UTF-8; the system works on code
// page 932 bytes. SJ(u8"札幌") yields a const std::string& holding the code page
// 932 bytes, converted once on first use at that place.

#include <string>

#include "foundation/cp932.h"

namespace zelq::detail {
inline std::string SjisFromU8(const char8_t* s) {
  return Utf8ToSjis(reinterpret_cast<const char*>(s));
}
}  // namespace zelq::detail

#define SJ(u8literal)                                                              \
  ([]() -> const std::string& {                                                    \
    static const std::string converted = ::zelq::detail::SjisFromU8(u8literal);    \
    return converted;                                                              \
  }())

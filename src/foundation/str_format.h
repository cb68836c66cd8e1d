#pragma once
// printf-style formatting into a std::string, for the fixed number forms of
// the system's texts ("%2d", "%2.2d", "%3.1f"...). The result has no length
// limit; the C locale's "." is the decimal point.

#include <string>

namespace zelq {

__attribute__((format(printf, 1, 2))) std::string StrFormat(const char* format, ...);

}  // namespace zelq

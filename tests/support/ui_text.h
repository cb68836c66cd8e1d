#pragma once
// Window tests compare shown texts with UTF-8 literals of the source.

#include <QString>

namespace zelq::test {

inline QString Q(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

}  // namespace zelq::test

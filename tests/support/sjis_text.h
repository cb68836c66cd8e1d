#pragma once
// Code page 932 texts written in tests as UTF-8, for the tests that share a
// unity batch (one helper instead of a copy in each file).

#include <string>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"

namespace zelq::test {

// The code page 932 bytes of a UTF-8 text.
inline std::string S(const char* utf8) { return Utf8ToSjis(utf8); }
inline std::string U(const char8_t* utf8) { return detail::SjisFromU8(utf8); }

}  // namespace zelq::test

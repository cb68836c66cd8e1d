#pragma once
// Colours as the settings file stores them: 24-bit values in blue-green-red
// byte order ($BBGGRR, so 0x0000FF is red and 0xFF0000 blue).

#include <cstdint>

namespace zelq {

using Color = std::uint32_t;

}  // namespace zelq

#pragma once
// The line of the program's logs ("StartUp.log", "Setup.log").

#include <string>
#include <string_view>

#include "foundation/clock.h"

namespace zelq {

// "yyyy/mm/dd hh:nn:ss.zzz" + three blanks + text + CR LF.
std::string StampedLogLine(const DateTime& t, std::string_view text);

}  // namespace zelq

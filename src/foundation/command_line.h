#pragma once
// Switches of the program's command line (Shared().CommandLine).

#include <string_view>

namespace zelq {

// True when one of the parameters, with its ASCII letters lower-cased, equals
// `lowerSwitch` (given in lower case), e.g. "-nopat".
bool HasCommandLineSwitch(std::string_view lowerSwitch);

}  // namespace zelq

#pragma once
// The message shown for a failed JV-Link call: every registration, real-time
// and JV-Link feature window reports a return code through this one table.

#include <string>

namespace zelq {

// "[ JV-Link Error Code:" + code + " ]" + CR LF + the code's message; a code
// without a message (0, positive, unlisted) gets "エラーコード：". Code page 932.
std::string JvErrorText(int code);

}  // namespace zelq

#pragma once
// The repair code of the race-history index check dialog (TfmAURX): a code
// the maker issues for a particular fault names a repair file on the
// download server. The file is fetched and shown; nothing fetched is run.
//
// A code is 8 digits "NNNNNFFC": NNNNN the last day it may be used, as days
// since 2000-01-01 (day 1 is 2000-01-01), above 0; FF the fault's number;
// C the check digit: the first seven digits weighted 3, 1, 3, 1, 3, 1, 3
// from the left, C = (10 - sum mod 10) mod 10. Its repair file is the code
// + ".TXT" on the server of the [AURX] RepairServer setting.

#include <string>
#include <string_view>

#include "foundation/clock.h"

namespace zelq {

enum class RepairCodeCheck { kValid, kBadForm, kBadCheckDigit, kExpired };

// The three tests in order: form and a positive number ("(C)"), check digit
// ("(S)"), expiry against `today`.
RepairCodeCheck CheckRepairCode(std::string_view code, const DateTime& today);
// The message of a failed test: "このコードは無効です(C)", "このコードは無効です(S)",
// "このコードは期限切れです"; empty for a valid code.
std::string RepairCodeMessage(RepairCodeCheck check);
// The repair file's name on the server and in the program folder.
std::string RepairFileName(std::string_view code);

// TfmAURX.spbRepareCodeClick: asks for the code ("修正コード入力"); an empty
// answer ends silently, a failed test says why; a valid code's file is
// downloaded from the repair server into the program folder and shown in
// the data dump window. `server` is the base address (ending in "/").
void RunRepairCode(std::string_view server);

}  // namespace zelq

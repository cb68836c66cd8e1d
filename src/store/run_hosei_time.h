#pragma once
// The corrected time of a run (foundation/hosei_time.h has the rules and the
// settings they read), stored into the run's OSHoseiTime.

#include <cstdint>

#include "foundation/hosei_time.h"
#include "store/os_ud.h"

namespace zelq {

// The run's values as the corrected-time rules read them.
HoseiRun HoseiRunOf(const OS_UD& run);

// The corrected time of a run of a horse on a race card, in the settings'
// mode against the card's race (`cardRace` may be null: mode 0 then computes
// as mode 2 on the run's own course). Stored in OSHoseiTime and returned.
int CalcHoseiTime(OS_UD& run, const HoseiRace* cardRace);

// The same against given race conditions instead of a race card.
int CalcHoseiTimeFor(OS_UD& run, ClassCode classCode, CourseFlags courseFlags,
                     std::uint8_t raceKind, int distance);

// The mode 2 value against the run's own course whatever the mode; nothing
// is stored.
int CalcHoseiTimeAbs(const OS_UD& run);

}  // namespace zelq

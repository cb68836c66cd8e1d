#pragma once
// The race list window as the race history of a horse group (list mode 3):
// the opener behind DispHorseGroupReq.

#include "app/open_requests.h"

namespace zelq {

// A new race list window under the request's context: the group read under
// the wait window, the caller's range applied, then the condition dialog's
// turn. False (the window closed again) when no horse was given or the read
// was stopped.
bool OpenDlogHorseGroup(const DispHorseGroupReq& r, const OpenContext& ctx);
// The horse search's rows as a horse group (DispSumaGroupReq): false when
// no row was given.
bool OpenDlogSumaGroup(const DispSumaGroupReq& r, const OpenContext& ctx);

}  // namespace zelq

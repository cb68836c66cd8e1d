#pragma once
// The intake's entries in the screen registry: the registration window by
// mode and the real-time fetch. (The start-up check is TVLM::CheckJvLink; the
// shell decides how a missing JV-Link folder is announced.)

namespace zelq {

class ScreenRegistry;

void RegisterIntakeScreens(ScreenRegistry& registry);

}  // namespace zelq

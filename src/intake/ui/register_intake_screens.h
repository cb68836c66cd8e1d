#pragma once
// The intake's entries in the screen registry: the registration window by
// mode and the real-time fetch.

namespace zelq {

class ScreenRegistry;

void RegisterIntakeScreens(ScreenRegistry& registry);

}  // namespace zelq

#pragma once
// The intake's entries in the screen registry: the registration window by
// mode and the real-time fetch. They live in the app's layer because the
// registry and its requests are the app's. (The start-up check is
// IntakeState::CheckJvLink; the shell decides how a missing JV-Link folder
// is announced.)

namespace zelq {

class ScreenRegistry;

void RegisterIntakeScreens(ScreenRegistry& registry);

}  // namespace zelq

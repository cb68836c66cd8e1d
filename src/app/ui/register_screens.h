#pragma once
// Every screen family registers its entries in the screen registry here, one
// call per family, at start-up.

namespace zelq {

class ScreenRegistry;

void RegisterScreens(ScreenRegistry& registry);

}  // namespace zelq

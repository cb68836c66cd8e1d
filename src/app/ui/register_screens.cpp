#include "app/ui/register_screens.h"

#include "app/screen_registry.h"

namespace zelq {

void RegisterScreens(ScreenRegistry& registry) {
  // One line per screen family, e.g. RegisterIntakeScreens(registry).
  (void)registry;
}

}  // namespace zelq

// The page parts of the settings dialog that are built, one line per page.
#include "settings/setenv_model.h"

namespace zelq {

std::vector<std::unique_ptr<SetEnvPageCore>> MakeSetEnvPageCores() {
  std::vector<std::unique_ptr<SetEnvPageCore>> pages;
  return pages;
}

}  // namespace zelq

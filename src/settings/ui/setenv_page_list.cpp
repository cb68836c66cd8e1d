// The pages of the settings dialog that are built, one line per page.
#include "settings/ui/setenv_page.h"

namespace zelq {

SetEnvPage* MakeSetEnvPage(int page, SetEnvModel& model, QWidget* parent) {
  switch (page) {
    default:
      (void)model;
      (void)parent;
      return nullptr;
  }
}

}  // namespace zelq

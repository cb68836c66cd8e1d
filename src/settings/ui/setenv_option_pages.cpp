/*
 * Builds the widget for option pages 3, 4, 9 and 18 under the given parent; other numbers give
 * null, which lets MakeSetEnvPage go on to its next factory.
 */
#include "settings/ui/setenv_option_pages.h"

#include "settings/ui/setenv_basic_env_page.h"
#include "settings/ui/setenv_disp_page.h"
#include "settings/ui/setenv_item_page.h"
#include "settings/ui/setenv_stx_page.h"

namespace zelq {

SetEnvPage* MakeOptionPage(int page, SetEnvModel& model, QWidget* parent) {
  switch (page) {
    case 3:
      return new StxModePage(model, parent);
    case 4:
      return new BasicEnvPage(model, parent);
    case 9:
      return new DispModePage(model, parent);
    case 18:
      return new ItemFormatPage(model, parent);
    default:
      return nullptr;
  }
}

}  // namespace zelq

#pragma once
// F1 help in help mode 1 where the user named a help address: the help
// context of the form, control or menu item under the key becomes an online
// help page (foundation/help_links.h), opened in the desktop's browser.

#include <string>

namespace zelq {

// The online page of a help context in help mode 1 where the user named a
// help address ([MAIN_WINDOW] HelpHost). True when a browser took it; false
// in help mode 2, without an address or when no browser answered, and the
// caller shows the program's own help instead.
bool ShowOnlineHelp(int context);

}  // namespace zelq

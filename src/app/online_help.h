#pragma once
// F1 help in help mode 1: the help context of the form, control or menu item
// under the key becomes an online help page (foundation/help_links.h),
// opened in the desktop's browser through the process launcher.

#include <string>

namespace zelq {

// The message for a failed opening by the system's failure code: the
// texts of codes 0, 2, 3, 5, 8, 26 and 27, any other code
// "ヘルプの表示ができません．( " + code + " / No." + context + " )".
std::string HelpFailureText(int code, int context);

// The help handler of the main window. False when the help mode is not 1
// (the help file answers instead). Otherwise opens the page of the context
// and gives true; a page that cannot be opened (no help host configured,
// no browser) is reported with HelpFailureText of code 31, the code this
// system gives when no program takes the address.
bool ShowOnlineHelp(int context);

}  // namespace zelq

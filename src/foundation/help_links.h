#pragma once
// The two help modes: 1 the online help pages (also for 0, no choice yet),
// 2 the built-in help file. F1 on a form, control or menu item gives its help
// context; in mode 1 the context becomes a page number (HelpContextToFaqId)
// and the page's address (FaqUrl), in mode 2 the help file opens at it.

#include <string>

namespace zelq {

// The online help pages' host until the settings name one ([MAIN_WINDOW]
// HelpHost): none, so F1 shows the program's own help.
inline constexpr const char* kDefaultHelpHost = "";

// Sets the help mode of the application state: mode 2 makes the help file the
// program folder + "ZELQ.HLP" and stores 2 as the settings' help mode; any
// other mode (0 after DefaultHelpMode) clears the help file and selects the
// online pages (HelpMode 1); mode 1 itself is stored as the settings' help
// mode, so the choice survives a restart.
void InitHelp(int mode);

// The mode the settings dialog preselects: the mode unchanged.
int DefaultHelpMode(int mode);

// The page number of the online help for a help context: -1 for a negative
// context, the table's number for a listed one, 10 for any other.
int HelpContextToFaqId(int context);

// The address of an online help page: a category page for 10001 and above
// (id = number - 10000), the top page below 1, a question page for 1 to
// 10000. Empty when no help host is configured (Shared().HelpHost).
std::string FaqUrl(int number);

}  // namespace zelq

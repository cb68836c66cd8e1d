#pragma once
// F1 on any window of the program. A control's help context (its Qt
// property "helpContext", else the nearest window's around it, else 0)
// chooses the online page where the user named a help address.

class QObject;
class QWidget;

namespace zelq {

void SetHelpContext(QObject* object, int context);
// The context of the widget or of the nearest parent that has one; 0 when none.
int HelpContextOf(const QWidget* widget);

// F1 in `where`: the online page of its help context where the user named a
// help address (foundation/help_links.h), the help file where it is chosen
// and present, else the program's own help of the window
// (app/ui/window_help_view.h).
// A `context` above 0 stands for the one of `where`.
void ShowHelpFor(QWidget* where, int context = 0);
// The same for the focused control (a help button of a dialog), with the
// help context the caller names, or the control's own for 0.
void ShowHelpContext(int context);

// Installs F1 as a shortcut of the whole application, owned by `mainWindow`.
void InstallHelpKey(QWidget* mainWindow);

}  // namespace zelq

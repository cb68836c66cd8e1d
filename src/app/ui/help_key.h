#pragma once
// F1 on any window of the program: the help context of the focused control
// (or of the nearest window around it that has one) goes to the help
// handler (app/online_help.h). A control's context is its Qt property
// "helpContext"; a control without one in a window without one gives 0,
// the top page of the online help.

class QObject;
class QWidget;

namespace zelq {

void SetHelpContext(QObject* object, int context);
// The context of the widget or of the nearest parent that has one; 0 when none.
int HelpContextOf(const QWidget* widget);

// Opens the help of a context as F1 does (a help button of a dialog).
void ShowHelpContext(int context);

// Installs F1 as a shortcut of the whole application, owned by `mainWindow`.
void InstallHelpKey(QWidget* mainWindow);

}  // namespace zelq

#include "app/ui/help_key.h"

#include <QApplication>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include "app/online_help.h"
#include "app/ui/window_help_view.h"
#include "foundation/file_info.h"
#include "foundation/process_launcher.h"
#include "foundation/shared_state.h"

namespace zelq {
namespace {

constexpr const char* kHelpContextProperty = "helpContext";

}  // namespace

void SetHelpContext(QObject* object, int context) {
  object->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant value = w->property(kHelpContextProperty);
    if (value.isValid()) return value.toInt();
  }
  return 0;
}

void ShowHelpFor(QWidget* where, int context) {
  // The web pages where the user named a help address, the help file where
  // one is chosen and present; otherwise (and when neither opens) the
  // program's own help of the window.
  if (ShowOnlineHelp(context > 0 ? context : HelpContextOf(where))) return;
  if (Shared().HelpMode == 2 && !Shared().HelpFile.empty() && HasFileAttr(Shared().HelpFile, 0) &&
      Launcher().OpenLocalFile(Shared().HelpFile)) {
    return;
  }
  ShowWindowHelp(where);
}

void ShowHelpContext(int context) {
  QWidget* focus = QApplication::focusWidget();
  ShowHelpFor(focus != nullptr ? focus : QApplication::activeWindow(), context);
}

void InstallHelpKey(QWidget* mainWindow) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
  key->setContext(Qt::ApplicationShortcut);
  QObject::connect(key, &QShortcut::activated, mainWindow, [] { ShowHelpContext(0); });
}

}  // namespace zelq

#include "app/ui/help_key.h"

#include <QApplication>
#include <QShortcut>
#include <QVariant>
#include <QWidget>

#include "app/online_help.h"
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

void ShowHelpContext(int context) {
  // In help mode 2 the help file opens with the desktop's program for it,
  // at its start: no viewer here knows the help contexts.
  if (!ShowOnlineHelp(context) && !Shared().HelpFile.empty() && HasFileAttr(Shared().HelpFile, 0)) {
    Launcher().OpenLocalFile(Shared().HelpFile);
  }
}

void InstallHelpKey(QWidget* mainWindow) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), mainWindow);
  key->setContext(Qt::ApplicationShortcut);
  QObject::connect(key, &QShortcut::activated, mainWindow, [] {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) focus = QApplication::activeWindow();
    ShowHelpContext(HelpContextOf(focus));
  });
}

}  // namespace zelq

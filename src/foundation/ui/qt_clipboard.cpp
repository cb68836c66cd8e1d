/*
 * Carries text between the desktop's clipboard and the core's byte strings, converting it both
 * ways; a clipboard that holds no text gives false and an empty string.
 */
#include "foundation/ui/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "foundation/ui/qt_text.h"

namespace zelq {

bool QtClipboard::GetText(std::string* text) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasText()) {
    text->clear();
    return false;
  }
  *text = FromQString(data->text());
  return true;
}

void QtClipboard::SetText(std::string_view text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace zelq

/*
 * Wraps the application's style and keeps each icon asked for without an option, by icon and text
 * direction, until the style is polished onto an application again.
 */
#include "foundation/ui/standard_icon_cache.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>

namespace zelq {

StandardIconCache::StandardIconCache(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon StandardIconCache::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
  if (option != nullptr) return QProxyStyle::standardIcon(icon, option, widget);
  // Without an option the style takes the direction from the application.
  const int key = static_cast<int>(icon) * 2 + (QGuiApplication::isRightToLeft() ? 1 : 0);
  auto at = icons_.constFind(key);
  if (at == icons_.constEnd())
    at = icons_.insert(key, QProxyStyle::standardIcon(icon, nullptr, widget));
  return *at;
}

void StandardIconCache::polish(QApplication* app) {
  icons_.clear();
  QProxyStyle::polish(app);
}

void InstallStandardIconCache() {
  // The name is passed, not the style object, because setStyle deletes the old style.
  QApplication::setStyle(new StandardIconCache(QApplication::style()->name()));
}

}  // namespace zelq

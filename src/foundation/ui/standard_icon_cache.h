#pragma once
// The application's style with its standard icons made once. Every
// sub-window asks the style for the icons of its system menu, and a menu
// bar for its own, and the style builds each from its image files at every
// asking: about a twentieth of making a child window.

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace zelq {

class StandardIconCache : public QProxyStyle {
 public:
  // `baseStyle`: the key of the style drawn with (QStyleFactory).
  explicit StandardIconCache(const QString& baseStyle);

  // An icon asked without a style option (the option's direction or state
  // may change it) is made once; the others as the style makes them.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  // A style set or taken off the application starts the icons afresh.
  void polish(QApplication* app) override;
  using QProxyStyle::polish;

 private:
  mutable QHash<int, QIcon> icons_;
};

// Sets the application's style to its present style with the icon cache.
void InstallStandardIconCache();

}  // namespace zelq

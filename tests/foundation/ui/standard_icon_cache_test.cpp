#include "foundation/ui/standard_icon_cache.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleOption>

namespace zelq {
namespace {

// Asked without an option, an icon is made once and is the style's own; an
// icon asked with an option, or after the style was set again, is made anew.
TEST(StandardIconCacheTest, IconsWithoutAnOptionAreMadeOnce) {
  StandardIconCache style(QStringLiteral("Fusion"));
  const QIcon close = style.standardIcon(QStyle::SP_TitleBarCloseButton);
  ASSERT_FALSE(close.isNull());
  EXPECT_EQ(style.standardIcon(QStyle::SP_TitleBarCloseButton).cacheKey(), close.cacheKey());
  EXPECT_NE(style.standardIcon(QStyle::SP_TitleBarMinButton).cacheKey(), close.cacheKey());
  EXPECT_EQ(close.availableSizes(),
            style.baseStyle()->standardIcon(QStyle::SP_TitleBarCloseButton).availableSizes());

  QStyleOption option;
  option.direction = Qt::RightToLeft;
  EXPECT_NE(style.standardIcon(QStyle::SP_TitleBarCloseButton, &option).cacheKey(),
            close.cacheKey());

  style.polish(qApp);
  EXPECT_NE(style.standardIcon(QStyle::SP_TitleBarCloseButton).cacheKey(), close.cacheKey());
}

}  // namespace
}  // namespace zelq

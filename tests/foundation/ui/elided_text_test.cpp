#include "foundation/ui/elided_text.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace zelq {
namespace {

// A list file's path as the side panels show it: temporary folders have
// random names, so every kind of glyph run meets the cut.
QString PathOf(unsigned seed) {
  static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  QString name;
  for (int i = 0; i < 6; ++i) {
    seed = seed * 1103515245u + 12345u;
    name += letters[static_cast<int>((seed >> 16) % static_cast<unsigned>(letters.size()))];
  }
  return QStringLiteral("/tmp/zelq-test-%1/config/CHECKUMA.LST").arg(name);
}

TEST(ElidedTextTest, TheShortenedPathNeverMeasuresWiderThanItsRoom) {
  for (const char* family : {"IPAGothic", "IPAPGothic", "Sans Serif"}) {
    const QFontMetrics metrics(QFont(QString::fromLatin1(family), 9));
    for (unsigned seed = 1; seed <= 400; ++seed) {
      const QString path = PathOf(seed);
      for (int width = 60; width <= 260; width += 7) {
        const QString shown = ElidedToWidth(metrics, path, Qt::ElideMiddle, width);
        ASSERT_LE(metrics.horizontalAdvance(shown), width) << family << " " << path.toStdString() << " " << width;
        if (metrics.horizontalAdvance(path) <= width) EXPECT_EQ(shown, path);
      }
    }
  }
}

}  // namespace
}  // namespace zelq

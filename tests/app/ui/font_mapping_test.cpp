#include "app/ui/font_mapping.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(FontMapping, OriginalNamesBecomeTheFreeJapaneseFonts) {
  struct Case {
    const char8_t* name;
    const char* family;
  };
  const Case cases[] = {
      {u8"ＭＳ ゴシック", "IPAGothic"},   {u8"ms gothic", "IPAGothic"},
      {u8"ＭＳ Ｐゴシック", "IPAPGothic"}, {u8"ＭＳ 明朝", "IPAMincho"},
      {u8" Arial ", "Arial"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MapFontFamily(detail::SjisFromU8(c.name)), QString::fromLatin1(c.family))
        << c.family;
  }
}

TEST(FontMapping, FixedPitchFullWidthTakesTwoHalfWidthColumns) {
  const QFont font = MapFont(SJ(u8"ＭＳ ゴシック"), 12);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
  const QFontMetrics m(font);
  const int half = m.horizontalAdvance(QStringLiteral("A"));
  EXPECT_GT(half, 0);
  EXPECT_EQ(m.horizontalAdvance(QString::fromUtf8("札")), 2 * half);
  EXPECT_EQ(m.horizontalAdvance(QString::fromUtf8("ｱ")), half);
  EXPECT_EQ(m.horizontalAdvance(QString::fromUtf8("ＡＢ")), 4 * half);
}

TEST(FontMapping, SubstitutionAnswersTheOriginalName) {
  InstallFontMapping();
  const QFont asked(QString::fromUtf8("ＭＳ ゴシック"), 12);
  EXPECT_EQ(QFontInfo(asked).family(), QStringLiteral("IPAGothic"));
}

}  // namespace
}  // namespace zelq

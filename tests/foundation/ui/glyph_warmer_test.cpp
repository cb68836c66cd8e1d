#include "foundation/ui/glyph_warmer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTimer>

namespace zelq {
namespace {

// ASCII, half-width and full-width kana before the kanji; the data's marks
// and level 1 kanji in, Greek, box rules and level 2 kanji out; each
// character once.
TEST(CommonJapaneseCharactersTest, HoldsTheDataCharactersCheapestFirst) {
  const QString text = CommonJapaneseCharacters();
  for (const char16_t* c : {u"A", u"0", u"~", u"ｱ", u"ﾀ", u"ﾟ", u"･", u"Ａ", u"０", u"あ", u"ア",
                            u"ー", u"◎", u"○", u"▲", u"亜", u"馬", u"騎", u"腕"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf16(c))) << QString::fromUtf16(c).toStdString();
  }
  for (const char16_t* c : {u"α", u"Я", u"─", u"弌", u"\u007F"}) {
    EXPECT_FALSE(text.contains(QString::fromUtf16(c))) << QString::fromUtf16(c).toStdString();
  }
  EXPECT_LT(text.indexOf(u'A'), text.indexOf(u'ア'));
  EXPECT_LT(text.indexOf(u'ﾀ'), text.indexOf(u'ア'));
  EXPECT_LT(text.indexOf(u'ア'), text.indexOf(u'亜'));
  const QSet<QChar> once(text.begin(), text.end());
  EXPECT_EQ(once.size(), text.size());
  // 95 ASCII, 63 half-width katakana, the 0x81-0x83 rows' mapped codes,
  // 2,965 level 1 kanji.
  EXPECT_GT(text.size(), 95 + 63 + 2965);
}

// Every character is drawn once in every font, over several slices that
// give the event loop back between them.
TEST(GlyphWarmerTest, DrawsEveryCharacterInEveryFontGivingTheLoopBack) {
  QString text;
  for (char16_t c = u'ぁ'; c <= u'ゖ'; ++c) text.append(QChar(c));
  for (char16_t c = u'ァ'; c <= u'ヺ'; ++c) text.append(QChar(c));
  for (char16_t c = u'一'; c < u'一' + 500; ++c) text.append(QChar(c));
  // Sizes no other test draws in, so that every glyph is new.
  QFont a(QStringLiteral("IPAGothic"));
  a.setPixelSize(31);
  QFont b = a;
  b.setPixelSize(29);
  b.setStyleStrategy(QFont::NoAntialias);
  GlyphWarmer warmer({a, b}, text, nullptr, 1);
  bool loopRan = false;
  bool doneWhenLoopRan = true;
  warmer.Start();
  QTimer::singleShot(0, [&] {
    loopRan = true;
    doneWhenLoopRan = warmer.done();
  });
  QElapsedTimer clock;
  clock.start();
  while (!warmer.done() && clock.elapsed() < 60000) QCoreApplication::processEvents();
  ASSERT_TRUE(warmer.done());
  EXPECT_EQ(warmer.drawn(), 2 * text.size());
  EXPECT_TRUE(loopRan);
  EXPECT_FALSE(doneWhenLoopRan);
  EXPECT_GT(warmer.slices(), 1);
}

TEST(GlyphWarmerTest, NothingToDrawIsDoneAtOnce) {
  GlyphWarmer none({}, QStringLiteral("abc"));
  none.Start();
  EXPECT_TRUE(none.done());
  GlyphWarmer empty({QFont()}, QString());
  empty.Start();
  EXPECT_TRUE(empty.done());
  EXPECT_EQ(empty.slices(), 0);
}

}  // namespace
}  // namespace zelq

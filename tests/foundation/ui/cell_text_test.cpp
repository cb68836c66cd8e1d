/*
 * Checks that text drawn through the cell text cache matches QPainter::drawText pixel for pixel,
 * and that the cache keeps one layout for each pair of text and font. The first test compares two
 * images that DrawBoth paints from the same input. The second counts the layouts kept after
 * repeated drawing, and since the cache is shared by all callers it has to be cleared first.
 */
#include "foundation/ui/cell_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace zelq {
namespace {

// A cell's text drawn by drawText and by DrawCellText into two images of one
// size, each on white in black.
struct Drawn {
  QImage byQt;
  QImage cached;
};

// Both images get the same size, format, background, font and pen, so a pixel that differs can
// come only from the drawing call.
Drawn DrawBoth(const QRect& cell, int flags, const QString& text, const QFont& font) {
  Drawn d{QImage(160, 40, QImage::Format_ARGB32_Premultiplied),
          QImage(160, 40, QImage::Format_ARGB32_Premultiplied)};
  for (QImage* image : {&d.byQt, &d.cached}) {
    image->fill(Qt::white);
    // The painter is destroyed at the end of each pass, so drawing on an image has ended before
    // the images are returned.
    QPainter p(image);
    p.setFont(font);
    p.setPen(Qt::black);
    if (image == &d.byQt) {
      p.drawText(cell, flags, text);
    } else {
      DrawCellText(p, cell, flags, text);
    }
  }
  return d;
}

// Placed and clipped as drawText places and clips one line in a cell.
TEST(CellTextTest, DrawsAsDrawTextDoes) {
  QFont plain = QApplication::font();
  QFont bold = plain;
  bold.setBold(true);
  const QRect cell(10, 5, 90, 20);
  const QRect narrow(10, 5, 30, 12);
  struct Case {
    const char* name;
    QRect rect;
    int flags;
    QString text;
    QFont font;
  };
  const Case cases[] = {
      {"left top", cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("12.3"),
       plain},
      {"right", cell, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, QStringLiteral("1234"),
       plain},
      {"centre", cell, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("ABC"), bold},
      {"vertical centre", cell, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("xyz"), plain},
      {"bottom right", cell, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("end"), plain},
      {"japanese", cell, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8("東京 芝1600"), plain},
      {"clipped", narrow, Qt::AlignLeft | Qt::AlignTop,
       QStringLiteral("a long text that does not fit"), plain},
      {"not clipped", narrow, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
       QStringLiteral("runs over"), plain},
      {"two lines", cell, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("one\ntwo"), plain},
      {"mnemonic", cell, Qt::AlignLeft | Qt::TextShowMnemonic, QStringLiteral("&File"), plain},
      {"centred, a fractional width", cell, Qt::AlignCenter, QString::fromUtf8("表示項目▼"), plain},
      {"right, a fractional width", cell, Qt::AlignRight | Qt::AlignVCenter,
       QString::fromUtf8("ABC▼"), plain},
      {"vertical centre between pixels", QRect(10, 5, 90, 21), Qt::AlignLeft | Qt::AlignVCenter,
       QString::fromUtf8("東京 12.3"), plain},
  };
  // Stands for a drawing that left no mark.
  QImage blank(160, 40, QImage::Format_ARGB32_Premultiplied);
  blank.fill(Qt::white);
  for (const Case& c : cases) {
    const Drawn d = DrawBoth(c.rect, c.flags, c.text, c.font);
    // Two blank images would be equal and prove nothing, so drawText must have painted something
    // before the comparison counts.
    ASSERT_FALSE(d.byQt == blank) << c.name;
    EXPECT_TRUE(d.byQt == d.cached) << c.name;
  }
}

// A text is laid out once per font; drawing it again reuses the layout.
TEST(CellTextTest, KeepsOneLayoutPerTextAndFont) {
  // Layouts left by earlier drawing would add to the count checked below.
  ClearCellTextCache();
  QImage image(100, 30, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  QFont bold = p.font();
  bold.setBold(true);
  // Three rounds make nine calls but only three pairs of text and font: "12" and "13" in the
  // application font and "12" in bold. The later rounds must add nothing.
  for (int round = 0; round < 3; ++round) {
    p.setFont(QApplication::font());
    DrawCellText(p, QRect(0, 0, 100, 30), Qt::AlignLeft, QStringLiteral("12"));
    DrawCellText(p, QRect(0, 0, 100, 30), Qt::AlignLeft, QStringLiteral("13"));
    p.setFont(bold);
    DrawCellText(p, QRect(0, 0, 100, 30), Qt::AlignLeft, QStringLiteral("12"));
  }
  EXPECT_EQ(CellTextCacheSize(), 3);
  // Texts that need drawText's own layout are not kept.
  DrawCellText(p, QRect(0, 0, 100, 30), Qt::AlignLeft, QStringLiteral("a\nb"));
  EXPECT_EQ(CellTextCacheSize(), 3);
}

}  // namespace
}  // namespace zelq

#include "userdata/ui/lap_row_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

namespace zelq {
namespace {

// Counts the pixels of a colour in a part of the image.
int Count(const QImage& image, int fromX, int toX, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = fromX; x < toX && x < image.width(); ++x) {
      if (image.pixel(x, y) == colour) ++n;
    }
  }
  return n;
}

// The row 10.5 - 12.1 - 13.0: lime under the first lap, blue text for the
// second, the cell's own brush elsewhere; nothing after a lap of 0.
TEST(LapRowPainter, PaintsTheSpeedColours) {
  QImage image(400, 24, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setBrush(QColor(0xDD, 0xFF, 0xFF));
    const std::vector<int> laps = {105, 121, 130, 0, 118};
    DrawLapTimeRow(painter, QRect(0, 0, 400, 24), 0, laps);
  }
  const QFontMetrics m(QPainter(&image).font());
  const int first = 2 + m.horizontalAdvance(QStringLiteral("10.5"));
  const int second = first + m.horizontalAdvance(QStringLiteral("-"));
  const int third = second + m.horizontalAdvance(QStringLiteral("12.1"));
  EXPECT_GT(Count(image, 2, first, qRgb(0, 0xFF, 0)), 20);
  EXPECT_EQ(Count(image, first, 400, qRgb(0, 0xFF, 0)), 0);
  EXPECT_GT(Count(image, second, third, qRgb(0, 0, 0xFF)), 0);
  EXPECT_EQ(Count(image, third, 400, qRgb(0, 0, 0xFF)), 0);
  EXPECT_EQ(Count(image, 0, 400, qRgb(0xFF, 0, 0)), 0);  // nothing drawn after the 0
  EXPECT_EQ(image.pixel(399, 23), qRgb(0xDD, 0xFF, 0xFF));
}

}  // namespace
}  // namespace zelq

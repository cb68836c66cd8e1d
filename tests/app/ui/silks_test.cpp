/*
 * Takes LoadFukuImage through its results: 254 for number 0, 0 without the folder, -1 with the
 * folder but no file, 255 for an unreadable file and 1 for a loaded picture.
 */
#include "app/ui/silks.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(Silks, LoadedPlaceholderAndBrokenPictures) {
  test::TestVlm env;
  QImage picture;
  EXPECT_EQ(LoadFukuImage(0, &picture, 0), 254);
  EXPECT_EQ(picture.size(), QSize(48, 48));
  EXPECT_EQ(LoadFukuImage(7, &picture, 0x0000FF), 0);
  // Red is the low byte of the colour argument, so 0x0000FF gives red.
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(255, 0, 0));
  const std::filesystem::path folder = env.dir() / "DATA" / "FUKU_DATA";
  std::filesystem::create_directories(folder);
  EXPECT_EQ(LoadFukuImage(7, &picture, 0), -1);
  test::WriteAll(folder / "000007.bmp", "not a picture");
  EXPECT_EQ(LoadFukuImage(7, &picture, 0), 255);
  QImage drawn(48, 48, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  drawn.setPixelColor(10, 10, Qt::black);
  ASSERT_TRUE(drawn.save(QString::fromStdString((folder / "000007.bmp").string()), "BMP"));
  EXPECT_EQ(LoadFukuImage(7, &picture, 0x00FF00), 1);
  // The white ground takes the given colour; the black pixel stays.
  EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 255, 0));
  EXPECT_EQ(picture.pixelColor(10, 10), QColor(0, 0, 0));
}

}  // namespace
}  // namespace zelq

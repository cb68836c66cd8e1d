// Course-group labels painted into an image.
#include "userdata/ui/course_group_labels.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <fstream>

#include "foundation/mark_colors.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

class CourseGroupLabelsTest : public test::VlmTest {
 protected:
  CourseGroupLabelsTest() {
    std::filesystem::create_directories(env_.dir() / "config");
    std::ofstream(env_.dir() / "config" / "CourseGroup.Lst", std::ios::binary)
        << "@G,G001,mile,\"03MILE\"\r\n@G,G002,long,\"05LONG\"\r\n";
    LoadCourseGroups();
  }
  // The colour in the middle of the first label's left part.
  static QColor Paint(const QColor& background, bool grey, int* right) {
    QImage image(200, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter p(&image);
    *right = DrawCourseGroupLabels(&p, 0, "G001G002", QRect(0, 0, 200, 20), background, grey);
    p.end();
    return image.pixelColor(7, 10);
  }
};

TEST_F(CourseGroupLabelsTest, ColoursSelectionAndGrey) {
  const Color c = CellColorOfCode(3);
  const QColor code(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  int right = 0;
  EXPECT_EQ(Paint(Qt::white, false, &right), code);
  EXPECT_GT(right, 0);
  // A selected (navy) cell keeps its colour under the labels.
  EXPECT_EQ(Paint(QColor(0, 0, 0x80), false, &right), QColor(0, 0, 0x80));
  EXPECT_EQ(Paint(Qt::white, true, &right), QColor(Qt::white));
  QImage image(50, 20, QImage::Format_RGB32);
  QPainter p(&image);
  EXPECT_EQ(DrawCourseGroupLabels(&p, 0, "", QRect(0, 0, 50, 20), Qt::white, false), 0);
}

}  // namespace
}  // namespace zelq

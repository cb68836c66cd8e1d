// A scroll area whose body wraps its rows drops the vertical bar once it has
// grown to show the body whole.
#include "foundation/ui/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace zelq {
namespace {

TEST(ScreenFitTest, AWrappingBodyThatFitsLosesTheBarItHadWhileNarrower) {
  QScrollArea area;
  area.setFrameShape(QFrame::NoFrame);
  area.setWidgetResizable(true);
  auto* body = new QWidget;
  auto* rows = new QVBoxLayout(body);
  auto* text = new QLabel(QString(QStringLiteral("wrapped words ")).repeated(40));
  text->setWordWrap(true);
  rows->addWidget(text);
  area.setWidget(body);
  // A width at which the body fits its height, but not once a bar takes
  // its room.
  const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
  int width = 150;
  while (width < 1500 && body->heightForWidth(width) >= body->heightForWidth(width - bar)) ++width;
  ASSERT_LT(width, 1500);
  const int height = body->heightForWidth(width);
  area.resize(width / 2, height);
  area.show();
  QApplication::processEvents();
  ASSERT_TRUE(area.verticalScrollBar()->isVisible());
  area.resize(width, height);
  QApplication::processEvents();
  RecheckScrollBars(&area);
  QApplication::processEvents();
  EXPECT_FALSE(area.verticalScrollBar()->isVisible());
  EXPECT_EQ(area.viewport()->width(), width);
  EXPECT_LE(body->heightForWidth(area.viewport()->width()), area.viewport()->height());
}

}  // namespace
}  // namespace zelq

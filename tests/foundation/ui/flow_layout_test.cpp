#include "foundation/ui/flow_layout.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace zelq {
namespace {

// The height a width needs follows the controls: their texts, their
// showing and the controls added, though the layout keeps the last answer.
TEST(FlowLayoutTest, HeightForAWidthFollowsTheControls) {
  QWidget host;
  auto* flow = new FlowLayout(&host, 4);
  auto* a = new QPushButton(QStringLiteral("first"), &host);
  auto* b = new QPushButton(QStringLiteral("second"), &host);
  flow->addWidget(a);
  flow->addWidget(b);
  const int row = std::max(a->sizeHint().height(), b->sizeHint().height());
  const int oneRow = a->sizeHint().width() + 4 + b->sizeHint().width();
  EXPECT_EQ(flow->heightForWidth(oneRow), row);
  EXPECT_EQ(flow->heightForWidth(oneRow - 1), 2 * row + 4);
  EXPECT_EQ(flow->heightForWidth(oneRow), row);  // asked again

  b->setText(QStringLiteral("a much longer second text"));
  EXPECT_EQ(flow->heightForWidth(oneRow), 2 * row + 4);
  b->hide();
  EXPECT_EQ(flow->heightForWidth(oneRow), a->sizeHint().height());
  b->show();
  auto* c = new QPushButton(QStringLiteral("third"), &host);
  flow->addWidget(c);
  EXPECT_EQ(flow->heightForWidth(100000), row);
  EXPECT_GT(flow->heightForWidth(a->sizeHint().width()), 2 * row);  // three rows
}

}  // namespace
}  // namespace zelq

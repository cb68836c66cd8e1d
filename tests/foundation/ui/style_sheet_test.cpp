#include "foundation/ui/style_sheet.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>

namespace zelq {
namespace {

// Counts the style changes a widget is told of.
struct StyleChanges : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::StyleChange) ++count;
    return false;
  }
};

// The same sheet again leaves the widget alone; another one is set.
TEST(SetStyleSheetTest, SetsASheetOnlyWhenItChanges) {
  QLabel label;
  label.ensurePolished();
  StyleChanges changes;
  label.installEventFilter(&changes);
  SetStyleSheet(&label, QStringLiteral("color: red;"));
  const int once = changes.count;
  EXPECT_GT(once, 0);
  SetStyleSheet(&label, QStringLiteral("color: red;"));
  EXPECT_EQ(changes.count, once);
  SetStyleSheet(&label, QStringLiteral("color: blue;"));
  EXPECT_EQ(label.styleSheet(), QStringLiteral("color: blue;"));
  EXPECT_GT(changes.count, once);
}

}  // namespace
}  // namespace zelq

#include "foundation/ui/frozen_columns.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <vector>

namespace zelq {
namespace {

// A grid of eight columns with a clickable title row, its first two fixed.
struct FrozenGrid {
  QStandardItemModel model{5, 8};
  QTableView view;
  FrozenColumns* frozen;
  std::vector<int> pressed, clicked;

  FrozenGrid() {
    view.setModel(&model);
    view.resize(260, 160);
    for (int c = 0; c < 8; ++c) view.setColumnWidth(c, 60);
    view.horizontalHeader()->setSectionsClickable(true);
    QObject::connect(view.horizontalHeader(), &QHeaderView::sectionPressed,
                     [this](int c) { pressed.push_back(c); });
    QObject::connect(view.horizontalHeader(), &QHeaderView::sectionClicked,
                     [this](int c) { clicked.push_back(c); });
    frozen = new FrozenColumns(&view);
    frozen->SetCount(2);
    view.show();
    frozen->Place();
  }
  QWidget* fixedTitles() const { return frozen->overlay()->horizontalHeader()->viewport(); }
};

// A click on a fixed column's title, which the overlay covers, is the
// grid's title click: once, for that column, with the grid scrolled
// sideways or not.
TEST(FrozenColumnsTest, AClickOnAFixedTitleIsTheGridsTitleClick) {
  for (const bool scrolled : {false, true}) {
    FrozenGrid g;
    if (scrolled) {
      g.view.horizontalScrollBar()->setValue(g.view.horizontalScrollBar()->maximum());
      ASSERT_GT(g.view.horizontalHeader()->offset(), 0);
    }
    const int title = g.frozen->overlay()->horizontalHeader()->height() / 2;
    QTest::mouseClick(g.fixedTitles(), Qt::LeftButton, Qt::NoModifier, QPoint(90, title));
    EXPECT_EQ(g.pressed, std::vector<int>{1}) << scrolled;
    EXPECT_EQ(g.clicked, std::vector<int>{1}) << scrolled;
    QTest::mouseClick(g.fixedTitles(), Qt::LeftButton, Qt::NoModifier, QPoint(20, title));
    EXPECT_EQ(g.clicked, (std::vector<int>{1, 0})) << scrolled;
    // The overlay's own title row sends no click of its own.
    EXPECT_FALSE(g.frozen->overlay()->horizontalHeader()->sectionsClickable());
  }
}

// A width dragged on a fixed title is the grid's, and the drag is no click.
TEST(FrozenColumnsTest, AWidthDraggedOnAFixedTitleIsNoClick) {
  FrozenGrid g;
  const int title = g.frozen->overlay()->horizontalHeader()->height() / 2;
  QTest::mousePress(g.fixedTitles(), Qt::LeftButton, Qt::NoModifier, QPoint(59, title));
  QMouseEvent move(QEvent::MouseMove, QPointF(79, title),
                   g.fixedTitles()->mapToGlobal(QPointF(79, title)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(g.fixedTitles(), &move);
  QTest::mouseRelease(g.fixedTitles(), Qt::LeftButton, Qt::NoModifier, QPoint(79, title));
  EXPECT_EQ(g.view.columnWidth(0), 80);
  EXPECT_TRUE(g.clicked.empty());
}

}  // namespace
}  // namespace zelq

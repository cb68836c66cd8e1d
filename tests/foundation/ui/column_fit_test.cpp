// The width pass over the grids: a column is widened to its widest text and
// never narrowed; hidden columns, wrapped texts and columns the header
// sizes stay as they are; a grid shown or refilled is passed over once the
// event loop turns.
#include "foundation/ui/column_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>

namespace zelq {
namespace {

int TextWidth(const QTableView& view, const QString& text) {
  return QFontMetrics(view.font(), &view).horizontalAdvance(text);
}

// A cell's text fits its column when the column is wider than the text.
bool Fits(const QTableView& view, int column, const QString& text) {
  return view.columnWidth(column) > TextWidth(view, text);
}

TEST(ColumnFitTest, ColumnsWidenToTheirWidestTextAndNeverNarrow) {
  QTableWidget grid(3, 4);
  const QString wide = QString::fromUtf8("葉月カップ(G3)・芝1800");
  grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
  grid.setItem(2, 0, new QTableWidgetItem(wide));
  grid.setItem(0, 1, new QTableWidgetItem(QStringLiteral("ab")));
  grid.setItem(0, 2, new QTableWidgetItem(wide + QLatin1Char('\n') + wide));  // wrapped
  grid.setItem(0, 3, new QTableWidgetItem(wide));
  for (int c = 0; c < 4; ++c) grid.setColumnWidth(c, 30);
  grid.setColumnWidth(1, 200);
  grid.setColumnHidden(3, true);
  EXPECT_TRUE(FitColumnsToText(&grid));
  EXPECT_TRUE(Fits(grid, 0, wide));
  EXPECT_EQ(grid.columnWidth(1), 200);  // wide enough already
  EXPECT_EQ(grid.columnWidth(2), 30);
  EXPECT_TRUE(grid.isColumnHidden(3));
  EXPECT_FALSE(FitColumnsToText(&grid));  // nothing more to do
}

TEST(ColumnFitTest, ACellsOwnFontIsMeasured) {
  QStandardItemModel model(1, 1);
  auto* item = new QStandardItem(QStringLiteral("12日(土) 東京"));
  QFont big = QApplication::font();
  big.setPointSize(big.pointSize() * 2);
  item->setFont(big);
  model.setItem(0, 0, item);
  QTableView view;
  view.setModel(&model);
  view.setColumnWidth(0, 20);
  FitColumnsToText(&view);
  EXPECT_GT(view.columnWidth(0), QFontMetrics(big, &view).horizontalAdvance(item->text()));
}

// A last column given the grid's free width gives back what a column before
// it took, so the columns still end at the grid's edge.
TEST(ColumnFitTest, ALastColumnFillingTheGridGivesBackWhatTheOthersTook) {
  QTableWidget grid(1, 3);
  grid.resize(400, 200);
  grid.show();
  QApplication::processEvents();
  const QString name = QString::fromUtf8("ダイワメジャーの仔");
  grid.setItem(0, 0, new QTableWidgetItem(name));
  grid.setItem(0, 2, new QTableWidgetItem(QStringLiteral("x")));
  grid.setColumnWidth(0, 20);
  grid.setColumnWidth(1, 30);
  const int room = grid.viewport()->width();
  grid.setColumnWidth(2, room - 50 - 10);
  const int total = grid.horizontalHeader()->length();
  EXPECT_TRUE(FitColumnsToText(&grid));
  EXPECT_TRUE(Fits(grid, 0, name));
  EXPECT_EQ(grid.horizontalHeader()->length(), total);
  EXPECT_EQ(grid.columnWidth(1), 30);
}

TEST(ColumnFitTest, ColumnsTheHeaderSizesAreLeft) {
  QTableWidget grid(1, 2);
  grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("長い長い長い長いテキスト")));
  grid.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  grid.setColumnWidth(1, 10);
  const int before = grid.columnWidth(0);
  FitColumnsToText(&grid);
  EXPECT_EQ(grid.columnWidth(0), before);
}

TEST(ColumnFitTest, AShownGridIsPassedOverAndAgainWhenRefilled) {
  QObject owner;
  InstallColumnFitting(&owner);
  QTableWidget grid(1, 1);
  grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
  grid.setColumnWidth(0, 16);
  grid.show();
  QApplication::processEvents();
  const QString race = QString::fromUtf8("中山 11R 葉月カップ");
  grid.item(0, 0)->setText(race);
  EXPECT_FALSE(Fits(grid, 0, race));  // not before the loop turns
  QApplication::processEvents();
  EXPECT_TRUE(Fits(grid, 0, race));
}

}  // namespace
}  // namespace zelq

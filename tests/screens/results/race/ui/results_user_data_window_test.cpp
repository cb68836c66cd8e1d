// The user's data and the guide area on the results window, offscreen: the
// mark palette of a double click, Delete on a mark, the race-mark panels, the
// silks grid, the excluded horses and a clipboard copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "results_window_fixture.h"
#include "screens/results/race/ui/results_grid_view.h"
#include "screens/results/race/ui/results_guide_view.h"
#include "screens/results/race/ui/results_window.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class ResultsUserDataWindowTest : public test::SessionFixture {};

TEST_F(ResultsUserDataWindowTest, MarkPaletteDeleteAndRaceMarkPanels) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = test::OpenTodaysResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // Three race-mark panels without marks.
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(w->raceMarkPanel(k)->text(), Q(u8"Ｒ印") + QChar(0xFF10 + k)) << k;
  }
  // A double click on the 印 cell of row 1 pops up the palette of set 1.
  const auto& items = w->columns().items;
  const auto at = std::find(items.begin(), items.end(), 3);
  ASSERT_NE(at, items.end());
  const int column = static_cast<int>(at - items.begin());
  const int runner = w->screen().RunnerOfRow(1);
  w->grid()->setCurrentIndex(w->grid()->model()->index(1, column));
  w->DoubleClickCell(1, column);
  auto* palette = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->objectName(), "pmUMark");
  ASSERT_NE(MenuColumnButton(palette, 0), nullptr);
  MenuColumnButton(palette, 0)->click();
  palette->close();
  test::Settle(s.window());
  const std::string key =
      w->screen().sd().RaceKey() + (runner < 10 ? "0" : "") + std::to_string(runner);
  EXPECT_EQ(GetUmaMark(key, 1), UmaMarkText(1, 0));
  // Delete on the cell takes it away again.
  Press(w->grid(), Qt::Key_Delete);
  EXPECT_EQ(GetUmaMark(key, 1), "  ");
  EXPECT_EQ(w->screen().sd().Runners[static_cast<size_t>(runner - 1)].UmaMarks[0], "  ");
}

TEST_F(ResultsUserDataWindowTest, SilksGridOfAGeneratedRaceAndTheCopies) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TfmDsei* w = test::OpenTodaysResults(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  // Shift+F3 moves the guide area from the payouts to the silks grid.
  ResultsGuideTabs* guide = w->guide();
  ASSERT_EQ(guide->currentIndex(), 0);
  Press(w->grid(), Qt::Key_F3, Qt::ShiftModifier);
  ASSERT_EQ(guide->currentIndex(), 1);
  QTableView* silks = guide->silks()->grid();
  const int runners = w->screen().sd().EntryCount;
  ASSERT_GT(runners, 0);
  EXPECT_EQ(silks->model()->columnCount(), runners);
  EXPECT_EQ(silks->model()->rowCount(), 6);
  EXPECT_EQ(silks->rowHeight(2), 32);
  // Horse-number order, then the grid's order mirrored by "逆順".
  EXPECT_EQ(guide->silks()->RunnerOfColumn(0), 1);
  guide->silks()->button("spbFukuChaku")->click();
  guide->silks()->button("spbFukuReverse")->click();
  EXPECT_EQ(guide->silks()->RunnerOfColumn(0), w->DisplayOrder().back());
  // The grid paints every cell (silks pictures included) without failing.
  silks->resize(60 * runners, 120);
  const QImage shot = silks->grab().toImage();
  EXPECT_FALSE(shot.isNull());
  // The third tab lists the excluded horses: none stored for this race.
  guide->setCurrentIndex(2);
  ASSERT_EQ(guide->excludedList()->count(), 2);
  EXPECT_EQ(guide->excludedList()->item(1)->text(),
            Q(u8"(このレースの除外情報データがありません)"));

  // "全配当をクリップボードにコピー": win and place only, two lines.
  QAction* copy = w->findChild<QAction*>("mmCopyHaitou");
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  const QString text = QApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith(Q(u8"[単　勝] "))) << text.toStdString();
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2) << text.toStdString();
}

}  // namespace
}  // namespace zelq

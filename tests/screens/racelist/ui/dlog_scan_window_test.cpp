// The race list window's same-item scans, its position and count options
// and "馬データ検索で一覧", from the set-up main uses over a generated season.
#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <string>
#include <vector>
#include "../../../app/ui/session_fixture.h"
#include "../../../app/ui/started_program.h"
#include "dlog_window_steps.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/ui/suma_window.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

class DlogScanWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    p_ = new test::StartedProgram;
    p_->window().show();
    test::StoreRaceSeason(p_->vlm());
  }
  static void TearDownTestSuite() {
    delete p_;
    p_ = nullptr;
  }
  void TearDown() override { test::CloseWindowsUnasked(p_->session()); }
  static std::string Cell(QTableView* grid, int row, int column) {
    return FromQString(grid->model()->data(grid->model()->index(row, column)).toString());
  }
  // The main grid's column of list item `item`, or -1.
  static int ColumnOf(TfmDlog* w, int item) {
    const std::vector<int>& main = w->listView()->columns().main;
    for (size_t c = 0; c < main.size(); ++c) {
      if (main[c] == item) return static_cast<int>(c);
    }
    return -1;
  }
  static test::StartedProgram* p_;
};

test::StartedProgram* DlogScanWindowTest::p_ = nullptr;

TEST_F(DlogScanWindowTest, F2MovesToTheNextRowOfTheSameTrainer) {
  TfmDlog* w = test::OpenWinnersBackFromToday(*p_);
  ASSERT_NE(w, nullptr);
  QTableView* grid = w->listView()->grid(kListGridMain);
  const int column = ColumnOf(w, 19);  // " 調教師"
  ASSERT_GE(column, 0);
  const int rows = grid->model()->rowCount();
  // The first row whose trainer comes again further down, and that row.
  int from = -1, to = -1;
  for (int r = 0; r < rows && from < 0; ++r) {
    for (int s = r + 1; s < rows; ++s) {
      if (Cell(grid, s, column) == Cell(grid, r, column) && !Cell(grid, r, column).empty()) {
        from = r;
        to = s;
        break;
      }
    }
  }
  ASSERT_GE(from, 0);
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(from, column));
  w->FunctionKey(2);
  EXPECT_EQ(grid->currentIndex().row(), to);
  // Shift+F2 goes back to it; the button does the same as F2.
  w->FunctionKey(22);
  EXPECT_EQ(grid->currentIndex().row(), from);
  w->findChild<QPushButton*>(QStringLiteral("spbScanNext"))->click();
  EXPECT_EQ(grid->currentIndex().row(), to);
  // Upwards from the first row: nothing above, the cursor stays.
  grid->setCurrentIndex(grid->model()->index(0, column));
  w->FunctionKey(22);
  EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(DlogScanWindowTest, PositionOptionsShowArrivalAndCountConfirmed) {
  TfmDlog* w = test::OpenWinnersBackFromToday(*p_);
  ASSERT_NE(w, nullptr);
  // The first winner demoted: arrived first, placed third.
  OS_UD& row = w->search().Rows.front();
  row.OSNyusen = 1;
  row.OSKakutei = 3;
  QTableView* grid = w->listView()->grid(kListGridMain);
  const int place = ColumnOf(w, 15);  // "着"
  ASSERT_GE(place, 0);
  auto* nyusen = w->findChild<QAction*>(QStringLiteral("mmDispNyusen"));
  auto* kakutei = w->findChild<QAction*>(QStringLiteral("mmDispKakutei"));
  ASSERT_NE(nyusen, nullptr);
  ASSERT_NE(kakutei, nullptr);
  kakutei->trigger();
  EXPECT_EQ(Cell(grid, 0, place), SJ(u8"３"));
  EXPECT_TRUE(w->flags().IsOn(dlog_flag::kDispKakutei));
  nyusen->trigger();
  EXPECT_EQ(Cell(grid, 0, place), SJ(u8"１"));
  EXPECT_FALSE(w->flags().IsOn(dlog_flag::kDispKakutei));
  // The tally still counts the confirmed place ("確定着順で集計" by default).
  ASSERT_TRUE(w->flags().IsOn(dlog_flag::kSumKakutei));
  w->ShowSumKind(1);
  int64_t thirds = 0;
  for (const TDLDosu& g : w->sumView()->engine().groups) thirds += g.place[2];
  EXPECT_EQ(thirds, 1);
  // "着別度数表示 : 6度数" is character 4 of the window's flags.
  w->findChild<QAction*>(QStringLiteral("mm6Dosu"))->trigger();
  EXPECT_EQ(w->flags().At(4), '6');
  w->findChild<QAction*>(QStringLiteral("mm4Dosu"))->trigger();
  EXPECT_EQ(w->flags().At(4), '4');
}

TEST_F(DlogScanWindowTest, HorseSearchTakesAHorseTallyOnly) {
  TfmDlog* w = test::OpenWinnersBackFromToday(*p_);
  ASSERT_NE(w, nullptr);
  auto* toSuma = w->findChild<QPushButton*>(QStringLiteral("spbToSuma"));
  ASSERT_NE(toSuma, nullptr);
  // The jockeys' tally has no horse keys.
  w->ShowSumKind(1);
  const size_t said = p_->messenger().texts().size();
  toSuma->click();
  ASSERT_EQ(p_->messenger().texts().size(), said + 1);
  EXPECT_EQ(p_->messenger().texts().back(), SJ(u8"有効な馬データがありません"));
  // The horses' tally opens the horse search with them.
  w->ShowSumKind(3);
  const SumGroups& groups = w->sumView()->engine().groups;
  ASSERT_FALSE(groups.empty());
  ASSERT_GT(groups.front().keyNum, 0);
  toSuma->click();
  test::Settle(p_->window());
  bool opened = false;
  for (QMdiSubWindow* sub : p_->window().mdiArea()->subWindowList()) opened = opened || qobject_cast<TfmSuma*>(sub);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zelq

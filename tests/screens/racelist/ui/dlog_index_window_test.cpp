// The index menu of the race list window on the offscreen platform, in a
// started program: an index file and its definition in the user's list,
// loaded from "外部指数の読み込み(&I)" into the index columns of "基本",
// ranked by the definition's order; by number; cleared again.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QAbstractItemModel>
#include <QApplication>
#include <QString>
#include <QTabWidget>
#include <QTableView>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../../../app/ui/session_fixture.h"
#include "../../results/race/ui/results_window_fixture.h"
#include "app/ui/app_session.h"
#include "dlog_window_steps.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "screens/racelist/ui/dlog_index_menu.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"
#include "foundation/shared_state.h"
#include "store/os_ud.h"
#include "store/store_state.h"

namespace zelq {
namespace {

class DlogIndexWindowTest : public test::SessionFixture {
 protected:
  // The definition list and the index file, as the user keeps them, before
  // the program starts: 東京 1R of 2024-06-01, horses 1-3 valued 50, 70, 60,
  // a smaller value ranking higher.
  void WriteIndex() {
    std::filesystem::create_directories(dir_ / "config");
    std::ofstream(dir_ / "config" / "ExtIndex.LST", std::ios::binary)
        << SJ(u8"テスト指数,%FD/EXT/idx.txt,0,0,0,0,1") << "\r\n";
    std::filesystem::create_directories(dir_ / "DATA" / "EXT");
    std::ofstream(dir_ / "DATA" / "EXT" / "idx.txt", std::ios::binary) << "2024060105030101,50,70,60\r\n";
  }
  // The texts of the left grid's column titled `title` by horse number
  // ("基本" shows the index there).
  static std::map<int, std::string> Column(TfmDlog* w, const char8_t* title) {
    std::map<int, std::string> out;
    QAbstractItemModel* m = w->ListGrid(kListGridLeft)->model();
    for (int c = 0; c < m->columnCount(); ++c) {
      if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() != Q(title)) continue;
      for (int r = 0; r < m->rowCount(); ++r) {
        const OS_UD& row = w->search().Rows[static_cast<size_t>(r)];
        out[std::stoi(row.OSUmaban.str())] =
            FromQString(m->data(m->index(r, c), Qt::DisplayRole).toString());
      }
    }
    return out;
  }
};

TEST_F(DlogIndexWindowTest, AnIndexFileLoadsIntoTheBasicColumns) {
  WriteIndex();
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  // The race's standard time 1:40.0 in the store's table; horse n ran
  // 1:34.5 + n tenths, n-th past the post.
  ASSERT_TRUE(Store().SetRaceStx(1000, "05243101", false));
  const std::vector<DdenWindow*> days = test::ChildWindows<DdenWindow>(s);
  ASSERT_EQ(days.size(), 1u);
  TfmDlog* w = test::OpenDayList(s, days[0]);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->search().Rows.size(), 3u);
  ASSERT_EQ(w->ListTab(), 0);  // "基本"
  EXPECT_TRUE(Column(w, u8"指数").empty());  // no index, no column

  QMenu* menu = w->findChild<QMenu*>(QStringLiteral("mmLoadExtIndex"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), Q(u8"外部指数の読み込み(&I)"));
  emit menu->aboutToShow();
  QAction* item = test::MenuItem(menu, u8"【テスト指数】 を読み込む");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->toolTip(), QStringLiteral("%FD/EXT/idx.txt"));
  // Opening again builds the items once.
  emit menu->aboutToShow();
  int items = 0;
  for (QAction* a : menu->actions()) items += a->text() == Q(u8"【テスト指数】 を読み込む") ? 1 : 0;
  EXPECT_EQ(items, 1);
  test::MenuItem(menu, u8"【テスト指数】 を読み込む")->trigger();
  test::Settle(s.window());

  EXPECT_EQ(w->search().ExtIndexKind, 1);
  EXPECT_EQ(w->search().ExtIndexName, SJ(u8"テスト指数"));
  const std::map<int, std::string> values = Column(w, u8"指数"), ranks = Column(w, u8"指順"), gaps = Column(w, u8"指差");
  EXPECT_EQ(values, (std::map<int, std::string>{{1, "    50"}, {2, "    70"}, {3, "    60"}}));
  EXPECT_EQ(ranks, (std::map<int, std::string>{{1, SJ(u8" 1位")}, {2, SJ(u8" 3位")}, {3, SJ(u8" 2位")}}));
  // The difference to the first (for the first: to the second).
  EXPECT_EQ(gaps, (std::map<int, std::string>{{1, "   10"}, {2, "  -20"}, {3, "  -10"}}));

  // "読み込んだ外部指数をクリアする(&C)" takes the columns away.
  test::MenuItem(menu, u8"読み込んだ外部指数をクリアする(&C)")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(w->search().ExtIndexKind, 0);
  EXPECT_TRUE(Column(w, u8"指数").empty());

  // By number: 1 is the first definition; 2 is none.
  for (const auto& [answer, kind] : {std::pair{"1", 1}, std::pair{"2", 0}}) {
    SCOPED_TRACE(answer);
    const size_t said = messenger_.texts().size();
    test::AnswerModal<QDialog>([answer = answer](QDialog* d) {
      d->findChild<QLineEdit*>(QStringLiteral("edInput"))->setText(QString::fromLatin1(answer));
      d->accept();
    });
    test::MenuItem(menu, u8"番号で外部指数を指定して読み込む(&N)")->trigger();
    test::Settle(s.window());
    EXPECT_EQ(w->search().ExtIndexKind, kind);
    if (kind == 0) {
      ASSERT_EQ(messenger_.texts().size(), said + 1);
      EXPECT_EQ(messenger_.texts().back(), SJ(u8"外部指数ファイルを読み込めません"));
      EXPECT_TRUE(Column(w, u8"指数").empty());
    } else {
      EXPECT_EQ(Column(w, u8"指数").size(), 3u);
    }
  }

  // The corrected time (base time - time + 100) replaces the file's index:
  // the arrival order ranks, the winner's time (the second's for the
  // winner) compares.
  Shared().MainWindow.WindowFlag.SetSlice(10, "1");
  Shared().MainWindow.WindowFlag.SetOn(11, false);
  QAction* hosei = test::MenuItem(menu, u8"補正タイムを外部指数として読み込む(&H)");
  ASSERT_NE(hosei, nullptr);
  hosei->trigger();
  test::Settle(s.window());
  EXPECT_EQ(w->search().ExtIndexKind, 9998);
  EXPECT_EQ(w->search().ExtIndexName, SJ(u8"補正タイム"));
  EXPECT_EQ(Column(w, u8"指数"), (std::map<int, std::string>{{1, "   154"}, {2, "   153"}, {3, "   152"}}));
  EXPECT_EQ(Column(w, u8"指順"),
            (std::map<int, std::string>{{1, SJ(u8" 1位")}, {2, SJ(u8" 2位")}, {3, SJ(u8" 3位")}}));
  EXPECT_EQ(Column(w, u8"指差"), (std::map<int, std::string>{{1, "   -1"}, {2, "    1"}, {3, "    2"}}));
  w->search().Rows.clear();
  w->CloseWindow();
}

TEST_F(DlogIndexWindowTest, WithoutDefinitionsTheGuideSaysSo) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  TfmDlog* w = test::OpenDayList(s, test::ChildWindows<DdenWindow>(s)[0]);
  ASSERT_NE(w, nullptr);
  QMenu* menu = w->findChild<QMenu*>(QStringLiteral("mmLoadExtIndex"));
  ASSERT_NE(menu, nullptr);
  emit menu->aboutToShow();
  QAction* guide = menu->findChild<QAction*>(QStringLiteral("mmExtIndexGuide"));
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->text(), Q(u8"(外部指数は定義されていません)"));
  EXPECT_FALSE(guide->isEnabled());
  // The developer's vote ratios stay hidden outside the developer mode.
  EXPECT_FALSE(menu->findChild<QAction*>(QStringLiteral("mmLoadWinFukuSum_85"))->isVisible());
  w->search().Rows.clear();
  w->CloseWindow();
}

TEST_F(DlogIndexWindowTest, TheRankRangeTakesUpTo28FromItsLabel) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  ASSERT_NE(test::OpenTodaysResults(s), nullptr);
  TfmDlog* w = test::OpenDayList(s, test::ChildWindows<DdenWindow>(s)[0]);
  ASSERT_NE(w, nullptr);
  w->ShowSumKind(63);
  test::Settle(s.window());
  DlogSumView* view = w->sumView();
  auto* label = view->findChild<QLabel*>(QStringLiteral("lbExtIndexRange_1"));
  ASSERT_NE(label, nullptr);
  // A double click on "0～18位" asks as "変" does: 29 is refused, 28 taken.
  QString prompt, refused;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    for (QLabel* l : d->findChildren<QLabel*>()) {
      if (l->text().contains(Q(u8"範囲を指定して下さい"))) prompt = l->text();
    }
    QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    d->findChild<QLineEdit*>(QStringLiteral("edLow"))->setText(QStringLiteral("3"));
    d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(QStringLiteral("29"));
    ok->click();
    refused = d->findChild<QLabel*>(QStringLiteral("lbRefusal"))->text();
    d->findChild<QLineEdit*>(QStringLiteral("edHigh"))->setText(QStringLiteral("28"));
    ok->click();
  });
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(label, &dbl);
  test::Settle(s.window());
  EXPECT_EQ(prompt, Q(u8"0～28の範囲を指定して下さい"));
  EXPECT_FALSE(refused.isEmpty());
  const SumIndexRanges& r = view->loaded().indexRanges;
  EXPECT_EQ(r.rankLo, 3);
  EXPECT_EQ(r.rankHi, 28);
  EXPECT_TRUE(r.byRank);
  EXPECT_EQ(label->text(), Q(u8"3～28位"));
  // The toggle by its handler lets the range go, keeping it.
  view->spbIndexRangeClick(1);
  EXPECT_FALSE(view->loaded().indexRanges.byRank);
  EXPECT_EQ(label->text(), Q(u8"3～28位"));
  w->search().Rows.clear();
  w->CloseWindow();
}

}  // namespace
}  // namespace zelq

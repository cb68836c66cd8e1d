// The meeting calendar on the offscreen platform in a started program,
// opened from the results-by-date list's "開催一覧": a fixture day's meeting
// results menu on the race before the last, the years of F9 and F10, the
// hill-training item of its pop-up, the main menu's "開催日程".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "../../../../app/ui/session_fixture.h"
#include "../../schedule/sche_fixture.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/lists/calendar/ui/cald_window.h"
#include "screens/lists/training/ui/dhan_window.h"
#include "screens/lists/results_menu/ui/meeting_results_window.h"
#include "screens/lists/schedule/ui/sche_window.h"
#include "screens/results/race/ui/results_sei_menu_window.h"

namespace zelq {
namespace {

using test::ScheFixtureRace;

class TfmCaldWindowTest : public test::SessionFixture {
 protected:
  template <class W>
  static W* Shown(AppSession& s) {
    W* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<W*>(sub)) found = w;
    }
    return found;
  }
  // The cell of a day's area row.
  static QModelIndex DayCell(TfmCald* w, int month, int day, int area) {
    return w->grid()->model()->index(1 + 3 * (month - 1) + area, day);
  }
};

TEST_F(TfmCaldWindowTest, FromTheResultsByDateListToADaysMeetingResults) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  // 26 May: 東京 2-8 with the derby (races 8 to 12 run) and 京都 2-8.
  test::StoreScheduleLines({
      test::ScheduleLine("20240526050208",
                         {ScheFixtureRace{101, SJ(u8"ゼルクダービー"), 'A', 12, "N00", 4, 2400, 11,
                                          91, SJ(u8"ゼルクＤ")}}),
      test::ScheduleLine("20240526080208", {}),
      test::ScheduleLine("20240707050405",
                         {ScheFixtureRace{102, SJ(u8"ゼルク記念"), 'C', 13, "000", 3, 1600, 11}}),
  });
  for (int race = 8; race <= 12; ++race) {
    test::StoreGradedResult(
        "20240526050208" + std::to_string(race / 10) + std::to_string(race % 10),
        race == 11 ? 101 : 0, 8);
  }
  TVLM& v = s.vlm();
  s.window().findAction(QStringLiteral("mmSeiMenu"))->trigger();
  test::Settle(s.window());
  TfmSeiMenu* list = Shown<TfmSeiMenu>(s);
  ASSERT_NE(list, nullptr);
  list->findChild<QPushButton*>(QStringLiteral("btnKaisaiList"))->click();
  test::Settle(s.window());
  TfmCald* w = Shown<TfmCald>(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(w->windowTitle(), Q(u8"2024年 開催日程"));
  EXPECT_EQ(v.History.Find(w->node())->parent, list->node());
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 9), SJ(u8"前年"));
  EXPECT_EQ(DayCell(w, 5, 26, 0).data().toString(), Q(u8"2東8"));
  EXPECT_EQ(DayCell(w, 5, 26, 1).data().toString(), Q(u8"2京8"));

  // A click shows the day and its graded race; a double click its results.
  w->grid()->setCurrentIndex(DayCell(w, 5, 26, 0));
  EXPECT_EQ(w->dateLabel()->text(), Q(u8" 5月26日(日)"));
  EXPECT_EQ(w->gradedLabel()->text(), Q(u8"[東京] ゼルクＤＧ１ (芝2400m)"));
  emit w->grid()->doubleClicked(DayCell(w, 5, 26, 0));
  test::Settle(s.window());
  TfmMsei* menu = Shown<TfmMsei>(s);
  ASSERT_NE(menu, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(menu->menu().KaisaiKey, "052428");
  ASSERT_EQ(menu->menu().RaceCount, 5);
  EXPECT_EQ(menu->CurrentRow(), 4);
  menu->close();
  test::Settle(s.window());

  // F9 and F10: the year before (nothing there) and back.
  w->ShowWindow();
  Press(w->grid(), Qt::Key_F9);
  EXPECT_EQ(w->yearBox()->currentText(), QStringLiteral("2023"));
  EXPECT_TRUE(w->emptyText()->isVisibleTo(w));
  EXPECT_EQ(w->windowTitle(), Q(u8"2023年 開催日程"));
  Press(w->emptyText(), Qt::Key_F10);
  EXPECT_EQ(w->yearBox()->currentText(), QStringLiteral("2024"));
  EXPECT_FALSE(w->emptyText()->isVisibleTo(w));

  // The pop-up's hill training of the day opens the hill-training list.
  w->grid()->setCurrentIndex(DayCell(w, 5, 26, 0));
  QMenu popup;
  w->PreparePopup(&popup);
  QAction* hanro = popup.findChild<QAction*>(QStringLiteral("pmHanro"));
  ASSERT_NE(hanro, nullptr);
  EXPECT_EQ(hanro->text(), Q(u8" 5月26日(日) の坂路調教データの表示"));
  const size_t said = messenger_.texts().size();
  hanro->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().size(), said);
  bool hillTraining = false;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* d = qobject_cast<TfmDhan*>(sub)) {
      hillTraining = true;
      d->close();
    }
  }
  EXPECT_TRUE(hillTraining);
  // A past day without a central meeting: the local results of its month.
  // Without local results files the screen says so once and stays closed.
  w->grid()->setCurrentIndex(DayCell(w, 5, 25, 0));
  const size_t before = messenger_.texts().size();
  emit w->grid()->doubleClicked(DayCell(w, 5, 25, 0));
  test::Settle(s.window());
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"該当する地方成績データがありません"));
  // Days after today: the message of a day without data, the graded races
  // announced, the special registrations offered.
  w->grid()->setCurrentIndex(DayCell(w, 7, 10, 0));
  emit w->grid()->doubleClicked(DayCell(w, 7, 10, 0));
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"この日のデータはまだ何も提供されていないか、未登録です"
                                          u8".\r\n\r\n日付を確認してください."));
  w->grid()->setCurrentIndex(DayCell(w, 7, 7, 0));
  emit w->grid()->doubleClicked(DayCell(w, 7, 7, 0));
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"この日は 東京競馬場 で【 ゼルク記念 Ｇ３ (芝1600m) 】が行われる予定です."));
  const std::filesystem::path tk = SjisToPath(TokuFilePath("240707"));
  std::filesystem::create_directories(tk.parent_path());
  std::ofstream(tk, std::ios::binary) << "x\r\n";
  messenger_.Script(Answer::kNo);
  emit w->grid()->doubleClicked(DayCell(w, 7, 7, 0));
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"この日(近辺)の特別登録データがありますが、開きますか？"));
  // "重賞日程" opens the schedule of the year under the calendar.
  w->findChild<QToolButton*>(QStringLiteral("spbJushoSche"))->click();
  test::Settle(s.window());
  TfmSche* schedule = Shown<TfmSche>(s);
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(v.History.Find(schedule->node())->parent, w->node());
  EXPECT_EQ(schedule->panel()->list().Count(), 2);
  schedule->close();
  test::Settle(s.window());

  // The main menu's "開催日程" opens another under the race-card root.
  w->close();
  test::Settle(s.window());
  s.window().findAction(QStringLiteral("mmCald"))->trigger();
  test::Settle(s.window());
  TfmCald* fromMenu = Shown<TfmCald>(s);
  ASSERT_NE(fromMenu, nullptr);
  EXPECT_EQ(v.History.Find(fromMenu->node())->parent, v.RaceCardRoot);
  EXPECT_EQ(fromMenu->yearBox()->currentText(), QStringLiteral("2024"));
}

}  // namespace
}  // namespace zelq

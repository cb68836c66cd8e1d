// The local results screen and its chooser on the offscreen platform, in a
// started program over local races registered as the data service delivers
// them: the chooser's years and racecourses, the screen opened from the main
// menu and stepped, a race opened as the other screens open one, and the
// menus and keys of the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

#include "../../../../app/ui/session_fixture.h"
#include "../../../racecard/card/ui/card_window_fixture.h"
#include "../xsei_local_race_fixture.h"
#include "app/command_registry.h"
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "register_screens.h"
#include "screens/lists/calendar/ui/cald_window.h"
#include "screens/lists/local/ui/xsei_sel_xs_window.h"
#include "screens/lists/local/ui/xsei_window.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "support/calendar_fixture.h"
#include "support/fake_launcher.h"
#include "userdata/bookmarks.h"
#include "userdata/ui/bookmark_panel.h"

namespace zelq {
namespace {

class TfmXseiWindowTest : public test::SessionFixture {
 protected:
  static TfmXSEI* Shown(AppSession& s) {
    TfmXSEI* found = nullptr;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<TfmXSEI*>(sub)) found = w;
    }
    return found;
  }
  // Two races at 大井 in 2023 (May and June) and one at 川崎 in 2022, with
  // the runners of the June race.
  static void StoreRaces(TVLM& v) {
    test::StoreLocalRace(
        v, {.id = "2023050344030211", .name = SJ(u8"羽田盃"), .ryaku = SJ(u8"羽田盃")});
    test::StoreLocalRace(v, {.id = "2023061244040111",
                             .name = SJ(u8"東京ダービー"),
                             .ryaku = SJ(u8"東京ダービー"),
                             .grade = "C",
                             .distance = 2000});
    test::StoreLocalRace(v, {.id = "2022071045010101"});
    test::StoreLocalRunner(v, {.id = "2023061244040111",
                               .umaban = 4,
                               .ketto = "2020100004",
                               .name = SJ(u8"ミヤコオー"),
                               .nyusen = 1,
                               .kakutei = 1,
                               .prize = 4200,
                               .futan = 560,
                               .time = "2054",
                               .kisiName = SJ(u8"森泰")});
    test::StoreLocalRunner(v, {.id = "2023061244040111",
                               .umaban = 7,
                               .ketto = "2020100007",
                               .name = SJ(u8"ニシノオー"),
                               .nyusen = 2,
                               .kakutei = 2,
                               .futan = 545,
                               .time = "2056"});
  }
};

TEST_F(TfmXseiWindowTest, TheInstalledChooserStepsTheYearAndAnswersATemplate) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  StoreRaces(s.vlm());
  QStringList lines2023, lines2022, linesBack;
  test::AnswerModal<TfmSelXS>([&](TfmSelXS* d) {
    EXPECT_EQ(d->windowTitle(), Q(u8"地方成績・年・場所選択"));
    EXPECT_EQ(d->yearEdit()->value(), 2023);
    for (int i = 0; i < d->list()->count(); ++i) lines2023 << d->list()->item(i)->text();
    d->button("btnBackYear")->click();
    for (int i = 0; i < d->list()->count(); ++i) lines2022 << d->list()->item(i)->text();
    d->button("btnNextYear")->click();
    d->button("btnNextYear")->click();  // 2024: nothing; "OK" without a choice stays
    EXPECT_EQ(d->list()->count(), 0);
    d->button("btnOK")->click();
    EXPECT_TRUE(d->isVisible());
    d->button("btnBackYear")->click();
    for (int i = 0; i < d->list()->count(); ++i) linesBack << d->list()->item(i)->text();
    d->list()->setCurrentRow(0);
    d->button("btnOK")->click();
  });
  const std::string answer = s.vlm().Screens().Call(ChooseLocalPlaceYearReq{2023}, {});
  EXPECT_EQ(answer, "2023010144010101");
  EXPECT_EQ(lines2023, QStringList{Q(u8"大井    (  2 レース)")});
  EXPECT_EQ(lines2022, QStringList{Q(u8"川崎    (  1 レース)")});
  EXPECT_EQ(linesBack, lines2023);
  // Cancelled: no template.
  test::AnswerModal<TfmSelXS>([](TfmSelXS* d) { d->button("btnCancel")->click(); });
  EXPECT_EQ(s.vlm().Screens().Call(ChooseLocalPlaceYearReq{2023}, {}), "");
}

TEST_F(TfmXseiWindowTest, OpensByPlaceFromTheMainMenuAndStepsToTheWinner) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreRaces(v);
  test::AnswerModal<TfmSelXS>([](TfmSelXS* d) {
    d->yearEdit()->setValue(2023);
    d->list()->setCurrentRow(0);
    d->button("btnOK")->click();
  });
  QAction* command = s.window().findAction(QStringLiteral("mmXseiPlace"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->text(), Q(u8"地方成績(場所別)"));
  command->trigger();
  test::Settle(s.window());
  TfmXSEI* w = Shown(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  ASSERT_NE(v.History.Find(w->node()), nullptr);
  EXPECT_EQ(v.History.Find(w->node())->parent, v.RaceCardRoot);
  EXPECT_EQ(v.FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 10), SJ(u8"別ﾌｧｲﾙ"));
  // The latest race is shown; "次のレース" is off until a step back.
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");
  EXPECT_EQ(w->label("lbPlace")->text(), Q(u8"大井"));
  EXPECT_FALSE(w->nextButton(0)->isEnabled());
  w->backButton(0)->click();
  EXPECT_EQ(w->GetRaceId(), "2023050344030211");
  EXPECT_EQ(w->windowTitle(), Q(u8"2023年3大井2/11R 羽田盃"));
  EXPECT_TRUE(w->nextButton(0)->isEnabled());
  w->nextButton(0)->click();
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");
  // Page Down on the last race does nothing.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &down);
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");

  // With ZELQ_SCREENSHOT_DIR set, its document's picture.
  if (const QByteArray shots = qgetenv("ZELQ_SCREENSHOT_DIR"); !shots.isEmpty()) {
    s.window().resize(1400, 700);
    w->resize(1300, 480);
    test::Settle(s.window());
    w->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/local-results.png"));
  }
  // The winner's row against its stored runner line.
  QTableView* grid = w->grid();
  ASSERT_EQ(grid->model()->rowCount(), 12);
  auto cell = [&](int row, int column) {
    return grid->model()->index(row - 1, column).data().toString();
  };
  EXPECT_EQ(cell(1, 2), QStringLiteral(" 4"));
  EXPECT_TRUE(cell(1, 3).startsWith(Q(u8"xミヤコオー")));
  EXPECT_EQ(cell(1, 6), Q(u8"56　"));
  EXPECT_EQ(cell(1, 7), Q(u8"森泰　　"));
  EXPECT_EQ(cell(1, 8), QStringLiteral("2.05.4"));
  EXPECT_EQ(cell(1, 15), QStringLiteral(" 4200"));
  EXPECT_EQ(cell(2, 6), QStringLiteral("54.5"));

  // The bookmark item follows the store.
  w->editMenu()->popup({0, 0});
  QAction* mark = w->action("mmBookMark");
  EXPECT_FALSE(mark->isChecked());
  mark->trigger();
  EXPECT_GE(FindBookMark(1, "2023061244040111"), 0);
  mark->trigger();
  EXPECT_LT(FindBookMark(1, "2023061244040111"), 0);
  w->editMenu()->hide();
  // The pop-up of the winner carries its names.
  grid->setCurrentIndex(grid->model()->index(0, 3));
  QMenu* popup = w->BuildPopup();
  ASSERT_NE(popup->findChild<QAction*>("pmUmaData"), nullptr);
  EXPECT_EQ(popup->findChild<QAction*>("pmUmaData")->text(), Q(u8"ミヤコオー の馬データ"));
  ASSERT_NE(popup->findChild<QAction*>("pmCopy"), nullptr);
  delete popup;
  // F9: 大井 has a course number on the authority's site.
  test::FakeLauncher launcher;
  w->FunctionKey(9);
  ASSERT_EQ(launcher.urls.size(), 1u);
  EXPECT_NE(
      launcher.urls[0].find("RaceMarkTable?k_raceDate=2023%2F06%2F12&k_raceNo=11&k_babaCode="),
      std::string::npos);
  // Escape closes.
  QPointer<TfmXSEI> alive(w);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(grid, &escape);
  test::Settle(s.window());
  EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

TEST_F(TfmXseiWindowTest, ALocalRunOpensTheSingleRaceAndAMissingRaceSaysSo) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreRaces(s.vlm());
  // The race key and date of a past run, as the race card and horse data hand them.
  ASSERT_TRUE(DispRaceResult("44234111", "0612", "20100004", {}, {"20100004"}));
  test::Settle(s.window());
  TfmXSEI* w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");
  EXPECT_EQ(w->screen().marked, std::vector<std::string>{"20100004"});
  EXPECT_FALSE(w->findChild<QWidget*>("plSelPlace")->isVisibleTo(w));
  EXPECT_TRUE(w->findChild<QToolButton*>("spbClose3")->isVisibleTo(w));
  // The opener's horse on lime.
  EXPECT_EQ(w->grid()->model()->index(0, 2).data(Qt::BackgroundRole).value<QBrush>().color(),
            QColor(0, 0xFF, 0));
  w->close();
  test::Settle(s.window());

  EXPECT_FALSE(DispRaceResult("2023061244040112", "", "", {}));
  test::Settle(s.window());
  ASSERT_FALSE(messenger_.texts().empty());
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"該当する地方成績データがありません") + "\r\n\r\n2023061244040112");
}

// The main window's race bookmark list registers the race of the active
// local results screen ("しおりへ登録"), under the id and title the screen's
// own item uses; with no race screen active the item is disabled.
TEST_F(TfmXseiWindowTest, TheMainWindowsBookmarkListRegistersTheActiveLocalRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  StoreRaces(s.vlm());
  const auto addItem = [&s](QMenu*& menu) -> QAction* {
    menu = BuildBookmarkList(&s.window(), kBookmarkRaces);
    return menu == nullptr ? nullptr : menu->findChild<QAction*>(QStringLiteral("pmAddBookMark"));
  };
  QMenu* menu = nullptr;
  EXPECT_EQ(addItem(menu), nullptr);  // no bookmarks and no race screen: no list
  ASSERT_TRUE(DispRaceResult("44234111", "0612", "20100004", {}, {"20100004"}));
  test::Settle(s.window());
  TfmXSEI* w = Shown(s);
  ASSERT_NE(w, nullptr);
  s.window().mdiArea()->setActiveSubWindow(w);
  QAction* add = addItem(menu);
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->isEnabled());
  add->trigger();
  delete menu;
  EXPECT_GE(FindBookMark(kBookmarkRaces, "2023061244040111"), 0);
  EXPECT_TRUE(w->screen().HasBookmark());
  w->close();
  test::Settle(s.window());
  // The list is there now (one bookmark), its item disabled without a race screen.
  add = addItem(menu);
  ASSERT_NE(add, nullptr);
  EXPECT_FALSE(add->isEnabled());
  delete menu;
}

// A race card whose first horse ran at 大井 (its local run delivered as the
// data service delivers it, into the horse's history): a double click on
// that past run opens the local results screen on the race.
TEST_F(TfmXseiWindowTest, ARaceCardsLocalPastRunOpensTheLocalRace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  test::StoreLocalRace(v, {.id = "2023061244040111",
                           .name = SJ(u8"東京ダービー"),
                           .ryaku = SJ(u8"東京ダービー"),
                           .distance = 2000});
  // The card day's first horse of race 1 (ゼルクアロー, 2021100001).
  ASSERT_TRUE(v.EntJvSE(test::LocalSeRecord({.id = "2023061244040111",
                                             .umaban = 4,
                                             .ketto = "2021100001",
                                             .name = SJ(u8"ゼルクアロー"),
                                             .nyusen = 1,
                                             .kakutei = 1,
                                             .time = "2054"})));
  test::StoreDayHorse(1, SJ(u8"ゼルクアロー"));
  TMden* card = test::OpenTodaysCard(s, 0);
  ASSERT_NE(card, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  ASSERT_EQ(card->card().runners[0].OUIndex.UXCode.str(), "21100001");
  // The cell of the first past run, on the first tab that shows one.
  CardGridView* grid = nullptr;
  int column = -1;
  for (int t = 0; t < card->tabs()->count() && grid == nullptr; ++t) {
    card->SelectTab(t);
    for (CardGridView* g : {card->grid(), card->rightGrid()}) {
      for (int c = 0; c < g->model()->columnCount() && grid == nullptr; ++c) {
        const int code = g->CodeAt(c);
        if (code / 1000 == 1) {  // run 1
          grid = g;
          column = c;
        }
      }
    }
  }
  ASSERT_NE(grid, nullptr);
  const QPointF at = grid->visualRect(grid->model()->index(1, column)).center();
  QMouseEvent e(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &e);
  test::Settle(s.window());
  TfmXSEI* w = Shown(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");
  // The horse's own run is the race's winner.
  EXPECT_EQ(w->grid()->model()->index(0, 2).data().toString(), QStringLiteral(" 4"));
  EXPECT_TRUE(w->grid()->model()->index(0, 3).data().toString().contains(Q(u8"ゼルクアロー")));
  w->close();
  test::Settle(s.window());
}

// The meeting calendar's "地方競馬の成績の表示" of a day: the month of the
// day with that day's race shown, under the calendar; when the calendar's
// own node went with the window that opened it, under the race-card root,
// without a word about a missing node.
TEST_F(TfmXseiWindowTest, TheMeetingCalendarOpensTheLocalResultsOfADaysMonth) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TVLM& v = s.vlm();
  StoreRaces(v);
  test::StoreCalendarDays({"2023061105030101"});  // a central day of the year
  ASSERT_TRUE(Commands().Run("mmCald", 0, OpenContext{0, &s.window()}));
  test::Settle(s.window());
  TfmCald* cald = nullptr;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* c = qobject_cast<TfmCald*>(sub)) cald = c;
  }
  ASSERT_NE(cald, nullptr);
  cald->yearBox()->setCurrentText(QStringLiteral("2023"));
  test::Settle(s.window());
  const auto openDay = [&](int month, int day) {
    cald->grid()->setCurrentIndex(cald->grid()->model()->index(1 + 3 * (month - 1), day));
    QMenu popup;
    cald->PreparePopup(&popup);
    QAction* item = popup.findChild<QAction*>(QStringLiteral("pmOpenXseiMenu"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    test::Settle(s.window());
  };
  const size_t said = messenger_.texts().size();
  openDay(6, 12);
  TfmXSEI* w = Shown(s);
  ASSERT_NE(w, nullptr) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  EXPECT_EQ(messenger_.texts().size(), said);
  EXPECT_EQ(w->screen().listMode(), kXseiMonthMode);
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");
  EXPECT_EQ(v.History.Find(w->node())->parent, cald->node());
  w->close();
  test::Settle(s.window());

  // A month without local races: the last month of the year with races.
  v.History.RemoveHistoryNode(cald->node());
  openDay(9, 3);
  w = Shown(s);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(messenger_.texts().size(), said);
  EXPECT_EQ(w->GetRaceId(), "2023061244040111");
  EXPECT_EQ(v.History.Find(w->node())->parent, v.RaceCardRoot);
  w->close();
  test::Settle(s.window());
}

}  // namespace
}  // namespace zelq

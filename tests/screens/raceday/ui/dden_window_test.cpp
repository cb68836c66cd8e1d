// The race-day menu window on the offscreen platform, opened from the main
// window of a started program.
#include "screens/raceday/ui/dden_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include "../../../app/ui/session_fixture.h"
#include "../dden_race_day_fixture.h"
#include "dden_race_day_session.h"
#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "bets/bet_files.h"
#include "devtools/season_generator.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "intake/local_jv_link.h"
#include "register_screens.h"
#include "screens/courses/map/ui/course_data_window.h"
#include "screens/racecard/card/ui/card_window.h"
#include "support/temp_dir.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/ui/dden_day_video_view.h"
#include "screens/raceday/ui/dden_race_list_view.h"
#include "screens/raceday/ui/dden_race_side_panel.h"
#include "support/batched_records.h"

namespace zelq {
namespace {

class RecordingCard final : public RaceDayCard {
 public:
  void ShowRaceOfIndex(int raceIndex) override { shown.push_back(raceIndex); }
  std::vector<int> shown;
};

class DdenWindowTest : public test::SessionFixture {
 protected:
  // The race-day menus open in the main window.
  static std::vector<DdenWindow*> Menus(AppSession& s) {
    std::vector<DdenWindow*> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (auto* w = qobject_cast<DdenWindow*>(sub->widget())) out.push_back(w);
    }
    return out;
  }
};

TEST_F(DdenWindowTest, TodaysRacesFromTheMainWindow) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");  // today
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Menus(s);
  ASSERT_EQ(menus.size(), 1u) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  DdenWindow* w = menus[0];
  EXPECT_EQ(w->statusLabel()->text(), Q(u8" 全24R (72頭) 枠順確定前除外 1頭"));
  EXPECT_EQ(w->windowTitle(), Q(u8"出馬表レース選択・2024年 6月 1日(土)"));
  EXPECT_EQ(w->grid(0)->rowCount(), 13);  // the titles and 12 races
  EXPECT_EQ(w->grid(1)->rowCount(), 13);
  EXPECT_EQ(w->grid(2), nullptr);  // made when a day first has a third meeting
  EXPECT_EQ(w->grid(0)->model()->index(5, 5).data().toString(), Q(u8"中止"));
  EXPECT_EQ(w->noticeList()->count(), 3);
  EXPECT_TRUE(s.vlm().History.IsHistoryNode(w->core().OwnNode));

  // Next and previous race as a card asks for them: the ends stay put.
  TDden& d = w->core();
  int index = 0;
  for (int step = 0; step < 30; ++step) {
    const int next = d.NextRaceIndex(index);
    if (next < 0) break;
    index = next;
  }
  EXPECT_EQ(index, 23);
  EXPECT_EQ(d.NextRaceIndex(23), -1);
  EXPECT_EQ(d.PrevRaceIndex(23), 22);
  EXPECT_EQ(d.PrevRaceIndex(0), -1);

  // A double click opens the race's card under the menu, in the workspace.
  emit w->grid(1)->doubleClicked(w->grid(1)->model()->index(11, 0));
  std::vector<TMden*> cards;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* c = qobject_cast<TMden*>(sub->widget())) cards.push_back(c);
  }
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->card().raceIndex, 22);
  EXPECT_EQ(cards[0]->card().raceRecord, d.GetRaceLine(22));
  EXPECT_EQ(cards[0]->card().parentNode, d.OwnNode);
  // Reloading the day (the switch below) closes the cards opened from it.

  // The normal-only switch reloads the day without the cancelled race.
  w->normalOnlyAction()->trigger();
  EXPECT_EQ(w->statusLabel()->text(), Q(u8" 全23R (69頭) 枠順確定前除外 1頭"));
  EXPECT_EQ(w->grid(0)->rowCount(), 12);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    EXPECT_EQ(qobject_cast<TMden*>(sub->widget()), nullptr);
  }

  // Closing keeps the window's bounds in the settings.
  w->subWindow()->showNormal();
  w->subWindow()->setGeometry(10, 20, 700, 500);
  w->subWindow()->close();
  const DenmaMenuSettings& saved = s.vlm().DenmaMenu;
  EXPECT_EQ(saved.WindowLeft, 10);
  EXPECT_EQ(saved.WindowTop, 20);
  EXPECT_EQ(saved.WindowWidth, 700);
  EXPECT_EQ(saved.WindowHeight, 500);
}

TEST_F(DdenWindowTest, RaceListMenuOfAThreeMeetingDay) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreResultDay("20240526", {"05", "08", "09"}, 2);
  ASSERT_TRUE(OpenDdenForDay("240526"));
  QApplication::processEvents();
  const std::vector<DdenWindow*> menus = Menus(s);
  ASSERT_EQ(menus.size(), 1u);
  DdenWindow* w = menus[0];
  RecordingCard card;
  w->core().PopupRaceList(&card);
  QMenu* menu = w->BuildRaceListMenu(2);
  const QList<QWidget*> columns = menu->findChildren<QWidget*>(QStringLiteral("raceListColumn"));
  EXPECT_EQ(columns.size(), 3);
  QList<QToolButton*> races = menu->findChildren<QToolButton*>(QStringLiteral("raceItem"));
  ASSERT_EQ(races.size(), 6);
  EXPECT_TRUE(races[2]->isChecked());
  EXPECT_FALSE(races[1]->isChecked());
  const QList<QLabel*> heads = columns[2]->findChildren<QLabel*>();
  ASSERT_EQ(heads.size(), 1);
  EXPECT_EQ(heads[0]->text(), Q(u8"＝＝＝ 2024年 5月26日  【阪神】 ＝＝＝"));
  races[4]->click();
  EXPECT_EQ(card.shown, std::vector<int>{4});

  // A day without races closes the window again.
  ASSERT_FALSE(OpenDdenForDay("240609"));
  QApplication::processEvents();
  EXPECT_EQ(Menus(s).size(), 1u);
}

// Space pages through the page control (not inside the day memo), the
// large mode enlarges the texts keeping the window's place and size, and the
// developer mode's items are shown only in that mode.
TEST_F(DdenWindowTest, PagesScalingAndDeveloperItems) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  s.vlm().DenmaMenu.PageNo = 3;  // the saved page
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Menus(s).size(), 1u);
  DdenWindow* w = Menus(s)[0];
  QTabWidget* pages = w->pages();
  ASSERT_EQ(pages->count(), 5);
  EXPECT_EQ(pages->currentIndex(), 3);
  auto press = [](QWidget* target, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
    QApplication::sendEvent(target, &down);
  };
  press(w->grid(0), Qt::Key_Space);
  EXPECT_EQ(pages->currentIndex(), 4);
  press(w->grid(0), Qt::Key_Space);  // after the last the first
  EXPECT_EQ(pages->currentIndex(), 0);
  press(w->grid(0), Qt::Key_Space, Qt::ShiftModifier);  // before the first the last
  EXPECT_EQ(pages->currentIndex(), 4);
  pages->setCurrentIndex(2);
  w->memo()->setFocus();
  ASSERT_TRUE(w->memo()->hasFocus());
  press(w->memo(), Qt::Key_Space);
  press(w->memo(), Qt::Key_Escape);  // consumed in the memo: the window stays
  QApplication::processEvents();
  EXPECT_EQ(pages->currentIndex(), 2);
  EXPECT_EQ(w->memo()->toPlainText(), QStringLiteral(" "));  // typed into the memo
  EXPECT_EQ(Menus(s).size(), 1u);
  EXPECT_EQ(w->core().PageNo, 2);

  // Developer items stay hidden outside the developer mode.
  for (const char* name : {"mmTextOutVlxCsv", "mmTextOutVlaCsv", "mmTextOutDummy", "mmDispEventLog"}) {
    QAction* a = w->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    EXPECT_FALSE(a->isVisible()) << name;
  }

  // The large mode: texts at 130 %, the grids and the window's place and size kept.
  w->subWindow()->showNormal();
  w->subWindow()->setGeometry(5, 6, 800, 500);
  const QRect place = w->subWindow()->geometry();
  const qreal point = w->statusLabel()->font().pointSizeF();
  const qreal gridPoint = w->grid(0)->font().pointSizeF();
  w->largeAction()->trigger();
  EXPECT_EQ(w->scalePercent(), 130);
  EXPECT_NEAR(w->statusLabel()->font().pointSizeF(), point * 1.3, 0.01);
  EXPECT_EQ(w->grid(0)->font().pointSizeF(), gridPoint);
  EXPECT_EQ(w->subWindow()->geometry(), place);
  EXPECT_TRUE(w->core().DdenLarge);
  // The list's side panel and the videos' page, made when first shown, take
  // the scale too.
  ASSERT_EQ(w->findChild<RaceSidePanel*>(), nullptr);
  ASSERT_EQ(w->findChild<DayVideoView*>(), nullptr);
  for (QWidget* part :
       {static_cast<QWidget*>(w->sidePanel()), static_cast<QWidget*>(w->videoPage())}) {
    const QList<QLabel*> labels = part->findChildren<QLabel*>();
    EXPECT_FALSE(labels.isEmpty());
    for (QLabel* label : labels) {
      EXPECT_NEAR(label->font().pointSizeF(), point * 1.3, 0.01)
          << label->objectName().toStdString();
    }
  }
  w->largeAction()->trigger();
  EXPECT_EQ(w->scalePercent(), 100);
  EXPECT_NEAR(w->statusLabel()->font().pointSizeF(), point, 0.01);
  // Rows of 2u + 2, or as high as the grid's font draws.
  EXPECT_EQ(w->grid(0)->verticalHeader()->defaultSectionSize(),
            std::max(2 * s.vlm().GridFontSize(0) + 2, QFontMetrics(w->grid(0)->font()).height() + 2));
  w->CloseWindow();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the menu ends

  // In the developer mode they are there.
  s.vlm().DeveloperMode = true;
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Menus(s).size(), 1u);
  w = Menus(s)[0];
  EXPECT_EQ(w->pages()->currentIndex(), 2);  // the page it was left at
  for (const char* name : {"mmTextOutVlxCsv", "mmTextOutVlaCsv", "mmTextOutDummy", "mmDispEventLog"}) {
    EXPECT_TRUE(w->findChild<QAction*>(QString::fromLatin1(name))->isVisible()) << name;
  }
  // The dummy index files of the day are written.
  w->findChild<QAction*>(QStringLiteral("mmTextOutDummy"))->trigger();
  EXPECT_TRUE(messenger_.texts().back().ends_with(SJ(u8"レースの出力が完了しました")));
}

// The training-video page's buttons: short captions in the list view's
// side panel, long ones under the parallel view's grids; the same commands.
TEST_F(DdenWindowTest, TheVideoButtonsFollowThePagesPlace) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Menus(s).size(), 1u);
  DdenWindow* w = Menus(s)[0];
  auto caption = [w](const char* name) {
    auto* b = w->videoPage()->findChild<QToolButton*>(QString::fromLatin1(name));
    return b != nullptr ? b->text() : QString();
  };
  const struct {
    bool parallel;
    const char8_t* fetch;
    const char8_t* play;
  } cases[] = {{false, u8"リスト取得", u8"再生"},
               {true, u8"映像リスト取得", u8"調教映像再生"},
               {false, u8"リスト取得", u8"再生"}};
  for (const auto& c : cases) {
    w->SetParallelView(c.parallel);
    EXPECT_EQ(caption("spbGetCMVList"), Q(c.fetch)) << c.parallel;
    EXPECT_EQ(caption("spbPlayCV"), Q(c.play)) << c.parallel;
    EXPECT_EQ(caption("spbChokyoMVList"), Q(u8"他リスト一覧"));
  }
}

// The first day of the README's sample, from its stored records.
TEST_F(DdenWindowTest, TheSamplesFirstDay) {
  const devtools::GeneratedSeason season =
      devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 800);
  s.window().show();
  s.vlm().ShowMenuPanel(false);
  std::string firstDay;
  test::BatchedRecords batched(s.vlm());
  for (const devtools::JvDataFile& f : season.files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
    if (f.kind == "RA" && firstDay.empty()) firstDay = f.name.substr(4, 6);
  }
  batched.Finish();
  ASSERT_EQ(firstDay.size(), 6u);
  ASSERT_TRUE(OpenDdenForDay(firstDay)) << (messenger_.texts().empty() ? "" : messenger_.texts().back());
  QApplication::processEvents();
  const std::vector<DdenWindow*> menus = Menus(s);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0]->core().Day.RaceCount, 24);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(DdenWindowTest, TheListViewShowsEveryRaceAndItsMarksCellChoosesAMark) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");  // today
  test::ChooseNextItem();
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  const std::vector<DdenWindow*> menus = Menus(s);
  ASSERT_EQ(menus.size(), 1u);
  DdenWindow* w = menus[0];
  // "表示切換": from the meeting grids to the list and back.
  ASSERT_TRUE(w->core().DispOldType);
  EXPECT_FALSE(w->raceList()->isVisibleTo(w));
  w->findChild<QToolButton*>(QStringLiteral("spbChangeDispMode"))->click();
  EXPECT_FALSE(w->core().DispOldType);
  EXPECT_TRUE(w->raceList()->isVisibleTo(w));
  EXPECT_FALSE(w->grid(0)->isVisibleTo(w));
  EXPECT_FALSE(w->raceList()->emptyLabel()->isVisibleTo(w));

  // Every race under the header row, in the default columns (items 0-10,
  // the video one after 9: the racing viewer is on by default).
  QAbstractItemModel* m = w->raceList()->grid()->model();
  ASSERT_EQ(m->rowCount(), 25);
  std::vector<int> items;
  for (int c = 0; c < m->columnCount(); ++c) items.push_back(w->raceList()->ColumnItem(c));
  EXPECT_EQ(items, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 10}));
  EXPECT_EQ(m->index(0, 6).data().toString(), Q(u8"発走"));
  // The cancelled race (the first meeting's 5R): "中止" on yellow, the place on silver.
  EXPECT_EQ(m->index(5, 1).data().toString(), Q(u8" 5"));
  EXPECT_EQ(m->index(5, 6).data().toString(), Q(u8"中止"));
  EXPECT_EQ(m->index(5, 6).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x00));
  EXPECT_EQ(m->index(5, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0xC0, 0xC0));

  // A double click on "R印1" asks for the race's first mark in the mark chooser.
  QString asked;
  test::AnswerModal<QDialog>([&](QDialog* d) {
    asked = d->windowTitle();
    d->reject();
  });
  emit w->raceList()->grid()->doubleClicked(m->index(3, 7));
  EXPECT_EQ(asked, Q(u8"レース印の選択"));
  EXPECT_EQ(w->core().CurrentRaceIndex(), 2);
  // Any other cell opens the race's card.
  emit w->raceList()->grid()->doubleClicked(m->index(3, 2));
  std::vector<TMden*> cards;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* c = qobject_cast<TMden*>(sub->widget())) cards.push_back(c);
  }
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0]->card().raceIndex, 2);

  // A window without a day to show: the list gives way to its message.
  {
    DdenWindow empty;
    empty.SetParallelView(false);
    EXPECT_TRUE(empty.raceList()->isVisibleTo(&empty));
    EXPECT_TRUE(empty.raceList()->emptyLabel()->isVisibleTo(&empty));
    EXPECT_FALSE(empty.raceList()->grid()->isVisibleTo(&empty));
    EXPECT_EQ(empty.raceList()->emptyLabel()->text(), Q(u8"該当レースがありません"));
  }
}

// A double click on a course-group cell of the list opens the race's course
// map, as the pop-up's "コース図の表示(&C)" does.
TEST_F(DdenWindowTest, TheListViewsCourseGroupCellsOpenTheCourseMap) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  DdenWindow* w = test::OpenTodaysRaceDay(s);
  ASSERT_NE(w, nullptr);
  test::TempDir jv;
  s.vlm().SetJvLink(std::make_shared<LocalJvLink>(RealFileSystem(), jv.path()));
  s.vlm().JvLinkRecognised = true;
  w->findChild<QToolButton*>(QStringLiteral("spbChangeDispMode"))->click();
  w->core().ListHidden[17] = '0';
  w->core().ListHidden[18] = '0';
  w->raceList()->Reload();
  QAbstractItemModel* m = w->raceList()->grid()->model();
  for (const int item : {17, 18}) {
    int column = -1;
    for (int c = 0; c < m->columnCount(); ++c) {
      if (w->raceList()->ColumnItem(c) == item) column = c;
    }
    ASSERT_GE(column, 0) << item;
    std::string key;
    test::AnswerModal<TfmTRAK>([&](TfmTRAK* d) {
      key = d->data().key();
      d->reject();
    });
    emit w->raceList()->grid()->doubleClicked(m->index(3, column));
    EXPECT_EQ(w->core().CurrentRaceIndex(), 2) << item;
    const RaceTable& race = w->core().Day.RaceRows[2];
    EXPECT_EQ(key, "20240601" + StrFormat("%2.2d%4.4d%2.2d", race.PlaceCode, race.Distance,
                                          race.TrackCode)) << item;
  }
  for (const std::string& text : messenger_.texts()) {
    EXPECT_EQ(text.find(SJ(u8"まだ作られていません")), std::string::npos);
  }
}

// The list view chosen comes back after a restart; bets stored from another
// window (the odds' "買い目転送") leave that window in front.
TEST_F(DdenWindowTest, TheListViewStaysAndABetChangeLeavesTheFrontWindow) {
  {
    AppSession s(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(s.Start({}));
    s.window().show();
    test::StoreCardDay("20240601");  // today
    test::ChooseNextItem();
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    ASSERT_EQ(Menus(s).size(), 1u);
    DdenWindow* w = Menus(s)[0];
    w->findChild<QToolButton*>(QStringLiteral("spbChangeDispMode"))->click();
    ASSERT_FALSE(w->core().DispOldType);
    emit w->raceList()->grid()->doubleClicked(w->raceList()->grid()->model()->index(3, 2));
    test::Settle(s.window());
    QMdiSubWindow* card = s.window().mdiArea()->activeSubWindow();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(qobject_cast<TMden*>(card->widget()), nullptr);
    NotifyBetsChanged(w->core().Day.RaceRows[2].RaceKey);
    test::Settle(s.window());
    EXPECT_EQ(s.window().mdiArea()->activeSubWindow(), card);
    messenger_.set_fallback(Answer::kYes);
    ASSERT_TRUE(s.window().close());
  }
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::ChooseNextItem();
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  ASSERT_EQ(Menus(s).size(), 1u);
  EXPECT_FALSE(Menus(s)[0]->core().DispOldType);
  EXPECT_TRUE(Menus(s)[0]->raceList()->isVisibleTo(Menus(s)[0]));
}

}  // namespace
}  // namespace zelq

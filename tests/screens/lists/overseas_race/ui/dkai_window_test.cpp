// The result of one overseas race on the offscreen platform, in the program
// as main() starts it, over a race registered as the data service delivers
// it: opened as a past run opens it (a double click on a card's run abroad),
// its caption and rows, the bookmark item
// and the main window's race bookmarks, the jockey's double click and Esc.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTableView>

#include "../../../../app/ui/session_fixture.h"
#include "../../../../app/ui/started_program.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../dkai_fixture.h"
#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/overseas_race/ui/dkai_window.h"
#include "screens/people/ui/kc_kcdata_window.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "userdata/bookmarks.h"

namespace zelq {
namespace {

// The child windows of type W: a screen that is its own sub-window or the
// widget of one.
template <class W>
std::vector<W*> Shown(test::StartedProgram& env) {
  std::vector<W*> out;
  for (QMdiSubWindow* sub : env.window().mdiArea()->subWindowList()) {
    if (auto* w = qobject_cast<W*>(static_cast<QObject*>(sub))) {
      out.push_back(w);
    } else if (auto* inner = qobject_cast<W*>(sub->widget())) {
      out.push_back(inner);
    }
  }
  return out;
}

TEST(TfmDKaiWindow, APastRunOpensTheRaceWhichTheBookmarksOpenAgain) {
  test::StartedProgram env;
  env.window().show();
  TVLM& v = env.vlm();
  ASSERT_TRUE(test::StoreDkaiJockey(v, 1234, "DETTORI"));
  const test::DkaiFixtureRace race{
      .date8 = "20231001", .name = "PRIX DE L'ARC", .shortName = "ARC"};
  ASSERT_TRUE(test::StoreDkaiRace(v, race,
                                  {{.umaban = 3,
                                    .name = "THIRD HORSE",
                                    .position = 3,
                                    .time = "2253",
                                    .timeDiff = "0005",
                                    .jockey = 1234,
                                    .jockeyName = "DETTORI",
                                    .winnerName = "ACE IMPACT"}}));
  const auto last = [&env] {
    return env.messenger().texts().empty() ? std::string() : env.messenger().texts().back();
  };

  // A past run of a race card opens its result through DispRaceResult.
  ASSERT_TRUE(DispRaceResult(test::DkaiRaceId(race) + "03", "1001", "",
                             OpenContext{v.RaceCardRoot, &env.window()}))
      << last();
  test::Settle(env.window());
  ASSERT_EQ(Shown<TfmDKai>(env).size(), 1u) << last();
  TfmDKai* w = Shown<TfmDKai>(env).back();
  EXPECT_EQ(FromQString(w->windowTitle()), SJ(u8"海外成績・PRIXDEL'ARC"));
  QTableView* grid = w->grid();
  ASSERT_EQ(grid->model()->rowCount(), 12);
  EXPECT_EQ(FromQString(grid->model()->index(0, 3).data().toString()), " ACE IMPACT");
  EXPECT_EQ(FromQString(grid->model()->index(2, 3).data().toString()), " THIRD HORSE");
  EXPECT_EQ(FromQString(grid->model()->index(0, 8).data().toString()), "2.24.8");
  EXPECT_EQ(FromQString(grid->model()->index(1, 0).data().toString()), SJ(u8"２"));
  EXPECT_EQ(FromQString(w->titleLabel()->text()), " PRIXDEL'ARC ");

  // "編集" > "このレースをしおりに登録する" puts the race into the race bookmarks.
  emit w->editMenu()->aboutToShow();
  EXPECT_FALSE(w->bookmarkItem()->isChecked());
  w->bookmarkItem()->trigger();
  const int index = FindBookMark(1, "20231001A8000011");
  ASSERT_GE(index, 0);
  EXPECT_EQ(BookmarkList(1)[static_cast<size_t>(index)], "20231001A8000011ARC");
  emit w->editMenu()->aboutToShow();
  EXPECT_TRUE(w->bookmarkItem()->isChecked());
  w->close();
  test::Settle(env.window());
  EXPECT_TRUE(Shown<TfmDKai>(env).empty());

  // The bookmark opens the race again.
  OpenBookMark(1, index);
  test::Settle(env.window());
  ASSERT_EQ(Shown<TfmDKai>(env).size(), 1u) << last();
  w = Shown<TfmDKai>(env).back();
  EXPECT_EQ(w->race().raceId().substr(0, 16), "20231001A8000011");

  // The pop-up of the third: its jockey, no owner (code 0).
  w->grid()->setCurrentIndex(w->grid()->model()->index(2, 7));
  QMenu* popup = w->BuildPopup();
  ASSERT_NE(popup->findChild<QAction*>("pmKisi"), nullptr);
  EXPECT_TRUE(popup->findChild<QAction*>("pmKisi")->isVisible());
  EXPECT_EQ(FromQString(popup->findChild<QAction*>("pmKisi")->text()),
            "DETTORI" + SJ(u8" の騎手データ"));
  EXPECT_FALSE(popup->findChild<QAction*>("pmOwner")->isVisible());
  delete popup;

  // A double click on the jockey opens the jockey data window.
  w->OpenCurrent();
  test::Settle(env.window());
  EXPECT_EQ(Shown<TfmKCData>(env).size(), 1u) << last();
  for (TfmKCData* k : Shown<TfmKCData>(env)) k->close();
  test::Settle(env.window());

  // Esc closes.
  const QPointer<TfmDKai> alive = w;
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w->grid(), &esc);
  test::Settle(env.window());
  EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

// A real run abroad on a race card: today's card, whose first runner ran in
// an overseas race stored as delivered; a double click on a cell of that
// past run opens the race's result with the runner's row.
TEST(TfmDKaiWindow, ADoubleClickOnAnOverseasPastRunOfTheCardOpensIt) {
  test::StartedProgram env;
  env.window().show();
  TVLM& v = env.vlm();
  test::StoreCardDay("20240601");
  // The card's first runner (horse 2021100001), stored, then third abroad.
  test::StoreDayHorse(1, SJ(u8"ゼルクアロー"));
  const test::DkaiFixtureRace race{
      .date8 = "20231001", .name = "PRIX DE L'ARC", .shortName = "ARC"};
  ASSERT_TRUE(test::StoreDkaiRace(v, race,
                                  {{.umaban = 3,
                                    .ketto = "2021100001",
                                    .name = "ZELQ ARROW",
                                    .position = 3,
                                    .time = "2253",
                                    .timeDiff = "0005",
                                    .winnerName = "ACE IMPACT"}}));
  const auto last = [&env] {
    return env.messenger().texts().empty() ? std::string() : env.messenger().texts().back();
  };
  test::ChooseNextItem();  // today
  env.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(env.window());
  const std::vector<DdenWindow*> menus = Shown<DdenWindow>(env);
  ASSERT_EQ(menus.size(), 1u) << last();
  ASSERT_TRUE(menus[0]->core().OpenRaceCard(0, 0)) << last();
  test::Settle(env.window());
  const std::vector<TMden*> cards = Shown<TMden>(env);
  ASSERT_EQ(cards.size(), 1u) << last();
  TMden* card = cards[0];

  // The runner's latest run is the race abroad.
  const int row = 1;
  OS_UD* run = CardRun(card->card(), row, 1);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->OSJyoCD.str(), "A8");
  // A cell of that run that opens its result (not its jockey, marks or
  // horse), on the first tab that shows the run.
  CardGridView* grid = nullptr;
  int column = -1;
  for (int t = 0; t < card->tabs()->count() && column < 0; ++t) {
    card->SelectTab(t);
    test::Settle(env.window());
    for (CardGridView* g : {card->grid(), card->rightGrid()}) {
      for (int c = 0; g->isVisibleTo(card) && column < 0 && c < g->model()->columnCount(); ++c) {
        const int code = g->CodeAt(c);
        const int item = code % 1000;
        const bool other = item == 8 || item == 47 || item == 54 || (item >= 11 && item <= 14) ||
                           (item >= 86 && item <= 90);
        if (code / 1000 == 1 && !other) {
          grid = g;
          column = c;
        }
      }
    }
  }
  ASSERT_GE(column, 0) << "no cell of the first past run";
  const QPointF at = grid->visualRect(grid->model()->index(row, column)).center();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, at, grid->viewport()->mapToGlobal(at),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid->viewport(), &dbl);
  test::Settle(env.window());

  ASSERT_EQ(Shown<TfmDKai>(env).size(), 1u) << last();
  TfmDKai* w = Shown<TfmDKai>(env).back();
  EXPECT_EQ(FromQString(w->windowTitle()), SJ(u8"海外成績・PRIXDEL'ARC"));
  EXPECT_EQ(w->race().raceId().substr(0, 16), "20231001A8000011");
  ASSERT_EQ(w->grid()->model()->rowCount(), 12);
  EXPECT_EQ(FromQString(w->grid()->model()->index(0, 3).data().toString()), " ACE IMPACT");
  EXPECT_EQ(FromQString(w->grid()->model()->index(2, 3).data().toString()), " ZELQ ARROW");
}

TEST(TfmDKaiWindow, ARaceNotStoredSaysSoAndStays) {
  test::StartedProgram env;
  env.window().show();
  DispRaceResult("20231001A8000012", "1001", "", OpenContext{0, &env.window()});
  test::Settle(env.window());
  auto shown = Shown<TfmDKai>(env);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown.back()->emptyText()->isVisibleTo(shown.back()));
  EXPECT_EQ(FromQString(shown.back()->emptyText()->text()), SJ(u8"データが登録されていません"));
  EXPECT_EQ(shown.back()->grid()->model()->rowCount(), 0);
}

}  // namespace
}  // namespace zelq

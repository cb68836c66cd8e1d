// The odds window on the offscreen platform in the program as main starts
// it: opened from the race card of a registered race with its odds key,
// showing the stored odds, switching tabs and views, following the card to
// another race, raised again instead of opened twice, closed with Escape.
#include "screens/odds/ui/tfm_dods.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>

#include "../../../app/ui/session_fixture.h"
#include "../odds_season.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/odds/odds_records.h"
#include "intake/odds/odds_texts.h"
#include "register_screens.h"
#include "screens/odds/odds_views.h"
#include "screens/racecard/ui/card_grid_view.h"
#include "screens/racecard/ui/tmden.h"
#include "screens/raceday/race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/results/ui/results_grid_view.h"
#include "screens/results/ui/tfm_dsei.h"

namespace zelq {
namespace {


class TfmDodsWindowTest : public test::SessionFixture {
 protected:
  // The race-day menu of the season's first day (the chooser's last line).
  static TDden* OpenFirstDay(AppSession& s) {
    test::AnswerModal<QDialog>([](QDialog* d) {
      const QList<QRadioButton*> lines = d->findChildren<QRadioButton*>();
      if (!lines.isEmpty()) lines.back()->setChecked(true);
      d->accept();
    });
    s.window().findAction(QStringLiteral("mmDenma"))->trigger();
    test::Settle(s.window());
    const std::vector<DdenWindow*> menus = Windows<DdenWindow>(s);
    return menus.size() == 1 ? &menus[0]->core() : nullptr;
  }
  std::string LastMessage() const {
    return messenger_.texts().empty() ? std::string() : messenger_.texts().back();
  }
};

TEST_F(TfmDodsWindowTest, OpensFromTheCardShowsTheStoredOddsAndFollowsTheCard) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().resize(1280, 860);
  s.window().show();
  test::RegisterOddsSeason();
  TDden* menu = OpenFirstDay(s);
  ASSERT_NE(menu, nullptr) << LastMessage();
  int index = -1;
  for (int place = 1; place <= 10 && index < 0; ++place) index = menu->Day.FindRaceByNo(place, 11);
  ASSERT_GE(index, 0);
  ASSERT_TRUE(menu->OpenRaceCard(index, 0));
  test::Settle(s.window());
  ASSERT_EQ(Windows<TMden>(s).size(), 1u);
  TMden* card = Windows<TMden>(s)[0];
  const std::string raceKey = card->card().raceKey;

  // F10 of the card: the odds window of its race.
  Press(card->grid(), Qt::Key_F10);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u) << LastMessage();
  TfmDods* w = Windows<TfmDods>(s)[0];
  OddsScreen& screen = w->screen();
  EXPECT_EQ(screen.RaceKey, raceKey);
  EXPECT_TRUE(w->windowTitle().startsWith(Q(u8"オッズ ")));
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 2), SJ(u8"単複枠連"));

  // The win odds of horse 1 as the stored odds record holds them.
  const Denma& h = card->card().header;
  const std::string o1 = test::GeneratedOddsRecord(RaceKeyToRaceId(raceKey, h.month + h.dayOfMonth), "O1");
  ASSERT_FALSE(o1.empty());
  TOddsData stored;
  ASSERT_TRUE(ReadOddsRecord(o1, 1, "", stored));
  ASSERT_GT(stored.TanOdds[1], 0);
  QTableWidget* grid = w->grid();
  ASSERT_TRUE(grid->isVisibleTo(w));
  EXPECT_EQ(grid->rowCount(), View0Rows(card->card().runnerCount));
  EXPECT_EQ(grid->item(1, 9)->text(), ToQString(FormatOdds6(stored.TanOdds[1] / 10.0)));
  EXPECT_EQ(grid->item(0, 9)->text(), Q(u8" 単勝"));
  // With ZELQ_SCREENSHOT_DIR set, the README's picture of the window.
  if (const QByteArray dir = qgetenv("ZELQ_SCREENSHOT_DIR"); !dir.isEmpty()) {
    QWidget* frame = w->parentWidget();
    frame->showMaximized();
    test::Settle(s.window());
    frame->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/odds.png"));
    frame->showNormal();
  }

  // A tab: the quinella table; a view without a tab: the temporary tab.
  w->tabs()->setCurrentIndex(1);
  EXPECT_EQ(screen.CurrentView, 1);
  EXPECT_EQ(grid->columnCount(), 20);
  w->viewChooser()->setCurrentIndex(33);
  EXPECT_EQ(screen.CurrentView, 33);
  EXPECT_EQ(w->tabs()->tabText(w->tabs()->currentIndex()), Q(u8"(★４)"));
  Press(grid, Qt::Key_F2);
  EXPECT_EQ(screen.CurrentView, 0);
  Press(grid, Qt::Key_Space);
  EXPECT_EQ(screen.CurrentView, 1);

  // "前のレース": the card and the window move to race 10; no odds there.
  const QString title = w->windowTitle();
  w->findChild<QPushButton*>("spbBackRace")->click();
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u);
  EXPECT_NE(card->card().raceKey, raceKey);
  EXPECT_EQ(screen.RaceKey, card->card().raceKey);
  EXPECT_NE(w->windowTitle(), title);
  EXPECT_FALSE(grid->isVisibleTo(w));
  EXPECT_EQ(w->mainPanel()->text(), Q(u8"オッズデータが見つかりません"));
  w->findChild<QPushButton*>("spbNextRace")->click();
  EXPECT_EQ(screen.RaceKey, raceKey);
  Press(grid, Qt::Key_F2);
  EXPECT_EQ(grid->item(1, 9)->text(), ToQString(FormatOdds6(stored.TanOdds[1] / 10.0)));

  // The card's "オッズ(&O)" again raises the same window.
  card->findChild<QAction*>("mmOdds")->trigger();
  test::Settle(s.window());
  EXPECT_EQ(Windows<TfmDods>(s).size(), 1u);

  // "シェア" twice gives "色付".
  w->dispModeButton(kDispShare)->click();
  EXPECT_EQ(screen.DispMode, kDispShare);
  w->dispModeButton(kDispShare)->click();
  EXPECT_EQ(screen.DispMode, kDispColour);
  EXPECT_TRUE(w->dispModeButton(kDispColour)->isChecked());

  // Escape closes it; the card's keys come back.
  Press(grid, Qt::Key_Escape);
  test::Settle(s.window());
  EXPECT_TRUE(Windows<TfmDods>(s).empty());
  EXPECT_EQ(s.vlm().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 10), SJ(u8"オッズ"));

  // The results of the race (F9), then their odds (F7): the same odds, no
  // race buttons, no voting.
  Press(card->grid(), Qt::Key_F9);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDsei>(s).size(), 1u) << LastMessage();
  TfmDsei* results = Windows<TfmDsei>(s)[0];
  Press(results->grid(), Qt::Key_F7);
  test::Settle(s.window());
  ASSERT_EQ(Windows<TfmDods>(s).size(), 1u) << LastMessage();
  w = Windows<TfmDods>(s)[0];
  EXPECT_EQ(w->screen().FromResults, 1);
  EXPECT_EQ(w->screen().RaceKey, raceKey);
  EXPECT_EQ(w->grid()->item(1, 9)->text(), ToQString(FormatOdds6(stored.TanOdds[1] / 10.0)));
  EXPECT_FALSE(w->findChild<QPushButton*>("spbBackRace")->isVisibleTo(w));
  EXPECT_FALSE(w->dispModeButton(kDispVote)->isVisibleTo(w));
  // F7 again brings up the same window.
  Press(results->grid(), Qt::Key_F7);
  test::Settle(s.window());
  EXPECT_EQ(Windows<TfmDods>(s).size(), 1u);
  w->CloseWindow();
  test::Settle(s.window());
  results->CloseWindow();
  test::Settle(s.window());
  w = nullptr;
  ASSERT_TRUE(Windows<TfmDods>(s).empty());
}

}  // namespace
}  // namespace zelq

// The race card's tool bar on the offscreen platform, on a card opened from
// the race-day menu of a started program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <cstdlib>
#include <map>
#include <vector>

#include "../../../raceday/dden_race_day_fixture.h"
#include "../../../../app/ui/session_fixture.h"
#include "app/tvlm.h"
#include "app/ui/window_help_view.h"
#include "bets/pmem_store.h"
#include "foundation/str_format.h"
#include "intake/intake_state.h"
#include "intake/jv_features.h"
#include "screens/racecard/card/card_odds.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/menu_columns.h"
#include "register_screens.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/racecard/card/card_tool_bar.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/ui/card_tool_bar_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "card_window_fixture.h"

namespace zelq {
namespace {

class CardToolBarWindowTest : public test::SessionFixture {
 protected:
  // The shown buttons of the bar by their top: row tops from 2 down.
  static std::map<int, std::vector<QPushButton*>> Rows(CardToolBarView* bar) {
    std::map<int, std::vector<QPushButton*>> rows;
    for (int p : ToolBarOrder()) {
      QPushButton* b = bar->button(p);
      if (!b->isHidden()) rows[b->y()].push_back(b);
    }
    return rows;
  }
};

TEST_F(CardToolBarWindowTest, TheBarFlowsIntoRowsAtTwoWidthsAndItsButtonsAct) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R, a normal card
  ASSERT_NE(w, nullptr);
  CardToolBarView* bar = w->toolBar();
  ASSERT_NE(bar, nullptr);
  QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(frame, nullptr);
  // The defaults: the large size, "外部ファイル" and "パドック映像" hidden.
  EXPECT_TRUE(bar->button(15)->isHidden());
  EXPECT_TRUE(bar->button(23)->isHidden());
  EXPECT_FALSE(bar->button(13)->isHidden());
  EXPECT_EQ(bar->button(13)->text(), QString::fromUtf8(u8"オッズ画面"));

  // Wide: one row from left to right, the 82-pixel buttons side by side.
  frame->resize(2400, frame->height());
  QApplication::processEvents();
  auto rows = Rows(bar);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->first, 2);
  EXPECT_EQ(bar->rows(), 1);
  EXPECT_EQ(bar->button(1)->x(), 1);
  EXPECT_EQ(bar->button(1)->width(), 46);
  EXPECT_EQ(bar->button(6)->x(), bar->button(5)->x() + 82);  // その他ランク after タイムランク
  EXPECT_EQ(bar->button(20)->x(), bar->button(7)->x() + 82);  // 傾向検索 after 対戦成績
  int last = -1;
  for (QPushButton* b : rows.begin()->second) {
    EXPECT_GT(b->x(), last) << b->objectName().toStdString();
    last = b->x();
  }
  const int oneRow = bar->height();

  // Narrow: several rows, each after the first on the first row's 82-pixel
  // grid, the last set flush right with "★項目設定" at its end.
  frame->resize(520, frame->height());
  QApplication::processEvents();
  rows = Rows(bar);
  ASSERT_GE(rows.size(), 2u);
  ASSERT_LE(rows.size(), 5u);
  EXPECT_EQ(bar->rows(), static_cast<int>(rows.size()));
  EXPECT_GT(bar->height(), oneRow);
  const int grid = bar->button(5)->x() % 82;  // the anchor of the first row
  for (auto it = std::next(rows.begin()); it != rows.end(); ++it) {
    EXPECT_EQ(it->second.front()->x() % 82, grid) << "row at " << it->first;
  }
  QPushButton* items = bar->button(19);
  EXPECT_EQ(items->y(), rows.rbegin()->first);
  EXPECT_LE(items->x() + items->width(), bar->width());
  EXPECT_GE(items->x() + items->width(), bar->width() - 30 - 82 - items->width());

  // "オッズ投票" opens the odds window, a second press brings it to the
  // front; "パドック映像" asks JV-Link for today's paddock video, and the
  // program without one says so once; "勝負服等" shows the bottom.
  const size_t before = messenger_.texts().size();
  bar->button(21)->click();
  bar->button(21)->click();
  EXPECT_EQ(test::ChildWindows<TfmDods>(s).size(), 1u);
  EXPECT_EQ(messenger_.texts().size(), before);
  bar->button(23)->click();
  ASSERT_EQ(messenger_.texts().size(), before + 1);
  EXPECT_EQ(messenger_.texts().back(),
            SJ(u8"JV-Linkがインストールされていないか、JV-Linkのフォルダが設定されていません.\r\n\r\n"
               u8"データ提供サービスのホームページを表示しますか？"));
  const bool bottom = !w->bottomArea()->isHidden();
  bar->button(11)->click();
  EXPECT_EQ(!w->bottomArea()->isHidden(), !bottom);

  // The settings pop-up: "外部ファイル" shown, then the old arrangement
  // in the small size, then the defaults again.
  QMenu* menu = bar->settingsMenu();
  // The positions stand in two columns, the second from "外部ファイル".
  EXPECT_EQ(MenuColumnOf(menu, ToolBarOrder()[0]), 0);
  EXPECT_EQ(MenuColumnOf(menu, 13), 0);
  EXPECT_EQ(MenuColumnOf(menu, 15), 1);
  EXPECT_EQ(MenuColumnOf(menu, ToolBarOrder().back()), 1);
  emit menu->aboutToShow();
  EXPECT_FALSE(MenuColumnChecked(menu, 15));
  EXPECT_TRUE(MenuColumnChecked(menu, 13));
  MenuColumnButton(menu, 15)->click();
  EXPECT_TRUE(MenuColumnChecked(menu, 15));
  EXPECT_FALSE(bar->button(15)->isHidden());
  EXPECT_EQ(w->card().layout.toolButtons[15], '1');
  QAction* old = menu->findChild<QAction*>("pmToolBtnOld");
  ASSERT_NE(old, nullptr);
  old->trigger();
  EXPECT_EQ(w->card().layout.toolButtons, kToolBarOldFlags);
  EXPECT_EQ(Shared().DenmaMain.WindowFlag.Digit(2), 0);
  EXPECT_TRUE(bar->button(0)->isHidden());
  EXPECT_EQ(bar->button(13)->text(), QString::fromUtf8(u8"オッズ"));
  QAction* reset = menu->findChild<QAction*>("pmToolBtnDefault");
  ASSERT_NE(reset, nullptr);
  reset->trigger();
  EXPECT_EQ(w->card().layout.toolButtons, kToolBarDefaultFlags);
  EXPECT_EQ(Shared().DenmaMain.WindowFlag.Digit(2), 1);

  // "結果" opens the results and is bold no more for this race.
  bar->button(14)->click();
  QApplication::processEvents();
  EXPECT_EQ(w->card().resultsOpenedKey, w->card().raceKey);
  EXPECT_FALSE(bar->button(14)->font().bold());

  // A picture of the card with its bar, when one is asked for.
  if (const char* dir = std::getenv("ZELQ_SCREENSHOT_DIR")) {
    frame->resize(1000, 560);
    QApplication::processEvents();
    frame->grab().save(QString::fromLocal8Bit(dir) + "/race-card-tool-bar.png");
  }
}


// "買い目" checks the votes while the settings switch says so; the indicators
// follow an odds load; the play button stands beside "結果" once the race is
// run; the PDF menu's help opens the card's help.
TEST_F(CardToolBarWindowTest, TheVoteCheckIndicatorsPlayButtonAndPdfHelp) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R, at 10:00 not run yet
  ASSERT_NE(w, nullptr);
  CardToolBarView* bar = w->toolBar();
  const std::string id = w->card().header.RaceId();
  std::string line = id + ",0,8";
  for (int i = 3; i < 118; ++i) line += i == 14 ? ",memo" : ",0";
  ASSERT_TRUE(WritePdCsvLine(line));
  QPushButton* bet = bar->button(16);
  const auto colour = [&] { return bet->styleSheet(); };
  struct Case {
    const char* what;
    bool check;
    bool voted;
    const char8_t* caption;
    const char* colour;
  };
  const Case cases[] = {
      {"switch off", false, true, u8"買い目･投票", "red"},
      {"not voted", true, false, u8"未投票", "red"},
      {"voted", true, true, u8"投票済", "blue"},
  };
  const int place = std::atoi(id.substr(8, 2).c_str()), race = std::atoi(id.substr(14, 2).c_str());
  for (const Case& c : cases) {
    Vlm().DenmaMenu.WindowFlag.SetOn(4, c.check);
    Vlm().BetLogLines.clear();
    if (c.voted) Vlm().BetLogLines.push_back("202406010930B00200000010" + StrFormat("%x%x", place, race) + "0123");
    w->RaceStateChanged();
    EXPECT_EQ(bet->text(), QString::fromUtf8(c.caption)) << c.what;
    EXPECT_TRUE(colour().contains(QLatin1String(c.colour))) << c.what << " " << colour().toStdString();
  }

  // At 18:00 the race is run: an odds load (the real-time fetch's too) makes
  // "結果" bold, and the play button shows beside it while the viewer is on.
  Shared().RaceVideoEnabled = true;
  Shared().DenmaMain.WindowFlag.SetOn(kPlayRvButtonFlag, true);
  EXPECT_FALSE(bar->button(14)->font().bold());
  auto* play = bar->findChild<QPushButton*>(QStringLiteral("spbPlayRV"));
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(play->isHidden());
  clock_.Set(DateTime{2024, 6, 1, 18, 0, 0, 0});
  LoadCardOdds(w->card());
  EXPECT_TRUE(bar->button(14)->font().bold());
  EXPECT_FALSE(play->isHidden());
  EXPECT_TRUE(play->isEnabled());
  // The large size: "結果" narrowed so that the play button fits in its place.
  EXPECT_EQ(play->x(), bar->button(14)->x() + bar->button(14)->width());
  EXPECT_EQ(bar->button(14)->width() + play->width(), ToolButtonWidth(14, 1, 100));
  // Playing says what the results window's "RV" says.
  const size_t before = messenger_.texts().size();
  Intake().PlayRaceVideo(kVideoPlay, -1, id, -1);
  const std::vector<std::string> said(messenger_.texts().begin() + static_cast<long>(before),
                                      messenger_.texts().end());
  ASSERT_FALSE(said.empty());
  play->click();
  const std::vector<std::string> played(messenger_.texts().begin() + static_cast<long>(before + said.size()),
                                        messenger_.texts().end());
  EXPECT_EQ(played, said);
  // Without the viewer the button goes.
  Shared().RaceVideoEnabled = false;
  w->RaceStateChanged();
  EXPECT_TRUE(play->isHidden());

  // "[ヘルプ]　競馬新聞形式出力のヘルプ画面を開く": the card's help.
  auto* pdf = bar->findChild<QMenu*>(QStringLiteral("pmPDFMenus"));
  ASSERT_NE(pdf, nullptr);
  QAction* help = nullptr;
  for (QAction* a : pdf->actions()) {
    if (a->text() == QString::fromUtf8(u8"[ヘルプ]　競馬新聞形式出力のヘルプ画面を開く")) help = a;
  }
  ASSERT_NE(help, nullptr);
  help->trigger();
  EXPECT_NE(ShownWindowHelp(), nullptr);
  for (const std::string& text : messenger_.texts()) {
    EXPECT_EQ(text.find(SJ(u8"まだ作られていません")), std::string::npos);
  }
}

}  // namespace
}  // namespace zelq

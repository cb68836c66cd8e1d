// The race card's "検索(&S)" menu in a started program: its items reach
// their screens through the screen registry, and a screen that is not built
// yet answers with its one message.
#include "screens/racecard/card/ui/card_link_menus.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "../../../../app/ui/session_fixture.h"
#include "../../../raceday/dden_race_day_fixture.h"
#include "../../../results/race/results_store_fixture.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/app_session.h"
#include "app/ui/main_window.h"
#include "card_window_fixture.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "register_screens.h"
#include "screens/analysis/card_rankings/time/ui/time_rank_window.h"
#include "screens/analysis/meeting/ui/meeting_analysis_window.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/consensus/ui/zosa_window.h"
#include "screens/odds/ui/odds_window.h"
#include "screens/pedigree/table/ui/khyo_window.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/ui/card_grid_view.h"
#include "screens/racecard/card/ui/card_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_window.h"
#include "screens/racelist/ui/dlog_window.h"
#include "screens/results/quick/ui/tsei_window.h"
#include "support/search_dialog_closer.h"

namespace zelq {
namespace {

class CardLinkMenusTest : public test::SessionFixture {
 protected:
  // The conditions of the race searches opened since the last call, oldest
  // first; their windows are closed again and the card is active again.
  using SearchDialogCloser = test::SearchDialogCloser;
  static std::vector<TSrDlog> Searches(AppSession& s, TMden* card) {
    std::vector<TSrDlog> out;
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
      auto* w = qobject_cast<TfmDlog*>(sub);
      if (w == nullptr) continue;
      out.push_back(w->search().Cond);
      w->search().Rows.clear();
      w->CloseWindow();
    }
    QApplication::processEvents();
    for (QWidget* p = card; p != nullptr; p = p->parentWidget()) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(p))
        s.window().mdiArea()->setActiveSubWindow(sub);
    }
    return out;
  }
};

TEST_F(CardLinkMenusTest, ItemsReachTheirScreensOrSayTheyAreNotBuiltYet) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R, 3 runners
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  SearchDialogCloser closer;
  QAction* sameCourse = w->findChild<QAction*>(QStringLiteral("mmRRSameCourse"));
  ASSERT_NE(sameCourse, nullptr);
  sameCourse->trigger();
  std::vector<TSrDlog> searches = Searches(s, w);
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].Place, 1 << 8);
  EXPECT_EQ(searches[0].KyoriLow, card.header.distance);
  EXPECT_EQ(searches[0].ChakuHigh, 1);

  // The time ranking opens under the card, without a message.
  const size_t before = messenger_.texts().size();
  w->findChild<QAction*>(QStringLiteral("mmTimeRank"))->trigger();
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().size(), before);
  EXPECT_TRUE(s.vlm().History.HasHistoryChild(card.ownNode, "fmDtrk"));
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (qobject_cast<TfmDtrk*>(sub) != nullptr) sub->close();
  }
  test::Settle(s.window());

  // Every item of the menu acts or says at most one message.
  QMenu* find = w->findChild<QMenu*>(QStringLiteral("mmFind"));
  ASSERT_NE(find, nullptr);
  int items = 0;
  for (QAction* a : find->findChildren<QAction*>()) {
    if (a->isSeparator() || a->menu() != nullptr || a->objectName().isEmpty()) continue;
    // The items that ask first (the number of runs, the data dump of the
    // access check, the bet consensus's log file) are walked by the program
    // walk, which answers them.
    if (a->objectName() == "mmDlogRace1" || a->objectName() == "mmZosa" ||
        a->objectName().startsWith("CheckExtIndexFile"))
      continue;
    const size_t said = messenger_.texts().size();
    a->trigger();
    QApplication::processEvents();
    EXPECT_LE(messenger_.texts().size(), said + 1) << a->objectName().toStdString();
    ++items;
  }
  EXPECT_GT(items, 40);
}

// The function keys, End and the tool buttons of the links reach their
// screens through the screen registry.
TEST_F(CardLinkMenusTest, KeysAndToolButtonsOpenTheirLinks) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);
  ASSERT_NE(w, nullptr);
  std::vector<std::string> opened;
  // The time ranking and the pedigree table are built: their windows are
  // counted, closed again and the card brought back to the front, so the
  // next keys are the card's.
  const auto pedigree = [&] {
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (qobject_cast<TfmDtrk*>(sub) != nullptr) {
        opened.push_back("time rank");
        sub->close();
      }
      if (qobject_cast<TfmKHyo*>(sub) != nullptr) {
        opened.push_back("pedigree");
        sub->close();
      }
    }
    test::Settle(s.window());
    for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
      if (sub->widget() == w) s.window().mdiArea()->setActiveSubWindow(sub);
    }
    w->grid()->setFocus();
  };
  const size_t said = messenger_.texts().size();
  QWidget* grid = w->grid();
  grid->setFocus();
  Press(grid, Qt::Key_F6);
  pedigree();
  Press(grid, Qt::Key_End);
  pedigree();
  Press(grid, Qt::Key_F3, Qt::ShiftModifier);
  pedigree();
  Press(grid, Qt::Key_F8, Qt::ShiftModifier);
  for (const char* name : {"spbRnk", "spbKHyo", "spbDRNK"}) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    b->click();
    pedigree();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"time rank", "time rank", "pedigree", "time rank",
                                              "pedigree"}));
  // Shift+F8 and "開催分析" opened the meeting analysis of the meeting.
  int analyses = 0;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* drnk = qobject_cast<TfmDRNK*>(sub)) {
      ++analyses;
      drnk->CloseWindow();
    }
  }
  EXPECT_EQ(analyses, 2);
  test::Settle(s.window());
  w->ShowWindow();
  EXPECT_EQ(messenger_.texts().size(), said);

  // The grids' short cuts: Home and P the bet memo, W and Shift+W the bet
  // consensus, Ctrl+O the cursor runner's odds (the odds window).
  opened.clear();
  // Home opens the race's memo; P brings the same one to the front.
  Press(grid, Qt::Key_Home);
  Press(grid, Qt::Key_P);
  test::Settle(s.window());
  std::vector<TfmPmem*> memos;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (auto* m = qobject_cast<TfmPmem*>(sub)) memos.push_back(m);
  }
  ASSERT_EQ(memos.size(), 1u);
  memos[0]->mmNoSaveCloseClick();
  test::Settle(s.window());
  // W opens the bet consensus, which asks for its log (cancelled here);
  // Shift+W brings the same window to the front.
  test::AnswerModal<FileChooserDialog>([](FileChooserDialog* d) { d->reject(); });
  Press(grid, Qt::Key_W);
  test::Settle(s.window());
  Press(grid, Qt::Key_W, Qt::ShiftModifier);
  test::Settle(s.window());
  int consensus = 0;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (qobject_cast<TfmZosa*>(sub) != nullptr) ++consensus;
  }
  EXPECT_EQ(consensus, 1);
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (qobject_cast<TfmZosa*>(sub) != nullptr) sub->close();
  }
  test::Settle(s.window());
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList()) {
    if (sub->widget() == w) s.window().mdiArea()->setActiveSubWindow(sub);
  }
  grid->setFocus();
  EXPECT_TRUE(test::ChildWindows<TfmDods>(s).empty());
  Press(grid, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(test::ChildWindows<TfmDods>(s).size(), 1u);
  EXPECT_EQ(messenger_.texts().size(), said);
}

// The card of the stored day 2024-06-01, race 1 of 京都 (3 runners).
TMden* OpenStoredDayCard(AppSession& s) {
  test::ChooseNextItem();  // today
  s.window().findAction(QStringLiteral("mmDenma"))->trigger();
  test::Settle(s.window());
  if (test::ChildWindows<DdenWindow>(s).size() != 1 ||
      !test::ChildWindows<DdenWindow>(s)[0]->core().OpenRaceCard(0, 0)) {
    return nullptr;
  }
  test::Settle(s.window());
  return test::ChildWindows<TMden>(s).size() == 1 ? test::ChildWindows<TMden>(s)[0] : nullptr;
}

int ResultWindows(AppSession& s) {
  int n = 0;
  for (QMdiSubWindow* sub : s.window().mdiArea()->subWindowList())
    n += qobject_cast<TfmTsei*>(sub) != nullptr;
  return n;
}

TEST_F(CardLinkMenusTest, ResultsWithCtrlOpenTheFlashResultsOfTheCardsOdds) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  test::StoreResultRace("2024060105030101", '7', 3);
  TMden* w = OpenStoredDayCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  // The race load took the odds record's finishing order onto the rows.
  EXPECT_TRUE(card.oddsLoaded);
  ASSERT_EQ(card.runners.size(), 3u);
  for (const O_UD& r : card.runners) EXPECT_EQ(r.OUChakujun, r.OUUmaban) << r.OUUmaban;
  EXPECT_EQ(card.oddsHint.rfind(SJ(u8"|[単複オッズ] "), 0), 0u);

  const size_t said = messenger_.texts().size();
  card.PressResults(true);
  test::Settle(s.window());
  EXPECT_EQ(messenger_.texts().size(), said);
  EXPECT_EQ(ResultWindows(s), 1);
  EXPECT_EQ(card.resultsOpenedKey, card.raceKey);
  // Open under the card: brought to the front, not opened twice.
  card.PressResults(true);
  test::Settle(s.window());
  EXPECT_EQ(ResultWindows(s), 1);
}

TEST_F(CardLinkMenusTest, ResultsWithCtrlOfARaceWithoutAWinnerSayThereIsNoData) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  test::StoreCardDay("20240601");
  TMden* w = OpenStoredDayCard(s);
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  EXPECT_FALSE(card.oddsLoaded);
  const size_t said = messenger_.texts().size();
  card.PressResults(true);
  ASSERT_EQ(messenger_.texts().size(), said + 1);
  EXPECT_EQ(messenger_.texts().back(), SJ(u8"成績データがありません"));
  EXPECT_EQ(ResultWindows(s), 0);
  EXPECT_TRUE(card.resultsOpenedKey.empty());
}

// The open pop-up menu named `name`, after the events that open it.
QMenu* OpenPopup(const char* name) {
  QApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu != nullptr && menu->objectName() == QLatin1String(name) ? menu : nullptr;
}

QAction* PopupItem(QMenu* menu, const char* name) {
  return menu == nullptr ? nullptr : menu->findChild<QAction*>(QLatin1String(name));
}

TEST_F(CardLinkMenusTest, F3AndF4PopUpTheSearchAndTrendMenusWhoseItemsAct) {
  AppSession s(clock_, RegisterScreens, &messenger_);
  ASSERT_TRUE(s.Start({}));
  s.window().show();
  TMden* w = test::OpenTodaysCard(s, 21);  // 京都 10R, 3 runners
  ASSERT_NE(w, nullptr);
  RaceCard& card = w->card();
  const size_t said = messenger_.texts().size();
  SearchDialogCloser closer;

  // F3: the search menu; the graded-race search only with a special race number.
  Press(w->grid(), Qt::Key_F3);
  QMenu* scan = OpenPopup("pmScan");
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(PopupItem(scan, "pmScanGradeNo")->isVisible(), card.header.specialRaceNo > 0);
  EXPECT_TRUE(PopupItem(scan, "pmScanChakuRange1")->isChecked());  // "１着馬" by default
  EXPECT_FALSE(PopupItem(scan, "pmScanChakuRange0")->isChecked());
  // Choosing a finishing range stores it and opens the menu again with it checked.
  PopupItem(scan, "pmScanChakuRange2")->trigger();
  scan->close();
  scan = OpenPopup("pmScan");
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(Shared().DenmaMain.WindowFlag.Number(61, 2), 2);
  EXPECT_TRUE(PopupItem(scan, "pmScanChakuRange2")->isChecked());
  PopupItem(scan, "pmScanSameCourse")->trigger();
  scan->close();
  std::vector<TSrDlog> searches = Searches(s, w);
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].Place, 1 << 8);
  EXPECT_EQ(searches[0].KyoriLow, card.header.distance);
  EXPECT_EQ(searches[0].ChakuHigh, 2);
  // A jockey's history opens the race search with its condition dialog
  // first (taken as it stands; the range dialog cancelled).
  Press(w->grid(), Qt::Key_F3);
  scan = OpenPopup("pmScan");
  ASSERT_NE(scan, nullptr);
  const int conditions = closer.conditions;
  PopupItem(scan, "pmScanKisiDlog")->trigger();
  scan->close();
  test::Settle(s.window());
  EXPECT_EQ(closer.conditions, conditions + 1);
  EXPECT_GE(messenger_.texts().size(), said);
  EXPECT_EQ(Searches(s, w).size(), 1u);

  // F4: the trend menu searches every finishing position; its setting toggles
  // and opens the menu again.
  Press(w->grid(), Qt::Key_F4);
  QMenu* trend = OpenPopup("pmDlog");
  ASSERT_NE(trend, nullptr);
  PopupItem(trend, "pmDlogSameCond")->trigger();
  trend->close();
  searches = Searches(s, w);
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].ChakuHigh, 28);
  const bool askFirst = Shared().DenmaMain.WindowFlag.IsOn(59);
  Press(w->grid(), Qt::Key_F4);
  trend = OpenPopup("pmDlog");
  ASSERT_NE(trend, nullptr);
  EXPECT_EQ(PopupItem(trend, "pmTrendSetCond")->isChecked(), askFirst);
  PopupItem(trend, "pmTrendSetCond")->trigger();
  trend->close();
  trend = OpenPopup("pmDlog");
  ASSERT_NE(trend, nullptr);
  EXPECT_EQ(Shared().DenmaMain.WindowFlag.IsOn(59), !askFirst);
  EXPECT_EQ(PopupItem(trend, "pmTrendSetCond")->isChecked(), !askFirst);
  trend->close();
  QApplication::processEvents();
  EXPECT_EQ(test::ChildWindows<TMden>(s).size(), 1u);
}

}  // namespace
}  // namespace zelq

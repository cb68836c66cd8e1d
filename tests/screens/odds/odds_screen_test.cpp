// The odds window without widgets over a registered season: opened from a
// race card on the card's own odds record, following the card to another
// race, switching odds sources in place or in a second window, mark
// notices, function keys and the window settings of "ZELQ.INI".
#include "screens/odds/odds_screen.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_loader.h"
#include "odds_fixture.h"
#include "screens/odds/odds_openers.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_views.h"
#include "screens/results/race/results_screen.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

class OddsScreenTest : public test::OddsSeasonTest {};

TEST_F(OddsScreenTest, OpensOnTheCardsOddsRecord) {
  OpenCardOfRace(11);
  test::RecordingOddsView w;
  OpenOddsOfCard(card_, 1, 0, w.screen);
  OddsScreen& s = w.screen;
  // The window reads the card's record, which the votes filled.
  EXPECT_EQ(s.Odds, &card_.odds);
  EXPECT_NE(card_.odds.OddsFlags & kOddsTanFukuWaku, 0);
  EXPECT_EQ(card_.odds.RunnerCount, card_.runnerCount);
  EXPECT_GT(card_.odds.TanOdds[1], 0);
  EXPECT_EQ(s.RaceKey, card_.raceKey);
  EXPECT_EQ(static_cast<int>(s.UmaList.size()), card_.runnerCount);
  EXPECT_EQ(s.UmaList[0].Umaban, 1);
  // "オッズ投": vote mode.
  EXPECT_EQ(s.DispMode, kDispVote);
  // Its history node hangs under the card's, captioned with the race.
  const WindowHistory::Node* node = Vlm().History.Find(s.OwnNode);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->parent, card_.ownNode);
  EXPECT_TRUE(s.caption().starts_with(SJ(u8"オッズ ")));
  EXPECT_NE(s.caption().find("11R "), std::string::npos);
  EXPECT_NE(s.caption().find(SJ(u8"[発走 ")), std::string::npos);
  EXPECT_EQ(node->caption, s.caption());
  // View 0 of the race: a row per runner at least 13.
  EXPECT_EQ(s.CurrentView, 0);
  EXPECT_TRUE(s.frame().gridVisible);
  EXPECT_EQ(s.frame().rows, View0Rows(card_.runnerCount));
}

TEST_F(OddsScreenTest, TheCardMovingToAnotherRaceReusesAndResetsTheWindow) {
  OpenCardOfRace(11);
  test::RecordingOddsView w;
  OpenOddsOfCard(card_, 0, 0, w.screen);
  OddsScreen& s = w.screen;
  const WindowHistory::NodeId node = s.OwnNode;
  const std::string before = s.RaceKey;
  s.VoteMarks[5] = 1;
  s.BoxMarks[0][3] = 1;
  s.ShowView(8);
  ASSERT_TRUE(card_.SwitchRace(-1, false));
  // The same window and node, now on the card's new race.
  EXPECT_FALSE(w.closed);
  EXPECT_NE(s.RaceKey, before);
  EXPECT_EQ(s.RaceKey, card_.raceKey);
  EXPECT_EQ(s.OwnNode, node);
  EXPECT_EQ(Vlm().History.Find(node)->caption, s.caption());
  EXPECT_NE(s.caption().find("10R "), std::string::npos);
  EXPECT_EQ(s.VoteMarks[5], 0);
  EXPECT_EQ(s.BoxMarks[0][3], 0);
  EXPECT_EQ(static_cast<int>(s.UmaList.size()), card_.runnerCount);
  EXPECT_EQ(s.Odds, &card_.odds);
  EXPECT_EQ(card_.odds.RunnerCount, card_.runnerCount);
  // Race 10 has no vote counts: no odds, the view says so.
  EXPECT_EQ(card_.odds.OddsFlags & kOddsAllOdds, 0);
  EXPECT_FALSE(s.frame().gridVisible);
  EXPECT_EQ(s.CurrentView, 8);
  // The race buttons of the window move the card, and the window with it.
  EXPECT_TRUE(s.StepRace(1));
  EXPECT_EQ(s.RaceKey, before);
  EXPECT_NE(card_.odds.OddsFlags & kOddsTanFukuWaku, 0);
  EXPECT_TRUE(s.frame().gridVisible);
}

TEST_F(OddsScreenTest, ASourceSwitchedInPlaceReachesTheCardAnotherWindowDoesNot) {
  OpenCardOfRace(11);
  test::RecordingOddsView w;
  OpenOddsOfCard(card_, 0, 0, w.screen);
  OddsScreen& s = w.screen;
  const int32_t win1 = card_.odds.TanOdds[1];
  ASSERT_GT(win1, 0);
  // "別画面": a second window under this one, on its own record.
  s.OpenAsNew = 1;
  s.ChangeOddsSource(16);  // a source without odds for the race
  ASSERT_EQ(w.others.size(), 1u);
  OddsScreen& other = w.others[0]->screen;
  EXPECT_EQ(other.Odds, &other.OwnOdds);
  EXPECT_EQ(other.ParentNode, s.OwnNode);
  EXPECT_EQ(other.RaceKey, s.RaceKey);
  EXPECT_EQ(other.UmaList.size(), s.UmaList.size());
  EXPECT_EQ(other.OwnOdds.OddsFlags & kOddsAllOdds, 0);
  EXPECT_EQ(card_.odds.TanOdds[1], win1);
  EXPECT_EQ(Vlm().History.Find(other.OwnNode)->parent, s.OwnNode);
  // In place: the card's record is what the window loaded.
  s.OpenAsNew = 0;
  s.ChangeOddsSource(16);
  EXPECT_EQ(card_.odds.OddsFlags & kOddsAllOdds, 0);
  EXPECT_EQ(card_.odds.TanOdds[1], 0);
  EXPECT_FALSE(s.frame().gridVisible);
  s.ChangeOddsSource(0);
  EXPECT_EQ(card_.odds.TanOdds[1], win1);
  EXPECT_TRUE(s.frame().gridVisible);
}

TEST_F(OddsScreenTest, AMarkNoticeForAnotherRaceIsIgnored) {
  OpenCardOfRace(11);
  test::RecordingOddsView w;
  OpenOddsOfCard(card_, 0, 0, w.screen);
  OddsScreen& s = w.screen;
  const std::string umaKey = s.RaceKey + "01";
  ASSERT_TRUE(SetUmaMark(umaKey, SJ(u8"◎"), true, 1));
  Vlm().ChangedMarkKey = "05241299";
  Vlm().receivers().Deliver(kRefreshMarks);
  EXPECT_NE(s.UmaList[0].Marks[1], SJ(u8"◎"));
  Vlm().ChangedMarkKey = s.RaceKey;
  Vlm().receivers().Deliver(kRefreshMarks);
  EXPECT_EQ(s.UmaList[0].Marks[1], SJ(u8"◎"));
  ASSERT_TRUE(SetUmaMark(umaKey, SJ(u8"○"), true, 1));
  Vlm().ChangedMarkKey.clear();  // any race
  Vlm().receivers().Deliver(kRefreshMarks);
  EXPECT_EQ(s.UmaList[0].Marks[1], SJ(u8"○"));
}

TEST_F(OddsScreenTest, FunctionKeysAndTabsMoveThroughTheViews) {
  OpenCardOfRace(11);
  test::RecordingOddsView w;
  OpenOddsOfCard(card_, 0, 0, w.screen);
  OddsScreen& s = w.screen;
  s.FunctionKeyPressed(3);
  EXPECT_EQ(s.CurrentView, 1);
  s.FunctionKeyPressed(10);  // next tab
  EXPECT_EQ(s.CurrentView, 2);
  s.FunctionKeyPressed(28);  // Shift+F8
  EXPECT_EQ(s.CurrentView, 15);
  s.SelectTab(0);
  s.StepTab(-1);  // wraps to the last tab
  EXPECT_EQ(s.currentTab(), s.Tabs.tabCount() - 1);
  s.StepTab(1);
  EXPECT_EQ(s.currentTab(), 0);
  s.SelectTab(35);  // ignored
  EXPECT_EQ(s.currentTab(), 0);
  // ★３ has no tab: the temporary tab shows it.
  s.ShowView(32);
  EXPECT_EQ(s.CurrentView, 32);
  EXPECT_EQ(s.Tabs.captions()[static_cast<size_t>(s.currentTab())], SJ(u8"(★３)"));
  s.FunctionKeyPressed(12);
  EXPECT_TRUE(w.closed);
  // The display-mode buttons.
  s.PressDispMode(kDispShare);
  s.PressDispMode(kDispShare);
  EXPECT_EQ(s.DispMode, kDispColour);
}

TEST_F(OddsScreenTest, FromAResultTheWindowKeepsItsOwnOddsAndHasNoRaceButtons) {
  OpenCardOfRace(11);
  ResultsScreen results(nullptr);
  ASSERT_TRUE(results.OpenRace(card_.raceKey));
  test::RecordingOddsView w;
  OpenOddsOfResults(results, w.screen);
  OddsScreen& s = w.screen;
  EXPECT_EQ(s.FromResults, 1);
  EXPECT_EQ(s.Odds, &s.OwnOdds);
  EXPECT_EQ(s.RaceKey, card_.raceKey);
  EXPECT_EQ(s.RaceMonthDay, card_.header.month + card_.header.dayOfMonth);
  EXPECT_EQ(s.StartTimeText, card_.header.startTime);
  // The same odds and horses as from the card.
  test::RecordingOddsView fromCard;
  OpenOddsOfCard(card_, 0, 0, fromCard.screen);
  EXPECT_EQ(s.OwnOdds.TanOdds, card_.odds.TanOdds);
  ASSERT_EQ(s.UmaList.size(), fromCard.screen.UmaList.size());
  for (size_t i = 0; i < s.UmaList.size(); ++i) {
    EXPECT_EQ(s.UmaList[i].Umaban, fromCard.screen.UmaList[i].Umaban);
    EXPECT_EQ(s.UmaList[i].UmaKey, fromCard.screen.UmaList[i].UmaKey);
  }
  // No race navigation and no vote mode; "ZI" leaves the list views.
  EXPECT_FALSE(s.StepRace(1));
  EXPECT_EQ(s.RaceKey, card_.raceKey);
  s.PressDispMode(kDispVote);
  EXPECT_EQ(s.DispMode, kDispColour);
  s.ShowView(6);
  const std::vector<int>& items = s.listItems().items;
  EXPECT_EQ(std::find(items.begin(), items.end(), kOddsItemZI), items.end());
  fromCard.screen.ShowView(6);
  const std::vector<int>& cardItems = fromCard.screen.listItems().items;
  EXPECT_NE(std::find(cardItems.begin(), cardItems.end(), kOddsItemZI), cardItems.end());
}

class OddsSettingsTest : public test::VlmTest {
 protected:
  void LoadFrom(const std::string& text) {
    test::WriteAll(SjisToPath(Vlm().IniFilePath()), text);
    ASSERT_TRUE(Vlm().LoadIniFile());
  }
};

TEST_F(OddsSettingsTest, TheStoredInitialViewAndSortModes) {
  struct Case {
    const char* digits;
    int view;
    const char* stored;
  };
  const Case cases[] = {{"000", 0, "000"}, {"006", 6, "006"}, {"034", 34, "034"}, {"035", 0, "000"},
                        {"999", 0, "000"}};
  for (const Case& c : cases) {
    LoadFrom(std::string("[ODDS_FILE]\r\nWindowMode=1111010110101101000000000000") + c.digits +
             "\r\nSortMode2=59\r\nSortMode3=58\r\n");
    test::RecordingOddsView w;
    EXPECT_EQ(w.screen.CurrentView, c.view) << c.digits;
    EXPECT_EQ(OddsWindowSettings().WindowMode.Slice(odds_mode::kInitialView, 3), c.stored);
    EXPECT_EQ(w.screen.SortModes[0], 10);
    EXPECT_EQ(w.screen.SortModes[1], 10);
    EXPECT_EQ(w.screen.SortModes[2], 10);
    EXPECT_EQ(w.screen.SortModes[3], 58);
    EXPECT_EQ(w.screen.SortModes[4], 0);
  }
}

TEST_F(OddsSettingsTest, ASmallStoredSizeTakesTheWholeClientArea) {
  struct Case {
    int left, top, width, height;
    OddsWindowRect rect;
  };
  const Case cases[] = {
      {10, 20, 399, 500, {0, 0, 1200, 800}},
      {10, 20, 400, 299, {0, 0, 1200, 800}},
      {10, 20, 400, 300, {10, 20, 400, 300}},
      {0, -5, 640, 480, {0, 0, 640, 480}},
  };
  for (const Case& c : cases) {
    LoadFrom("[ODDS_FILE]\r\nWindowLeft=" + std::to_string(c.left) + "\r\nWindowTop=" + std::to_string(c.top) +
             "\r\nWindowWidth=" + std::to_string(c.width) + "\r\nWindowHeight=" + std::to_string(c.height) +
             "\r\n");
    const OddsWindowRect r = OddsWindowGeometry(OddsWindowSettings(), 1200, 800, 0, 0);
    EXPECT_EQ(r.left, c.rect.left) << c.width;
    EXPECT_EQ(r.top, c.rect.top) << c.width;
    EXPECT_EQ(r.width, c.rect.width) << c.width;
    EXPECT_EQ(r.height, c.rect.height) << c.width;
  }
}

TEST_F(OddsSettingsTest, TheWindowWritesBackWhatItOwns) {
  LoadFrom("[ODDS_FILE]\r\nWindowMode=1111010130101101000000000000006\r\nTabsOrder=105100\r\n");
  {
    test::RecordingOddsView w;
    EXPECT_EQ(w.screen.UMarkNo, 3);
    // No stored box items: items 11-26 hidden.
    for (size_t i = 0; i < w.screen.BoxHideFlags.size(); ++i) {
      EXPECT_EQ(w.screen.BoxHideFlags[i], i >= 11 && i <= 26) << i;
    }
    EXPECT_EQ(w.screen.Tabs.TabToView(0), 5);
    w.screen.UMarkNo = 4;
    w.screen.SortModes[2] = 22;
    w.screen.UserItemSets[0] = "110";
  }
  ASSERT_TRUE(Vlm().SaveIniFile());
  ASSERT_TRUE(Vlm().LoadIniFile());
  const OddsWindowState& s = OddsWindowSettings();
  EXPECT_EQ(s.WindowMode.Digit(odds_mode::kUMarkNo), 4);
  EXPECT_EQ(s.WindowMode.Slice(odds_mode::kInitialView, 3), "006");
  EXPECT_EQ(s.SortMode[0], 22);
  EXPECT_EQ(s.DispFieldFlag[0], "110");
  // The tab layout is written only when the user changed it.
  EXPECT_EQ(s.TabsOrder, "105100");
  EXPECT_EQ(s.BoxHideFlag, "000000000001111111111111111");
}

TEST_F(OddsSettingsTest, TheBuilderOrderStartsAtTheStoredOneAndIsWrittenBack) {
  struct Case {
    const char* stored;
    int start;
  };
  for (const Case c : {Case{"1", 1}, Case{"2", 2}, Case{"0", 0}, Case{"7", 0}, Case{"-1", 0}}) {
    LoadFrom(std::string("[ODDS_FILE]\r\nBoxSortMode=") + c.stored + "\r\n");
    {
      test::RecordingOddsView w;
      EXPECT_EQ(w.screen.BoxSortMode, c.start) << c.stored;
    }
    EXPECT_EQ(OddsWindowSettings().BoxSortMode, c.start) << c.stored;
  }
  LoadFrom("[ODDS_FILE]\r\nBoxSortMode=0\r\n");
  {
    test::RecordingOddsView w;
    w.screen.BoxSortMode = 2;
  }
  ASSERT_TRUE(Vlm().SaveIniFile());
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(OddsWindowSettings().BoxSortMode, 2);
}

}  // namespace
}  // namespace zelq

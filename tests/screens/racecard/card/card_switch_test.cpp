// Moving a race card through the races of its race-day menu, the menus by
// card kind, and special-registration cards.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "bets/pmem_store.h"
#include "card_fixture.h"
#include "foundation/sjis_literal.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "foundation/refresh_codes.h"
#include "screens/racecard/card/card_commands.h"
#include "screens/racecard/card/card_hooks.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;
using test::CardRa;
using test::CardSe;
using test::FakeRaceDay;
using test::RunnerLineOf;

// Two meetings of 2024-06-01, races 1-3 each: Tokyo (index 0-2), Kyoto (3-5).
class CardSwitchTest : public test::VlmTest {
 protected:
  // The order of adding fixes the menu index that the tests use: place 05 gets 0 to 2 and place 08
  // gets 3 to 5. Race r has r + 1 runners, so the field size tells the races apart: index 1 has
  // three runners and index 2 has four.
  void SetUp() override {
    for (const char* place : {"05", "08"}) {
      for (int r = 1; r <= 3; ++r) {
        const std::string id = std::string("20240601") + place + "0301" + "0" + std::to_string(r);
        std::vector<std::string> lines;
        for (int i = 1; i <= r + 1; ++i) lines.push_back(RunnerLineOf(CardSe(id, '2', i).record()));
        day_.Add(CardRa(id, '2', r + 1).record(), lines);
      }
    }
  }
  void Open(RaceCard& card, int index) { test::OpenCard(card, day_, index); }
  FakeRaceDay day_;
};

TEST_F(CardSwitchTest, NextAndPreviousFollowTheMenusOrderAndStopAtItsEnds) {
  RaceCard card;
  Open(card, 0);
  // A refused switch has to leave the card on its race, which the index check after it confirms.
  EXPECT_FALSE(card.SwitchRace(-1, false));  // the first race: nothing before it
  EXPECT_EQ(card.raceIndex, 0);
  ASSERT_TRUE(card.SwitchRace(1, false));
  EXPECT_EQ(card.raceIndex, 1);
  // The menu's selection moves along with the card.
  EXPECT_EQ(day_.selected, 1);
  // The key is place 05, year 24, meeting 3, day 1 and race 02.
  EXPECT_EQ(card.raceKey, "05243102");
  EXPECT_EQ(card.runnerCount, 3);
  EXPECT_EQ(card.runners.size(), 3u);

  // The menu's list sorted otherwise: its order rules unless place order is asked.
  day_.order = {0, 3, 1, 4, 2, 5};
  // The card is on index 1, third in the menu's list, so the next one is index 4.
  ASSERT_TRUE(card.SwitchRace(1, false));
  EXPECT_EQ(card.raceIndex, 4);
  // In the menu's order index 2 would follow 4. Reaching 5 shows that the second argument makes
  // the switch go by place order.
  ASSERT_TRUE(card.SwitchRace(1, true));
  EXPECT_EQ(card.raceIndex, 5);
  EXPECT_FALSE(card.SwitchRace(1, false));  // the last race of the list
  EXPECT_EQ(card.raceIndex, 5);
  EXPECT_EQ(card.raceKey, "08243103");
}

TEST_F(CardSwitchTest, TheColourBaseIsKeptOnlyWhenTheSettingSaysSo) {
  RaceCardState& st = CardSettings();
  st.STColorV = 140;
  {
    RaceCard card;  // not kept: 100, and 100 again after a switch
    EXPECT_EQ(card.colourBase, 100);
    Open(card, 0);
    card.colourBase = 120;
    ASSERT_TRUE(card.SwitchRace(1, false));
    EXPECT_EQ(card.colourBase, 100);
  }
  st.WindowFlag2.SetOn(card_flag2::kKeepColourBase, true);
  {
    RaceCard card;
    // The stored value is taken when the card is built, before any race is opened.
    EXPECT_EQ(card.colourBase, 140);
    Open(card, 0);
    card.colourBase = 120;
    ASSERT_TRUE(card.SwitchRace(1, false));
    // A switch keeps what the card itself has, 120, and does not go back to the stored 140.
    EXPECT_EQ(card.colourBase, 120);
  }
  // The setting is still on here, so the fallback to 100 comes from the values, which lie outside
  // 1 to 999.
  for (int bad : {0, 1000, -5}) {
    st.STColorV = bad;
    RaceCard card;
    EXPECT_EQ(card.colourBase, 100) << bad;
  }
}

// Rows count from 1. Rows 0 and 4 of a three-runner card are refused before the window is asked
// for, which is why the handler has seen a single request at the end.
TEST_F(CardSwitchTest, HorseDataOfARunnerOnlyForItsRows) {
  RaceCard card;
  Open(card, 1);  // three runners
  // The card hands over itself and the runner: the window reads its row.
  std::vector<int> asked;
  ASSERT_TRUE(Vlm().Screens().Set<DispCardUmaReq>([&](const DispCardUmaReq& r, const OpenContext&) {
    EXPECT_EQ(r.card, &card);
    asked.push_back(r.row);
    return true;
  }));
  EXPECT_FALSE(card.OpenUmaData(0));
  EXPECT_FALSE(card.OpenUmaData(4));
  EXPECT_TRUE(card.OpenUmaData(3));
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], 3);
}

TEST_F(CardSwitchTest, ABetChangeReloadsTheBetStateOfItsRaceOrOfEveryCard) {
  struct CountingHooks : CardHooks {
    std::vector<std::string> reloaded;
    void ReloadBetState(RaceCard& card) override { reloaded.push_back(card.raceKey); }
  } hooks;
  // The hooks are a local object registered by pointer, so they are taken out again at the end of
  // the test, before the object is gone.
  SetCardHooks(&hooks);
  RaceCard first, second;
  Open(first, 0);
  Open(second, 1);
  struct Case {
    std::string changed;
    std::vector<std::string> want;
  };
  // The first two cases separate a race that one card shows from an empty key, which reaches both
  // cards, the first one first. In the third case no card reloads, yet Deliver still has to return
  // true.
  const Case cases[] = {
      {"05243102", {"05243102"}},
      {"", {"05243101", "05243102"}},  // no race named: every card
      {"08243101", {}},                // a race no card shows
  };
  for (const Case& c : cases) {
    hooks.reloaded.clear();
    // The key has to be set before the delivery, since the refresh code alone does not say which
    // race changed.
    Shared().ChangedBetKey = c.changed;
    ASSERT_TRUE(Shared().receivers().Deliver(kRefreshBets));
    EXPECT_EQ(hooks.reloaded, c.want) << c.changed;
  }
  SetCardHooks(nullptr);
}

TEST_F(CardSwitchTest, StoringOrDeletingBetTicketsReloadsTheBetStateOfItsCard) {
  struct CountingHooks : CardHooks {
    std::vector<std::string> reloaded;
    void ReloadBetState(RaceCard& card) override { reloaded.push_back(card.raceKey); }
  } hooks;
  SetCardHooks(&hooks);
  RaceCard first, second;
  Open(first, 0);
  Open(second, 1);
  std::string line = "2024060105030101,0,2";
  // The line starts with three fields, so counting from 3 to 117 adds 115 zeros and makes 118
  // fields in all.
  for (int i = 3; i < 118; ++i) line += ",0";
  ASSERT_TRUE(WritePdCsvLine(line));
  // The store works with the sixteen-digit race id, while the card is found by its short key:
  // 2024060105030101 becomes 05243101. The second card, on race 2, is not told.
  EXPECT_EQ(hooks.reloaded, std::vector<std::string>{"05243101"});
  hooks.reloaded.clear();
  ASSERT_TRUE(WritePdCsvLine(line));  // the race's line replaced: no notice
  EXPECT_TRUE(hooks.reloaded.empty());
  // Deleting the race's line changes whether it has bets at all, so unlike the replacement above
  // it sends a notice.
  ASSERT_TRUE(DeletePdCsvLine("2024060105030101"));
  EXPECT_EQ(hooks.reloaded, std::vector<std::string>{"05243101"});
  SetCardHooks(nullptr);
}

TEST_F(CardSwitchTest, ASwitchPutsTheCursorOnTheFirstRunner) {
  RaceCard card;
  Open(card, 2);
  // Row 4 exists in race 3 with its four runners but not in race 2 with three. Without the reset
  // both rows would point past the end of the new list.
  card.currentRow = 4;
  card.clickedRow = 4;
  ASSERT_TRUE(card.SwitchRace(-1, false));
  EXPECT_EQ(card.currentRow, 1);
  EXPECT_EQ(card.clickedRow, 1);
}

TEST_F(CardSwitchTest, MenusByKindAndTheOtherCoursesAtTheSameRaceNumber) {
  RaceCard card;
  Open(card, 1);
  CardMenuState s = UpdateMenusForKind(card);
  EXPECT_TRUE(s.raceSwitch);
  EXPECT_TRUE(s.normalOnly);
  EXPECT_FALSE(s.virtualOnly);
  ASSERT_EQ(s.otherRaces.size(), 1u);
  // The card is on race 2 of place 05, index 1; race 2 of the other place is index 4. The index is
  // in the form ShowRaceAt takes, so a menu entry can be passed on as it is.
  EXPECT_EQ(s.otherRaces[0].index, 4);
  EXPECT_EQ(s.otherRaces[0].menuText, SJ(u8"京都2R"));
  EXPECT_EQ(s.otherRaces[0].buttonText, SJ(u8"京2"));
  EXPECT_EQ(s.otherRaces[0].hint, SJ(u8"京都2R ゼルク記念 へ移動"));
  ASSERT_TRUE(card.ShowRaceAt(s.otherRaces[0].index));
  EXPECT_EQ(card.raceKey, "08243102");

  RaceCard maker;
  // The kind is set before ShowRace, and the card has no race-day menu behind it. There is then no
  // list to move through: the switch menus are off, no other races are offered and SwitchRace
  // refuses.
  maker.kind = kCardVirtual;
  maker.ShowRace();
  s = UpdateMenusForKind(maker);
  EXPECT_FALSE(s.raceSwitch);
  EXPECT_FALSE(s.normalOnly);
  EXPECT_FALSE(s.notMaker);
  EXPECT_TRUE(s.virtualOnly);
  EXPECT_TRUE(s.otherRaces.empty());
  EXPECT_FALSE(maker.SwitchRace(1, false));
}

// The labels are two rows of twelve in one list counted from 0, so 予想ｺﾒﾝﾄ at 1 and 結果ｺﾒﾝﾄ at 13
// stand at the same place in their rows.
TEST_F(CardSwitchTest, TheFunctionKeyGuideHasTheCardsTwentyFourLabels) {
  const std::vector<std::string>& l = CardFunctionKeyLabels();
  ASSERT_EQ(l.size(), 24u);
  EXPECT_EQ(l[1], SJ(u8"予想ｺﾒﾝﾄ"));
  EXPECT_EQ(l[11], SJ(u8"閉じる"));
  EXPECT_EQ(l[13], SJ(u8"結果ｺﾒﾝﾄ"));
  EXPECT_EQ(l[23], SJ(u8"他レース"));
}

// A special-registration card of three registered horses.
class TokuCardTest : public test::VlmTest {
 protected:
  static std::string Tk() {
    JvRecordBuilder b("TK");
    b.Header('1', "20240527").SetRaceId("2024060105030111").Set("Hondai", SJ(u8"ゼルク記念"))
        .Set("GradeCD", "B").Set("SyubetuCD", 13).Set("JyuryoCD", 3).SetAt("JyokenCD", 4, 999)
        .Set("Kyori", 2400).Set("TrackCD", 11).Set("CourseKubunCD", "C ").Set("TorokuTosu", 3);
    // Registration number, weight and trainer code all rise with i, so the checks can tell which
    // horse was taken. The third has 2020100003 and 552. The name is 17 characters long on purpose
    // of the split checked below: 9 go to UXName and the other 8 to OUBamei2.
    for (int i = 0; i < 3; ++i) {
      b.SetAt("TokuUmaNum", i, i + 1).SetAt("TokuUmaKettoNum", i, 2020100001 + i)
          .SetAt("TokuUmaBamei", i, SJ(u8"トクベツノウマトウロクバメイ") + SJ(u8"ツヅキ"))
          .SetAt("TokuUmaSexCD", i, i == 2 ? 0 : 2).SetAt("TokuUmaFutan", i, 550 + i)
          .SetAt("TokuUmaChokyosiCode", i, 900 + i).SetAt("TokuUmaChokyosiRyakusyo", i, SJ(u8"外厩"))
          .SetAt("TokuUmaKoryu", i, 2);
    }
    EXPECT_TRUE(b.ok()) << b.error();
    return b.Take();
  }
};

TEST_F(TokuCardTest, TheTickedHorsesOrAllRegisteredOnes) {
  RaceCard card;
  card.kind = kCardTokubetsu;
  card.raceRecord = Tk();
  card.virtualName = SJ(u8"特別登録");
  // The selection holds positions from 0, so 2 is the third registered horse. It is set before
  // ShowRace, which builds the runners from it.
  SetTokuSelection(card, {2});
  card.ShowRace();
  EXPECT_EQ(card.kind, kCardTokubetsu);
  ASSERT_EQ(card.runnerCount, 1);
  const O_UD& r = card.runners[0];
  EXPECT_EQ(r.OUIndex.UXCode, "20100003");
  EXPECT_EQ(r.OUIndex.UXName, SJ(u8"トクベツノウマトウ"));
  EXPECT_EQ(r.OUBamei2, SJ(u8"ロクバメイツヅキ"));
  // Runners are numbered by their place on the card and not by their place in the registration:
  // the third horse alone becomes number 1.
  EXPECT_EQ(r.OUUmaban, 1);
  EXPECT_EQ(r.OUFutan, 552);
  EXPECT_EQ(r.OUKisi.KCCode, 0);
  EXPECT_EQ(r.OUChok.KCArea, 4);  // no east/west code: the exchange code + 2
  EXPECT_EQ(card.header.distance, 2400);
  // The record holds "C " padded to two characters; the header has it without the blank.
  EXPECT_EQ(card.header.courseDivision, "C");
  EXPECT_TRUE(card.header.startTime.empty());
  // There is no start time to show, so the time panel carries the card's kind instead.
  EXPECT_EQ(card.panels.time, SJ(u8"仮想出馬表"));
  EXPECT_FALSE(card.panels.prizeVisible);
  EXPECT_EQ(card.caption, SJ(u8"仮想出馬表・東京11R 特別登録"));

  // An empty selection means all registered horses and not none, so the third horse now gets
  // number 3.
  SetTokuSelection(card, {});
  card.ShowRace();
  EXPECT_EQ(card.runnerCount, 3);
  EXPECT_EQ(card.runners[2].OUUmaban, 3);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST(ContentPanelsTest, EachContentShowsItsPanelsOrThePrize) {
  struct Case {
    int content;
    bool missing, always;
    const char* want;  // H bar, K pedigree, D counts, V guide, R rotation, C colour base, P prize
  };
  // Missing data adds the guide: content 5 goes from "C" to "VC". The always flag adds the colour
  // base: 3 goes from "K" to "KC". The prize appears only where no other panel does, so 7 changes
  // from "P" to "C" with that flag. Contents 18, 19, 20 and 22 give the same as 1, 2, 4 and 6.
  const Case cases[] = {
      {0, false, false, "P"},   {1, false, false, "HC"}, {18, false, false, "HC"},
      {2, false, false, "H"},   {19, false, false, "H"}, {3, false, false, "K"},
      {4, false, false, "D"},   {20, false, false, "D"}, {5, false, false, "C"},
      {21, true, false, "VC"},  {5, true, false, "VC"},  {6, false, false, "RC"},
      {22, false, false, "RC"}, {7, false, false, "P"},  {7, false, true, "C"},
      {42, false, false, "P"},  {3, false, true, "KC"},
  };
  for (const Case& c : cases) {
    const CardContentPanels p = ContentPanels(c.content, c.missing, c.always);
    std::string got;
    // Letters are collected in this fixed order, so the wanted texts have to follow it too: "VC"
    // can match, "CV" never would.
    for (auto [on, letter] : {std::pair{p.htBar, 'H'}, {p.kettoMode, 'K'}, {p.dosuMode, 'D'},
                              {p.vlxGuide, 'V'}, {p.rotaMode, 'R'}, {p.colourBase, 'C'},
                              {p.prize, 'P'}}) {
      if (on) got += letter;
    }
    EXPECT_EQ(got, c.want) << c.content;
  }
}

}  // namespace
}  // namespace zelq

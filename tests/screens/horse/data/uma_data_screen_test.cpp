// The horse data window's model over the fixture horses A-E: locating and
// loading a horse, the entry points, next/back over a list and a card, the
// tabs, the switches, the caption and the function keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/settings_sections.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_geometry.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/run_of_runner_id.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// Stands in for the real window by counting the calls the screen makes to it. A test that opens
// several screens on the one view adds them all into the same counters, so compare with an earlier
// value where that matters.
class FakeUmaView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override { ++closed; }
  void UmaShown() override { ++shown; }
  void TabShown() override { ++tabs; }
  void mmTextOutClick() override { ++outputMenus; }
  int closed = 0, shown = 0, tabs = 0, outputMenus = 0;
};

// The fixture is stored once for the suite; each test gets the running state.
class UmaDataScreenTest : public test::UmaDataSuite {
 protected:
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    said_ = Said().size();
  }
  static const std::vector<std::string>& Said() { return env_->messenger().texts(); }
  // Widens the stored two-digit year, so "24", "05", "05" becomes "20240505"; in this form
  // comparing strings also compares dates, across centuries too.
  static std::string DateOf(const OS_UD& r) { return Date6To8(r.OSYear.str() + r.OSMonth.str() + r.OSDay.str()); }
  // Children of the suite's root node in the history. Other nodes may hang there already, so tests
  // compare before and after.
  static size_t NodesUnderRoot() { return Vlm().History.Find(root_)->children.size(); }

  FakeUmaView view_;
  // Message count at the start of the test, because the messenger is shared by the suite.
  size_t said_ = 0;
};

TEST_F(UmaDataScreenTest, KeyOrRegistrationNumberOpensOneHorseWithItsRunsNewestFirst) {
  for (const char* key : {test::kHorseA, test::kKettoA}) {
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenUma(key, root_)) << key;
    EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseA);
    ASSERT_EQ(s.RunCount(), test::kRunsA);
    const auto& runs = s.Horse().OURuns;
    // The run list holds one entry more than the runs: the closing kRunEnd entry, which RunCount
    // leaves out.
    ASSERT_EQ(runs.size(), static_cast<size_t>(test::kRunsA) + 1);
    EXPECT_EQ(runs.back().OSStatus, kRunEnd);
    EXPECT_EQ(DateOf(runs.front()), "20240505");  // the 16-runner race
    // The bound stops before the closing entry, which is no run and has no date to compare. Equal
    // dates are allowed.
    for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_GE(DateOf(runs[i - 1]), DateOf(runs[i])) << i;
    EXPECT_EQ(s.Caption(), SJ(u8"馬データ　ゼルクエース"));
    EXPECT_EQ(s.RowCounterText(), SJ(u8"1走前/全14走"));
    EXPECT_TRUE(s.TabsVisible());
    EXPECT_FALSE(s.NextBackVisible());
  }
}

// C has an offspring record but no horse record, so a plain open must fail just as it does for an
// unknown, empty, lettered or all-zero key. B shows that a horse without runs is still found, with
// an empty row counter.
TEST_F(UmaDataScreenTest, HorsesWithoutRunsAndHorsesNotFound) {
  struct Case {
    const char* key;
    bool found;
    int runs;
  } cases[] = {{test::kHorseB, true, 0},   {test::kHorseE, true, test::kRunsE},
               {test::kHorseD, true, 2},   {test::kHorseC, false, 0},
               {"20109999", false, 0},     {"", false, 0},
               {"ABCDEFGH", false, 0},     {"00000000", false, 0}};
  for (const Case& c : cases) {
    UmaDataScreen s(view_);
    EXPECT_EQ(s.OpenUma(c.key, root_), c.found) << c.key;
    if (c.found) {
      EXPECT_EQ(s.RunCount(), c.runs) << c.key;
    }
    if (c.found && c.runs == 0) {
      EXPECT_EQ(s.RowCounterText(), "");
    }
  }
  EXPECT_EQ(Said().size(), said_);  // the opener says why, not the window
}

TEST_F(UmaDataScreenTest, OpenUmaUntilKeepsTheRunOfItsDateAndDropsLaterOnes) {
  struct Case {
    const char* date6;
    // The date itself is included: 240406 keeps the overseas run of that day and 240405 drops it,
    // leaving 12. The 2023 runs fall on the 10th of January to November, so 231110 keeps 11 and
    // 230110 keeps one. A date that is too short, or has month 13, drops nothing.
    int runs;
  } cases[] = {{"240505", 14}, {"240504", 13}, {"240406", 13}, {"240405", 12},
               {"231110", 11}, {"230110", 1},  {"221231", 0},  {"2405", 14}, {"241340", 14}};
  for (const Case& c : cases) {
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenUmaUntil(test::kHorseA, c.date6, root_)) << c.date6;
    EXPECT_EQ(s.RunCount(), c.runs) << c.date6;
    EXPECT_EQ(s.Horse().OURuns.back().OSStatus, kRunEnd);
  }
}

TEST_F(UmaDataScreenTest, RunsWithoutAValidDateStay) {
  O_UD horse;
  // The first run, of June 2024, lies after the cut-off and goes; the second has month and day 00
  // and cannot be compared, so it stays; the third is of 2023. With the end entry three remain.
  horse.OURuns = {MakeRunOfRunnerId("202406010501011101"), MakeRunOfRunnerId("202400000501011101"),
                  MakeRunOfRunnerId("202305010501011101"), MakeEndEntry()};
  DropUmaRunsAfter(horse, "240101");
  ASSERT_EQ(horse.OURuns.size(), 3u);
  EXPECT_EQ(horse.OURuns[0].OSMonth.str(), "00");
  EXPECT_EQ(horse.OURuns[1].OSMonth.str(), "05");
  EXPECT_EQ(horse.OURuns[2].OSStatus, kRunEnd);
}

TEST_F(UmaDataScreenTest, AHorseListOpensItsFirstOutsideTheListAndStopsAtItsEnds) {
  // The list is eight-character keys put together without a separator.
  const std::string keys = std::string(test::kHorseA) + test::kHorseB + test::kHorseE;
  // The number passed in counts from 1 while ListPosition counts from 0. Number 1 is the first
  // horse anyway, and 0, 4 and -2 lie outside the three keys and fall back to it.
  for (int n : {0, 1, 4, -2}) {
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenUmaList(keys, n, root_)) << n;
    EXPECT_EQ(s.ListPosition(), 0) << n;
    EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseA);
  }
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUmaList(keys, 2, root_));
  EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseB);
  EXPECT_TRUE(s.NextBackVisible());
  EXPECT_TRUE(s.BackEnabled());
  s.spbNextUmaClick();
  EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseE);
  EXPECT_EQ(s.RunCount(), test::kRunsE);
  EXPECT_FALSE(s.NextEnabled());
  s.spbNextUmaClick();  // on the last: nothing
  EXPECT_EQ(s.ListPosition(), 2);
  EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseE);
  s.StepUma(-1);
  s.StepUma(-1);
  s.StepUma(-1);  // on the first: nothing
  EXPECT_EQ(s.ListPosition(), 0);
  EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseA);
  EXPECT_FALSE(s.BackEnabled());
}

TEST_F(UmaDataScreenTest, CardModeReadsTheCardsRowsAndStepsThroughItsRunners) {
  RaceCard card;
  // FillFixtureCard leaves the card without a history node, so the test makes one for the screen
  // to hang its own under.
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  {
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenCardUma(card, 1));
    // Comparing addresses proves that the screen works on the card's row itself and not on a copy.
    // The card must therefore outlive the screen, which the inner block ensures.
    EXPECT_EQ(&s.Horse(), &card.runners[0]);  // the card's own row
    EXPECT_EQ(s.RunCount(), test::kRunsA);
    EXPECT_FALSE(s.BackEnabled());
    EXPECT_TRUE(s.NextEnabled());
    // The caption keeps only the first seven characters of the race name, and track code 10
    // supplies the straight-course note.
    EXPECT_EQ(s.Caption(), SJ(u8"ゼルクエース (ゼルク直線ステ[芝1000m・直線])"));
    EXPECT_EQ(Vlm().History.Find(s.OwnNode())->caption, SJ(u8"☆") + s.Caption());
    EXPECT_EQ(Vlm().History.Find(s.OwnNode())->parent, card.ownNode);
    // Loading another horse by key is refused while a card is the source, and the shown row stays.
    EXPECT_FALSE(s.ReloadUma(test::kHorseB));
    EXPECT_EQ(&s.Horse(), &card.runners[0]);
    // Fifteen steps lead from row 1 to row 16; the other five must leave it there. Each step also
    // moves the card's currentRow, yet the screen keeps its single history node.
    for (int i = 0; i < 20; ++i) s.spbNextUmaClick();
    EXPECT_EQ(s.CardRow(), 16);
    EXPECT_EQ(card.currentRow, 16);
    EXPECT_FALSE(s.NextEnabled());
    EXPECT_TRUE(s.BackEnabled());
    EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), "20100115");
    EXPECT_EQ(Vlm().History.Find(card.ownNode)->children.size(), 1u);
  }
  EXPECT_EQ(card.runners.size(), 16u);  // the card keeps its rows
  // Destroying the screen took its node out of the history.
  EXPECT_EQ(Vlm().History.Find(card.ownNode)->children.size(), 0u);
  Vlm().RemoveHistoryNode(card.ownNode);
}

TEST_F(UmaDataScreenTest, CardKindsDecideTheFunctionKeys) {
  EXPECT_EQ(UmaCardKindOf(kCardNormal), 0);
  EXPECT_EQ(UmaCardKindOf(kCardTokubetsu), 1);
  EXPECT_EQ(UmaCardKindOf(kCardVirtual), 2);
  EXPECT_EQ(UmaCardKindOf(kCardEntryList), 3);
  struct Case {
    int cardKind;  // -1: no card
    bool jockey, today, odds;
  } cases[] = {{-1, false, false, false}, {kCardNormal, true, true, true}, {kCardTokubetsu, true, false, false},
               {kCardVirtual, true, false, false}, {kCardEntryList, true, true, false}};
  for (const Case& c : cases) {
    RaceCard card;
    test::FillFixtureCard(card);
    UmaDataScreen s(view_);
    if (c.cardKind < 0) {
      ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
    } else {
      card.kind = static_cast<uint8_t>(c.cardKind);
      card.ownNode = root_;
      ASSERT_TRUE(s.OpenCardUma(card, 2));
    }
    // Twelve plain keys come first, then twelve with Shift. Label 9 is thus F10 and label 21 is
    // Shift+F10. An empty label means the key is not offered for this kind of card.
    const std::vector<std::string> labels = s.FunctionKeyLabels();
    ASSERT_EQ(labels.size(), 24u);
    EXPECT_EQ(labels[1], SJ(u8"馬ｺﾒﾝﾄ"));
    EXPECT_EQ(labels[11], SJ(u8"閉じる"));
    EXPECT_EQ(labels[2].empty(), !c.jockey) << c.cardKind;
    EXPECT_EQ(labels[3].empty(), !c.today) << c.cardKind;
    EXPECT_EQ(labels[5].empty(), !c.today) << c.cardKind;
    EXPECT_EQ(labels[13].empty(), !c.today) << c.cardKind;  // Shift+F2 "馬印1"
    EXPECT_EQ(labels[9].empty(), !c.odds) << c.cardKind;
    EXPECT_EQ(labels[10].empty(), !c.odds) << c.cardKind;
    EXPECT_EQ(labels[21], SJ(u8"表示限定"));  // Shift+F10
  }
}

TEST_F(UmaDataScreenTest, ReloadingOneWindowKeepsOneNodeWithTheLastCaption) {
  const size_t before = NodesUnderRoot();
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // Five reloads in a row, returning to horses shown before, must reuse the node made by the first
  // open and only change its caption.
  for (const char* key : {test::kHorseB, test::kHorseE, test::kHorseA, test::kHorseD, test::kHorseB}) {
    EXPECT_TRUE(s.ReloadUma(key)) << key;
  }
  EXPECT_EQ(NodesUnderRoot(), before + 1);
  EXPECT_EQ(Vlm().History.Find(s.OwnNode())->caption, SJ(u8"馬データ　ゼルクビー"));
  // A horse not found keeps the shown one.
  EXPECT_FALSE(s.ReloadUma("20109999"));
  EXPECT_EQ(s.Horse().OUIndex.UXCode.str(), test::kHorseB);
  // With a date the later runs go.
  EXPECT_TRUE(s.ReloadUma(test::kHorseA, "231231"));
  // The cut-off at the end of 2023 removes the three runs of 2024 from A's fourteen.
  EXPECT_EQ(s.RunCount(), 11);
  EXPECT_FALSE(s.ReloadSankuUma(test::kHorseC, "X"));  // not in offspring mode
}

TEST_F(UmaDataScreenTest, OffspringHorsesAreMarkedInTheCaption) {
  const std::string name = SJ(u8"ゼルクシー");
  {
    UmaDataScreen s(view_);
    // The offspring record is built without a name, so the caller passes the one to show.
    ASSERT_TRUE(s.OpenSankuUma(test::kHorseC, name, root_));
    EXPECT_EQ(s.SourceKind(), kUmaSourceSanku);
    EXPECT_TRUE(s.Caption().starts_with(SJ(u8"産駒参考"))) << s.Caption();
    EXPECT_EQ(s.Caption(), SJ(u8"産駒参考馬データ　ゼルクシー"));
    EXPECT_FALSE(s.ReloadUma(test::kHorseA));  // only in source kind 0
    EXPECT_TRUE(s.ReloadSankuUma(test::kHorseC, name));
  }
  {
    UmaDataScreen s(view_);
    // The horse record comes first: A has one and opens as stored. C has none and falls back to
    // its offspring record, and a key with neither fails.
    ASSERT_TRUE(s.OpenUmaOrSanku(test::kHorseC, name, root_));
    EXPECT_EQ(s.SourceKind(), kUmaSourceSanku);
  }
  {
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenUmaOrSanku(test::kHorseA, name, root_));
    EXPECT_EQ(s.SourceKind(), kUmaSourceStored);
  }
  UmaDataScreen s(view_);
  EXPECT_FALSE(s.OpenSankuUma(test::kHorseB, name, root_));  // B has no offspring record
  EXPECT_FALSE(s.OpenUmaOrSanku("20109999", name, root_));
}

TEST_F(UmaDataScreenTest, TheOpeningTabAndTheTabKeptAtClose) {
  // Characters 22-23 as stored, "常に戦歴１タブから開く", the tab opened.
  struct Case {
    const char* stored;
    bool alwaysFirst;
    int opens;
  } cases[] = {{"02", false, 2}, {"14", false, 14}, {"20", false, 20}, {"06", false, 0},
               {"05", false, 0}, {"07", false, 0},  {"21", false, 0},  {"99", false, 0},
               {"0x", false, 0}, {"09", true, 0}};
  for (const Case& c : cases) {
    FlagString flags(kUmaDataFlagDefault);
    flags.SetSlice(uma_flag::kLastTab, c.stored);
    flags.SetOn(uma_flag::kAlwaysFirstTab, c.alwaysFirst);
    Shared().UmaData.WindowFlag = flags;
    UmaDataScreen s(view_);
    EXPECT_EQ(s.Tab(), c.opens) << c.stored;
  }
  // Closed on "度数2": the tab stored before stays.
  Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
  Shared().UmaData.WindowFlag.SetSlice(uma_flag::kLastTab, "03");
  {
    UmaDataScreen s(view_);
    s.tcUDChange(6);
    EXPECT_EQ(s.DosuTab(), 1);
  }
  EXPECT_EQ(Shared().UmaData.WindowFlag.Slice(uma_flag::kLastTab, 2), "03");
  {
    UmaDataScreen s(view_);
    EXPECT_EQ(s.Tab(), 3);
    s.tcUDChange(11);
  }
  EXPECT_EQ(Shared().UmaData.WindowFlag.Slice(uma_flag::kLastTab, 2), "11");
}

TEST_F(UmaDataScreenTest, SpaceWalksTheTwentyOneTabsRound) {
  UmaDataScreen s(view_);
  ASSERT_EQ(s.TabCaptions().size(), 21u);
  EXPECT_EQ(s.TabCaptions()[5], SJ(u8"度数1"));
  EXPECT_EQ(s.TabCaptions()[20], SJ(u8"★６"));
  std::vector<int> seen;
  // The tab is noted before each step, so 22 rounds record tabs 0 to 20 and then 0 again, and
  // leave the screen on tab 1.
  for (int i = 0; i < 22; ++i) {
    seen.push_back(s.Tab());
    s.StepTab(1);
  }
  EXPECT_EQ(seen.front(), 0);
  EXPECT_EQ(seen[20], 20);
  EXPECT_EQ(seen[21], 0);
  s.StepTab(-1);
  EXPECT_EQ(s.Tab(), 0);  // 1 - 1
  s.StepTab(-1);
  EXPECT_EQ(s.Tab(), 20);
  // The six user-titled tabs start at index 15, so title 0 belongs to tab 15. The title is shared
  // state and is cleared again below.
  Shared().UmaData.TabTitle[0] = SJ(u8"私の");
  EXPECT_EQ(s.TabCaptions()[15], SJ(u8"★私の"));
  Shared().UmaData.TabTitle[0].clear();
}

TEST_F(UmaDataScreenTest, TheSwitchesTravelThroughTheSettingsUnchangedByDefault) {
  EXPECT_EQ(FlagString(kUmaDataFlagDefault).str(), "100100000111100100000000000001360810000000010");
  { UmaDataScreen s(view_); }
  EXPECT_EQ(Shared().UmaData.WindowFlag.str(), "100100000111100100000000000001360810000000010");
  {
    UmaDataScreen s(view_);
    s.SetFlag(uma_flag::kStripe, true);
    // Shifted keys have codes 20 above their number, so 30 is Shift+F10.
    s.FunctionKeyPressed(30);  // Shift+F10 "表示限定"
    EXPECT_TRUE(s.Flag(uma_flag::kDispLimit));
  }
  EXPECT_TRUE(Shared().UmaData.WindowFlag.IsOn(uma_flag::kStripe));
  EXPECT_TRUE(Shared().UmaData.WindowFlag.IsOn(uma_flag::kDispLimit));
}

TEST_F(UmaDataScreenTest, TheWindowsPlace) {
  UmaWindowLimits limits{1200, 500, 0, 0};
  struct Case {
    bool autoWidth;
    int left, top, width, height;
    UmaWindowRect opens;
  } cases[] = {
      {false, 10, 20, 349, 300, {10, 20, 1200, 300}},  {false, 10, 20, 350, 300, {10, 20, 350, 300}},
      {true, 10, 20, 800, 300, {10, 20, 1200, 300}},   {false, 0, 0, 0, 0, {0, 0, 1200, 500}},
      {false, -30, -5, 900, -1, {-30, 0, 900, 500}},
  };
  for (const Case& c : cases) {
    UmaDataSettings s;
    s.WindowLeft = c.left, s.WindowTop = c.top, s.WindowWidth = c.width, s.WindowHeight = c.height;
    EXPECT_EQ(UmaWindowGeometry(s, c.autoWidth, limits), c.opens) << c.width;
  }
  // The default switches have "画面の横幅を自動調整する" on.
  EXPECT_TRUE(FlagString(kUmaDataFlagDefault).IsOn(uma_flag::kAutoWidth));
}

TEST_F(UmaDataScreenTest, FunctionKeysWhoseScreensAreNotBuiltSaySo) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  for (int code : {7}) {
    const size_t before = Said().size();
    s.FunctionKeyPressed(code);
    ASSERT_EQ(Said().size(), before + 1) << code;
    EXPECT_TRUE(Said().back().ends_with(SJ(u8"の画面はまだ作られていません"))) << code;
  }
  // The silks of a horse whose owner has none to fetch: the download says so.
  size_t said = Said().size();
  s.FunctionKeyPressed(23);
  ASSERT_EQ(Said().size(), said + 1);
  EXPECT_EQ(Said().back(), SJ(u8"この勝負服データのダウンロードができませんでした."));
  said = Said().size();
  s.FunctionKeyPressed(25);  // this week's entries: one message when offered
  EXPECT_LE(Said().size(), said + 1);
  const size_t before = Said().size();
  // Without a card the jockey, today and odds keys have no label, and 13 and 40 belong to no key:
  // plain keys are 1 to 12 and shifted ones 21 to 32. None of them may say anything.
  for (int code : {3, 4, 6, 10, 11, 22, 28, 31, 32, 1, 13, 40}) s.FunctionKeyPressed(code);  // no label here
  EXPECT_EQ(Said().size(), before);
  s.FunctionKeyPressed(8);  // "出力": the output pop-up menu
  EXPECT_EQ(view_.outputMenus, 1);
  EXPECT_EQ(Said().size(), before);
  // Closing only tells the view; the screen object lives on, so the key after it can still reload
  // the horse.
  s.FunctionKeyPressed(12);
  EXPECT_EQ(view_.closed, 1);
  const int shown = view_.shown;
  s.FunctionKeyPressed(29);  // "再表示"
  EXPECT_EQ(view_.shown, shown + 1);
  EXPECT_EQ(s.RunCount(), test::kRunsA);
}

}  // namespace
}  // namespace zelq

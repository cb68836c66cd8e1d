/*
 * Exercises the shell's openers for race-day windows, the jockey and trainer choosers, and the
 * small models behind the menus. A race-day opener asks an installed maker for a window, passes
 * the request to it and closes it again if it answers that nothing was opened. Here the maker
 * hands out a recording menu, so the tests read the forwarded arguments from its list of calls.
 * The choosers go through handlers set in the screen registry instead, and the pick comes back
 * through the application object. Makers and choosers are global and have to be taken out again
 * after use.
 */
#include <gtest/gtest.h>

#include "app/jockey_trainer_choosers.h"
#include "app/menu_models.h"
#include "app/race_day_openers.h"
#include "app/screen_registry.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A race-day menu window that records its calls and answers as scripted.
struct FakeDayMenu : RaceDayMenu {
  bool OpenRaceDay(std::string_view d) override {
    calls.push_back("day " + std::string(d));
    return answer;
  }
  bool OpenRaceDayAt(std::string_view d, int place, NodeId parent, int race) override {
    calls.push_back("at " + std::string(d) + " " + std::to_string(place) + " " +
                    std::to_string(parent) + " " + std::to_string(race));
    return answer;
  }
  bool OpenChosenDay() override {
    calls.push_back("chosen");
    return answer;
  }
  bool OpenChosenDay(std::string_view d) override {
    calls.push_back("chosen " + std::string(d));
    return answer;
  }
  // The scripted answer becomes a count here, 1 or 0, because the opener of this search returns a
  // number and treats 0 as nothing found.
  int OpenHorseSearch(std::string_view keys, std::string_view caption, NodeId parent) override {
    calls.push_back("horses " + std::string(keys) + " " + std::string(caption) + " " +
                    std::to_string(parent));
    return answer ? 1 : 0;
  }
  // Only counts, so the fixture's one menu can serve again as the next window after it has been
  // closed.
  void Close() override { ++closed; }
  std::vector<std::string> calls;
  bool answer = true;
  int closed = 0;
};

class RaceDayOpenersTest : public test::VlmTest {
 protected:
  // Every window asked for is the same menu, so its calls add up over a whole test. The size of
  // owners tells how many windows were made, even when a window received no call.
  void SetUp() override {
    SetRaceDayMenuMaker([this](void* owner) {
      owners.push_back(owner);
      return &menu;
    });
  }
  // The maker holds a pointer to this fixture and must not stay installed once the fixture is
  // gone. The test without a window also relies on finding no maker.
  void TearDown() override {
    SetRaceDayMenuMaker(nullptr);
    SetRaceDayChooser(nullptr);
  }
  FakeDayMenu menu;
  std::vector<void*> owners;
};

// The id is taken apart by position: 20240601 gives the day "240601", 05 the place and the last
// two digits race 11. The 7 is the caller's parent node and is passed on unchanged.
TEST_F(RaceDayOpenersTest, ARaceIdOpensItsDayAtItsRace) {
  int owner = 0;
  EXPECT_TRUE(OpenDdenForRaceId("2024060105030411", 7, &owner));
  EXPECT_EQ(menu.calls, std::vector<std::string>{"at 240601 5 7 11"});
  EXPECT_EQ(owners.front(), &owner);
  EXPECT_EQ(menu.closed, 0);
}

TEST_F(RaceDayOpenersTest, ARaceTheDayDoesNotHoldClosesTheWindow) {
  menu.answer = false;
  EXPECT_FALSE(OpenDdenForRaceId("2024060105030412", 7, nullptr));
  EXPECT_EQ(menu.closed, 1);
  EXPECT_EQ(OpenDdenForHorses("2101234521012346", SJ(u8"馬"), 3, nullptr), 0);
  EXPECT_EQ(menu.closed, 2);
  // An id that is no race id opens no window at all.
  EXPECT_FALSE(OpenDdenForRaceId("20240601050304", 7, nullptr));
  EXPECT_FALSE(OpenDdenForRaceId("2024130105030411", 7, nullptr));
  // The ids are checked before the maker is called. One has 14 digits and the other a month 13, so
  // only the two openers above made a window.
  EXPECT_EQ(owners.size(), 2u);
}

TEST_F(RaceDayOpenersTest, DayDayNodeAndHorses) {
  EXPECT_TRUE(OpenDdenForDay("240601"));
  // A day node names no race, so race 0 is passed on.
  EXPECT_TRUE(OpenDdenForDayNode("240602", 9, 4, nullptr));
  EXPECT_EQ(OpenDdenForHorses("21012345", "c", 5, nullptr), 1);
  EXPECT_TRUE(OpenDdenForChosenDay());
  EXPECT_EQ(menu.calls, (std::vector<std::string>{"day 240601", "at 240602 9 4 0",
                                                   "horses 21012345 c 5", "chosen"}));
  EXPECT_EQ(owners.front(), nullptr);  // the day's window is the application's
}

// With a chooser installed the day is chosen before the window is made: a
// cancelled choice makes none, a chosen day opens in the window made after.
TEST_F(RaceDayOpenersTest, AChooserChoosesTheDayBeforeTheWindowIsMade) {
  std::optional<std::string> answer;
  SetRaceDayChooser([&] {
    EXPECT_TRUE(owners.empty()) << "the window was made before the choice";
    return answer;
  });
  EXPECT_FALSE(OpenDdenForChosenDay());
  EXPECT_TRUE(owners.empty());
  EXPECT_EQ(menu.closed, 0);
  answer = "240601";
  EXPECT_TRUE(OpenDdenForChosenDay());
  EXPECT_EQ(menu.calls, std::vector<std::string>{"chosen 240601"});
  answer = "240602";
  // The previous choice left an owner in the list, and the chooser expects an empty one each time
  // it is asked.
  owners.clear();
  menu.answer = false;  // a day that does not load closes its window
  EXPECT_FALSE(OpenDdenForChosenDay());
  EXPECT_EQ(menu.closed, 1);
  // The chooser refers to the local answer, which no longer exists when TearDown runs, so it is
  // taken out here.
  SetRaceDayChooser(nullptr);
}

TEST(RaceDayOpenersWithoutWindow, SayItIsNotBuilt) {
  test::TestVlm env;
  EXPECT_FALSE(OpenDdenForDay("240601"));
  EXPECT_EQ(env.messenger().texts().back(),
            ScreenRegistry::NotBuiltText(u8"出馬表レース選択メニュー"));
}

class JockeyTrainerChooserTest : public test::VlmTest {};

TEST_F(JockeyTrainerChooserTest, ThePickIsCopiedFromTheTable) {
  TVLM& v = env_.vlm();
  KCRecord a, b;
  a.KCCode = 101;
  b.KCCode = 202;
  v.ChokTable = {a, b};
  std::vector<SelectCKReq> asked;
  int pick = 2;
  // Plays the dialog: it leaves the pick in KCSelResult and returns true, so whether SelectCK
  // succeeds depends on that number alone.
  v.Screens().Set<SelectCKReq>([&](const SelectCKReq& r, const OpenContext&) {
    asked.push_back(r);
    Vlm().KCSelResult = pick;
    return true;
  });
  KCRecord got;
  // The pick counts from 1, so 2 takes the second entry of ChokTable, the one with code 202.
  EXPECT_TRUE(SelectCK(1, &got, "00101", SJ(u8"東京")));
  EXPECT_EQ(got.KCCode, 202);
  EXPECT_EQ(asked.back().title, SJ(u8"調教師検索 [東京]"));
  EXPECT_EQ(asked.back().codes, "00101");
  // With two entries only 1 and 2 are valid. The value 0 and numbers outside the table must fail
  // without an entry being read.
  for (int bad : {0, 3, -1}) {
    pick = bad;
    EXPECT_FALSE(SelectCK(1, &got)) << bad;
  }
  // Without codes the title is that of the plain list and the caption is left out, even if one is
  // given, as with "x" below. With codes it becomes a search title with the caption in brackets.
  EXPECT_EQ(asked.back().title, SJ(u8"調教師一覧"));
  EXPECT_EQ(CKListTitle(0, "", "x"), SJ(u8"騎手一覧"));
  EXPECT_EQ(CKListTitle(0, "00001", "x"), SJ(u8"騎手検索 [x]"));
}

TEST_F(JockeyTrainerChooserTest, TheOrdinaryListGetsTheContext) {
  int parent = 0;
  env_.vlm().Screens().Set<OpenCKListReq>([&](const OpenCKListReq& r, const OpenContext& c) {
    parent = c.parent;
    return r.kind == 0;
  });
  OpenCKList(0, "", "", OpenContext{9, nullptr});
  EXPECT_EQ(parent, 9);
}

// New entries go in front of the end marker, here index 2, so they stay between the two markers in
// the order they were added. Without the flag, or with either marker missing, the answer is -1 and
// nothing may be inserted.
TEST(MenuModels, ExtIndexPosition) {
  const std::vector<std::string> names = {"a", "ExtIndexDummyS", "ExtIndexDummyE", "b"};
  EXPECT_EQ(ExtIndexInsertPosition(names, true), 2);
  EXPECT_EQ(ExtIndexInsertPosition(names, false), -1);
  EXPECT_EQ(ExtIndexInsertPosition({"ExtIndexDummyS"}, true), -1);
  EXPECT_EQ(ExtIndexInsertPosition({"ExtIndexDummyE"}, true), -1);
}

TEST(MenuModels, ListSelection) {
  std::vector<bool> s = {true, false, true};
  ApplyListSelection(ListSelectOp::kInvert, s);
  EXPECT_EQ(s, (std::vector<bool>{false, true, false}));
  ApplyListSelection(ListSelectOp::kAll, s);
  EXPECT_EQ(s, (std::vector<bool>{true, true, true}));
  ApplyListSelection(ListSelectOp::kNone, s);
  EXPECT_EQ(s, (std::vector<bool>{false, false, false}));
}

class MenuModelsTest : public test::VlmTest {};

TEST_F(MenuModelsTest, CheckTypeCaptions) {
  const auto items = KCCheckTypeItems(SJ(u8"武豊"));
  ASSERT_EQ(items.size(), 13u);
  EXPECT_EQ(items[0].caption, SJ(u8" チェック無し 武豊"));
  EXPECT_EQ(items[1].type, 1);
  EXPECT_EQ(items[1].color, 0xFFFF00u);
  EXPECT_EQ(items[12].color, 0x9090C8u);
  const auto types = CheckHorseTypeCaptions();
  ASSERT_EQ(types.size(), 36u);
  EXPECT_EQ(types[0], env_.vlm().Mark.CheckTypes.substr(0, 2));
  // Each caption is a slice of two bytes from one string. When the string is too short, the later
  // captions are filled with blanks, so the list keeps its length and its positions still match
  // the types.
  env_.vlm().Mark.CheckTypes = "AB";
  EXPECT_EQ(CheckHorseTypeCaptions()[1], "  ");
}

}  // namespace
}  // namespace zelq

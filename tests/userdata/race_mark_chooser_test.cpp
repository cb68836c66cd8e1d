// The race-mark chooser's rules: the list from the settings file, the typed
// mark, adding it to the list, the answers and the place on the screen.
#include "userdata/race_mark_chooser.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

class RaceMarkChooserTest : public test::UserDataTest {
 protected:
  // The [MARK] settings as the settings file holds them.
  void LoadMarks(const std::string& marks, const std::string& colours, const std::string& temp) {
    std::filesystem::create_directories(env_.dir() / "config");
    const std::string ini = "[MARK]\r\nRaceMarks=\"" + marks + "\"\r\nRaceMarkColors=\"" + colours +
                            "\"\r\nRaceMarkTemp=\"" + temp + "\"\r\n";
    FILE* f = std::fopen((env_.dir() / "config" / "ZELQ.INI").c_str(), "wb");
    std::fwrite(ini.data(), 1, ini.size(), f);
    std::fclose(f);
    ASSERT_TRUE(vlm().LoadIniFile());
  }
};

TEST_F(RaceMarkChooserTest, ListAndColoursFromTheSettings) {
  struct Case {
    std::string marks, colours;
    std::vector<std::string> list;
    std::vector<int> codes;
  };
  const std::vector<Case> cases = {
      {"", "", {}, {}},
      {"ABC", "1", {}, {}},
      {SJ(u8"勝負") + "AB  XYZ", "A", {SJ(u8"勝負"), "AB  "}, {10, 0}},  // a missing colour is 0
      {"1234567", "95", {"1234"}, {9}},
  };
  for (const Case& c : cases) {
    LoadMarks(c.marks, c.colours, "00    ");
    EXPECT_EQ(RaceMarkChoices(), c.list) << c.marks;
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(RaceMarkChoiceColour(static_cast<int>(i)), c.codes[i]);
  }
  // An empty list: OK with nothing chosen cancels; clear and the typed mark still answer.
  LoadMarks("", "", "05XY  ");
  EXPECT_EQ(RaceMarkOfChoice(kChooserCancelled), "");
  EXPECT_EQ(RaceMarkOfChoice(0), "");
  EXPECT_EQ(RaceMarkOfChoice(kChooserNoMark), "      ");
  EXPECT_EQ(RaceMarkOfChoice(kChooserTypedMark), "05XY  ");
  LoadMarks(SJ(u8"勝負") + "AB  ", "3", "00    ");
  EXPECT_EQ(RaceMarkOfChoice(0), "03" + SJ(u8"勝負"));
  EXPECT_EQ(RaceMarkOfChoice(1), "00AB  ");
}

TEST_F(RaceMarkChooserTest, TypedMarkKeepsFourBytesWithoutSplittingACharacter) {
  LoadMarks("", "", "0C    ");
  struct Case {
    std::string entry, text;
  };
  const std::vector<Case> cases = {
      {"ABCDE", "ABCD"},
      {SJ(u8"大本命"), SJ(u8"大本")},
      {"ABC" + SJ(u8"本"), "ABC "},
      {"X", "X   "},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(EnterTypedRaceMark(c.entry));
    EXPECT_EQ(vlm().Mark.RaceMarkTemp, "0C" + c.text) << c.entry;
  }
  // A blank entry changes nothing.
  EXPECT_FALSE(EnterTypedRaceMark("   "));
  EXPECT_EQ(TypedRaceMarkText(), "X   ");
  SetTypedRaceMarkColour(31);
  EXPECT_EQ(vlm().Mark.RaceMarkTemp, "0VX   ");
  EXPECT_EQ(TypedRaceMarkColour(), 31);
}

TEST_F(RaceMarkChooserTest, AddingTheTypedMarkToTheList) {
  LoadMarks("AB  ", "", "05AB  ");  // colours shorter than the list
  EXPECT_EQ(AddTypedRaceMarkToList(), AddTypedResult::kAdded);
  EXPECT_EQ(vlm().Mark.RaceMarks, "AB  AB  ");
  EXPECT_EQ(vlm().Mark.RaceMarkColors, "05");
  // The same text and colour again: the message, the list unchanged.
  EXPECT_EQ(AddTypedRaceMarkToList(), AddTypedResult::kDuplicate);
  ASSERT_FALSE(messenger().texts().empty());
  EXPECT_EQ(messenger().texts().back(), SJ(u8"同じ内容の印がすでに存在します"));
  EXPECT_EQ(vlm().Mark.RaceMarks, "AB  AB  ");
  // Another colour is another mark.
  SetTypedRaceMarkColour(6);
  EXPECT_EQ(AddTypedRaceMarkToList(), AddTypedResult::kAdded);
  EXPECT_EQ(vlm().Mark.RaceMarkColors, "056");
  EXPECT_EQ(RaceMarkChoices().size(), 3u);
  // Blank text or an unusable colour character: nothing, silently.
  const size_t shown = messenger().texts().size();
  vlm().Mark.RaceMarkTemp = "05    ";
  EXPECT_EQ(AddTypedRaceMarkToList(), AddTypedResult::kNothing);
  vlm().Mark.RaceMarkTemp = "0aXY  ";
  EXPECT_EQ(AddTypedRaceMarkToList(), AddTypedResult::kNothing);
  EXPECT_EQ(messenger().texts().size(), shown);
  EXPECT_EQ(RaceMarkChoices().size(), 3u);
}

TEST_F(RaceMarkChooserTest, PlacedInsideTheAvailableArea) {
  const ChooserArea screen{0, 0, 800, 600};
  struct Case {
    bool leftAsked;
    int left;
    bool topAsked;
    int top;
    int x, y;
  };
  const std::vector<Case> cases = {
      {false, 0, false, 0, 300, 200},     // centred
      {true, 100, true, 50, 100, 50},     // where asked
      {true, 790, true, 590, 600, 364},   // bottom right: 36 above the bottom edge
      {true, -50, true, -20, 0, 0},       // never off the top or left
  };
  for (const Case& c : cases) {
    const ChooserPlace p = PlaceRaceMarkChooser(screen, 200, 200, c.leftAsked, c.left, c.topAsked, c.top);
    EXPECT_EQ(p.left, c.x) << c.left;
    EXPECT_EQ(p.top, c.y) << c.top;
  }
  // A second screen to the right, with a task bar on top.
  const ChooserPlace p = PlaceRaceMarkChooser({800, 30, 1024, 738}, 200, 200, true, 1900, true, 900);
  EXPECT_EQ(p.left, 1624);
  EXPECT_EQ(p.top, 30 + 738 - 200 - 36);
}

}  // namespace
}  // namespace zelq

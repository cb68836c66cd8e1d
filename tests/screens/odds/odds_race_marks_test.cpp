// The odds window's race marks and race comment bar: which panels show at
// each setting, the stored marks in their colours, the chooser's mark
// stored, and the comment bar switched on by an edited comment.
#include "screens/odds/odds_race_marks.h"

#include <gtest/gtest.h>

#include <deque>

#include "foundation/sjis_literal.h"
#include "odds_fixture.h"
#include "screens/odds/odds_openers.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "support/answering_editor.h"
#include "userdata/comment_state.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_race.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

class OddsRaceMarkDialogs : public UserDataDialogs {
 public:
  std::deque<std::string> marks;  // an empty answer cancels
  bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
  std::string SelectRaceMark(bool, bool) override {
    if (marks.empty()) return {};
    std::string m = marks.front();
    marks.pop_front();
    return m;
  }
  int SelectCheckType(int, int, std::string_view, int) override { return -1; }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
};

class OddsRaceMarksTest : public test::OddsSeasonTest {
 protected:
  void SetUp() override {
    OddsSeasonTest::SetUp();
    SetUserDataDialogs(&dialogs_);
    Comments().editor = &editor_;
  }
  void TearDown() override {
    Comments().editor = nullptr;
    SetUserDataDialogs(nullptr);
  }
  OddsScreen& Open() {
    OpenCardOfRace(11);
    OpenOddsOfCard(card_, 0, 0, w_.screen);
    return w_.screen;
  }
  test::RecordingOddsView w_;
  OddsRaceMarkDialogs dialogs_;
  test::AnsweringEditor editor_;
};

TEST_F(OddsRaceMarksTest, PanelsOfEachSettingAndTheStoredMarks) {
  OddsScreen& s = Open();
  ASSERT_TRUE(SetRaceMark(s.RaceKey, "13" + SJ(u8"勝負"), 1, false));
  struct Case {
    int setting;
    bool visible;
    int width;
    bool second, third;
  } const cases[] = {
      {0, false, 44, false, false},
      {1, true, 44, false, false},
      {2, true, 126, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    SetOddsRaceMarkSetting(s, c.setting);
    EXPECT_EQ(OddsRaceMarkSetting(s), c.setting);
    const OddsRaceMarkBar bar = ShowOddsRaceMarks(s);
    EXPECT_EQ(bar.visible, c.visible);
    EXPECT_EQ(bar.width, c.width);
    EXPECT_EQ(bar.marks[0].visible, c.visible);
    EXPECT_EQ(bar.marks[1].visible, c.second);
    EXPECT_EQ(bar.marks[2].visible, c.third);
  }
  const OddsRaceMarkBar bar = ShowOddsRaceMarks(s);
  // Mark 1 is set: its text in bold on its colour; mark 2 is not: "Ｒ印２".
  EXPECT_EQ(bar.marks[0].caption, SJ(u8"勝負"));
  EXPECT_TRUE(bar.marks[0].bold);
  EXPECT_TRUE(bar.marks[0].marked);
  EXPECT_EQ(bar.marks[1].caption, SJ(u8"Ｒ印２"));
  EXPECT_FALSE(bar.marks[1].marked);
  // The marks also go into the odds record.
  EXPECT_EQ(s.Odds->RaceMarks[0], "13" + SJ(u8"勝負"));
  // A setting outside 0-2 changes nothing.
  SetOddsRaceMarkSetting(s, 3);
  EXPECT_EQ(OddsRaceMarkSetting(s), 2);
}

TEST_F(OddsRaceMarksTest, TheChoosersMarkIsStoredAndACancelChangesNothing) {
  OddsScreen& s = Open();
  dialogs_.marks = {"12" + SJ(u8"注目"), ""};
  EXPECT_TRUE(ChooseOddsRaceMark(s, 3));
  EXPECT_EQ(GetRaceMark(s.RaceKey, 3), "12" + SJ(u8"注目"));
  EXPECT_FALSE(ChooseOddsRaceMark(s, 3));
  EXPECT_EQ(GetRaceMark(s.RaceKey, 3), "12" + SJ(u8"注目"));
  EXPECT_FALSE(ChooseOddsRaceMark(s, 4));
}

TEST_F(OddsRaceMarksTest, AnEditedCommentSwitchesTheBarOn) {
  OddsScreen& s = Open();
  s.WindowMode.SetOn(odds_mode::kDispRComm, false);
  EXPECT_TRUE(ShowOddsRaceComment(s).text.empty());
  editor_.answers.push_back(SJ(u8"  雨で重馬場  "));
  EXPECT_TRUE(EditOddsRaceComment(s));
  ASSERT_EQ(editor_.requests.size(), 1u);
  EXPECT_EQ(editor_.requests[0].title, OddsRaceCommentName(s.caption()) + SJ(u8"のレースコメント"));
  EXPECT_TRUE(s.WindowMode.IsOn(odds_mode::kDispRComm));
  EXPECT_EQ(ShowOddsRaceComment(s).text, SJ(u8"雨で重馬場"));
  // Switched off, the bar hides although the comment is there.
  s.WindowMode.SetOn(odds_mode::kDispRComm, false);
  EXPECT_TRUE(ShowOddsRaceComment(s).text.empty());
  // A comment emptied does not switch the bar on.
  editor_.answers.push_back("");
  EditOddsRaceComment(s);
  EXPECT_FALSE(s.WindowMode.IsOn(odds_mode::kDispRComm));
}

TEST(OddsRaceCommentName, TheFirstOddsWordGoes) {
  EXPECT_EQ(OddsRaceCommentName(SJ(u8"オッズ 東京 11R 天皇賞  [発走 15:40]")),
            SJ(u8"東京 11R 天皇賞  [発走 15:40] "));
  EXPECT_EQ(OddsRaceCommentName(SJ(u8"オッズ オッズ")), SJ(u8"オッズ "));
}

}  // namespace
}  // namespace zelq

// The user's data on the horse data window over the fixture horses: marks
// stored by card kind, the mark pop-up, the check horse, the comments and
// the refresh codes other screens broadcast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_user_data.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/os_ud.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "foundation/blank_text.h"
#include "userdata/comment_edit.h"
#include "userdata/comment_state.h"
#include "support/answering_editor.h"
#include "foundation/race_key_text.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_palette.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// These tests open horse data screens on a fixture race card or on horse A's key, drive the user's
// commands, and compare what the screen shows with what the stores hold. Marks, comments and check
// lists live in shared state outside the screens, so a change reaches each open screen through a
// notice rather than a direct call. The view stands in for the real window: it counts repaints and
// records which mark set asked for a pop-up. Because that state outlives a test, the fixture
// resets flags and palette beforehand, and tests clear marks and list entries they made.
class CountingUmaView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void FlagsChanged(bool) override { ++repaints; }
  void UserDataShown() override { ++userShown; }
  void PopupUMarkMenu(int set) override { popups.push_back(set); }
  int repaints = 0, userShown = 0;
  std::vector<int> popups;
};

class UmaUserDataTest : public test::UmaDataSuite {
 protected:
  // The window flags and the mark palette are shared by all tests, and some tests change them: one
  // leaves the palette empty, another switches a flag on. Without this reset a test's result would
  // depend on which ran before it.
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    Shared().Mark.UmaMarks = UmaMarksDefault();
    test::FillFixtureCard(card_);
    card_.ownNode = root_;
  }
  // The check list outlives the screens, so a horse A left on it would make the next test start
  // with the check button on.
  void TearDown() override { CheckHorses().DeleteCheckHorse(test::kHorseA); }
  const std::vector<std::string>& Said() const { return env_->messenger().texts(); }

  // Screens write marks back into this card's rows, so tests both change it before opening a
  // screen and read it afterwards to see the result.
  RaceCard card_;
  CountingUmaView view_;
};

// A normal card's mark is kept under race key plus two-digit horse number ("01"), while the other
// two kinds use race key and horse key. Each case therefore reads back with its own function,
// straight from the store and not through the screen.
TEST_F(UmaUserDataTest, AMarkGoesToTheStoreOfTheCardKindAndIntoTheRow) {
  struct Case {
    uint8_t kind;
    int set;
    std::string (*stored)(const RaceCard&, int set);
  } cases[] = {
      {kCardNormal, 1, [](const RaceCard& c, int set) { return GetUmaMark(c.raceKey + "01", set); }},
      {kCardNormal, 3, [](const RaceCard& c, int set) { return GetUmaMark(c.raceKey + "01", set); }},
      {kCardTokubetsu, 1, [](const RaceCard& c, int set) { return GetTkUmaMark(c.raceKey, test::kHorseA, set); }},
      {kCardEntryList, 2, [](const RaceCard& c, int set) { return GetVdumUmaMark(c.raceKey, test::kHorseA, set); }},
  };
  for (const Case& c : cases) {
    card_.kind = c.kind;
    // A palette is a run of two-byte marks, so the first two bytes are mark 0, the one picked from
    // the menu below.
    const std::string mark = GetUmaMarkChars(c.set).substr(0, 2);
    // A new screen for each kind, opened only after the kind is set on the card.
    UmaDataScreen s(view_);
    ASSERT_TRUE(s.OpenCardUma(card_, 1));
    ASSERT_TRUE(s.plUMarkClick(c.set)) << int(c.kind);
    EXPECT_EQ(view_.popups.back(), c.set);
    ASSERT_TRUE(s.pmUMarkSClick(c.set, 0)) << int(c.kind);
    EXPECT_EQ(c.stored(card_, c.set), mark) << int(c.kind);
    // Mark sets count from 1 but the row's marks and the panels from 0, so set 3 is found at index
    // 2.
    EXPECT_EQ(card_.runners[0].OUUmaMark[static_cast<size_t>(c.set - 1)].str(), mark);
    const UMarkPanel& p = s.UMarkPanels()[static_cast<size_t>(c.set - 1)];
    EXPECT_TRUE(p.marked);
    EXPECT_EQ(p.text, mark);
    // The clear item stores two blanks; the panel shows the symbol again.
    ASSERT_TRUE(s.pmUMarkSClick(c.set, -2));
    // A cleared mark reads back as two blanks, not as an empty string.
    EXPECT_EQ(c.stored(card_, c.set), "  ") << int(c.kind);
    EXPECT_FALSE(s.UMarkPanels()[static_cast<size_t>(c.set - 1)].marked);
  }
}

TEST_F(UmaUserDataTest, ARefusedStoreKeepsTheOldMarkAndAVirtualCardTakesNone) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card_, 1));
  // Mark 1 is stored first and the refused call offers mark 0, so a row overwritten in spite of
  // the refusal would differ from the kept text.
  ASSERT_TRUE(s.pmUMarkSClick(1, 1));
  const std::string kept = card_.runners[0].OUUmaMark[0].str();
  // A horse number the store has no place for is refused.
  card_.runners[0].OUUmaban = 19;
  EXPECT_FALSE(s.pmUMarkSClick(1, 0));
  EXPECT_EQ(card_.runners[0].OUUmaMark[0].str(), kept);
  // The valid number comes back before the clear, so that the clear reaches the mark stored under
  // number 1 and leaves nothing for later tests.
  card_.runners[0].OUUmaban = 1;
  s.pmUMarkSClick(1, -2);

  card_.kind = kCardVirtual;
  UmaDataScreen v(view_);
  ASSERT_TRUE(v.OpenCardUma(card_, 1));
  for (const UMarkPanel& p : v.UMarkPanels()) EXPECT_FALSE(p.visible);
  view_.popups.clear();
  EXPECT_FALSE(v.plUMarkClick(1));
  EXPECT_TRUE(view_.popups.empty());
  EXPECT_EQ(Said().back(), SJ(u8"この仮想出馬表では馬印を打つことができません"));
  v.FunctionKeyPressed(22);  // Shift+F2 has no label on this card: nothing
  EXPECT_TRUE(view_.popups.empty());

  // Outside card mode a mark command does nothing.
  UmaDataScreen stored(view_);
  // Opened from its key the horse has no card behind it, hence no row or race to hold a mark.
  ASSERT_TRUE(stored.OpenUma(test::kHorseA, root_));
  EXPECT_FALSE(stored.plUMarkClick(1));
  EXPECT_FALSE(stored.pmUMarkSClick(1, 0));
}

TEST_F(UmaUserDataTest, TheMarkMenuStartsANewColumnAfterSixteenMarks) {
  std::string palette;
  // Twenty marks of two characters, "00" to "19": a 40-byte palette in which each mark's text is
  // its own index.
  for (int i = 0; i < 20; ++i) palette += StrFormat("%2.2d", i);
  Shared().Mark.UmaMarks = palette;
  ASSERT_EQ(UmaMarkCount(1), 20);
  const std::vector<UMarkMenuItem> items = BuildUMarkMenu(1);
  // 20 marks, then the separator, the clear item and the input item make 23.
  ASSERT_EQ(items.size(), 23u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(items[static_cast<size_t>(i)].caption, StrFormat("%2.2d", i));
    EXPECT_EQ(items[static_cast<size_t>(i)].tag, i);
    // Only index 16, the seventeenth mark, opens a column; index 19 is still in the second one.
    EXPECT_EQ(items[static_cast<size_t>(i)].newColumn, i == 16) << i;
  }
  EXPECT_TRUE(items[20].separator);
  EXPECT_EQ(items[20].caption, "-");
  EXPECT_EQ(items[21].caption, SJ(u8"クリア(&C)"));
  EXPECT_EQ(items[21].tag, -2);
  EXPECT_EQ(items[22].caption, SJ(u8"入力(&E)"));
  EXPECT_EQ(items[22].tag, -1);
  Shared().Mark.UmaMarks.clear();
  // With no marks there is no menu at all, not even the clear and input items.
  EXPECT_TRUE(BuildUMarkMenu(1).empty());
}

TEST_F(UmaUserDataTest, TheForecastCaptionAndTheCommentBar) {
  card_.kind = kCardEntryList;
  // Bracket 0 is a horse before the draw: the caption then reads 仮枠 in place of a bracket number,
  // while the horse number stays.
  card_.runners[0].OUWakuban = 0;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card_, 1));
  EXPECT_EQ(s.ForecastCommentCaption(),
            SJ(u8"[ゼルク直線ステークス]  仮枠 1番  【ゼルクエース】　"));
  card_.kind = kCardNormal;
  card_.runners[0].OUWakuban = 1;
  UmaDataScreen n(view_);
  ASSERT_TRUE(n.OpenCardUma(card_, 1));
  EXPECT_EQ(n.ForecastCommentCaption(),
            SJ(u8"[ゼルク直線ステークス]  1枠 1番  【ゼルクエース】　"));

  // A hint turns "|" into "｜"; an empty comment hides its bar.
  Shared().UmaData.WindowFlag.SetOn(uma_flag::kCardForecast, true);
  ASSERT_TRUE(SetUmaComment(test::kHorseA, "a|b", true));
  ASSERT_TRUE(SetYosKekComment(card_.raceKey + "01", SJ(u8"本命|対抗"), 0, true));
  UmaDataScreen b(view_);
  ASSERT_TRUE(b.OpenCardUma(card_, 1));
  const UmaCommentBar& bar = b.CommentBar();
  EXPECT_TRUE(bar.umaVisible);
  EXPECT_EQ(bar.uma, "a|b");
  EXPECT_EQ(bar.umaHint, SJ(u8"a｜b"));
  EXPECT_TRUE(bar.forecastVisible);
  EXPECT_EQ(bar.forecastHint, SJ(u8"本命｜対抗"));
  EXPECT_FALSE(bar.checkVisible);
  ASSERT_TRUE(DeleteUmaComment(test::kHorseA, true));
  ASSERT_TRUE(DeleteYosKekComment(card_.raceKey + "01", 0, true));
  EXPECT_FALSE(b.CommentBar().umaVisible);  // through the comment notice
  EXPECT_FALSE(b.CommentBar().forecastVisible);
}

TEST_F(UmaUserDataTest, TheCheckHorseInEveryOpenWindow) {
  UmaDataScreen a(view_);
  ASSERT_TRUE(a.OpenUma(test::kHorseA, root_));
  // The second window has its own view and is opened from the card, so the test covers both ways
  // of opening a horse.
  CountingUmaView otherView;
  UmaDataScreen b(otherView);
  ASSERT_TRUE(b.OpenCardUma(card_, 1));
  EXPECT_EQ(a.CheckShow().caption, SJ(u8"ﾁｪｯｸ馬OFF"));
  EXPECT_FALSE(a.CheckShow().checked);

  // Only the first window gets the command; the second can show type 3 only by following the
  // shared list.
  a.pmEntryCUmaClick(3);
  for (const UmaDataScreen* s : {&a, &b}) {
    const CheckHorseShow& c = s->CheckShow();
    EXPECT_TRUE(c.checked);
    EXPECT_EQ(c.caption, SJ(u8"ﾁｪｯｸ馬"));
    EXPECT_EQ(c.type, 3);
    EXPECT_EQ(c.label, SJ(u8"チェック馬コメント[") + CheckHorseList::CheckHorseTypeName(3) + "]");
    EXPECT_EQ(c.date, "[" + CheckHorses().entry(CheckHorses().FindCheckHorse(test::kHorseA)).date + "]");
    EXPECT_TRUE(s->CommentBar().checkVisible);
  }
  // The type number is padded to two places, so 3 gives " 3".
  EXPECT_EQ(CheckTypeItemCaption(3), " 3" + SJ(u8" :［") + CheckHorseList::CheckHorseTypeName(3) + SJ(u8"］ 　"));

  // Removed in one window: every window's button is off and its bar hidden.
  b.pmDelCheckUmaClick();
  // A negative index means that the horse is not on the list.
  EXPECT_LT(CheckHorses().FindCheckHorse(test::kHorseA), 0);
  for (const UmaDataScreen* s : {&a, &b}) {
    EXPECT_EQ(s->CheckShow().caption, SJ(u8"ﾁｪｯｸ馬OFF"));
    EXPECT_FALSE(s->CommentBar().checkVisible);
  }
  // The comment and date commands ask nothing of a horse not on the list.
  const size_t said = Said().size();
  a.pmEditCUCommClick();
  a.lbCheckUmaDateDblClick();
  EXPECT_EQ(Said().size(), said);
}

TEST_F(UmaUserDataTest, MarkNoticesRepaintOnlyForARaceOfTheHorse) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // The search below accepts only runs already read, so the runs are loaded first.
  Vlm().LoadUmaRuns(s.Horse());
  OS_UD* central = nullptr;
  // Takes the first read run with a place code from 1 to 10. The pointer goes into the horse's run
  // vector and holds only while that vector is neither resized nor replaced.
  for (OS_UD& r : s.Horse().OURuns) {
    const int place = StrToIntZ(r.OSJyoCD.view());
    if (!IsEndEntry(r) && place >= 1 && place <= 10 && IsUmaReadRun(r)) {
      central = &r;
      break;
    }
  }
  ASSERT_NE(central, nullptr);
  const std::string mark = GetUmaMarkChars(2).substr(0, 2);

  // Another race: nothing repaints.
  view_.repaints = 0;
  // The mark goes directly to the store, bypassing the screen, so only the notice can tell the
  // window about it.
  ASSERT_TRUE(SetUmaMark("0124111101", mark, false, 2));
  EXPECT_EQ(view_.repaints, 0);
  // A race of the horse: that run's mark read again, one repaint.
  ASSERT_TRUE(SetUmaMark(RunRunnerKey(*central), mark, false, 2));
  EXPECT_EQ(view_.repaints, 1);
  EXPECT_EQ(central->OSUmaMark[1].str(), mark);
  ASSERT_TRUE(SetUmaMark(RunRunnerKey(*central), "  ", false, 2));
  EXPECT_EQ(central->OSUmaMark[1].str(), "  ");
  SetUmaMark("0124111101", "  ", false, 2);

  // Standard times of the run's race: it goes back to not read.
  Shared().ChangedTimeRaceKey = RunRaceKey(*central);
  Shared().receivers().Deliver(kRefreshStandardTime);
  EXPECT_EQ(central->OSStatus, kRunNotLoaded);
  Shared().ChangedTimeRaceKey.clear();

  // Shift+F9: every run read again.
  view_.repaints = 0;
  // Shifted function keys are numbered from 20: 22 is Shift+F2 and 29 is Shift+F9.
  s.FunctionKeyPressed(29);
  for (const OS_UD& r : s.Horse().OURuns) {
    if (!IsEndEntry(r)) {
      EXPECT_TRUE(IsUmaReadRun(r) || r.OSStatus >= kRunRaceMissing) << int(r.OSStatus);
    }
  }
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(UmaUserDataTest, TheHeaderTakesTheCheckListColoursAndFollowsTheirNotices) {
  // The fixture horses carry no pedigree names: horse A is given a sire and
  // an owner, which the header reads again with every notice.
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  // Set on the screen's own horse, not in the store; the notices make the header look these names
  // up in the check lists.
  s.Horse().OUFName = SJ(u8"ゼルクサイアー");
  s.Horse().OUOwnrName = SJ(u8"ゼルク馬主");
  // The lists are keyed by the name without its padding blanks.
  const std::string sire(TrimBlanks(s.Horse().OUFName.view()));
  const std::string owner(TrimBlanks(s.Horse().OUOwnrName));
  ASSERT_FALSE(sire.empty());
  ASSERT_FALSE(owner.empty());
  EXPECT_FALSE(s.Header().ketto[0].raised);
  EXPECT_FALSE(s.Header().owner.raised);

  // Registered: the notices colour the panels in every open window.
  ASSERT_TRUE(CheckSires().Register(sire, 5));
  ASSERT_TRUE(CheckOwners().Register(owner, 3));
  EXPECT_TRUE(s.Header().ketto[0].raised);
  EXPECT_EQ(s.Header().ketto[0].back, CheckSires().TypeColor(5, -1));
  EXPECT_TRUE(s.Header().owner.raised);
  EXPECT_EQ(s.Header().owner.hint, SJ(u8"チェック馬主タイプ名 [ ") + CheckTypeName2(3, "Type ") + " ]");
  EXPECT_FALSE(s.Header().breeder.raised);

  // "チェック種牡馬タイプ名を表示する": the dam panel shows the sire's type.
  s.mmDispTypeNameClick(true);
  EXPECT_TRUE(s.Header().kettoTypeNames);
  // Panel 0 is the sire, 1 the dam and 3 the dam's sire. The type name takes over the dam's text,
  // and her name returns when the option is switched off.
  EXPECT_EQ(s.Header().ketto[1].text, "[ " + CheckTypeName(5, "Type ") + " ]");
  EXPECT_EQ(s.Header().ketto[3].text, "");  // the dam's sire is not listed
  s.mmDispTypeNameClick(false);
  EXPECT_EQ(s.Header().ketto[1].text, std::string(TrimBlanks(s.Horse().OUMName.view())));

  // The lists are shared, so both names are removed again; the two refresh codes then make the
  // header drop its colours and the owner hint fall back to the plain name.
  CheckSires().Delete(sire);
  CheckOwners().Delete(owner);
  Shared().receivers().Deliver(kRefreshCheckSire);
  Shared().receivers().Deliver(kRefreshCheckOwnerBreeder);
  EXPECT_FALSE(s.Header().ketto[0].raised);
  EXPECT_FALSE(s.Header().owner.raised);
  EXPECT_EQ(s.Header().owner.hint, s.Horse().OUOwnrName);
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(UmaUserDataTest, TheCommentEditorsTakeTheirCaptions) {
  test::AnsweringEditor editor;
  // The editor pointer is shared, while the answering editor lives only as long as this test, so
  // the previous one is kept to be put back.
  CommentEditorDialog* before = Comments().editor;
  Comments().editor = &editor;
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenCardUma(card_, 1));
  s.mnEditUmaComClick();
  Vlm().LoadUmaRuns(s.Horse());
  int run = -1;
  // Stops at the first read run with a place code from 1 to 10, and keeps its index because the
  // comment command takes an index and not a run.
  for (int i = 0; i < s.RunCount() && run < 0; ++i) {
    const OS_UD& r = s.Horse().OURuns[static_cast<size_t>(i)];
    const int place = StrToIntZ(r.OSJyoCD.view());
    if (IsUmaReadRun(r) && place >= 1 && place <= 10) run = i;
  }
  ASSERT_GE(run, 0);
  const OS_UD& r = s.Horse().OURuns[static_cast<size_t>(run)];
  const std::string race = "[" + RaceKeyText(RunRaceKey(r), 8) + "] " + std::string(TrimBlanks(r.OSRaceName.view()));
  // Command 41 edits the horse's result comment for that run and 48 the comment on the race
  // itself, which is why only the first title names the horse.
  s.EditRunComment(41, run);
  s.EditRunComment(48, run);
  Comments().editor = before;
  // One request for each command, in the order called: horse, result, race.
  ASSERT_EQ(editor.requests.size(), 3u);
  EXPECT_EQ(editor.requests[0].title, SJ(u8"【ゼルクエース】 の馬コメント"));
  EXPECT_EQ(editor.requests[1].title, race + SJ(u8"のゼルクエースの結果コメント"));
  EXPECT_EQ(editor.requests[2].title, race + SJ(u8"のレースコメント"));
}

}  // namespace
}  // namespace zelq

// The display limit of the horse data window over the fixture horses: the
// conditions of the panel case by case, the reference month of the season
// items, the card race taken over on the first show, the course group, the
// switch and what the grid and the race lists handed on make of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/color.h"
#include "foundation/settings_sections.h"
#include "foundation/str_format.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_gentei.h"
#include "screens/racecard/card/card_race_card.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"
#include "userdata/userdata_dialogs.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

// Records two kinds of notification separately: the panel being shown or hidden, and the repaint
// that follows a change. Tests compare the counters before and after an action.
class GenteiView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void GenteiShown() override { ++shown; }
  void FlagsChanged(bool) override { ++repaints; }
  int shown = 0, repaints = 0;
};

// Picks the first course group and keeps the course it was asked for.
class PickFirstGroup : public UserDataDialogs {
 public:
  bool InputText(std::string_view, std::string_view, std::string&) override { return false; }
  std::string SelectRaceMark(bool, bool) override { return {}; }
  int SelectCheckType(int, int, std::string_view, int) override { return -1; }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
  int SelectCourseGroup(std::string_view raceId, int distance, int trackCode) override {
    asked = std::string(raceId) + "/" + std::to_string(distance) + "/" + std::to_string(trackCode);
    return 0;
  }
  std::string asked;
};

// Each test gets a new screen on horse A with the limit switched off. Panel conditions, selected
// row and runs read so far therefore do not carry over.
class UmaGenteiTest : public test::UmaDataSuite {
 protected:
  void SetUp() override {
    // The window flags live in shared settings and have to be reset before the screen is built on
    // them.
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    s_ = std::make_unique<UmaDataScreen>(view_);
    ASSERT_TRUE(s_->OpenUma(test::kHorseA, root_));
  }
  // Run i of the horse, read from the store.
  OS_UD& ReadRun(int i) {
    const bool on = s_->GenteiOn();
    if (!on) s_->mmGenteiClick(true);
    s_->PassesGentei(i);
    if (!on) s_->mmGenteiClick(false);
    return s_->Horse().OURuns[static_cast<size_t>(i)];
  }
  // Starts from the default panel each time, so a condition set by one case cannot remain active
  // in the next.
  void Limit(const std::function<void(UmaGentei&)>& set) {
    UmaGentei g;
    set(g);
    s_->SetGentei(g);
  }
  static std::string Month(int m) { return StrFormat("%2.2d", m); }

  // Declared before the screen that is built on it, so it is destroyed after it.
  GenteiView view_;
  std::unique_ptr<UmaDataScreen> s_;
};

// A copy of a stored run (2023-11-10 東京 turf 1600 m, read) changed case by
// case, tested against conditions set from the defaults.
TEST_F(UmaGenteiTest, EachConditionOfThePanel) {
  const OS_UD base = ReadRun(3);
  ASSERT_EQ(base.OSStatus, kRunLoaded);
  ASSERT_EQ(base.OSJyoCD.str(), "05");
  // Without this the limit would be off and each run would pass, whatever the conditions.
  s_->mmGenteiClick(true);
  using Set = std::function<void(UmaGentei&)>;
  using Change = std::function<void(OS_UD&)>;
  const auto finish = [](int item) -> Set { return [item](UmaGentei& g) { g.finish = item; }; };
  const auto order = [](int w) -> Change { return [w](OS_UD& r) { r.OSKakutei = static_cast<uint8_t>(w); }; };
  const auto style = [](int item) -> Set { return [item](UmaGentei& g) { g.style = item; }; };
  // Running style is judged from the corner positions relative to the field, so the field size is
  // fixed at 16 with them. Moving from 12th through 8th to 3rd is accepted as 先行 and refused as 逃げ
  // or 中団・後方.
  const auto corners = [](int a, int b, int c) -> Change {
    return [=](OS_UD& r) {
      r.OSCorner2 = static_cast<uint8_t>(a), r.OSCorner3 = static_cast<uint8_t>(b), r.OSCorner4 = static_cast<uint8_t>(c);
      r.OSTorokuTosu = 16;
    };
  };
  const auto season = [](int item) -> Set { return [item](UmaGentei& g) { g.season = item; }; };
  const auto month = [](int m) -> Change { return [m](OS_UD& r) { r.OSMonth = Month(m); }; };
  const Set mile = [](UmaGentei& g) { g.distanceOn = true; };  // 1600 ± 200
  const auto metres = [](int d) -> Change { return [d](OS_UD& r) { r.OSKyori = static_cast<uint16_t>(d); }; };
  // The four switches belong to the going codes 1 to 4. A run with code 0 has no going to compare
  // and passes.
  const Set onlyGood = [](UmaGentei& g) { g.going = {true, false, false, false}; };
  const auto going = [](int b) -> Change { return [b](OS_UD& r) { r.OSBaba = static_cast<uint8_t>(b); }; };
  const auto cls = [](int item, int how) -> Set {
    return [=](UmaGentei& g) { g.classOn = true, g.classItem = item, g.classHow = how; };
  };
  const auto classCode = [](int c) -> Change { return [c](OS_UD& r) { r.OSClass = static_cast<uint8_t>(c); }; };
  // Handicap and fillies are read from different parts of the code: 0x10 is a handicap, 0x02 a
  // fillies' race, and 0x12 passes both "のみ" conditions.
  const auto joken = [](int j) -> Change { return [j](OS_UD& r) { r.OSJoken = static_cast<uint8_t>(j); }; };
  const Set handicapOnly = [](UmaGentei& g) { g.handicapOnly = true; };
  const Set handicapNot = [](UmaGentei& g) { g.handicapNot = true; };
  const Set filliesOnly = [](UmaGentei& g) { g.filliesOnly = true; };
  const Set filliesNot = [](UmaGentei& g) { g.filliesNot = true; };
  // In tenths of a second, so 5 is 0.5 s. A clear winner has a negative margin: -3 is within 0.2
  // s. A run without a margin passes even "2.0秒上".
  const auto margin = [](int m) -> Change { return [m](OS_UD& r) { r.OSTimeSa = m; }; };
  const auto surface = [](int kind) -> Set { return [kind](UmaGentei& g) { g.surface = kind; }; };
  // The jump flag goes before the dirt flag: with both set, the run counts as 障 and not as ダ.
  const auto flags = [](int f) -> Change { return [f](OS_UD& r) { r.OSCourseFlags = static_cast<uint8_t>(f); }; };
  const Set field = [](UmaGentei& g) { g.fieldOn = true, g.fieldLow = 4, g.fieldHigh = 8; };
  const auto runners = [](int n) -> Change { return [n](OS_UD& r) { r.OSTorokuTosu = static_cast<uint8_t>(n); }; };
  // Tenths of a kilogram, both ends included: 560 passes and 565 does not.
  const Set weight = [](UmaGentei& g) { g.weightOn = true, g.weightLow = 480, g.weightHigh = 560; };
  const auto carried = [](int w) -> Change { return [w](OS_UD& r) { r.OSFutan = static_cast<uint16_t>(w); }; };
  const Set none = [](UmaGentei&) {};
  const Change same = [](OS_UD&) {};
  struct Case {
    const char* what;
    Set set;
    Change change;
    bool passes;
  };
  // Missing values are settled by the condition: without a position a run passes "4着以下" but not
  // "5着以内", and month 13 passes nothing but "全て". The winter item wraps over the year, so
  // December, January and February pass while November and March fail. Ranges include both ends,
  // with 1399 and 1801 m just outside 1600 ± 200.
  const Case cases[] = {
      {"the defaults", none, same, true},
      {"4着以下 without a position", finish(5), order(0), true},
      {"5着以内 without a position", finish(1), order(0), false},
      {"5着以内 5th", finish(1), order(5), true},
      {"4着以下 3rd", finish(5), order(3), false},
      {"6着以下 6th", finish(6), order(6), true},
      {"1着 2nd", finish(4), order(2), false},
      {"先行 マクリ", style(2), corners(12, 8, 3), true},
      {"逃げ・先行 マクリ", style(5), corners(12, 8, 3), true},
      {"逃げ マクリ", style(1), corners(12, 8, 3), false},
      {"中団・後方 マクリ", style(6), corners(12, 8, 3), false},
      {"中団(差し) 差し", style(3), corners(8, 8, 8), true},
      {"後方(追込) 追込", style(4), corners(14, 14, 14), true},
      {"先行 without corners", style(2), corners(0, 0, 0), false},
      {"12～２月 December", season(8), month(12), true},
      {"12～２月 January", season(8), month(1), true},
      {"12～２月 February", season(8), month(2), true},
      {"12～２月 March", season(8), month(3), false},
      {"12～２月 November", season(8), month(11), false},
      {"７～９月 September", season(6), month(9), true},
      {"11～12月 October", season(17), month(10), false},
      {"１～３月 month 13", season(4), month(13), false},
      {"全て month 13", season(0), month(13), true},
      {"1600±200 1400 m", mile, metres(1400), true},
      {"1600±200 1800 m", mile, metres(1800), true},
      {"1600±200 1399 m", mile, metres(1399), false},
      {"1600±200 1801 m", mile, metres(1801), false},
      {"良 only 稍重", onlyGood, going(2), false},
      {"良 only 良", onlyGood, going(1), true},
      {"良 only no going", onlyGood, going(0), true},
      {"1000万以上 500万", cls(3, kGenteiClassOrAbove), classCode(23), false},
      {"1000万以上 1000万", cls(3, kGenteiClassOrAbove), classCode(39), true},
      {"1000万以上 open", cls(3, kGenteiClassOrAbove), classCode(131), true},
      {"1000万以下 open", cls(3, kGenteiClassOrBelow), classCode(131), false},
      {"1000万のみ 1000万", cls(3, kGenteiClassOnly), classCode(39), true},
      {"G1のみ G2", cls(8, kGenteiClassOnly), classCode(179), false},
      {"ハンデ戦のみ handicap", handicapOnly, joken(0x10), true},
      {"ハンデ戦のみ handicap fillies", handicapOnly, joken(0x12), true},
      {"ハンデ戦のみ set weight", handicapOnly, joken(0x40), false},
      {"ハンデ戦以外 handicap", handicapNot, joken(0x10), false},
      {"ハンデ戦以外 allowance", handicapNot, joken(0x20), true},
      {"牝馬限定戦のみ fillies", filliesOnly, joken(0x02), true},
      {"牝馬限定戦のみ fillies handicap", filliesOnly, joken(0x12), true},
      {"牝馬限定戦のみ sire-bred", filliesOnly, joken(0x01), false},
      {"牝馬限定戦以外 fillies", filliesNot, joken(0x32), false},
      {"牝馬限定戦以外 open", filliesNot, joken(0x30), true},
      {"0.5秒上 0.5 s", finish(10), margin(5), true},
      {"0.5秒上 0.4 s", finish(10), margin(4), false},
      {"0.5秒内 0.6 s", finish(8), margin(6), false},
      {"0.2秒内 a clear winner", finish(7), margin(-3), true},
      {"2.0秒上 no margin", finish(13), margin(kNoTimeDifference), true},
      {"芝 dirt", surface(kGenteiSurfaceTurf), flags(kCourseDirt), false},
      {"芝 turf outer", surface(kGenteiSurfaceTurf), flags(kCourseOuter), true},
      {"ダ dirt", surface(kGenteiSurfaceDirt), flags(kCourseDirt), true},
      {"ダ jump on dirt", surface(kGenteiSurfaceDirt), flags(kCourseDirt | kCourseJump), false},
      {"障 jump on dirt", surface(kGenteiSurfaceJump), flags(kCourseDirt | kCourseJump), true},
      {"障 turf", surface(kGenteiSurfaceJump), flags(0), false},
      {"頭数 4～8 9 runners", field, runners(9), false},
      {"頭数 4～8 8 runners", field, runners(8), true},
      {"斤量 48～56 56.5 kg", weight, carried(565), false},
      {"斤量 48～56 56 kg", weight, carried(560), true},
  };
  for (const Case& c : cases) {
    Limit(c.set);
    // A new copy for each case, because the change is made in place and would otherwise add up
    // over the table.
    OS_UD run = base;
    c.change(run);
    EXPECT_EQ(s_->PassesGentei(run), c.passes) << c.what;
  }
  // The arrival order while "確定着順で表示" is off.
  OS_UD placedDown = base;
  // First past the post but confirmed fourth. The condition is "1着", so the run fails on the
  // confirmed order and passes as soon as the flag switches to the arrival order.
  placedDown.OSNyusen = 1;
  placedDown.OSKakutei = 4;
  Limit(finish(4));
  EXPECT_FALSE(s_->PassesGentei(placedDown));
  s_->SetFlag(uma_flag::kKakuteiJun, false);
  EXPECT_TRUE(s_->PassesGentei(placedDown));
}

// PassesGentei writes the outcome of reading into the run it is given. With the limit off the
// status stays untouched; with it on the race is looked up, not found and marked missing, and the
// run fails.
TEST_F(UmaGenteiTest, OffEveryRunPassesAndOnARaceNotStoredFails) {
  OS_UD ghost = ReadRun(3);
  ghost.OSStatus = kRunNotLoaded;
  ghost.OSKai = 'Z';  // a meeting never held
  EXPECT_FALSE(s_->GenteiOn());
  EXPECT_TRUE(s_->PassesGentei(ghost));
  EXPECT_EQ(ghost.OSStatus, kRunNotLoaded);  // not even read
  for (int i = 0; i < test::kRunsA; ++i) EXPECT_TRUE(s_->PassesGentei(i)) << i;
  // The end entry is refused even with the limit off, so a loop over the list cannot take it for a
  // run.
  EXPECT_FALSE(s_->PassesGentei(test::kRunsA));  // the end entry is no run
  s_->mmGenteiClick(true);
  EXPECT_FALSE(s_->PassesGentei(ghost));
  EXPECT_EQ(ghost.OSStatus, kRunRaceMissing);
  // With the defaults every stored run passes.
  for (int i = 0; i < test::kRunsA; ++i) EXPECT_TRUE(s_->PassesGentei(i)) << i;
}

// Horse E ran once a year at each central racecourse; A also abroad and at
// a local course.
TEST_F(UmaGenteiTest, RacecourseGroups) {
  UmaDataScreen e(view_);
  ASSERT_TRUE(e.OpenUma(test::kHorseE, root_));
  e.mmGenteiClick(true);
  s_->mmGenteiClick(true);
  // The central codes that "中央4場" (5, 6, 8, 9) leaves over, so the two items split 1 to 10 between
  // them.
  const std::vector<int> local{1, 2, 3, 4, 7, 10};
  const auto isLocal = [&](int p) { return std::find(local.begin(), local.end(), p) != local.end(); };
  struct Case {
    int item;
    std::function<bool(int)> central;  // which codes 1-10 pass
    bool away;                         // local and overseas runs pass
  };
  const Case cases[] = {
      {4, [](int p) { return p == 5; }, false},                                   // 東京
      {10, [](int p) { return p == 5 || p == 6 || p == 8 || p == 9; }, false},    // 中央4場
      {11, isLocal, false},                                                       // ローカル
      {12, [](int) { return false; }, true},                                      // 地方海外
      {17, [](int p) { return p == 5 || p == 6; }, false},                        // 東京・中山
      {18, [](int p) { return p == 8 || p == 9; }, false},                        // 京都・阪神
  };
  for (const Case& c : cases) {
    UmaGentei g;
    // The item has no effect until its condition is switched on.
    g.placeOn = true;
    g.place = c.item;
    e.SetGentei(g);
    s_->SetGentei(g);
    for (int i = 0; i < test::kRunsE; ++i) {
      // Called for its side effect: the run must have been read before its racecourse code is used
      // to work out the expected result.
      e.PassesGentei(i);
      const OS_UD& r = e.Horse().OURuns[static_cast<size_t>(i)];
      const int p = std::stoi(r.OSJyoCD.str());
      EXPECT_EQ(e.PassesGentei(i), c.central(p)) << c.item << " at " << p;
    }
    // Horse A's run 1 is the overseas one and run 2 the local one.
    EXPECT_EQ(s_->PassesGentei(1), c.away) << c.item << " overseas";
    EXPECT_EQ(s_->PassesGentei(2), c.away) << c.item << " local";
  }
}

// Outside card mode "当該月" and its neighbours read the selected row's
// month; in card mode the card race's, whichever row is selected.
TEST_F(UmaGenteiTest, TheSeasonsReferenceMonth) {
  s_->mmGenteiClick(true);
  OS_UD& selected = ReadRun(3);
  // Written into the screen's own run, so that selecting its row makes December the reference. The
  // row number is the run's index plus one: run 3 is row 4.
  selected.OSMonth = "12";
  s_->SetCurrentRow(4);
  const OS_UD base = selected;
  UmaGentei g;
  g.season = 3;  // 当該月±2月
  s_->SetGentei(g);
  EXPECT_TRUE(s_->GenteiFollowsRow());
  // December ± 2 wraps over the year end: October, November, December, January and February pass,
  // March to September do not.
  for (int m = 1; m <= 12; ++m) {
    OS_UD run = base;
    run.OSMonth = Month(m);
    EXPECT_EQ(s_->PassesGentei(run), m >= 10 || m <= 2) << m;
  }
  // Another row: its month (October) is the reference.
  ReadRun(4);
  ASSERT_EQ(s_->Horse().OURuns[4].OSMonth.str(), "10");
  // October is now the reference, so the same item reaches from August to December. December still
  // passes and January no longer does, although the panel was not touched.
  s_->SetCurrentRow(5);
  OS_UD run = base;
  run.OSMonth = "12";
  EXPECT_TRUE(s_->PassesGentei(run));
  run.OSMonth = "01";
  EXPECT_FALSE(s_->PassesGentei(run));
  g.season = 1;  // 当該月
  s_->SetGentei(g);
  run.OSMonth = "10";
  EXPECT_TRUE(s_->PassesGentei(run));
  run.OSMonth = "11";
  EXPECT_FALSE(s_->PassesGentei(run));

  // Card mode: the card race's month (May).
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  {
    // The inner block ends the screen's life before the card's history node is removed.
    UmaDataScreen c(view_);
    ASSERT_TRUE(c.OpenCardUma(card, 1));
    c.mmGenteiClick(true);
    c.SetGentei(g);
    EXPECT_FALSE(c.GenteiFollowsRow());
    // Two different rows with the same outcome show that the selection has no influence in card
    // mode.
    for (int row : {1, 4}) {
      c.SetCurrentRow(row);
      run.OSMonth = "05";
      EXPECT_TRUE(c.PassesGentei(run)) << row;
      run.OSMonth = "10";
      EXPECT_FALSE(c.PassesGentei(run)) << row;
    }
  }
  Vlm().RemoveHistoryNode(card.ownNode);
}

// The card race fills in the values but switches no condition on, so opening a runner does not
// hide anything. After that the panel belongs to the user, and moving to the next runner must not
// overwrite it.
TEST_F(UmaGenteiTest, TheCardRaceGoesIntoThePanelOnTheFirstShowOnly) {
  // Outside card mode the defaults stay.
  EXPECT_EQ(s_->Gentei(), UmaGentei{});
  RaceCard card;
  card.ownNode = Vlm().AddHistoryNode(root_, nullptr, 0, "card");
  test::FillFixtureCard(card);
  // Set before the screen opens, since the panel takes its class from the header at that point.
  // Code 131 becomes item 5.
  card.header.classCode = 131;  // open
  {
    UmaDataScreen c(view_);
    ASSERT_TRUE(c.OpenCardUma(card, 1));
    EXPECT_EQ(c.Gentei().distance, 1000);
    EXPECT_EQ(c.Gentei().place, 3);      // 新潟
    EXPECT_EQ(c.Gentei().classItem, 5);  // ｵｰﾌﾟﾝ
    EXPECT_FALSE(c.Gentei().distanceOn);
    EXPECT_FALSE(c.Gentei().placeOn);
    EXPECT_FALSE(c.Gentei().classOn);
    // What the user sets stays for the next runner.
    UmaGentei g = c.Gentei();
    // All three values differ from what the card race would put in, so taking it over a second
    // time would be noticed.
    g.distance = 1800;
    g.place = 4;
    g.classItem = 2;
    c.SetGentei(g);
    c.spbNextUmaClick();
    EXPECT_EQ(c.CardRow(), 2);
    EXPECT_EQ(c.Gentei().distance, 1800);
    EXPECT_EQ(c.Gentei().place, 4);
    EXPECT_EQ(c.Gentei().classItem, 2);
  }
  Vlm().RemoveHistoryNode(card.ownNode);
}

// The group is chosen through a dialog, shown as a label and applied when its condition is on.
// Group table and dialogs are shared by the process, so both are put back at the end.
TEST_F(UmaGenteiTest, ACourseGroupPassesOnlyTheRunsOnItsCourses) {
  CourseGroupState& groups = CourseGroups();
  // A copy, not a reference, as the table itself is replaced below.
  const CourseGroupState kept = groups;
  groups.groups = {"G001,Tokyo mile,01MILE"};
  // The entry starts with the group's code G001, followed by racecourse 05, distance 1600 and
  // track code 11. It has to agree with the course of the selected run.
  groups.members = {"G001051600110000000000000000"};  // 東京 turf 1600 m
  PickFirstGroup dialogs;
  SetUserDataDialogs(&dialogs);
  s_->mmGenteiClick(true);
  // The run has to be read first, because the dialog is given its race, distance and track code.
  ReadRun(3);
  s_->SetCurrentRow(4);
  // Chosen while the condition is off: only the label changes.
  EXPECT_TRUE(s_->spbSelCourseGroupClick());
  EXPECT_EQ(dialogs.asked, "2023111005011111/1600/11");  // the selected run's course
  EXPECT_EQ(s_->CourseGroup().code, "G001");
  EXPECT_EQ(s_->CourseGroup().text, "MILE");
  // Run 0 is not on the group's course and still passes, as the choice alone does not switch the
  // condition on.
  EXPECT_TRUE(s_->PassesGentei(0));
  // Starts from the current panel, which keeps whatever else is set there, and changes one switch.
  UmaGentei g = s_->Gentei();
  g.courseGroupOn = true;
  s_->SetGentei(g);
  EXPECT_EQ(s_->Gentei().courseGroup, "G001");
  EXPECT_FALSE(s_->PassesGentei(0));  // 新潟 1000 m
  for (int i = 3; i < test::kRunsA; ++i) EXPECT_TRUE(s_->PassesGentei(i)) << i;
  // The members are looked up again at each test, so emptying the table takes effect at once and
  // even a run that passed just now fails.
  groups.members.clear();
  EXPECT_FALSE(s_->PassesGentei(3));
  // The dialogs object lives on this function's stack and must not stay registered after it
  // returns.
  SetUserDataDialogs(nullptr);
  groups = kept;
}

// The key and the menu item lead to the same switch: either way the panel is updated and the limit
// applied once more.
TEST_F(UmaGenteiTest, TheSwitchShowsThePanelAndEveryChangeIsAppliedAgain) {
  // Opening the horse may already have moved these counters, so the checks count from here.
  const int shown = view_.shown, applied = s_->LimitApplied();
  s_->FunctionKeyPressed(30);  // Shift+F10
  EXPECT_TRUE(s_->GenteiOn());
  EXPECT_EQ(view_.shown, shown + 1);
  EXPECT_EQ(s_->LimitApplied(), applied + 1);
  s_->SetFlag(uma_flag::kDispLimit, false);  // the menu item
  EXPECT_FALSE(s_->GenteiOn());
  EXPECT_EQ(view_.shown, shown + 2);
  UmaGentei g;
  g.surface = kGenteiSurfaceDirt;
  const int repaints = view_.repaints;
  // The limit is off at this point, yet the change is still applied and repainted. That makes
  // three applications: on, off and the new panel.
  s_->SetGentei(g);
  EXPECT_EQ(view_.repaints, repaints + 1);
  EXPECT_EQ(s_->LimitApplied(), applied + 3);
}

// A's dirt run (the local one) is greyed with "芝"; the central runs that
// pass are the races handed on.
TEST_F(UmaGenteiTest, TheGridGreysFailingRunsAndTheListsHandOnThePassingOnes) {
  // Grid rows count from 1, so cell(1) draws run 0 and cell(3) the local run 2.
  const auto cell = [&](int row) {
    UmaCellPlace p;
    p.row = row;
    return s_->dgUDSDrawCell(0, p);
  };
  // With true each key is two characters longer than the plain race key, 0424111101 against
  // 04241111. The limit is still off here, so no central run is left out.
  std::vector<std::string> keys = s_->GenteiRaceKeys(true);
  ASSERT_EQ(keys.size(), 12u);  // local and overseas runs are no central races
  EXPECT_EQ(keys[0], "0424111101");
  EXPECT_EQ(s_->GenteiRaceKeys(false)[0], "04241111");
  s_->mmGenteiClick(true);
  UmaGentei g;
  g.surface = kGenteiSurfaceTurf;
  s_->SetGentei(g);
  EXPECT_EQ(cell(3).style.text, vga::kSilver);  // 船橋 dirt
  EXPECT_EQ(cell(4).style.text, vga::kBlack);
  g.distanceOn = true;
  // A range of 0 leaves exactly the panel's default 1600 m. The 1000 m run drops out, the 12
  // central races become 11, and the last key is now the oldest run.
  g.distanceRange = 0;
  s_->SetGentei(g);
  keys = s_->GenteiRaceKeys(false);
  ASSERT_EQ(keys.size(), 11u);  // the 1600 m runs
  EXPECT_EQ(keys.back(), "05231111");
  EXPECT_EQ(cell(1).style.text, vga::kSilver);  // 1000 m
  // Switching off turns the greyed rows black again although the conditions are still set in the
  // panel.
  s_->mmGenteiClick(false);
  EXPECT_EQ(cell(1).style.text, vga::kBlack);
  EXPECT_EQ(cell(3).style.text, vga::kBlack);
}

}  // namespace
}  // namespace zelq

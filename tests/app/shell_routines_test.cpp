// The shell part's routines about the main window, answered by the headless
// window: child limits, open children, the menu panel, form captions, the
// tool bar, table sizes, function-key rows, the settings dialog's opener,
// cell hints and help.

#include <gtest/gtest.h>

#include "app/cell_hints.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/help_links.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ShellRoutinesTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  // The window the routines talk to unless another is set. A test writes the state they will ask
  // for into its fields and reads from it what they applied.
  HeadlessShellWindow& w() { return v().headlessWindow(); }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }
};

class Recorder final : public RefreshReceiver {
 public:
  void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
  std::vector<int> codes;
};

// The limits are read from the frame at each call: 800 - 30 = 770 wide and 600 - 30 - 25 = 545
// high. A left of 800 lies beyond 770, so the child comes back at 0.
TEST_F(ShellRoutinesTest, ChildLimitsComeFromTheWindowsFrame) {
  w().frame.clientWidth = 800;
  w().frame.clientHeight = 600;
  w().frame.statusBarVisible = true;
  w().frame.statusBarHeight = 25;
  EXPECT_EQ(v().ClientWidthLimit(), 770);
  EXPECT_EQ(v().ClientHeightLimit(), 545);
  EXPECT_EQ(v().ClampChildWidth(900), 770);
  EXPECT_EQ(v().ClampChildHeight(100), 100);
  EXPECT_EQ(v().ChildActivationPlace({800, 20}, false), (ChildPlace{0, 20}));
  HeadlessShellWindow other;
  other.frame.clientWidth = 2000;
  other.frame.clientHeight = 600;
  v().SetShellWindow(&other);
  EXPECT_EQ(v().ClientWidthLimit(), 1970);
  // A null window brings the headless one back. This also detaches the local window before it goes
  // out of scope.
  v().SetShellWindow(nullptr);
  EXPECT_EQ(v().ClientWidthLimit(), 770);
}

// Ctrl overrides the refusal: two open children then count as none and no message appears. The
// tell flag decides only about the message, never about the result.
TEST_F(ShellRoutinesTest, OpenChildrenAreRefusedUnlessCtrlIsHeld) {
  const std::string text = SJ(u8"現在開いている子画面を全て閉じてから再度実行して下さい");
  struct Case {
    int children;
    bool ctrl, tell, result;
    size_t messages;
  } cases[] = {
      {0, false, true, false, 0}, {2, false, true, true, 1},  {2, false, false, true, 0},
      {2, true, true, false, 0},  {1, false, true, true, 1},
  };
  for (const Case& c : cases) {
    const size_t before = texts().size();
    w().children = c.children;
    w().ctrl = c.ctrl;
    EXPECT_EQ(v().HasOpenChildren(c.tell), c.result) << c.children << c.ctrl << c.tell;
    ASSERT_EQ(texts().size() - before, c.messages);
    if (c.messages == 1) {
      EXPECT_EQ(texts().back(), text);
    }
  }
}

TEST_F(ShellRoutinesTest, MenuPanelShowsOnlyWhenIdleAndNothingElseIsShown) {
  std::vector<bool> shown;
  v().MenuPanelHandler = [&](bool on) { shown.push_back(on); };
  struct Case {
    int children;
    bool menu, tree, shows;
  } cases[] = {
      {0, false, false, true}, {1, false, false, false}, {0, true, false, false},
      {0, false, true, false},
  };
  for (const Case& c : cases) {
    // The handler adds to the same list in each case, so the list is emptied first.
    shown.clear();
    w().children = c.children;
    v().MenuPanelVisible = c.menu;
    v().HistoryPanelVisible = c.tree;
    v().ShowMenuPanelIfIdle();
    EXPECT_EQ(shown, c.shows ? std::vector<bool>{true} : std::vector<bool>{})
        << c.children << c.menu << c.tree;
    // Showing the panel also sets its flag, which keeps a second call from showing it again. In
    // the refused cases the flag stays as it was.
    EXPECT_EQ(v().MenuPanelVisible, c.menu || c.shows);
  }
}

TEST_F(ShellRoutinesTest, FormsAreFoundByTheBeginningOfTheirCaption) {
  w().captions = {SJ(u8"出馬表 東京11R"), SJ(u8"オッズ 東京11R"), SJ(u8"オッズ 京都11R")};
  // Two captions begin this way, and the first in window order wins: index 1, not 2.
  EXPECT_EQ(v().FindFormByCaption(SJ(u8"オッズ")), 1);
  EXPECT_EQ(v().FindFormByCaption(SJ(u8"出馬表 東京11R")), 0);
  EXPECT_EQ(v().FindFormByCaption(SJ(u8"成績")), -1);
  EXPECT_EQ(v().FindFormByCaption(SJ(u8"東京")), -1);  // only the beginning counts
  w().captions.clear();
  EXPECT_EQ(v().FindFormByCaption(""), -1);
}

// Flag 16 drives the first member of the style, 17 the second and 13 the third. The steps build on
// each other: the last style still has false at its end because flag 13 was cleared earlier and
// not set again.
TEST_F(ShellRoutinesTest, ToolbarFollowsItsThreeSwitches) {
  FlagString& f = v().MainWindow.WindowFlag;
  v().ApplyToolbarSettings();  // default: captions beside icons, flat
  EXPECT_EQ(w().toolbar, (ToolbarStyle{true, true, true}));
  f.Set(16, '0');
  f.Set(13, '0');
  v().ApplyToolbarSettings();
  EXPECT_EQ(w().toolbar, (ToolbarStyle{false, true, false}));
  f.Set(16, '1');
  f.Set(17, '0');
  v().ApplyToolbarSettings();
  EXPECT_EQ(w().toolbar, (ToolbarStyle{true, false, false}));
  EXPECT_EQ(w().toolbarApplied, 3);
}

TEST_F(ShellRoutinesTest, TableSizeSetsTheGridSizesAndBroadcastsTheLayoutCode) {
  Recorder r;
  v().receivers().Add(&r);
  // The character width depends on the screen's resolution, so it is fixed here to get the same
  // numbers on any machine.
  v().ScreenPpi = 96;
  // Argument 0 asks for the character width and 1 for the point size. The default step 1 gives 7
  // and 10, and step 4 gives 10 and 14.
  EXPECT_EQ(v().GridFontSize(0), 7);  // default "普通"
  EXPECT_EQ(v().GridFontSize(1), 10);
  v().SetTableSize(4);
  EXPECT_EQ(v().MainWindow.WindowFlag.At(6), '4');
  EXPECT_EQ(v().GridFontSize(0), 10);
  EXPECT_EQ(v().GridFontSize(1), 14);
  // A step beyond the largest leaves '4' in the flag and still broadcasts, which is why three
  // calls give three codes below.
  v().SetTableSize(9);  // beyond "極大"
  EXPECT_EQ(v().MainWindow.WindowFlag.At(6), '4');
  v().SetTableSize(0);
  EXPECT_EQ(v().GridFontSize(1), 8);
  EXPECT_EQ(r.codes, (std::vector<int>{kRefreshLayout, kRefreshLayout, kRefreshLayout}));
  v().receivers().Remove(&r);
}

// A notice is sent only when the row really changes, so the repeated Shift in the second case adds
// none. Without this check a held key that repeats would redraw the shell each time.
TEST_F(ShellRoutinesTest, FunctionKeyRowFollowsTheModifiersWhileTheBarIsShown) {
  int notices = 0;
  v().ShellChangedHandler = [&] { ++notices; };
  using Row = FunctionKeyGuide::Row;
  struct Case {
    bool shift, ctrl;
    Row row;
    int notices;
  } cases[] = {
      {true, false, Row::kShift, 1},     {true, false, Row::kShift, 1},
      {true, true, Row::kShiftCtrl, 2},  {false, true, Row::kCtrl, 3},
      {false, false, Row::kNone, 4},
  };
  for (const Case& c : cases) {
    v().UpdateFunctionKeyRow(c.shift, c.ctrl);
    EXPECT_EQ(v().FunctionKeys.frontRow(), c.row);
    EXPECT_EQ(notices, c.notices);
  }
  // With the bar hidden the modifiers are ignored: the row stays at none and no fifth notice is
  // sent.
  v().FunctionKeys.visible = false;
  v().UpdateFunctionKeyRow(true, false);
  EXPECT_EQ(v().FunctionKeys.frontRow(), Row::kNone);
  EXPECT_EQ(notices, 4);
}

// Without a handler for the request the user gets a message and the caller gets back the page it
// asked for, 13. With one, the handler's own answer is returned, here 23, and no further message
// appears.
TEST_F(ShellRoutinesTest, SettingsDialogOpenerSaysPlainlyThatItIsNotThereYet) {
  EXPECT_EQ(v().ShowSetEnvDialog(13, true), 13);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], SJ(u8"「環境設定」の画面はまだ作られていません"));

  SetEnvDialogReq seen;
  v().Screens().Set<SetEnvDialogReq>([&](const SetEnvDialogReq& r, const OpenContext&) {
    seen = r;
    return 23;
  });
  EXPECT_EQ(v().ShowSetEnvDialog(5, false), 23);
  EXPECT_EQ(seen.page, 5);
  EXPECT_FALSE(seen.showTree);
  EXPECT_EQ(texts().size(), 1u);
}

TEST_F(ShellRoutinesTest, CellHintsTakeTheirSizeFromTheSettings) {
  // Setting 4 turns the hints off, which shows as size 0. A setting outside the known ones gets
  // the 9 points of the default.
  struct Case {
    int setting, points;
  } cases[] = {{0, 8}, {1, 9}, {2, 11}, {3, 13}, {4, 0}, {7, 9}};
  for (const Case& c : cases) EXPECT_EQ(CellHintPointSize(c.setting), c.points) << c.setting;
  EXPECT_EQ(CellHintRequest(), SJ(u8"コメント"));
  EXPECT_EQ(CurrentCellHintPointSize(), 9);  // default "1"
  v().MainWindow.WindowFlag.Set(110, '4');
  EXPECT_EQ(CurrentCellHintPointSize(), 0);
  // A setting with a real size, 13 points, is put back first, so the 0 that follows can come only
  // from the free-standing window.
  v().MainWindow.WindowFlag.Set(110, '3');
  v().FreeStandingWindow = true;  // the browser is active
  EXPECT_EQ(CurrentCellHintPointSize(), 0);
}

}  // namespace
}  // namespace zelq

// The settings dialog's frame without its widgets: the page tree, the page
// and help context shown, the load and the apply order with its checks and
// change flags, and the dialog's enlargement.

#include "settings/setenv_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings_registry.h"
#include "foundation/sjis_literal.h"
#include "screens/odds/odds_settings.h"
#include "screens/results/race/results_settings.h"
#include "support/test_vlm.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Each test opens a SetEnvModel on v(), edits the copies behind m.work(), and either applies them
// or lets the model go, which stands for cancelling. The outcome is read from v(), from
// m.changes() and from the messages in texts().
class SetEnvModelTest : public test::VlmTest {
 protected:
  // Four external-index definitions, so that the screens' index numbers
  // name one and the load keeps them.
  SetEnvModelTest() { zelq::Marks().ExtIndexList.assign(4, "I,/i.csv,0,0,0,0,0"); }
  TVLM& v() { return env_.vlm(); }
  const std::vector<std::string>& texts() { return env_.messenger().texts(); }
};

// Every value of every settings key, in registration order.
std::vector<std::string> AllSettings(TVLM& v) {
  // The snapshot goes through the registry of keys, so a test can show that no registered setting
  // changed without naming them. Each entry begins with its section and key, which makes a failed
  // comparison readable.
  std::vector<std::string> out;
  for (const SettingKey& k : SettingKeys().keys()) {
    std::string value = k.section + "." + k.key + "=";
    // A key may lack a text reader or a number reader, so each is tested before it is called.
    if (k.text) value += k.text(v);
    if (k.number) value += std::to_string(k.number(v));
    out.push_back(value);
  }
  return out;
}

TEST(SetEnvPageTree, GroupsAndPagesInTableOrder) {
  const std::vector<SetEnvTreeNode> tree = BuildPageTree(SettingsPageTable());
  // Five group rows and 25 pages make 30. The size is asserted because rows up to 29 are indexed
  // below.
  ASSERT_EQ(tree.size(), 30u);
  EXPECT_EQ(tree[0].title, SJ(u8"◆フォルダ"));
  // A page of -1 marks a group row, which has no page of its own to show.
  EXPECT_EQ(tree[0].page, -1);
  EXPECT_EQ(tree[1].title, SJ(u8"基本ファイル･フォルダ"));
  EXPECT_EQ(tree[1].page, 0);
  // The parent is a row index in this same vector, not a page number.
  EXPECT_EQ(tree[1].parent, 0);
  EXPECT_EQ(tree[29].title, SJ(u8"新聞形式PDF出力設定"));
  // Pages are not numbered in row order: the last row shows page 23, not 24. Code that needs a row
  // for a page must go through FindPageNode.
  EXPECT_EQ(tree[29].page, 23);
  EXPECT_EQ(tree[29].parent, 21);  // "◆その他"
  std::vector<int> groups;
  std::vector<int> seen(kSetEnvPageCount, 0);
  for (size_t i = 0; i < tree.size(); ++i) {
    if (tree[i].page < 0) {
      groups.push_back(static_cast<int>(i));
      EXPECT_EQ(tree[i].parent, -1);
    } else {
      ++seen[tree[i].page];
      // A page belongs to the group row most recently passed, so the rows of a group must follow
      // it directly in the table.
      EXPECT_EQ(tree[i].parent, groups.back());
    }
  }
  EXPECT_EQ(groups, (std::vector<int>{0, 4, 9, 15, 21}));
  EXPECT_EQ(seen, std::vector<int>(kSetEnvPageCount, 1));  // every page once
  EXPECT_EQ(FindPageNode(tree, 18), 7);                    // "基本環境・各項目/ヘルプ"
  EXPECT_EQ(FindPageNode(tree, 21), 14);
  // The pages end at 24, and a page without a row gives -1.
  EXPECT_EQ(FindPageNode(tree, 25), -1);
}

// The context is 32001 plus the page, so page 17 has 32018 and page 19 has 32020. Page 18 would
// have 32019 but has 32026, the number after that of page 24.
TEST(SetEnvPageTree, HelpContextsRunByPageExceptPage18) {
  const struct {
    int page, context;
  } cases[] = {{0, 32001},  {1, 32002},  {17, 32018}, {18, 32026},
               {19, 32020}, {23, 32024}, {24, 32025}};
  for (const auto& c : cases) EXPECT_EQ(SetEnvPageInfoAt(c.page).helpContext, c.context) << c.page;
  // The number skipped by page 18 must not turn up on another page.
  for (int p = 0; p < kSetEnvPageCount; ++p) EXPECT_NE(SetEnvPageInfoAt(p).helpContext, 32019);
}

// A page is given by number and turns into three things: the page shown, its tree row and its help
// context. A number outside the table falls back to page 0 at row 1, while the wish to show the
// tree is kept as given.
TEST_F(SetEnvModelTest, OpeningAtAPageShowsItWithItsHelpContext) {
  const struct {
    int page;
    bool tree;
    int shown, node, context;
  } cases[] = {{-1, true, 0, 1, 32001},
               {21, false, 21, 14, 32022},
               {18, true, 18, 7, 32026},
               {23, true, 23, 29, 32024},
               {12, false, 12, 17, 32013},
               // A page no tree row shows (a damaged settings file): the first.
               {25, true, 0, 1, 32001},
               {999, false, 0, 1, 32001}};
  for (const auto& c : cases) {
    SetEnvModel m(v());
    // Before a page is opened, the context is already that of the first page, so help works from
    // the start.
    EXPECT_EQ(m.helpContext(), kSetEnvFirstHelpContext);
    m.OpenAtPage(c.page, c.tree);
    EXPECT_EQ(m.activePage(), c.shown) << c.page;
    EXPECT_EQ(m.selectedNode(), c.node) << c.page;
    EXPECT_EQ(m.helpContext(), c.context) << c.page;
    EXPECT_EQ(m.treeShown(), c.tree) << c.page;
  }
}

// Clicking a group moves the selection to its row and returns -1, while the page on screen and its
// help stay. The selected row and the active page can therefore disagree, and neither may be
// worked out from the other.
TEST_F(SetEnvModelTest, AGroupRowKeepsThePageAndItsContext) {
  SetEnvModel m(v());
  m.OpenAtPage(21, true);
  for (const int group : {0, 4, 9, 15, 21}) {
    EXPECT_EQ(m.ClickNode(group), -1);
    EXPECT_EQ(m.activePage(), 21);
    EXPECT_EQ(m.helpContext(), 32022);
    EXPECT_EQ(m.selectedNode(), group);
  }
  // A row number beyond the tree is answered with -1, like a group.
  EXPECT_EQ(m.ClickNode(99), -1);  // no row
  // Row 7 shows page 18, and the help context changes along with the page.
  EXPECT_EQ(m.ClickNode(7), 18);
  EXPECT_EQ(m.helpContext(), 32026);
}

TEST_F(SetEnvModelTest, APageIsPreparedBeforeItIsShownAndRefreshedAfter) {
  SetEnvModel m(v());
  std::vector<std::string> calls;
  // The first hook runs before the active page changes and the second after it. Each notes the
  // active page at its call, which is what proves the order.
  m.SetPageHooks(
      [&](int p) {
        calls.push_back("prepare " + std::to_string(p) + " on " + std::to_string(m.activePage()));
      },
      [&](int p) {
        calls.push_back("shown " + std::to_string(p) + " on " + std::to_string(m.activePage()));
      });
  m.OpenAtPage(11, false);
  m.ClickNode(9);  // a group: nothing
  // Page 11 is prepared while page 0 is still active and reported as shown once it is active
  // itself. The click on the group adds no call.
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare 11 on 0", "shown 11 on 11"}));
}

TEST_F(SetEnvModelTest, TheLastPageUsedComesFirst) {
  // The stored number is read when the model is asked for the last page. The negative value below
  // shows that a damaged one leads to page 0.
  v().SettingsPage = 22;
  SetEnvModel m(v());
  m.SelectLastUsedPage();
  EXPECT_EQ(m.activePage(), 22);
  EXPECT_EQ(m.helpContext(), 32023);
  v().SettingsPage = -5;
  SetEnvModel n(v());
  n.SelectLastUsedPage();
  EXPECT_EQ(n.activePage(), 0);
}

TEST_F(SetEnvModelTest, TheLoadCopiesEverythingAndClearsFlagsTheControlsSet) {
  v().Mark.UmaMarks = "ABCD";
  v().UmaLinkList.items = {"a", "b"};
  // These numbers need the four definitions from the fixture; with fewer the load would not keep
  // them.
  v().Part<ResultsState>().IndexNo = {4, 3, 2, 1};
  v().Part<OddsWindowState>().JikeiARate = 17;
  SetEnvModel m(v());
  // The callback plays the part of controls whose change handlers fire while they are being
  // filled. LoadSettings clears the flags after it has run; otherwise merely opening the dialog
  // would count as a change.
  m.LoadSettings([&] {
    m.changes().ChangedDisplay = true;  // a change handler while loading
    m.changes().ChangedJikeiCond = true;
  });
  EXPECT_EQ(m.changes(), SetEnvChanges{});
  EXPECT_EQ(m.work().Mark.UmaMarks, "ABCD");
  EXPECT_EQ(m.work().UmaLinks, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(m.work().SeisekiIndexNo, (std::array<int, 4>{4, 3, 2, 1}));
  EXPECT_EQ(m.work().JikeiARate, 17);
  // The two links are copied to UmaLinks, while LinkWork starts empty.
  EXPECT_TRUE(m.work().LinkWork.empty());
}

// Loading and applying must be an exact round trip. A value altered by its copy would show up
// either as a flag or as a difference between the two snapshots.
TEST_F(SetEnvModelTest, OkWithNothingChangedSetsNoFlag) {
  const std::vector<std::string> before = AllSettings(v());
  SetEnvModel m(v());
  m.LoadSettings();
  m.ApplySettings();
  EXPECT_EQ(m.changes(), SetEnvChanges{});
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(AllSettings(v()), before);
}

// The edits touch flags, colours, marks, folders, texts, indexes and links, all in the working
// copies. The model then goes out of scope without ApplySettings, and the snapshot must match the
// first one.
TEST_F(SetEnvModelTest, CancelAfterEditsLeavesEverySettingAsItWas) {
  const std::vector<std::string> before = AllSettings(v());
  {
    SetEnvModel m(v());
    m.LoadSettings();
    SettingsWork& w = m.work();
    w.MainWindow.WindowFlag.SetSlice(1, "0000000000");
    w.MainWindow.BackColor3 = 1;
    w.Mark.RaceMarks = "XXXX";
    w.OddsFile.JikeiCond[1] = "1";
    w.Folders.VelmorDir = "/elsewhere/";
    w.Folders.CheckUmaFile = "/elsewhere/CHECKUMA.LST";
    w.TextOut.HtmlFooter.clear();
    w.SeisekiIndexNo = {9, 9, 9, 9};
    w.UmaLinks.push_back("x");
    m.ClickNode(3);
  }
  EXPECT_EQ(AllSettings(v()), before);
  // The link list is checked directly as well, in addition to the registered keys.
  EXPECT_TRUE(v().UmaLinkList.items.empty());
}

// The rate is three digits within the flag string, and both 80 and 200 are allowed. A bad entry is
// reported and replaced by the stored rate. If the stored rate is itself out of range, as with
// 250, then 130 takes its place.
TEST_F(SetEnvModelTest, TheScreensEnlargementMustLieIn80To200) {
  const std::string message =
      SJ(u8"画面の拡大比率の範囲は[ 80%～200% ]です．\r\n　　値を元に戻します．");
  const struct {
    const char* stored;
    const char* typed;
    bool told;
    const char* storedAfter;
    const char* typedAfter;
  } cases[] = {
      {"130", "079", true, "130", "130"},  {"130", "201", true, "130", "130"},
      {"250", "079", true, "130", "130"},  {"120", "201", true, "120", "120"},
      {"130", "0x5", true, "130", "130"},  // not a number
      {"130", "080", false, "080", "080"}, {"130", "200", false, "200", "200"},
      {"250", "150", false, "150", "150"},  // a valid value is stored with its page
  };
  for (const auto& c : cases) {
    // The cases share v(), so each sets its own starting rate before the model is loaded.
    v().MainWindow.WindowFlag.SetSlice(kLargeRateFlag, c.stored);
    // The messages pile up over the cases, so the check is on the growth since this point: one
    // more when the user is told, none otherwise.
    const size_t said = texts().size();
    SetEnvModel m(v());
    m.LoadSettings();
    m.work().MainWindow.WindowFlag.SetSlice(kLargeRateFlag, c.typed);
    m.ApplySettings();
    ASSERT_EQ(texts().size(), said + (c.told ? 1 : 0)) << c.stored << " " << c.typed;
    if (c.told) EXPECT_EQ(texts().back(), message);
    EXPECT_EQ(v().MainWindow.WindowFlag.Slice(kLargeRateFlag, 3), c.storedAfter) << c.typed;
    // The working copy is corrected together with the settings, so the two agree on the rate after
    // the apply.
    EXPECT_EQ(m.work().MainWindow.WindowFlag.Slice(kLargeRateFlag, 3), c.typedAfter) << c.typed;
  }
}

// One edit of the working copies and the flags it sets.
struct EditCase {
  // Names the case in the failure output, since the edit itself cannot be printed.
  const char* what;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*edit)(SettingsWork&);
  // The two flags expected after ApplySettings. A case with both false is a setting that may
  // change without being announced.
  bool display, markUse;
};

// Writes the opposite of the present value, so the edit is a real change whatever the default or
// an earlier case left there. A character other than "1" becomes "1".
void Flip(FlagString& f, int n) { f.Set(n, f.At(n) == '1' ? '0' : '1'); }

// Each row makes one edit, so a wrong flag points to the setting that caused it. Most rows expect
// a display change. The third background, the race marks and the exit question expect neither
// flag, and turning a mark's use on or off sets the mark flag without the display flag.
TEST_F(SetEnvModelTest, DisplayAndMarkUseChangesAreDetected) {
  const EditCase cases[] = {
      {"font size", [](SettingsWork& w) { w.MainWindow.WindowFlag.Set(6, '3'); }, true, false},
      {"cell size", [](SettingsWork& w) { w.MainWindow.CellSize = 4; }, true, false},
      {"profit colours", [](SettingsWork& w) { w.MainWindow.WindowFlag.Set(36, '2'); }, true,
       false},
      {"corrected-time colouring", [](SettingsWork& w) { w.MainWindow.WindowFlag.Set(7, '2'); },
       true, false},
      {"background 1", [](SettingsWork& w) { w.MainWindow.BackColor = 0x123456; }, true, false},
      {"background 2", [](SettingsWork& w) { w.MainWindow.BackColor2 = 0x123456; }, true, false},
      {"background 3 only", [](SettingsWork& w) { w.MainWindow.BackColor3 = 0x123456; }, false,
       false},
      {"check-type marks", [](SettingsWork& w) { w.Mark.CheckTypes[0] = 'X'; }, true, false},
      {"check-type colours", [](SettingsWork& w) { w.Mark.CheckTypeColors[3] = 'K'; }, true, false},
      {"light-blue check horses", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 25); }, true,
       false},
      {"mark 1 colour", [](SettingsWork& w) { w.MainWindow.WindowFlag.Set(26, '3'); }, true, false},
      {"mark 3 colour", [](SettingsWork& w) { w.MainWindow.WindowFlag.Set(46, '0'); }, true, false},
      {"mark 8 colour", [](SettingsWork& w) { w.MainWindow.WindowFlag.Set(87, '0'); }, true, false},
      {"mark 5 title", [](SettingsWork& w) { w.MainWindow.UMarkTitle[5] = "X"; }, true, false},
      {"check jockeys", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 8); }, true, false},
      {"check trainers", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 9); }, true, false},
      {"jockey base data", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 69); }, true, false},
      {"foreign initials", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 108); }, true,
       false},
      {"comment font", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 39); }, true, false},
      {"female colour", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 40); }, true, false},
      {"broodmares", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 41); }, true, false},
      {"racing viewer", [](SettingsWork& w) { Flip(w.Entd.WindowFlag, 9); }, true, false},
      {"abnormal votes", [](SettingsWork& w) { Flip(w.OddsWindowMode, 13); }, true, false},
      {"abnormal rate", [](SettingsWork& w) { Flip(w.OddsWindowMode, 18); }, true, false},
      {"abnormal share value", [](SettingsWork& w) { w.JikeiASahre = 51; }, true, false},
      {"results index", [](SettingsWork& w) { w.SeisekiIndexNo[3] = 7; }, true, false},
      {"results switch", [](SettingsWork& w) { Flip(w.SeisekiWindowFlag, 6); }, true, false},
      {"card index", [](SettingsWork& w) { w.DenmaMain.IndexNo[0] = 7; }, true, false},
      {"card switch", [](SettingsWork& w) { Flip(w.DenmaMain.WindowFlag, 20); }, true, false},
      {"horse-data index", [](SettingsWork& w) { w.UmaData.IndexNo[2] = 7; }, true, false},
      {"horse-data switch", [](SettingsWork& w) { Flip(w.UmaData.WindowFlag, 14); }, true, false},
      {"date format", [](SettingsWork& w) { w.MainWindow.WindowFlag.SetSlice(75, "10"); }, true,
       false},
      {"time format", [](SettingsWork& w) { w.MainWindow.WindowFlag.SetSlice(97, "07"); }, true,
       false},
      {"demotion test", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 96); }, true, false},
      {"rest weeks", [](SettingsWork& w) { w.MainWindow.WindowFlag.SetSlice(111, "15"); }, true,
       false},
      {"long rest weeks", [](SettingsWork& w) { w.MainWindow.WindowFlag.SetSlice(113, "40"); },
       true, false},
      {"large buttons", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 118); }, true, false},
      {"enlargement",
       [](SettingsWork& w) { w.MainWindow.WindowFlag.SetSlice(kLargeRateFlag, "150"); }, true,
       false},
      {"race marks only", [](SettingsWork& w) { w.Mark.RaceMarks += "ABCD"; }, false, false},
      {"exit question only", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 15); }, false,
       false},
      {"mark 5 in use", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 79); }, false, true},
      {"mark 2 in use", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 43); }, false, true},
      {"mark 8 in use", [](SettingsWork& w) { Flip(w.MainWindow.WindowFlag, 82); }, false, true},
  };
  // The cases run on the same v(), and each apply stays for the next one. A new row must therefore
  // set a value that differs from what the rows before it left, or no change is found.
  for (const EditCase& c : cases) {
    // A new model per case starts with clear flags, so a flag set by one edit cannot leak into the
    // next.
    SetEnvModel m(v());
    m.LoadSettings();
    c.edit(m.work());
    m.ApplySettings();
    EXPECT_EQ(m.changes().ChangedDisplay, c.display) << c.what;
    EXPECT_EQ(m.changes().ChangedUmaMarkUse, c.markUse) << c.what;
    // None of these edits touches what this flag stands for, so it must stay clear throughout.
    EXPECT_FALSE(m.changes().ChangedStxFile) << c.what;
  }
}

TEST_F(SetEnvModelTest, AChangedTimeSeriesConditionIsADisplayChange) {
  SetEnvModel m(v());
  m.LoadSettings();
  // The flag is set after the load because LoadSettings clears it. ApplySettings then turns it
  // into a display change although the working copies are untouched.
  m.changes().ChangedJikeiCond = true;
  m.ApplySettings();
  EXPECT_TRUE(m.changes().ChangedDisplay);
}

// SetLarge takes the wanted state, the dialog's present height and the height of the screen. It
// returns the old and new percentages, from which the dialog can be rescaled.
TEST_F(SetEnvModelTest, TheEnlargedDialogMustFitTheScreen) {
  const std::string message =
      SJ(u8"[環境設定]"
         u8"\r\n\r\n画面を拡大すると縦方向が表示しきれませんので、拡大の指定を解除します．\r\n"
         u8"拡大する場合には、環境設定の「画面表示」で拡大時の比率を調整して下さい．");
  // The dialog uses the same stored rate as the screens, so 150 here makes the enlargement one and
  // a half times.
  v().MainWindow.WindowFlag.SetSlice(kLargeRateFlag, "150");
  SetEnvModel m(v());
  EXPECT_FALSE(m.large());
  // 540 x 150% = 810 does not fit 800: refused and unticked.
  SetEnvModel::Rescale r = m.SetLarge(true, 540, 800);
  EXPECT_FALSE(m.large());
  // Equal values mean that nothing is to be rescaled, so a caller can treat a refusal like any
  // other result.
  EXPECT_EQ(r.from, r.to);
  EXPECT_EQ(m.scalePercent(), 100);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], message);
  // 540 x 150% = 810 fits 810.
  r = m.SetLarge(true, 540, 810);
  EXPECT_TRUE(m.large());
  EXPECT_EQ(r.from, 100);
  EXPECT_EQ(r.to, 150);
  // Going back starts from the enlarged height: 810 at 150 percent returns to 540 at 100.
  r = m.SetLarge(false, 810, 810);
  EXPECT_EQ(r.from, 150);
  EXPECT_EQ(r.to, 100);
  // The count is still one, so neither the accepted enlargement nor the way back showed a message.
  EXPECT_EQ(texts().size(), 1u);
}

// The box is flag 20 of WindowFlag2. It is read when a model is made and written by StoreLarge,
// with no ApplySettings in between, so it does not depend on the rest of the dialog being applied.
TEST_F(SetEnvModelTest, TheLargeBoxIsKeptInTheSettings) {
  v().MainWindow.WindowFlag2.SetOn(20, true);
  {
    SetEnvModel m(v());
    // The box is already ticked before LoadSettings is called, so the dialog can open at the right
    // size.
    EXPECT_TRUE(m.large());
    m.SetLarge(false, 500, 1000);
    m.StoreLarge();
  }
  EXPECT_FALSE(v().MainWindow.WindowFlag2.IsOn(20));
  SetEnvModel m(v());
  // A height of 500 fits into 1000 even at the highest allowed rate of 200 percent, so the result
  // does not hang on the default rate.
  m.SetLarge(true, 500, 1000);
  m.StoreLarge();
  EXPECT_TRUE(v().MainWindow.WindowFlag2.IsOn(20));
}

}  // namespace
}  // namespace zelq

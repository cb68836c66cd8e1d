/*
 * Builds small trees of fake screens under two roots and checks how the history orders, selects,
 * renames and removes them. Open adds a screen below a root or another screen; the calls under
 * test then go either to the history itself or through the TVLM, which also looks after messages,
 * the menu panel and the function keys. Screens write their show and close calls to a shared log,
 * so the order of calls can be compared as well as the tree that is left.
 */
#include "app/window_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

// A screen that removes its node when it closes, as every screen does.
struct FakeScreen : HistoryWindow {
  FakeScreen(std::string n, std::vector<std::string>* log) : name(std::move(n)), log(log) {}
  std::string FormName() const override { return name; }
  void ShowWindow() override { log->push_back("show " + name); }
  void CloseWindow() override {
    log->push_back("close " + name);
    // The node goes while the history is still walking the children it closes, so these tests also
    // cover a tree that shrinks during that walk.
    Vlm().RemoveHistoryNode(node);
  }
  std::string name;
  std::vector<std::string>* log;
  WindowHistory::NodeId node = 0;
};

class WindowHistoryTest : public VlmTest {
 protected:
  // The order of the roots matters: screens under the general root come before the card screens in
  // the flat list, whichever was opened first.
  WindowHistoryTest() {
    v().GeneralRoot = h().AddRoot("general", 0);
    v().RaceCardRoot = h().AddRoot("cards", 0);
  }
  TVLM& v() { return env_.vlm(); }
  WindowHistory& h() { return v().History; }
  FakeScreen& Open(WindowHistory::NodeId parent, const std::string& name) {
    // Held by pointer because the history keeps the screen's address and the tests keep
    // references; a vector of plain screens would move them as it grows.
    screens_.push_back(std::make_unique<FakeScreen>(name, &log_));
    FakeScreen& s = *screens_.back();
    s.node = v().AddHistoryNode(parent, &s, 1, name);
    return s;
  }
  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (auto id : h().flatList()) out.push_back(h().Find(id)->caption);
    return out;
  }
  std::vector<std::unique_ptr<FakeScreen>> screens_;
  std::vector<std::string> log_;
};

TEST_F(WindowHistoryTest, AddingWithoutAParentIsRefused) {
  FakeScreen lost("fmLost", &log_);
  EXPECT_EQ(v().AddHistoryNode(0, &lost, 1, "x"), 0);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"［追加］親ノードが指定されていません"));
  // The fixture's two roots do not count as windows.
  EXPECT_EQ(h().windowCount(), 0u);
}

TEST_F(WindowHistoryTest, TheFlatListIsTheTreeInOrderAndAddingSelects) {
  FakeScreen& menu = Open(v().RaceCardRoot, "fmDden");
  Open(v().GeneralRoot, "fmSuma");
  FakeScreen& card = Open(menu.node, "fmDERK");
  Open(card.node, "fmDods");
  Open(menu.node, "fmDsei");
  // Depth first: fmDods, below fmDERK, comes before fmDsei although both lie under fmDden. fmSuma
  // leads because its root was added first.
  EXPECT_EQ(Captions(), (std::vector<std::string>{"fmSuma", "fmDden", "fmDERK", "fmDods", "fmDsei"}));
  EXPECT_EQ(h().selected(), screens_.back()->node);
  EXPECT_TRUE(h().Find(menu.node)->expanded);
}

TEST_F(WindowHistoryTest, BackAndForwardFollowTheFlatList) {
  EXPECT_FALSE(h().BackEnabled());
  FakeScreen& a = Open(v().GeneralRoot, "A");
  EXPECT_FALSE(h().BackEnabled());
  EXPECT_FALSE(h().ForwardEnabled());
  EXPECT_EQ(h().BackHint(), "");
  FakeScreen& b = Open(v().GeneralRoot, "B");
  Open(v().GeneralRoot, "C");
  v().SelectHistoryNode(b.node);
  EXPECT_TRUE(h().BackEnabled());
  EXPECT_TRUE(h().ForwardEnabled());
  EXPECT_EQ(h().BackHint(), "A" + SJ(u8"のウインドウを表示する"));
  EXPECT_EQ(h().ForwardHint(), "C" + SJ(u8"のウインドウを表示する"));
  EXPECT_EQ(h().Back(), &a);
  EXPECT_FALSE(h().BackEnabled());
  // At the first screen Back gives null and leaves the selection on A, which is why the next
  // Forward gives B and not A.
  EXPECT_EQ(h().Back(), nullptr);
  EXPECT_EQ(h().Forward(), &b);
  EXPECT_EQ(h().Forward(), screens_.back().get());
  EXPECT_FALSE(h().ForwardEnabled());
  EXPECT_EQ(h().ForwardHint(), "");
}

TEST_F(WindowHistoryTest, RenamingAGoneNodeIsReported) {
  FakeScreen& a = Open(v().GeneralRoot, "A");
  Open(v().GeneralRoot, "B");
  v().RenameHistoryNode(a.node, "A2");
  EXPECT_EQ(h().Find(a.node)->caption, "A2");
  // B, opened last, was selected until now: renaming a node also selects it.
  EXPECT_EQ(h().selected(), a.node);
  v().RemoveHistoryNode(a.node);
  v().RenameHistoryNode(a.node, "A3");
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"［名前変更］当該ノードが見つかりません"));
}

TEST_F(WindowHistoryTest, RemovingTheLastScreensResetsKeysAndShowsTheMenuPanel) {
  std::vector<bool> panel;
  v().MenuPanelHandler = [&](bool show) { panel.push_back(show); };
  v().MenuPanelVisible = false;
  FakeScreen& a = Open(v().GeneralRoot, "A");
  FakeScreen& b = Open(v().GeneralRoot, "B");
  FakeScreen& c = Open(v().GeneralRoot, "C");
  // The keys are given to C, whose node is removed first, to show that they outlive their own
  // screen's node and are reset when no screen is left.
  v().SetFunctionKeys(&c, [](void*, int) {}, 12, std::vector<std::string>(12, "x"));
  v().RemoveHistoryNode(c.node);
  EXPECT_TRUE(panel.empty());  // two screens left
  v().RemoveHistoryNode(b.node);
  // The menu panel is asked for when one screen remains, not when the last one goes.
  EXPECT_EQ(panel, std::vector<bool>{true});
  EXPECT_EQ(v().FunctionKeys.window(), &c);  // a screen is still open
  v().RemoveHistoryNode(a.node);
  EXPECT_EQ(v().FunctionKeys.window(), nullptr);
  EXPECT_EQ(v().FunctionKeys.Label(FunctionKeyGuide::Row::kNone, 2), "F2");
  EXPECT_FALSE(v().IsHistoryNode(a.node));
}

TEST_F(WindowHistoryTest, TheMenuPanelStaysAsItIsWhileTheHistoryPanelShows) {
  bool asked = false;
  v().MenuPanelHandler = [&](bool) { asked = true; };
  v().MenuPanelVisible = false;
  v().HistoryPanelVisible = true;
  FakeScreen& a = Open(v().GeneralRoot, "A");
  v().RemoveHistoryNode(a.node);
  // Even with no screen left, a visible history panel keeps the menu panel from being asked for.
  EXPECT_FALSE(asked);
}

TEST_F(WindowHistoryTest, ClosingChildrenGoesLastFirstAndCanKeepSomeByName) {
  FakeScreen& menu = Open(v().RaceCardRoot, "fmDden");
  Open(menu.node, "fmDERK");
  Open(menu.node, "fmDods1");
  Open(menu.node, "fmPmem");
  Open(menu.node, "fmDsei");
  // A child is found by the start of its form name: "fmDods" finds fmDods1, and below "fmPm" shows
  // fmPmem.
  EXPECT_TRUE(h().HasHistoryChild(menu.node, "fmDods"));
  EXPECT_FALSE(h().HasHistoryChild(menu.node, "fmZosa"));
  EXPECT_TRUE(h().ShowHistoryChild(menu.node, "fmPm"));
  EXPECT_EQ(log_.back(), "show fmPmem");

  log_.clear();
  // The names to keep stand between slashes. Of the four children, fmDsei and fmPmem are not
  // listed and close in reverse order of opening.
  EXPECT_TRUE(h().CloseHistoryChildrenExcept(menu.node, "/fmDods1/fmDERK/"));
  EXPECT_EQ(log_, (std::vector<std::string>{"close fmDsei", "close fmPmem"}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"fmDden", "fmDERK", "fmDods1"}));

  log_.clear();
  h().CloseHistoryChildren(menu.node);
  EXPECT_EQ(log_, (std::vector<std::string>{"close fmDods1", "close fmDERK"}));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"fmDden"}));
  // The menu has no children by now, so nothing is closed and the answer is false.
  EXPECT_FALSE(h().CloseHistoryChildrenExcept(menu.node, "/fmDods/"));
}

TEST_F(WindowHistoryTest, RemovingANodeTakesItsSubtree) {
  FakeScreen& menu = Open(v().RaceCardRoot, "menu");
  FakeScreen& card = Open(menu.node, "card");
  Open(v().GeneralRoot, "other");
  v().SelectHistoryNode(card.node);
  v().RemoveHistoryNode(menu.node);
  EXPECT_FALSE(v().IsHistoryNode(card.node));
  EXPECT_EQ(Captions(), (std::vector<std::string>{"other"}));
  // The selected card went with its parent, and the selection becomes 0, the id for no node,
  // instead of moving to "other".
  EXPECT_EQ(h().selected(), 0);
}

}  // namespace
}  // namespace zelq

// What the settings dialog's opener does after the dialog: the refresh
// notices of each change flag in their order, the switch of a check-list
// file, and the tool bar's options every time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "settings/setenv_closing.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Keeps the notices in the order they arrive, so a test can compare codes and parameters as one
// list.
class Notices final : public RefreshReceiver {
 public:
  explicit Notices(TVLM& v) : v_(v) {}
  void OnRefresh(int code, intptr_t param) override {
    seen.emplace_back(code, param);
    // Read while the notice runs, so key and kind are those a receiver finds at that moment. "/51"
    // stands for an empty key and kind 51.
    if (code == kRefreshMarks) markKey = v_.ChangedMarkKey + "/" + std::to_string(v_.ChangedMarkKind);
  }
  std::vector<std::pair<int, intptr_t>> seen;
  std::string markKey;

 private:
  TVLM& v_;
};

class RecordingClosingView final : public SetEnvClosingView {
 public:
  void RepaintSideLists() override { calls.push_back("repaint"); }
  void SetBusy(bool busy) override { calls.push_back(busy ? "busy" : "idle"); }
  std::vector<std::string> calls;
};

class SetEnvClosingTest : public test::VlmTest {
 protected:
  // The receiver is registered by address. The destructor takes it out again in its body, which
  // runs before notices_ is destroyed.
  SetEnvClosingTest() { v().receivers().Add(&notices_); }
  ~SetEnvClosingTest() override { v().receivers().Remove(&notices_); }
  TVLM& v() { return env_.vlm(); }
  int toolbarApplied() { return v().headlessWindow().toolbarApplied; }
  Notices notices_{env_.vlm()};
};

using Seen = std::vector<std::pair<int, intptr_t>>;

TEST_F(SetEnvClosingTest, NothingChangedSendsNoNoticeButAppliesTheToolBar) {
  v().ChangedMarkKey = "20240601";
  RecordingClosingView view;
  // With no flag set the view still gets one repaint, and the mark key filled above must come
  // through untouched.
  RunSetEnvClosing(v(), SetEnvChanges{}, SetEnvCheckFiles{}, &view);
  EXPECT_TRUE(notices_.seen.empty());
  EXPECT_EQ(toolbarApplied(), 1);
  EXPECT_EQ(v().ChangedMarkKey, "20240601");
  EXPECT_EQ(view.calls, std::vector<std::string>{"repaint"});
}

TEST_F(SetEnvClosingTest, MarksInUseChangedSends60BThen601ForAnyRace) {
  // Key and kind are filled beforehand so that "/51" below proves both were replaced before the
  // second notice went out. The null view shows that the closing work runs without one.
  v().ChangedMarkKey = "20240601";
  v().ChangedMarkKind = 3;
  SetEnvChanges changes;
  changes.ChangedUmaMarkUse = true;
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{}, nullptr);
  EXPECT_EQ(notices_.seen, (Seen{{kRefreshMarksInUse, 0}, {kRefreshMarks, 0}}));
  EXPECT_EQ(notices_.markKey, "/51");
  EXPECT_EQ(toolbarApplied(), 1);
}

TEST_F(SetEnvClosingTest, ADisplayChangeSendsLayoutAndCheckHorseNoticesBusy) {
  SetEnvChanges changes;
  changes.ChangedDisplay = true;
  RecordingClosingView view;
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{}, &view);
  EXPECT_EQ(notices_.seen, (Seen{{kRefreshLayout, 0}, {kRefreshCheckUma, 0}}));
  // The first repaint comes without a change as well; the busy state wraps the second one. View
  // calls and notices are kept in separate lists, so their order relative to each other is not
  // checked.
  EXPECT_EQ(view.calls, (std::vector<std::string>{"repaint", "busy", "repaint", "idle"}));
}

TEST_F(SetEnvClosingTest, ANewCheckHorseFileIsTakenAfterTheOldOneWasSaved) {
  SetEnvChanges changes;
  changes.ChangedDisplay = true;
  changes.ChangedCheckUmaFile = true;
  v().CheckUmaFile = (env_.dir() / "config/CHECKUMA.LST").string();
  const std::string chosen = (env_.dir() / "config/OTHER.LST").string();
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{chosen, "", "", ""}, nullptr);
  EXPECT_EQ(v().CheckUmaFile, chosen);
  // The notice with 9999 belongs to the switched horse file and comes ahead of the two that a
  // display change sends by itself.
  EXPECT_EQ(notices_.seen, (Seen{{kRefreshCheckUma, 9999}, {kRefreshLayout, 0}, {kRefreshCheckUma, 0}}));
}

TEST_F(SetEnvClosingTest, ACheckSireFileSwitchKeepsOrLoadsTheEntries) {
  std::filesystem::create_directories(env_.dir() / "config");
  const std::string oldFile = (env_.dir() / "config/CheckKetto.LST").string();
  const std::string newFile = (env_.dir() / "config/Sires2.LST").string();
  v().CheckKettoFile = oldFile;
  ASSERT_TRUE(CheckSires().Add("SIREA", 1));
  SetEnvChanges changes;
  changes.ChangedDisplay = true;
  changes.ChangedCheckKettoFile = true;
  // No file of the new name: the entries stay, saved to the old file first.
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{"", newFile, "", ""}, nullptr);
  EXPECT_EQ(v().CheckKettoFile, newFile);
  EXPECT_TRUE(std::filesystem::exists(oldFile));
  EXPECT_FALSE(std::filesystem::exists(newFile));
  EXPECT_GE(CheckSires().Find("SIREA"), 0);
  // They go into the new file at its next save; switching back reads the old file.
  ASSERT_TRUE(CheckSires().Add("SIREB", 2));
  // This run first saves SIREA and SIREB under the new name, then reads the old file, which was
  // written before SIREB was added. That is why SIREB is gone from the list afterwards.
  RunSetEnvClosing(v(), changes, SetEnvCheckFiles{"", oldFile, "", ""}, nullptr);
  EXPECT_TRUE(std::filesystem::exists(newFile));
  EXPECT_EQ(v().CheckKettoFile, oldFile);
  EXPECT_GE(CheckSires().Find("SIREA"), 0);
  EXPECT_LT(CheckSires().Find("SIREB"), 0);
  // Two notices for each run: unlike the horse file, a switched sire file adds no notice with
  // 9999.
  EXPECT_EQ(notices_.seen, (Seen{{kRefreshLayout, 0}, {kRefreshCheckUma, 0}, {kRefreshLayout, 0},
                                 {kRefreshCheckUma, 0}}));
}

}  // namespace
}  // namespace zelq

// Horse and race marks edited on the race list, through the real mark
// stores of a temporary data folder: the pop-up's choice and the chooser on
// one row, the bulk settings and deletions with their questions, the typed
// number above the row limits, one notice at the end that the window itself
// ignores, one write per race, and rows whose write the store refuses.
#include "screens/racelist/dlog_row_mark_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/dialog_models.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "dlog_row_marker_fixture.h"
#include "store/os_ud.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_palette.h"
#include "userdata/marks_race.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

// Records what the window was asked, and the own-change flag whenever a
// mark notice arrives.
class RecordingEditHost : public RowEditHost, public RefreshReceiver {
 public:
  RecordingEditHost() { Shared().receivers().Add(this); }
  ~RecordingEditHost() override { Shared().receivers().Remove(this); }
  void SetBusy(bool on) override {
    busy = on;
    busyCalls += on ? 1 : 0;
  }
  void SetOwnMarkChange(bool on) override { own = on; }
  void RowsChanged(int changed) override {
    EXPECT_FALSE(busy);
    changes.push_back(changed);
  }
  void RepaintRows() override { ++repaints; }
  bool CtrlHeld() override { return ctrl; }
  void OnRefresh(int code, intptr_t) override {
    if (code != kRefreshMarks) return;
    notices.push_back({Vlm().ChangedMarkKey, Vlm().ChangedMarkKind, own});
  }
  struct Notice {
    std::string key;
    int kind;
    bool ignored;  // the window's own change
  };
  bool busy = false, own = false, ctrl = false;
  int busyCalls = 0, repaints = 0;
  std::vector<int> changes;
  std::vector<Notice> notices;
};

// The race-mark chooser of a row answers from a script.
class RowMarkDialogs : public UserDataDialogs {
 public:
  std::deque<std::string> typed;
  std::string raceMark;
  bool InputText(std::string_view, std::string_view, std::string& text) override {
    if (typed.empty()) return false;
    text = typed.front();
    typed.pop_front();
    return true;
  }
  std::string SelectRaceMark(bool, bool) override { return raceMark; }
  int SelectCheckType(int, int, std::string_view, int) override { return -1; }
  std::string ChooseFile(std::string_view, bool) override { return {}; }
  bool ConfirmByNumber(std::string_view) override { return false; }
};

class RowMarkEditTest : public test::VlmTest {
 protected:
  void SetUp() override { SetUserDataDialogs(&userDialogs_); }
  void TearDown() override { SetUserDataDialogs(nullptr); }
  // n runs of the central racecourse 05: 12 races of 16 horses a day.
  void MakeRuns(size_t n) {
    rows_.clear();
    for (size_t i = 0; i < n; ++i) {
      const int race = static_cast<int>(i / 16) % 12 + 1;
      const int day = static_cast<int>(i / (16 * 12)) + 1;
      rows_.push_back(RowRun(std::string("05243") + static_cast<char>('0' + day) + (race < 10 ? "0" : "") +
                                 std::to_string(race),
                             static_cast<int>(i % 16) + 1));
    }
  }
  const std::vector<std::string>& Said() { return env_.messenger().texts(); }

  RowMarkDialogs userDialogs_;
  test::FakeCommonDialogs dialogs_;
  RecordingEditHost host_;
  std::vector<OS_UD> rows_;
  RowMarkEdit edit_{host_, rows_};
};

TEST_F(RowMarkEditTest, PopupChoiceStoresTheMarkAndTheWindowIgnoresItsNotice) {
  MakeRuns(3);
  const std::string mark = UmaMarkText(1, 0);
  ASSERT_EQ(mark.size(), 2u);
  EXPECT_TRUE(edit_.pmUMarkSClick(1, 1, 0));
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[1]), 1), mark);
  EXPECT_EQ(rows_[1].OSUmaMark[0].view(), mark);
  EXPECT_TRUE(rows_[0].OSUmaMark[0].empty());
  ASSERT_EQ(host_.notices.size(), 1u);
  EXPECT_EQ(host_.notices[0].key, RunRaceKey(rows_[1]));
  EXPECT_TRUE(host_.notices[0].ignored);
  EXPECT_FALSE(host_.own);
  EXPECT_EQ(host_.repaints, 1);
  // "クリア(&C)" clears it.
  EXPECT_TRUE(edit_.pmUMarkSClick(1, 1, -2));
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[1]), 1), "  ");
  EXPECT_EQ(rows_[1].OSUmaMark[0].view(), "  ");
}

TEST_F(RowMarkEditTest, PopupDoesNothingWithoutARowOrASetOrATypedMark) {
  MakeRuns(2);
  const struct {
    long index;
    int set, tag;
  } cases[] = {{-1, 1, 0}, {2, 1, 0}, {0, 0, 0}, {0, 9, 0}, {0, 1, -1}};  // the last: typed mark cancelled
  for (const auto& c : cases) {
    EXPECT_FALSE(edit_.pmUMarkSClick(c.index, c.set, c.tag)) << c.index << " " << c.set;
  }
  EXPECT_TRUE(host_.notices.empty());
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[0]), 1), "  ");
  EXPECT_FALSE(host_.own);
}

TEST_F(RowMarkEditTest, RowRaceMarkGoesToTheChosenRowOnly) {
  MakeRuns(2);  // two horses of one race
  userDialogs_.raceMark = "01" + SJ(u8"穴") + "  ";
  EXPECT_TRUE(edit_.EditRowRaceMark(0, 2));
  EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[0]), 2), userDialogs_.raceMark);
  EXPECT_EQ(rows_[0].OSRaceMark[1].view(), userDialogs_.raceMark);
  EXPECT_TRUE(rows_[1].OSRaceMark[1].empty());  // shown after the next reload
  ASSERT_EQ(host_.notices.size(), 1u);
  EXPECT_TRUE(host_.notices[0].ignored);
  // A cancelled chooser and a kind outside 1..3 change nothing.
  userDialogs_.raceMark.clear();
  EXPECT_FALSE(edit_.EditRowRaceMark(1, 1));
  EXPECT_FALSE(edit_.EditRowRaceMark(1, 4));
  EXPECT_EQ(host_.notices.size(), 1u);
}

TEST_F(RowMarkEditTest, BulkSetWritesChangedRowsQuietlyAndAnnouncesOnce) {
  MakeRuns(5);
  const std::string mark = UmaMarkText(2, 1);
  ASSERT_EQ(mark.size(), 2u);
  rows_[3].OSUmaMark[1] = mark;  // has it already: not written
  EXPECT_EQ(edit_.mmSetAllUMarkSClick(SetAllUMarkTag(2, 0, 1)), 4);
  EXPECT_EQ(Said().back(), SJ(u8"全データの [馬印2 :") + MarkSymbolText(2) + SJ(u8"] を一括して [") + mark +
                               SJ(u8"] に変更しますか？"));
  for (size_t i = 0; i < rows_.size(); ++i) {
    EXPECT_EQ(rows_[i].OSUmaMark[1].view(), mark) << i;
    if (i != 3) EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[i]), 2), mark) << i;
  }
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[3]), 2), "  ");
  ASSERT_EQ(host_.notices.size(), 1u);
  EXPECT_EQ(host_.notices[0].key, "");
  EXPECT_EQ(host_.notices[0].kind, 2);
  EXPECT_TRUE(host_.notices[0].ignored);
  EXPECT_EQ(host_.changes, std::vector<int>{2});
  EXPECT_EQ(host_.busyCalls, 1);
  EXPECT_FALSE(host_.busy);
  EXPECT_FALSE(host_.own);
}

TEST_F(RowMarkEditTest, BulkSetOfMarkedRowsTypedMarkAndRefusals) {
  MakeRuns(4);
  rows_[1].OSRowFlag |= kRowFlagMarked;
  rows_[2].OSRowFlag |= kRowFlagMarked;
  rows_[2].OSJyoCD = "30";  // a local race: the store refuses it
  userDialogs_.typed = {"AB"};
  EXPECT_EQ(edit_.mmSetAllUMarkSClick(SetAllUMarkTag(1, 1, -1)), 1);
  EXPECT_EQ(rows_[1].OSUmaMark[0].view(), "AB");
  EXPECT_TRUE(rows_[2].OSUmaMark[0].empty());  // refused: as the file has it
  EXPECT_TRUE(rows_[0].OSUmaMark[0].empty());
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[1]), 1), "AB");
  // A cancelled typed mark ends the command before its question.
  const size_t said = Said().size();
  EXPECT_EQ(edit_.mmSetAllUMarkSClick(SetAllUMarkTag(1, 0, -1)), -1);
  EXPECT_EQ(Said().size(), said);
  // No to the question: nothing written, nothing announced.
  env_.messenger().Script(Answer::kNo);
  EXPECT_EQ(edit_.mmSetAllUMarkSClick(SetAllUMarkTag(1, 0, 0)), -1);
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[0]), 1), "  ");
  EXPECT_EQ(host_.notices.size(), 1u);
}

TEST_F(RowMarkEditTest, BulkDeleteKeepsMarksTheStoreStillHolds) {
  MakeRuns(3);
  const std::string mark = UmaMarkText(3, 0);
  for (OS_UD& r : rows_) ASSERT_TRUE(SetUmaMark(RunRunnerKey(r), mark, true, 3));
  for (OS_UD& r : rows_) r.OSUmaMark[2] = mark;
  rows_[1].OSUmaban = "19";  // a mark the store cannot write
  EXPECT_EQ(edit_.mmDelAllUMark1Click(3), 2);
  EXPECT_EQ(rows_[0].OSUmaMark[2].view(), "  ");
  EXPECT_EQ(rows_[2].OSUmaMark[2].view(), "  ");
  EXPECT_EQ(rows_[1].OSUmaMark[2].view(), mark);
  EXPECT_EQ(GetUmaMark(RunRunnerKey(rows_[0]), 3), "  ");
  ASSERT_EQ(host_.notices.size(), 1u);
  EXPECT_EQ(host_.notices[0].kind, 3);
}

TEST_F(RowMarkEditTest, BulkDeletesAskForTheTypedNumberAboveTheirRowCounts) {
  Shared().MainWindow.WindowFlag.SetOn(95, true);
  struct Case {
    const char* what;
    size_t rows;
    bool typed;
  } cases[] = {{"horse", 72, false}, {"horse", 73, true}, {"race", 36, false}, {"race", 37, true}};
  for (const Case& c : cases) {
    MakeRuns(c.rows);
    const size_t asked = dialogs_.prompts.size();
    const bool horse = std::string(c.what) == "horse";
    // The typed number is cancelled: then nothing is written.
    const int result = horse ? edit_.mmDelAllUMark1Click(3) : edit_.mmDelAllRMarkClick(1);
    EXPECT_EQ(dialogs_.prompts.size() - asked, c.typed ? 1u : 0u) << c.what << " " << c.rows;
    EXPECT_EQ(result, c.typed ? -1 : 0) << c.what << " " << c.rows;
  }
}

TEST_F(RowMarkEditTest, BulkRaceMarkWritesEachRaceOnceAndAnnouncesWithCtrl) {
  MakeRuns(20);  // race 1: 16 rows, race 2: 4 rows
  dialogs_.raceMark = 0;
  const std::string mark = RaceMarkText(0);
  ASSERT_EQ(mark.size(), 6u);
  for (const bool ctrl : {false, true}) {
    host_.notices.clear();
    host_.ctrl = ctrl;
    for (OS_UD& r : rows_) r.OSRaceMark[0] = "";
    for (const std::string& race : {RunRaceKey(rows_[0]), RunRaceKey(rows_[19])}) {
      ASSERT_TRUE(SetRaceMark(race, "      ", 1, false));
    }
    EXPECT_EQ(edit_.mmSetAllRMarkClick(1), 2) << ctrl;
    for (const OS_UD& r : rows_) EXPECT_EQ(r.OSRaceMark[0].view(), mark);
    EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[0]), 1), mark);
    EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[19]), 1), mark);
    // With Ctrl each race's write announces itself, then the one at the end.
    ASSERT_EQ(host_.notices.size(), ctrl ? 3u : 1u);
    EXPECT_EQ(host_.notices.back().key, "");
    EXPECT_EQ(host_.notices.back().kind, 51);
    for (const auto& n : host_.notices) EXPECT_TRUE(n.ignored);
  }
  EXPECT_EQ(Said().back(), SJ(u8"全ての レース印１ を [") + mark.substr(2) + SJ(u8"] に変更しますか？"));
}

TEST_F(RowMarkEditTest, BulkRaceMarkOfBlankTextClearsTheMarkedRowsRaces) {
  MakeRuns(32);  // two races
  const std::string mark = RaceMarkText(1);
  for (OS_UD& r : rows_) r.OSRaceMark[2] = mark;
  for (const size_t i : {size_t{0}, size_t{31}}) ASSERT_TRUE(SetRaceMark(RunRaceKey(rows_[i]), mark, 3, false));
  rows_[20].OSRowFlag |= kRowFlagMarked;  // a row of the second race
  dialogs_.raceMark = kRaceMarkClear;
  EXPECT_EQ(edit_.mmSetAllRMarkClick(13), 1);
  EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[20]), 3), "      ");
  EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[0]), 3), mark);
  EXPECT_EQ(rows_[20].OSRaceMark[2].view(), "      ");
  EXPECT_EQ(rows_[21].OSRaceMark[2].view(), mark);  // not marked
  EXPECT_EQ(Said().back(), SJ(u8"マークしたデータの レース印３ を [    ] に変更しますか？"));
  // A cancelled chooser ends the command without its question.
  dialogs_.raceMark = -1;
  const size_t said = Said().size();
  EXPECT_EQ(edit_.mmSetAllRMarkClick(3), -1);
  EXPECT_EQ(Said().size(), said);
}

TEST_F(RowMarkEditTest, BulkRaceMarkDeleteKeepsARefusedRacesRows) {
  MakeRuns(18);  // race 1 (16 rows) and two rows of race 2
  const std::string mark = RaceMarkText(0);
  for (OS_UD& r : rows_) r.OSRaceMark[0] = mark;
  ASSERT_TRUE(SetRaceMark(RunRaceKey(rows_[0]), mark, 1, false));
  for (size_t i = 16; i < 18; ++i) rows_[i].OSJyoCD = "30";  // refused by the store
  EXPECT_EQ(edit_.mmDelAllRMarkClick(1), 1);
  EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[0]), 1), "      ");
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(rows_[i].OSRaceMark[0].view(), "      ") << i;
  for (size_t i = 16; i < 18; ++i) EXPECT_EQ(rows_[i].OSRaceMark[0].view(), mark) << i;
  EXPECT_NE(std::find(Said().begin(), Said().end(), SJ(u8"全データの レース印１ を一括して削除しますか？")),
            Said().end());
}

TEST_F(RowMarkEditTest, StopButtonEndsTheWalkAfterTheCurrentRow) {
  MakeRuns(48);  // three races, walked from the last
  dialogs_.raceMark = 0;
  const std::string mark = RaceMarkText(0);
  // The stop button is pressed while the first race's write announces itself.
  struct Stopper : RefreshReceiver {
    Stopper() { Shared().receivers().Add(this); }
    ~Stopper() override { Shared().receivers().Remove(this); }
    void OnRefresh(int code, intptr_t) override {
      if (code == kRefreshMarks && ++seen == 1) Vlm().StopRequested = true;
    }
    int seen = 0;
  } stopper;
  host_.ctrl = true;
  EXPECT_EQ(edit_.mmSetAllRMarkClick(1), 1);
  EXPECT_EQ(rows_[47].OSRaceMark[0].view(), mark);
  EXPECT_TRUE(rows_[46].OSRaceMark[0].empty());
  EXPECT_EQ(GetRaceMark(RunRaceKey(rows_[0]), 1), "      ");
  EXPECT_FALSE(Vlm().StopRequested);
  EXPECT_FALSE(host_.busy);
  EXPECT_EQ(host_.notices.size(), 2u);  // the race's own, then the end's
}

TEST(RowMarkEditMenus, PaletteItemTagsAndSetCaptions) {
  // i + 100 s + 10000 m; "[入力]" -(100 s + 10000 m) - 1.
  const struct {
    int set, scope, index, tag;
  } cases[] = {{1, 0, 0, 100}, {3, 1, 5, 10305}, {8, 0, 99, 899}, {3, 0, -1, -301}, {8, 1, -1, -10801}};
  for (const auto& c : cases) EXPECT_EQ(SetAllUMarkTag(c.set, c.scope, c.index), c.tag) << c.tag;
  test::TestVlm env;
  EXPECT_EQ(UmaMarkSetCaption(2), SJ(u8"[馬印２ : ") + MarkSymbolText(2) + "]");
}

TEST_F(RowMarkEditTest, EmptyListEndsEveryCommandAtOnce) {
  const size_t said = Said().size();
  EXPECT_EQ(edit_.mmSetAllUMarkSClick(SetAllUMarkTag(1, 0, 0)), -1);
  EXPECT_EQ(edit_.mmDelAllUMark1Click(1), -1);
  EXPECT_EQ(edit_.mmSetAllRMarkClick(1), -1);
  EXPECT_EQ(edit_.mmDelAllRMarkClick(1), -1);
  EXPECT_EQ(Said().size(), said);
  EXPECT_TRUE(host_.notices.empty());
}

}  // namespace
}  // namespace zelq

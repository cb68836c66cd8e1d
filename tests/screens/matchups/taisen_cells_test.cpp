// The runner grid's columns and the meeting cells of the display modes.

#include "screens/matchups/taisen_cells.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "screens/matchups/taisen_fixture.h"
#include "screens/matchups/taisen_paint.h"

namespace zelq::test {
namespace {

using TaisenCellTest = TaisenTest;

// What a meeting cell reads, its pieces one after another (mode 1 and the
// comment modes have no gaps between them).
std::string CellText(int mode, const OS_UD* run, const TaisenCellExtras& x = {}) {
  // Apart from the mode the look keeps its defaults, so a difference between two texts comes from
  // the mode, the run or the extras.
  TaisenLook look;
  look.mode = mode;
  // Row 4 is the first runner's row. The cell's own text comes first because the comment modes
  // write there, while the other modes write into pieces.
  const CellPaint p = TaisenMeetingCell(look, 4, run, x);
  std::string out = p.text;
  for (const CellPiece& piece : p.pieces) out += piece.text;
  return out;
}

// The odds column takes its room from the name: with odds on, column 3 shrinks from 19 to 15
// characters and a ninth column, index 8, is added at the end.
TEST_F(TaisenCellTest, OddsWidenTheRunnerGrid) {
  const std::vector<TaisenColumn> off = TaisenRunnerColumns(false), on = TaisenRunnerColumns(true);
  ASSERT_EQ(off.size(), 8u);
  ASSERT_EQ(on.size(), 9u);
  EXPECT_EQ(SjisToUtf8(off[3].title), "  馬名");
  EXPECT_EQ(off[3].chars, 19);
  EXPECT_EQ(on[3].chars, 15);
  EXPECT_EQ(SjisToUtf8(on[8].title), "オッズ");
  EXPECT_EQ(TaisenModeTexts().size(), 16u);
}

// The place code picks the sign: "44" gives 地, "A4" gives 海 and "05" gives neither. The comparison
// takes 4 bytes because the text is UTF-8 by then, one space and a three-byte kanji.
TEST_F(TaisenCellTest, ModeOneMarksLocalAndOverseasRacesWithoutStandardTime) {
  OS_UD local = MakeRun(RunSpec{"44", "240301", "10", 2});
  local.OSFutan = 550;
  local.OSKankaku = 4;
  EXPECT_EQ(SjisToUtf8(CellText(1, &local)).substr(0, 4), " 地");
  OS_UD overseas = MakeRun(RunSpec{"A4", "240301", "10", 2});
  EXPECT_EQ(SjisToUtf8(CellText(1, &overseas)).substr(0, 4), " 海");
  OS_UD central = MakeRun(RunSpec{"05", "240301", "10", 2});
  const std::string plain = SjisToUtf8(CellText(1, &central));
  EXPECT_EQ(plain.find("地"), std::string::npos);
  EXPECT_EQ(plain.find("海"), std::string::npos);
  // Once a standard time is present, the corrected time fills the same three-byte place, here 97
  // as " 97".
  central.OSStx = 960;
  central.OSHoseiTime = 97;
  EXPECT_EQ(CellText(1, &central).substr(0, 3), " 97");
}

// Runners 1 and 2 share the derby, which makes the single column; runner 3 ran elsewhere, so
// MeetingRun gives null for him.
TEST_F(TaisenCellTest, AbsentRunnerLeavesItsCellEmptyInEveryMode) {
  const RunSpec derby{"05", "240526", "11", 1}, other{"06", "240414", "06", 2};
  std::vector<O_UD> runners{MakeRunner("ア", {derby}), MakeRunner("イ", {derby}),
                            MakeRunner("ウ", {other})};
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  ASSERT_EQ(list.size(), 1u);
  // Mark, comment and value are all filled, so a mode that wrote its extras without looking at the
  // run would leave text in runner 3's cell.
  const TaisenCellExtras x{"◎", "comment", "(1)"};
  for (int mode = 0; mode < 16; ++mode) {
    EXPECT_EQ(CellText(mode, MeetingRun(runners, list[0], 3), x), "") << mode;
    EXPECT_NE(CellText(mode, MeetingRun(runners, list[0], 1), x), "") << mode;
  }
}

// The race name loses its inner space and is padded to 12 bytes: four kanji are 8 bytes in CP932,
// so 4 spaces follow. A run whose race is missing gives an empty header even with its fields set.
TEST_F(TaisenCellTest, HeaderRowsOfAColumn) {
  OS_UD run = MakeRun(RunSpec{"05", "240526", "11", 1});
  run.OSRaceName = Utf8ToSjis("東京 優駿");
  run.OSKyori = 2400;
  run.OSBaba = 1;
  EXPECT_EQ(SjisToUtf8(TaisenHeaderText(0, 0, run, 0)), "240526東京");
  EXPECT_EQ(SjisToUtf8(TaisenHeaderText(1, 0, run, 0)), "東京優駿    ");
  EXPECT_EQ(SjisToUtf8(TaisenHeaderText(2, 0, run, 0)), "芝2400良");
  run.OSStatus = kRunRaceMissing;
  EXPECT_EQ(TaisenHeaderText(0, 0, run, 0), "");
}

// With the first argument true the race comment is returned, whatever the mode and even for a null
// run. Otherwise modes 6 to 9 return the run's comment, trimmed, and need a run that has been
// read; modes 0 and 10 check both sides of that range.
TEST_F(TaisenCellTest, HintsOfTheCommentRowAndTheCommentModes) {
  const OS_UD run = MakeRun(RunSpec{});
  OS_UD unread = run;
  unread.OSStatus = kRunNotLoaded;
  EXPECT_EQ(TaisenHintText(true, 0, &run, "race", "run"), "race");
  EXPECT_EQ(TaisenHintText(true, 7, nullptr, "race", ""), "race");
  EXPECT_EQ(TaisenHintText(false, 0, &run, "race", "run"), "");
  for (int mode = 6; mode <= 9; ++mode) {
    EXPECT_EQ(TaisenHintText(false, mode, &run, "", "  run  "), "run") << mode;
    EXPECT_EQ(TaisenHintText(false, mode, &unread, "", "run"), "") << mode;
    EXPECT_EQ(TaisenHintText(false, mode, nullptr, "", "run"), "") << mode;
  }
  EXPECT_EQ(TaisenHintText(false, 10, &run, "", "run"), "");
}

// The padding after the stored race name must not reach the title.
TEST_F(TaisenCellTest, CommentEditorTitle) {
  OS_UD run = MakeRun(RunSpec{"05", "240526", "11", 1});
  run.OSRaceName = Utf8ToSjis("東京優駿    ");
  EXPECT_EQ(SjisToUtf8(TaisenCommentTitle(run)), "240526 [東京] 東京優駿");
}

}  // namespace
}  // namespace zelq::test

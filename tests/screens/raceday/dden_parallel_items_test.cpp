// The race-day menu's parallel view in the core: its columns, the look of
// its cells, the arrow keys across the grids, the racing viewer's checks and
// the horse-mark counts of its rows.
#include "screens/raceday/dden_parallel_items.h"

#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "dden_race_day_fixture.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/test_vlm.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// $BBGGRR of "#RRGGBB".
constexpr Color ParallelRgb(unsigned rgb) { return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF); }

// The smallest race a cell can be drawn from. Data kind '2' is the ordinary case here, while '9'
// and '0' give the cancelled and withdrawn looks. Going, check-horse count and video states are
// not set, so a test that depends on one sets it itself.
RaceTable ParallelRace(char dataKind = '2') {
  RaceTable r;
  r.RaceKey = "05241203";
  r.RaceNo = 3;
  r.PlaceCode = 5;
  r.DataKind = dataKind;
  r.PostTime = "11:00";
  r.Month = "06";
  r.Day = "02";
  r.ShortName = "TEST";
  r.Distance = 1600;
  return r;
}

// The flag string has one character per item, indexed by item number, and '1' hides the item. The
// result follows a display order of its own: with all 27 flags '0', item 15 comes right after item
// 2. With the default flags, the second argument decides whether video item 9 appears.
TEST(ParallelColumnsTest, FixedOrderFilteredByTheHiddenFlags) {
  EXPECT_EQ(BuildParallelColumns(kDefaultParallelHidden, false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(BuildParallelColumns(kDefaultParallelHidden, true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9}));
  EXPECT_EQ(BuildParallelColumns(std::string(27, '0'), true),
            (std::vector<int>{0, 1, 2, 15, 16, 12, 13, 3, 17, 4, 5, 10, 6, 7, 8, 18, 19, 20, 21, 22, 23, 24, 25,
                              14, 26, 9, 11}));
  // Item 0 whatever its flag says.
  EXPECT_EQ(BuildParallelColumns(std::string(27, '1'), true), (std::vector<int>{0}));
  EXPECT_EQ(ParallelItemTitle(16), SJ(u8" ﾏｰｸS"));
  // Item 1 is expected to be twelve times the second argument, plus the third and 5 more: 84 + 3 +
  // 5 = 92.
  EXPECT_EQ(ParallelColumnWidth(1, 7, 3), 12 * 7 + 3 + 5);
}

TEST(ParallelCellsTest, LooksOfTheCells) {
  // Colours are written as #RRGGBB and swapped by ParallelRgb. `none` is the background of the
  // style passed in, so a case expecting it checks that the cell leaves the list's own background
  // alone.
  const Color yellow = ParallelRgb(0xFFFF00), paleGrey = ParallelRgb(0xE0E0E0), blue = ParallelRgb(0x0000FF),
              grey = ParallelRgb(0x808080), white = ParallelRgb(0xFFFFFF), none = ListCellStyle{}.background;
  struct Case {
    const char* what;
    char kind;
    // A negative item stands for the title cell, which is built by another function.
    int item;
    // Null leaves the race as ParallelRace built it.
    std::function<void(RaceTable&)> set;
    const char8_t* text;
    Color brush, textColor;
  } cases[] = {
      {"race number", '2', 0, nullptr, u8" 3", grey, white},
      {"cancelled post time", '9', 5, nullptr, u8"中止", yellow, 0},
      {"withdrawn post time", '0', 5, nullptr, u8"無効", yellow, 0},
      {"cancelled result", '9', 14, nullptr, u8"止", yellow, 0},
      {"announced heavy going", '2', 12, [](RaceTable& r) { r.Going = 19; }, u8"重", paleGrey, blue},
      {"firm going", '2', 12, [](RaceTable& r) { r.Going = 1; }, u8"良", none, 0},
      {"check horses", '2', 10, [](RaceTable& r) { r.CheckHorseCountOfRace = 2; }, u8" 2", none, ParallelRgb(0x800000)},
      {"failed video check", '2', 9, [](RaceTable& r) { r.RaceVideoState = -3; }, u8"？", yellow, 0},
      {"video offered", '2', 9, [](RaceTable& r) { r.RaceVideoState = 12; }, u8"○", none, 0},
      {"video not offered", '2', 9, [](RaceTable& r) { r.RaceVideoState = 11; }, u8"－", none, grey},
      {"no video for a cancelled race", '9', 9, [](RaceTable& r) { r.RaceVideoState = 12; }, u8"", none, 0},
      {"title", '2', -1, nullptr, u8"", grey, white},
  };
  for (const Case& c : cases) {
    RaceTable r = ParallelRace(c.kind);
    if (c.set) c.set(r);
    // The title cell's text is not compared in this loop, so the empty text in its case means
    // nothing; its real text is checked after the loop.
    const ListCellLook look = c.item < 0 ? ParallelTitleCell(0) : ParallelCell(r, c.item, {}, ListCellStyle{});
    if (c.item >= 0) EXPECT_EQ(look.text, detail::SjisFromU8(c.text)) << c.what;
    EXPECT_EQ(look.brush, c.brush) << c.what;
    EXPECT_EQ(look.textColor, c.textColor) << c.what;
  }
  EXPECT_EQ(ParallelTitleCell(0).text, SJ(u8"Ｒ"));
  EXPECT_TRUE(ParallelTitleCell(0).bold);
  // Today's body weights on a paddock cell of a race not offered.
  ListRaceFacts today;
  // The body-weight mark only fills in for a missing video. Paddock state 1 shows it, while state
  // 12, a video on offer, shows the circle although both facts are still set.
  today.today = today.bodyWeights = true;
  RaceTable r = ParallelRace();
  r.PaddockVideoState = 1;
  EXPECT_EQ(ParallelCell(r, 26, today, ListCellStyle{}).text, SJ(u8"体"));
  r.PaddockVideoState = 12;
  EXPECT_EQ(ParallelCell(r, 26, today, ListCellStyle{}).text, SJ(u8"○"));
}

// Grids count from 0 and rows from 1. A move past either end wraps to the other end's grid and
// shifts the row by one, then the row is cut to what the target grid holds. Left from grid 0, row
// 12 aims at row 11 of grid 2, which has ten races, so it lands on row 10. Grid -1 means there is
// nowhere to go.
TEST(ParallelArrowsTest, AcrossTheGrids) {
  struct Case {
    const char* what;
    int meetings;
    std::array<int, 3> counts;
    int grid, row;
    bool right;
    int toGrid, toRow;
  } cases[] = {
      {"right to the next grid", 3, {12, 12, 12}, 0, 5, true, 1, 5},
      {"right from the last grid: the next row", 3, {12, 12, 12}, 2, 5, true, 0, 6},
      {"right at the last race stays on dg1's last", 3, {12, 12, 12}, 2, 12, true, 0, 12},
      {"right into a shorter column", 2, {12, 8, 0}, 0, 11, true, 1, 8},
      {"left from dg1: the last grid, the row before", 3, {12, 12, 10}, 0, 12, false, 2, 10},
      {"left from dg1's first race", 2, {12, 12, 0}, 0, 1, false, 1, 1},
      {"left to the grid before", 3, {9, 12, 12}, 1, 11, false, 0, 9},
      {"one meeting", 1, {12, 0, 0}, 0, 3, true, -1, 0},
  };
  for (const Case& c : cases) {
    const ParallelPlace p = ParallelArrowTarget(c.meetings, c.counts, c.grid, c.row, c.right);
    EXPECT_EQ(p.grid, c.toGrid) << c.what;
    EXPECT_EQ(p.row, c.toRow) << c.what;
  }
}

// Each meeting takes 200 here and the frame 18, so two meetings need 418 and mode '1' always
// reserves three, 618. One meeting would need 218 and is raised to the tools' 300. The limit of
// 1000 is the answer in the list view and when mode '2' has no saved width.
TEST(ParallelWindowTest, WidthByTheWidthMode) {
  struct Case {
    const char* what;
    char mode;
    bool parallel;
    int meetings, saved, width;
  } cases[] = {
      {"saved width", '2', true, 2, 700, 700},
      {"nothing saved: the limit", '2', true, 2, 0, 1000},
      {"list view", '1', false, 2, 700, 1000},
      {"three meetings' size", '1', true, 1, 0, 3 * 200 + 18},
      {"by the meetings", '0', true, 2, 0, 2 * 200 + 18},
      {"no narrower than the tools", '0', true, 1, 0, 300},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeetingWindowWidth(c.mode, c.parallel, c.meetings, 200, c.saved, 1000, 300), c.width) << c.what;
  }
  // The three meetings' size no narrower than a wide tool bar.
  EXPECT_EQ(MeetingWindowWidth('1', true, 1, 200, 0, 1000, 700), 700);
}

class ParallelDayTest : public test::VlmTest {
 protected:
  ParallelDayTest() { Vlm().RaceCardRoot = Vlm().History.AddRoot(SJ(u8"出馬表"), 3); }
  test::FakeDdenView view_;
};

TEST_F(ParallelDayTest, AFailedVideoCheckSaysSoOnceAndChecksNoMore) {
  // Today at 10:30: the service is asked about the 10:00 races.
  env_.clock().Set(DateTime{2024, 6, 1, 10, 30, 0, 0});
  test::StoreCardDay("20240601");
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay("240601"));
  // The second grid's first race is index 12, after the twelve races of the first grid. Row 0 is
  // the title, row 13 is past the last race and grid 2 has no meeting, so these give -1.
  EXPECT_EQ(d.ParallelRaceAt(1, 1), 12);
  EXPECT_EQ(d.ParallelRaceAt(1, 0), -1);
  EXPECT_EQ(d.ParallelRaceAt(1, 13), -1);
  EXPECT_EQ(d.ParallelRaceAt(2, 1), -1);
  // With the racing viewer on and "随時": every drawing asks the service,
  // which is not there.
  Shared().RaceVideoEnabled = true;
  Vlm().DenmaMenu.WindowFlag.Set(5, '1');
  // Counted once the day is open, so that only messages from the video checks below are measured.
  const size_t before = env_.messenger().texts().size();
  // Asked first, while automatic checking is still on: the 14 therefore comes from the
  // cancellation and not from checking having been switched off.
  EXPECT_EQ(d.ParallelVideoState(4, 9), 14);  // cancelled: never checked
  EXPECT_LT(d.ParallelVideoState(0, 9), 0);
  // Race 12 is still unchecked and stays at 0, because the failure on race 0 has already stopped
  // further checks. The message count below confirms that these two calls added no second notice.
  EXPECT_EQ(d.ParallelVideoState(12, 9), 0);
  EXPECT_EQ(d.ParallelVideoState(12, 26), 0);
  EXPECT_EQ(env_.messenger().texts().size(), before + 1);
  EXPECT_EQ(env_.messenger().texts().back().substr(0, 8), "Data Lab");
  // A static call, so the switch to manual checking is not read from this one menu object.
  EXPECT_EQ(TDden::RvScanType(), kVideoCheckManualOnly);
  // The failed state was stored in the race row, so drawing the cell needs no new check to show
  // the question mark.
  const ListCellLook look = ParallelCell(*d.Row(0), 9, {}, d.ListStyle());
  EXPECT_EQ(look.text, SJ(u8"？"));
}

TEST_F(ParallelDayTest, ATwentyRunnerRaceCountsMarksOfEighteenHorses) {
  test::StoreCardDay("20240602", 20);
  TDden d(view_);
  ASSERT_TRUE(d.OpenRaceDay(test::kCardDay6));
  ASSERT_EQ(d.Row(0)->EntryCount, 20);
  // Has to come before ParallelFacts: the marks of a hidden item are not counted and give -1.
  d.ParallelHidden[18] = '0';  // "馬印１数"
  for (int horse = 1; horse <= 18; ++horse) {
    char number[3];
    // The mark key is the race key followed by the horse number in two digits, so horse 1 is "01";
    // three characters hold the digits and the terminator.
    std::snprintf(number, sizeof number, "%02d", horse);
    ASSERT_TRUE(SetUmaMark(d.Row(0)->RaceKey + number, SJ(u8"◎"), true, 1));
  }
  EXPECT_EQ(d.ParallelFacts(0).markCounts[0], 18);
  const ListCellLook look = ParallelCell(*d.Row(0), 18, d.ParallelFacts(0), d.ListStyle());
  EXPECT_EQ(look.text, "18");
  // Zero means the item is shown but the race has no marks, unlike the -1 of the next mark set,
  // whose item is still hidden.
  EXPECT_EQ(d.ParallelFacts(1).markCounts[0], 0);
  EXPECT_EQ(d.ParallelFacts(1).markCounts[1], -1);  // not shown
}

}  // namespace
}  // namespace zelq

// The meeting selection's grids, lists and rules over a small calendar
// (sel_sei_fixture.h): the cells by state, the locked held meetings, the row
// toggle, the season buttons, the labels and the sizes.
#include "screens/analysis/meeting_pick/sel_sei_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "sel_sei_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The tests drive the selection's form without a window, over the small fixture calendar, with
// grid 0 on 2024 and grid 1 on 2023. DoneList holds the locked meetings and SelList the chosen
// ones; the grids' cells and ListRows mirror both and must stay in step with them. A cell is ""
// without a meeting, "0" when free, "1" when chosen and "2" when held. The mode is set before
// SetSelection, which sorts its keys into one list or the other by it, and the grids need
// RefreshGrids or ClearSelection before cells can be pressed.
class SelSeiFormTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreSelSeiCalendar();
    f.SelYear = 2024;
  }
  // The state of racecourse `course`, meeting `meeting` in a grid.
  std::string Cell(int grid, int course, int meeting) const {
    // Rows count from 0 and racecourses from 1, so 東京 (5) is row 4. Meetings need no shift,
    // because column 0 holds the racecourse name.
    return f.Grids[grid].State(course - 1, meeting);
  }
  // A toggle acts only after a press on a meeting cell, so the two calls together stand for one
  // double click.
  void Press(int grid, int course, int meeting) {
    f.PressCell(grid, course - 1, meeting);
    f.ToggleCell(grid, course - 1, meeting);
  }

  SelSeiForm f;
};

struct SelSeiCellCase {
  int grid, course, meeting;
  const char* state;
};

TEST_F(SelSeiFormTest, CellsTakeTheirStateFromTheCalendarAndBothLists) {
  f.SelMode = kSelSeiAdd;
  f.SetSelection({"24052"});
  // Assigning the list directly changes no cell, so the grids have to be rebuilt before they are
  // read.
  f.SelList = {"24051", "23051"};
  f.RefreshGrids();
  const std::vector<SelSeiCellCase> cases = {
      {0, 6, 1, "0"},
      {0, 5, 1, "1"},
      {0, 5, 2, "2"},
      // Known only by its second day: the entry still makes the cell.
      {0, 5, 3, "0"},
      {0, 1, 1, "0"},
      {0, 9, 4, "0"},
      // No such meeting; a tenth meeting has no column.
      {0, 5, 4, ""},
      {0, 8, 1, ""},
      {0, 10, 1, ""},
      {1, 5, 1, "1"},
      {1, 6, 5, "0"},
      {1, 6, 1, ""},
  };
  // 24052 was passed in add mode and is held ("2"); 24051 and 23051 were put into SelList and are
  // chosen ("1"), each in the grid of its own year.
  for (const SelSeiCellCase& c : cases) {
    EXPECT_EQ(Cell(c.grid, c.course, c.meeting), c.state)
        << c.grid << " " << c.course << " " << c.meeting;
  }
  EXPECT_EQ(f.Grids[0].year, 2024);
  EXPECT_EQ(f.Grids[1].year, 2023);
  EXPECT_EQ(f.SecondYearLabel(), SJ(u8"2023年"));
}

TEST_F(SelSeiFormTest, AYearWithoutCalendarGivesEmptyGridsThatDoNothing) {
  f.SelYear = 1990;
  f.ClearSelection();
  for (int grid = 0; grid < 2; ++grid) {
    for (int r = 0; r < kSelSeiCourses; ++r) {
      for (int c = 1; c <= kSelSeiMeetings; ++c)
        EXPECT_EQ(f.Grids[grid].State(r, c), "") << grid << r << c;
    }
  }
  // Pressing, choosing all and toggling a row all meet empty cells here and must leave both lists
  // empty.
  Press(0, 5, 1);
  f.SelectAll(0);
  f.ToggleCourse(1, 4);
  EXPECT_TRUE(f.SelList.empty());
  EXPECT_TRUE(f.ListRows.empty());
}

TEST_F(SelSeiFormTest, HeldMeetingsAreNeverChosenNorRemoved) {
  f.SelMode = kSelSeiAdd;
  f.SetSelection({"24052", "24061"});
  // Clearing empties the chosen meetings only; the held ones stay, as the presses and the DoneList
  // check below show.
  f.ClearSelection();
  Press(0, 5, 2);
  Press(0, 6, 1);
  EXPECT_TRUE(f.SelList.empty());
  f.SelectAll(0);
  f.SelectSeason(0, 1);
  EXPECT_EQ(Cell(0, 5, 2), "2");
  // Other meetings have been chosen by now, so only the absence of the held key is checked, not
  // the whole list.
  EXPECT_EQ(std::count(f.SelList.begin(), f.SelList.end(), "24052"), 0);
  f.ResetGrid(0);
  EXPECT_TRUE(f.SelList.empty());
  EXPECT_EQ(f.DoneList, (std::vector<std::string>{"24052", "24061"}));
  // A row click adds only the free meetings of 東京 and takes away only those.
  f.ToggleCourse(0, 4);
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"24051", "24053"}));
  f.ToggleCourse(0, 4);
  EXPECT_TRUE(f.SelList.empty());
  // Adding and removing by year, racecourse and meeting report false for a held meeting and leave
  // its cell alone.
  EXPECT_FALSE(f.AddKaisai(2024, 5, 2));
  EXPECT_FALSE(f.RemoveKaisai(2024, 5, 2));
  EXPECT_EQ(Cell(0, 5, 2), "2");
}

TEST_F(SelSeiFormTest, ARowOfChosenMeetingsIsTakenAwayByOneClickAndAddedByTheNext) {
  f.ClearSelection();
  Press(0, 5, 1);
  Press(0, 5, 2);
  Press(0, 5, 3);
  ASSERT_EQ(f.SelList.size(), 3u);
  // All three 東京 meetings are chosen, so the row click removes them; with none chosen, the next
  // click adds all three.
  f.ToggleCourse(0, 4);
  EXPECT_TRUE(f.SelList.empty());
  EXPECT_EQ(Cell(0, 5, 1), "0");
  EXPECT_TRUE(f.ListRows.empty());
  f.ToggleCourse(0, 4);
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"24051", "24052", "24053"}));
  EXPECT_EQ(Cell(0, 5, 3), "1");
}

TEST_F(SelSeiFormTest, ToggleNeedsAPressOnAMeetingCell) {
  f.ClearSelection();
  // Column 0 is no meeting, so this press leaves nothing for the toggle after it to act on, even
  // though that toggle names a real meeting.
  f.PressCell(0, 4, 0);  // the racecourse name
  f.ToggleCell(0, 4, 1);
  EXPECT_TRUE(f.SelList.empty());
  EXPECT_EQ(f.CellInfoText(0, 4, 1), "");
  Press(0, 5, 1);
  EXPECT_EQ(f.SelList, std::vector<std::string>{"24051"});
  // The text runs from the first to the last calendar day of the meeting, 2.3 and 2.4, and counts
  // the two days.
  EXPECT_EQ(f.CellInfoText(0, 4, 1), SJ(u8"2024年１回東京 :  2月 3日～ 2月 4日 (計 2日開催)"));
  // One day alone: the date without a count.
  f.PressCell(0, 0, 1);
  EXPECT_EQ(f.CellInfoText(0, 0, 1), SJ(u8"2024年１回札幌 :  7月27日"));
  EXPECT_EQ(f.CellInfoText(0, 4, 4), "");  // no such meeting
  Press(0, 5, 1);
  EXPECT_TRUE(f.SelList.empty());
}

TEST_F(SelSeiFormTest, SeasonButtonsTakeTheFreeMeetingsOfTheirSeasonInTheirGridOnly) {
  struct SeasonCase {
    int season;
    std::vector<std::string> keys;
  };
  // The first day decides: 24052 starts on 27 April and belongs to season 1 although it also runs
  // on 1 June. Season 0 takes everything free, including 24053, which no single season takes.
  const std::vector<SeasonCase> cases = {
      // 3回 without its first day has no season.
      {1, {"24051", "24052", "24061"}},
      {2, {"24011"}},
      {3, {"24094"}},
      {0, {"24011", "24051", "24052", "24053", "24061", "24094"}},
  };
  for (const SeasonCase& c : cases) {
    // Every pass starts from an empty selection, so the result holds one season's meetings and
    // nothing left from the pass before.
    f.ClearSelection();
    f.ListRows.clear();
    f.SelectSeason(0, c.season);
    std::vector<std::string> got = f.SelList;
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, c.keys) << c.season;
  }
  f.ClearSelection();
  f.ListRows.clear();
  f.SelectAll(1);
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"23051", "23065"}));
  // Resetting the 2024 grid must not touch meetings chosen in the 2023 grid.
  f.ResetGrid(0);
  EXPECT_EQ(f.SelList.size(), 2u);
  f.ResetGrid(1);
  EXPECT_TRUE(f.SelList.empty());
}

TEST_F(SelSeiFormTest, TheListGridKeepsARowPerYearAndRacecourseInTheOrderAdded) {
  f.SelMode = kSelSeiAdd;
  f.SetSelection({"23051"});
  f.ClearSelection();
  Press(0, 6, 1);
  Press(0, 5, 2);
  Press(0, 5, 1);
  // Four meetings make three rows, because the two of 2024 東京 share one. A row's cells are indexed
  // by meeting number; held meetings show a plain digit and added ones a circled digit.
  ASSERT_EQ(f.ListRows.size(), 3u);
  EXPECT_EQ(f.ListRows[0].label, SJ(u8"2023年東京"));
  EXPECT_EQ(f.ListRows[0].cells[1], SJ(u8"１"));
  EXPECT_EQ(f.ListRows[1].label, SJ(u8"2024年中山"));
  EXPECT_EQ(f.ListRows[2].label, SJ(u8"2024年東京"));
  EXPECT_EQ(f.ListRows[2].cells[1], SJ(u8"①"));
  EXPECT_EQ(f.ListRows[2].cells[2], SJ(u8"②"));
  EXPECT_EQ(f.CountLabel(), SJ(u8"既選択数 1/追加 3"));
  // 中山 had only this meeting, so its row disappears and 東京 moves up from index 2 to 1.
  Press(0, 6, 1);
  ASSERT_EQ(f.ListRows.size(), 2u);
  EXPECT_EQ(f.ListRows[1].label, SJ(u8"2024年東京"));
}

TEST_F(SelSeiFormTest, EditModePresetsTheChosenMeetingsAndCountLabelsFollowTheMode) {
  f.SelMode = kSelSeiEdit;
  // A leftover held meeting is planted here to show that edit mode empties DoneList and makes the
  // passed keys chosen, not locked.
  f.DoneList = {"23051"};
  f.SetSelection({"24052", "24011"});
  EXPECT_TRUE(f.DoneList.empty());
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"24011", "24052"}));
  EXPECT_EQ(Cell(0, 5, 2), "1");
  EXPECT_EQ(Cell(0, 1, 1), "1");
  Press(0, 5, 2);
  EXPECT_EQ(f.SelList, std::vector<std::string>{"24011"});
  // Set out of order, so that the sorting done by Finish can be seen.
  f.SelList = {"24052", "24011", "24061"};
  EXPECT_EQ(f.CountLabel(), SJ(u8"既選択数 0/追加 3"));
  f.Finish();
  EXPECT_TRUE(f.SelDone);
  EXPECT_EQ(f.SelList, (std::vector<std::string>{"24011", "24052", "24061"}));

  SelSeiForm view;
  view.SelMode = kSelSeiView;
  view.SetSelection({"24052", "24011"});
  EXPECT_EQ(view.CountLabel(), SJ(u8"選択開催数 2"));
  EXPECT_EQ(view.ListRows.size(), 2u);
  EXPECT_EQ(view.ListRows[0].label, SJ(u8"2024年札幌"));  // sorted
  EXPECT_EQ(view.ListRows[0].cells[1], SJ(u8"１"));
  view.SetSelection({});
  EXPECT_TRUE(view.ListRows.empty());
}

TEST_F(SelSeiFormTest, ACloseWithoutDoneEmptiesTheSelectionEvenInEditMode) {
  f.SelMode = kSelSeiEdit;
  f.SetSelection({"24052"});
  Press(0, 5, 1);
  // Both the preset 24052 and the added 24051 must go; keeping the preset would look like a
  // selection that was made.
  f.CloseWithoutSelection();
  EXPECT_FALSE(f.SelDone);
  EXPECT_TRUE(f.SelList.empty());
}

TEST_F(SelSeiFormTest, CellTextsSeasonColoursAndSizes) {
  EXPECT_EQ(SelSeiCellText("0", 3), SJ(u8"３"));
  EXPECT_EQ(SelSeiCellText("1", 3), SJ(u8"③"));
  // In the year grids a held meeting is circled like a chosen one, unlike in the list, where it is
  // plain.
  EXPECT_EQ(SelSeiCellText("2", 3), SJ(u8"③"));
  EXPECT_EQ(SelSeiCellText("", 3), "");
  // Rows 4, 0 and 8 are 東京 1回 (February), 札幌 1回 (July) and 阪神 4回 (October), one for each season.
  // An empty state has no colour.
  EXPECT_EQ(SelSeiSeasonColor("0", 2024, 4, 1), ColorFromRgb(0x80FFFF));
  EXPECT_EQ(SelSeiSeasonColor("2", 2024, 0, 1), ColorFromRgb(0x80FF80));
  EXPECT_EQ(SelSeiSeasonColor("1", 2024, 8, 4), ColorFromRgb(0xFFFF80));
  EXPECT_EQ(SelSeiSeasonColor("", 2024, 4, 1), std::nullopt);
  // 130 %: the year grids 239 x 251; a stored percent of 24 or less is 100.
  int percent = 130;
  EXPECT_EQ(ScaleByPercent(kSelSeiGridWidth, percent), 239);
  EXPECT_EQ(ScaleByPercent(kSelSeiGridHeight, percent), 251);
  // ScaleByPercent writes the corrected value back, so it needs a variable whose content is
  // checked afterwards.
  percent = 24;
  EXPECT_EQ(ScaleByPercent(kSelSeiGridWidth, percent), kSelSeiGridWidth);
  EXPECT_EQ(percent, 100);
}

TEST_F(SelSeiFormTest, TheSwitchesAreCharacters13And10OfTheMeetingAnalysisFlags) {
  EXPECT_FALSE(SelSeiLargeSetting());
  EXPECT_FALSE(SelSeiSeasonSetting());
  StoreSelSeiSettings(true, false);
  EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), "04011000000010");
  EXPECT_TRUE(SelSeiLargeSetting());
  // Both switches are written at once: character 13 returns to 0 while character 10 becomes 1, and
  // the other twelve characters keep their values.
  StoreSelSeiSettings(false, true);
  EXPECT_EQ(Vlm().Drnk.WindowFlag.str(), "04011000010000");
  EXPECT_TRUE(SelSeiSeasonSetting());
}

}  // namespace
}  // namespace zelq

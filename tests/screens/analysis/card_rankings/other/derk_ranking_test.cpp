// The race-card rankings without widgets: the [DERK] settings, the layouts
// of the tabs, the rows and the per-runner values.
#include "screens/analysis/card_rankings/other/derk_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "derk_fixture.h"
#include "foundation/column_widths.h"
#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_panels.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "support/temp_dir.h"

namespace zelq::test {
namespace {

using namespace derk;

// Checks the ranking model and its helper functions directly, with no window built. The tests
// share the fixture's card and its model m_: a test fills the card with MakeCard, changes
// settings, odds or runners, then calls BuildLayout or OpenRows where the layout or the computed
// row values must catch up. The settings are one shared object behind DerkScreenSettings(), so a
// flag or layout string set early in a test still holds in its later steps. Items are catalogue
// numbers, which Holds looks up in a layout's lists.
bool Holds(const std::vector<int>& list, int item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(DerkTest, AShortWindowFlagKeepsItsCharactersAndTakesTheDefaultsTail) {
  WriteAll(SjisToPath(Vlm().IniFilePath()),
           "[DERK]\r\nWindowFlag=0000\r\nFixedColCount=0105  \r\nDispFieldFlag3=100\r\n");
  ASSERT_TRUE(Vlm().LoadIniFile());
  DerkState& s = DerkScreenSettings();
  // The four stored characters replace only the first four of the default; the other seventeen
  // come from the default, so a short value from the file never shortens the string.
  EXPECT_EQ(s.WindowFlag.str(), "000011100000000001100");
  EXPECT_EQ(s.RateType(), 1);
  EXPECT_EQ(s.DispFieldFlag[2], "100");
  // The text is read in pairs: "01", "05", then two blanks. Blank and missing pairs both mean an
  // automatic count, which is written back as "99".
  const auto counts = ParseFixedColCounts(s.FixedColCount);
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 5);
  EXPECT_EQ(counts[2], kDerkAutoFixed);   // blank pair
  EXPECT_EQ(counts[19], kDerkAutoFixed);  // missing
  EXPECT_EQ(FixedColCountsText(counts).substr(0, 6), "010599");
  s.SetTab(13);
  s.SetRateType(2);
  ASSERT_TRUE(Vlm().SaveIniFile());
  // Wiping the state in memory first means the values checked below can only have come from the
  // saved file.
  s = DerkState{};
  ASSERT_TRUE(Vlm().LoadIniFile());
  EXPECT_EQ(s.Tab(), 13);
  EXPECT_EQ(s.RateType(), 2);
}

TEST_F(DerkTest, TheCatalogueHoldsEveryItemOnceInTheDialogOrder) {
  EXPECT_EQ(SjisToUtf8(DerkItemAt(0).header), "順");
  EXPECT_EQ(SjisToUtf8(DerkItemAt(1).sortTitle), "馬番");
  EXPECT_EQ(SjisToUtf8(DerkItemAt(181).header), "|(境界線)");
  EXPECT_EQ(SjisToUtf8(DerkItemAt(201).longTitle), "馬名S");
  EXPECT_EQ(DerkItemAt(50).width, 32);
  EXPECT_EQ(DerkItemAt(202).width, 0);
  std::vector<int> order(DerkDialogOrder().begin(), DerkDialogOrder().end());
  ASSERT_EQ(order.size(), 202u);
  EXPECT_EQ(order.front(), 0);
  EXPECT_EQ(order[12], 201);
  EXPECT_EQ(order.back(), 186);
  // Sorted, the 202 entries must equal 0 to 201, which rules out both a duplicate and a gap.
  std::sort(order.begin(), order.end());
  for (int c = 0; c < 202; ++c) EXPECT_EQ(order[static_cast<size_t>(c)], c);
}

TEST_F(DerkTest, LayoutsDropWhatTheSettingsAndTheCardLeaveOut) {
  // With flag 6 on, item 12 would drop out of a card without odds, and the boundary check below
  // needs its column.
  DerkScreenSettings().WindowFlag.SetOn(6, false);
  MakeCard(4);
  // Entry 181 is a boundary before the next column, never a column.
  m_.tab = 1;
  m_.BuildLayout();
  const DerkLayout& l = m_.layout();
  EXPECT_FALSE(Holds(l.right, kDerkBoundary));
  const auto at12 = std::find(l.right.begin(), l.right.end(), 12) - l.right.begin();
  // rightBoundary runs parallel to right: the boundary entry becomes a mark on the column that
  // follows it, here item 12.
  EXPECT_EQ(l.rightBoundary[static_cast<size_t>(at12)], 1);
  EXPECT_EQ(l.rightBoundary[0], 0);
  EXPECT_TRUE(Holds(l.right, 3));
  // A virtual card shows no mark column on any tab.
  MakeCard(4, kCardVirtual);
  for (int tab = 0; tab < kDerkTabs; ++tab) {
    m_.tab = tab;
    m_.BuildLayout();
    EXPECT_FALSE(Holds(m_.layout().right, 3)) << tab;
    EXPECT_FALSE(Holds(m_.layout().left, 3)) << tab;
  }
  // A user layout whose entries all start with "0" shows nothing; codes above
  // 201 are dropped when read.
  DerkScreenSettings().DispFieldFlag[0] = "000001002";
  m_.tab = 8;
  m_.BuildLayout();
  EXPECT_TRUE(m_.layout().right.empty());
  // The first code character counts on past 9 with letters, A being 10: "K1" is 20 * 10 + 1 = 201,
  // the last item, while "T1" (291) and "Z9" (359) lie beyond it.
  EXPECT_EQ(DerkUserLayoutItems("101"
                                "1K1"
                                "1Z9"
                                "1T1"),
            (std::vector<int>{1, 201}));
  DerkScreenSettings().DispFieldFlag[0].clear();
  EXPECT_EQ(DerkUserLayout(1).substr(0, 9), "100101102");
}

TEST_F(DerkTest, SuppressedItemsLeaveEveryTabWithoutOddsAndComeBackWithThem) {
  MakeCard(3);
  DerkScreenSettings().WindowFlag.SetOn(6, true);
  const int suppressed[] = {12, 13, 14, 34, 56, 78, 79, 80};
  for (int tab = 0; tab < kDerkTabs; ++tab) {
    // User tabs start at 8 and tab t reads slot t - 8. The fixed tabs just clear slot 0; tab 8
    // then fills it, and later tabs write other slots, so slot 0 still lists the suppressed items
    // when tab 8 is built again below.
    DerkScreenSettings().DispFieldFlag[static_cast<size_t>(std::max(tab - 8, 0))] =
        tab >= 8 ? "112113114134156178179180" : "";
    m_.tab = tab;
    m_.BuildLayout();
    for (int item : suppressed) EXPECT_FALSE(Holds(m_.layout().right, item)) << tab << " " << item;
  }
  // The odds load rebuilds the layout.
  for (int h = 1; h <= 3; ++h) {
    card_.odds.TanOdds[static_cast<size_t>(h)] = 20 + h;
    card_.odds.TanNinki[static_cast<size_t>(h)] = static_cast<uint8_t>(h);
    Runner(h).OUFukuOddsLow = 1.5;
    Runner(h).OUFukuOddsHigh = 2.5;
  }
  m_.tab = 8;
  m_.BuildLayout();
  for (int item : suppressed) EXPECT_TRUE(Holds(m_.layout().right, item)) << item;
  // Item 75 only in a jump race.
  DerkScreenSettings().DispFieldFlag[0] = "175";
  m_.BuildLayout();
  EXPECT_FALSE(Holds(m_.layout().right, 75));
  card_.header.courseFlags = 2;
  m_.BuildLayout();
  EXPECT_TRUE(Holds(m_.layout().right, 75));
}

TEST_F(DerkTest, FixedColumnsCountTheLeadingNumbersAndNameOrTakeTheStoredCount) {
  MakeCard(3);
  m_.tab = 1;  // 順 枠 馬 印 ...
  m_.BuildLayout();
  // The mark column ends the leading run, so only its three predecessors are fixed.
  EXPECT_EQ(m_.FixedColumns(), 3);
  m_.tab = 0;
  m_.BuildLayout();
  EXPECT_EQ(m_.FixedColumns(), 0);
  DerkScreenSettings().DispFieldFlag[0] = "100101102104";  // 順 枠 馬 馬名: four columns
  m_.tab = 8;
  m_.BuildLayout();
  EXPECT_EQ(m_.FixedColumns(), 1);  // all of them lead: one
  // A stored count replaces the automatic one, but 5 exceeds the 4 columns, so nothing is fixed.
  m_.fixedCounts[8] = 5;
  EXPECT_EQ(m_.FixedColumns(), 0);  // "05" on 4 columns
  m_.fixedCounts[8] = 2;
  EXPECT_EQ(m_.FixedColumns(), 2);
}

TEST_F(DerkTest, RowsComputeCareerAndPrizePerStart) {
  MakeCard(2);
  O_UD& r = Runner(1);
  // The prize is divided by flat plus jump starts, 4 + 1 = 5, giving 3000, and a tenth of that is
  // 300. The career comes from the "all" group instead, 2 + 4 = 6, so the two totals differ on
  // purpose here.
  r.OUHonsho = 15000;
  r.OUDosu[kDosuFlat * 4 + 0] = 1;
  r.OUDosu[kDosuFlat * 4 + 3] = 3;
  r.OUDosu[kDosuJump * 4 + 1] = 1;
  r.OUDosu[kDosuAll * 4 + 0] = 2;
  r.OUDosu[kDosuAll * 4 + 3] = 4;
  m_.OpenRows(card_);
  EXPECT_DOUBLE_EQ(m_.rows()[0].perRunPrize, 300.0);
  EXPECT_EQ(m_.rows()[0].career, 6);
  // A runner without starts gets 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(m_.rows()[1].perRunPrize, 0.0);
  // Grid rows run backwards when descending.
  EXPECT_EQ(m_.RowIndex(1), 0);
  m_.ascending = false;
  EXPECT_EQ(m_.RowIndex(1), 1);
  // Grid rows count from 1, and a row past the two runners gives -1.
  EXPECT_EQ(m_.RowIndex(3), -1);
}

TEST_F(DerkTest, OddsAndPopularityComeFromTheCardOnlyOnNormalCards) {
  MakeCard(3);
  // Card odds are whole tenths, so 35 reads as 3.5, while the runner's own odds are already
  // decimal.
  card_.odds.TanOdds[1] = 35;
  card_.odds.TanNinki[1] = 2;
  Runner(2).OUTanOdds = 7.5;  // no card odds: the runner's own
  Runner(2).OUNinki = 4;
  Runner(3).OUWakuban = 0;
  card_.odds.TanOdds[3] = 50;
  EXPECT_DOUBLE_EQ(m_.GetWinOdds(0), 3.5);
  EXPECT_EQ(m_.GetPopularity(0), 2);
  EXPECT_DOUBLE_EQ(m_.GetWinOdds(1), 7.5);
  EXPECT_EQ(m_.GetPopularity(1), 4);
  // Bracket 0 wins over the card's odds: the 50 stored for this horse is ignored.
  EXPECT_DOUBLE_EQ(m_.GetWinOdds(2), 0.0);  // bracket 0
  EXPECT_EQ(m_.GetWinOdds(5), 0.0);
  // The card still holds odds 35 and popularity 2 for the first runner, so the zeros come from the
  // kind alone.
  for (uint8_t kind : {kCardTokubetsu, kCardVirtual, kCardEntryList}) {
    card_.kind = kind;
    EXPECT_EQ(m_.GetWinOdds(0), 0.0) << int(kind);
    EXPECT_EQ(m_.GetPopularity(0), 0) << int(kind);
  }
}

TEST_F(DerkTest, ExternalIndexDifferencesAreToTheTopAndTheTopsToTheSecond) {
  MakeCard(3);
  // The second list gives the ranks, so runner 2 leads with 80: its own difference is 75 - 80 =
  // -5, and the others get 80 - 75 = 5 and 80 - 60 = 20.
  SetExtSlot({75, 80, 60}, {2, 1, 3}, false);
  m_.CalcExtIndexDiffs(0);
  EXPECT_EQ(m_.rows()[1].extDiff[0], -5);
  EXPECT_EQ(m_.rows()[0].extDiff[0], 5);
  EXPECT_EQ(m_.rows()[2].extDiff[0], 20);
  // Smaller first: the same leads and gaps.
  SetExtSlot({75, 60, 80}, {2, 1, 3}, true);
  m_.CalcExtIndexDiffs(0);
  // The leader is now 60 and the second 75, so 60 - 75 = -15; the last runner trails by 80 - 60 =
  // 20.
  EXPECT_EQ(m_.rows()[1].extDiff[0], -15);
  EXPECT_EQ(m_.rows()[2].extDiff[0], 20);
  // Only one ranked runner: its difference is 0.
  SetExtSlot({75, kNoIndexValue, kNoIndexValue}, {1, 0, 0}, false);
  m_.CalcExtIndexDiffs(0);
  EXPECT_EQ(m_.rows()[0].extDiff[0], 0);
  EXPECT_EQ(m_.rows()[1].extDiff[0], kDerkNoDiff);
  EXPECT_EQ(ExtIndexNumberOfItem(178), 1);
  EXPECT_EQ(ExtIndexNumberOfItem(114), 3);
  EXPECT_EQ(ExtIndexNumberOfItem(12), 0);
}

TEST_F(DerkTest, FirstStartTextNamesTheSurfaceWithoutAStart) {
  MakeCard(2);
  // All three starts were on dirt, so on this turf card the runner counts as new to the surface;
  // runner 2 has no start at all and gets the general text.
  Runner(1).OUDosu[kDosuAll * 4 + 3] = 3;
  Runner(1).OUDosu[kDosuDirt * 4 + 3] = 3;
  m_.OpenRows(card_);
  EXPECT_EQ(SjisToUtf8(m_.FirstStartText(0)), "初・芝");
  EXPECT_EQ(SjisToUtf8(m_.FirstStartText(1)), "初出走");
  EXPECT_EQ(SjisToUtf8(m_.FirstStartText(7)), "-不明-");
  // On dirt the three earlier starts count, so there is nothing to announce.
  card_.header.courseFlags = 1;
  EXPECT_EQ(m_.FirstStartText(0), "");
}

TEST_F(DerkTest, ItemSlotsMarksAndRateItems) {
  EXPECT_EQ(MarkSetOfItem(3), 1);
  EXPECT_EQ(MarkSetOfItem(121), 8);
  EXPECT_EQ(MarkSetOfItem(193), 1);
  EXPECT_EQ(MarkSetOfItem(4), 0);
  EXPECT_EQ(RaceMarkOfItem(122), 2);
  EXPECT_EQ(RaceMarkOfItem(72), 0);
  MakeCard(2);
  m_.tab = 3;
  m_.BuildLayout();
  EXPECT_TRUE(m_.TabHasRateItem());
  m_.tab = 4;
  m_.BuildLayout();
  EXPECT_FALSE(m_.TabHasRateItem());
  EXPECT_EQ(m_.ItemAt(-1, 2), -1);
  // Item 0 is a real column, so callers can't treat 0 as "no item"; -1 and kDerkEndOfList stand
  // for positions before and after the list.
  EXPECT_EQ(m_.ItemAt(0, 1), 0);
  EXPECT_EQ(m_.ItemAt(500, 1), kDerkEndOfList);
}

TEST_F(DerkTest, ItemTwentyOneTakesTheCardsSlotOneName) {
  MakeCard(2);
  SetExtSlot({10, 20}, {2, 1}, false);
  // The title must be set before OpenRows, which carries it into item 21.
  card_.indexes.ext[0].title = SJ(u8"速度指数");
  m_.OpenRows(card_);
  EXPECT_EQ(SjisToUtf8(DerkItemAt(21).header), "速度指数");
  EXPECT_EQ(SjisToUtf8(DerkItemAt(21).longTitle), "速度指数");
}

TEST_F(DerkTest, PanelsTitlesAndWidths) {
  // Tab titles: digits, the star in front, a long title cut whole.
  DerkState& s = DerkScreenSettings();
  s.TabTitle[1] = SJ(u8"★芝");
  s.TabTitle[2] = SJ(u8"あいうえおかきくけこさし");  // 24 bytes
  const auto titles = UpdateTabTitles();
  // Numbers up to 9 use one full-width digit and later ones two half-width digits, so both take
  // two bytes after the star.
  EXPECT_EQ(SjisToUtf8(titles[0]), "★１");
  EXPECT_EQ(SjisToUtf8(titles[8]), "★９");
  EXPECT_EQ(SjisToUtf8(titles[9]), "★10");
  EXPECT_EQ(SjisToUtf8(titles[11]), "★12");
  EXPECT_EQ(SjisToUtf8(titles[1]), "★芝");
  // Ten of the twelve characters stay, 20 bytes after the star, and no two-byte character is
  // split.
  EXPECT_EQ(SjisToUtf8(titles[2]), "★あいうえおかきくけこ");
  // Race marks: a blank mark, and none on virtual cards.
  const DerkRaceMarkPanel blank = RaceMarkPanel(kCardNormal, 1, "      ");
  EXPECT_TRUE(blank.visible);
  EXPECT_EQ(SjisToUtf8(blank.caption), "Ｒ印１");
  EXPECT_FALSE(blank.bold);
  EXPECT_FALSE(RaceMarkPanel(kCardVirtual, 1, "      ").visible);
  EXPECT_TRUE(RaceMarkPanel(kCardEntryList, 2, "      ").visible);
  // The first two characters are not part of the caption, which starts after "13".
  const DerkRaceMarkPanel set = RaceMarkPanel(kCardNormal, 2, "13" + SJ(u8"注目"));
  EXPECT_TRUE(set.bold);
  EXPECT_EQ(SjisToUtf8(set.caption), "注目");
  // Seven course groups: four labels and "他3件".
  const DerkCourseGroups g = CourseGroupsFromCodes("0001000200030004000500060007", "05160011");
  EXPECT_EQ(g.labels.size(), 4u);
  EXPECT_EQ(SjisToUtf8(g.more), "他3件");
  EXPECT_TRUE(CourseGroupsFromCodes("00010002", "").more.empty());
  // Six (the time ranking's header shows the same labels): "他2件".
  EXPECT_EQ(SjisToUtf8(CourseGroupsFromCodes("000100020003000400050006", "").more), "他2件");
  // A width equal to its default is not stored; another one is, under the tab.
  SaveColumnWidths(9, {4, 36, 88}, {100, 75, 90}, {100, 75, 80});
  EXPECT_EQ(StoredDerkWidth(9, 36, 4000), 0);
  EXPECT_EQ(StoredDerkWidth(9, 88, 4000), 90);
  EXPECT_EQ(GetColWidth(DerkWidthKey(9, 4), 4000), 0);  // not resizable
  // Going back to the default must also remove the 90 stored before.
  SaveColumnWidths(9, {88}, {80}, {80});
  EXPECT_EQ(StoredDerkWidth(9, 88, 4000), 0);
}

}  // namespace
}  // namespace zelq::test

// The look of the rankings' cells over runners filled by hand: the texts,
// colours and titles of the items, faded rows and the comment widening.
#include "screens/analysis/card_rankings/other/derk_cells.h"

#include <gtest/gtest.h>

#include "derk_fixture.h"
#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/horse_ages.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/weight_for_age.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/racecard/card/card_ext_indexes.h"

namespace zelq::test {
namespace {

// Cell texts are Shift-JIS; converting them lets the expected values be written as plain UTF-8
// literals.
std::string U(const CellPaint& p) { return SjisToUtf8(p.text); }

TEST_F(DerkTest, NumbersBracketsAndScratchedRunners) {
  MakeCard(18);
  // 112 does not fit two digits: its eleven tens become the letter B and the unit stays, which
  // gives "B2".
  Runner(2).OUUmaban = 112;
  EXPECT_EQ(U(Cell(2, 2)), "B2");
  EXPECT_EQ(Cell(2, 2).style.back, Color{0xD8D8D8});
  Runner(3).OUWakuban = 0;
  EXPECT_EQ(U(Cell(1, 3)), " 仮");
  EXPECT_EQ(Cell(1, 3).style.back, Color{0xFFC0C0});
  EXPECT_EQ(Cell(1, 4).style.back, WakuColor(4));
  O_UD& r = Runner(1);
  // Weight, change, carried weight and popularity are all filled, so the empty items below come
  // from the scratching alone. Clearing the flag brings the weights back without reopening the
  // rows.
  r.OUTorikeshi = 1;
  r.OUBataiju = 480;
  r.OUZogen = 4;
  r.OUFutan = 550;
  card_.odds.TanNinki[1] = 1;
  for (int item : {12, 78}) {
    EXPECT_EQ(U(Cell(item)), " 取消し") << item;
    EXPECT_EQ(Cell(item).style.text, vga::kRed) << item;
  }
  for (int item : {9, 10, 11, 13}) EXPECT_EQ(Cell(item).text, "") << item;
  r.OUTorikeshi = 0;
  EXPECT_EQ(U(Cell(9)), " 480");
  EXPECT_EQ(U(Cell(10)), " + 4");
  // OUFutan counts tenths of a kilogram: 550 is 55.0 kg, and 55.0 / 480 = 11.46 %, rounded to
  // 11.5.
  EXPECT_EQ(U(Cell(11)), " 11.5%");
  EXPECT_EQ(U(Cell(0, 5)), " 5");
  EXPECT_EQ(Cell(0, 5).style.back, vga::kBlue);
}

TEST_F(DerkTest, ANameWithItsSuffixIsDrawnAPointSmaller) {
  MakeCard(2);
  // Both runners have the same name, so only the suffix in OUBamei2 can cause the smaller size in
  // item 4.
  Runner(1).OUIndex.UXName = "ABC";
  Runner(2).OUIndex.UXName = "ABC";
  Runner(2).OUBamei2 = "(JPN)";
  EXPECT_EQ(Cell(4, 1).style.sizeStep, 0);
  EXPECT_EQ(Cell(4, 2).style.sizeStep, -1);
  EXPECT_EQ(Cell(4, 2).text, " ABC(JPN)");
  // The plain name column (201) keeps the grid's size.
  EXPECT_EQ(Cell(201, 2).style.sizeStep, 0);
}

TEST_F(DerkTest, WinOddsOfOnePointZeroAreMarkedFrom2008) {
  MakeCard(3);
  // Odds are held in tenths: 10 is 1.0 and 123 is 12.3. Odds of 1.0 have their own background with
  // header year "08"; with "07" the cell falls back to the yellow of popularity 1.
  card_.odds.TanOdds[1] = 10;
  card_.odds.TanNinki[1] = 1;
  card_.odds.TanOdds[2] = 123;
  card_.odds.TanNinki[2] = 5;
  card_.header.year = "08";
  EXPECT_EQ(U(Cell(12)), "   1.0");
  EXPECT_EQ(Cell(12).style.back, Color{0x2020FF});
  EXPECT_EQ(U(Cell(12, 2)), "  12.3");
  EXPECT_EQ(Cell(12, 2).style.text, vga::kMaroon);
  card_.header.year = "07";
  EXPECT_EQ(Cell(12).style.back, vga::kYellow);
}

TEST_F(DerkTest, CarriedWeightsAndTheirDifferenceToTheStandard) {
  MakeCard(3);
  // Tenths of a kilogram again: 555 keeps its decimal as 55.5, 570 drops the zero and becomes 57,
  // and OUMinarai 2 adds the △.
  Runner(1).OUFutan = 555;
  Runner(2).OUFutan = 570;
  Runner(2).OUMinarai = 2;
  EXPECT_EQ(U(Cell(15)), "55.5");
  EXPECT_EQ(U(Cell(15, 2)), " 57△");
  // Three-year-old fillies in a three-year-old race of June 2024: against
  // their standard weight s, 1 kg more, the same, 1 kg less.
  card_.header.raceKind = 12;
  for (int h = 1; h <= 3; ++h) {
    // The fixture's keys begin with 2020; these begin with 2021 to agree with the birthday, which
    // makes the runners three years old in header year "24".
    Runner(h).OUIndex.UXCode = "2021101" + std::to_string(h);
    Runner(h).OUSex = 2;
    Runner(h).OUBirthday = "20210401";
  }
  const int s = CalcBareiKinryo(3, 2, 0, "0401", "", "240601", 1600, card_.header.classCode, 12);
  // s is in whole kilograms, hence the factor 10 below. Stopping here matters when no usable
  // weight comes back: with s = 0, 10 * s - 10 would wrap round in uint16_t to 65526.
  ASSERT_GT(s, 50);
  Runner(1).OUFutan = static_cast<uint16_t>(10 * s + 10);
  Runner(2).OUFutan = static_cast<uint16_t>(10 * s);
  // Horse 2 still has the allowance set above; clearing it leaves the weight as the only
  // difference between the three rows.
  Runner(2).OUMinarai = 0;
  Runner(3).OUFutan = static_cast<uint16_t>(10 * s - 10);
  EXPECT_EQ(U(Cell(16, 1)), " +1.0");
  EXPECT_EQ(Cell(16, 1).style.back, vga::kYellow);
  EXPECT_EQ(U(Cell(16, 2)), "  0.0");
  EXPECT_EQ(U(Cell(16, 3)), " -1.0");
  EXPECT_EQ(Cell(16, 3).style.back, vga::kAqua);
}

TEST_F(DerkTest, IntervalsInWeeks) {
  MakeCard(4);
  const struct {
    int weeks;
    const char* text;
    // 0 means that the background is not checked for this case.
    Color back;
  } cases[] = {
      {1, " 連", vga::kYellow}, {0, " 初", 0}, {12, " 12", vga::kLime}, {30, " 30", 0x8080FF}};
  for (const auto& c : cases) {
    Runner(1).OUKankaku = c.weeks;
    const CellPaint p = Cell(17);
    EXPECT_EQ(U(p), c.text) << c.weeks;
    if (c.back != 0) EXPECT_EQ(p.style.back, c.back) << c.weeks;
  }
}

TEST_F(DerkTest, ResultCountsUnderTheRateTypeAndTheirTitles) {
  MakeCard(2);
  O_UD& r = Runner(1);
  // Ten starts in all. Type 0 counts wins, 3 / 10 = 30 %; type 1 adds the seconds, 5 / 10 = 50 %;
  // type 2 adds the thirds as well, 6 / 10 = 60 %.
  const uint8_t counts[4] = {3, 2, 1, 4};
  for (int k = 0; k < 4; ++k) r.OUDosu[static_cast<size_t>(kDosuFlat * 4 + k)] = counts[k];
  const struct {
    int type;
    const char* text;
  } cases[] = {{1, " 50.0%( 3- 2- 1- 4)"}, {0, " 30.0%( 3- 2- 1- 4)"}, {2, " 60.0%( 3- 2- 1- 4)"}};
  for (const auto& c : cases) {
    s_.rateType = c.type;
    EXPECT_EQ(U(Cell(28)), c.text) << c.type;
  }
  // Horse 2 has no counts, so a silver text replaces a rate that would divide by zero starts.
  EXPECT_EQ(U(Cell(28, 2)), " (未)");
  EXPECT_EQ(Cell(28, 2).style.text, vga::kSilver);
  s_.rateType = 0;
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 28)), "中央勝率(着別度数)");
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 29)), "芝勝率(着別度数)");
  s_.rateType = 2;
  // The two titles shorten differently under type 2: item 28 says 複率 where item 29 says 複勝率.
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 28)), "中央複率(着別度数)");
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 29)), "芝複勝率(着別度数)");
  s_.rateType = 1;
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 28)), "中央連率(着別度数)");
}

TEST_F(DerkTest, TitlesOfYearsMarksAndTheSortItem) {
  MakeCard(2);
  s_.currentYear = 2024;
  // substr counts UTF-8 bytes: four digits and three characters of three bytes each make 13.
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 50)).substr(0, 13), "2024年騎手");
  EXPECT_EQ(SjisToUtf8(DerkTitleText(m_, s_, 51)).substr(0, 13), "2023年騎手");
  // gridRow keeps its default here, which gives the title cell instead of a runner's.
  DerkCellArgs a;
  a.item = 2;
  CellPaint title = DerkCell(m_, s_, a);
  EXPECT_EQ(title.style.back, vga::kLime);
  EXPECT_EQ(title.style.text, vga::kBlack);
  a.item = 26;
  title = DerkCell(m_, s_, a);
  EXPECT_EQ(title.style.back, vga::kMaroon);
  EXPECT_EQ(title.style.text, vga::kWhite);
  a.item = 12;
  EXPECT_EQ(DerkCell(m_, s_, a).style.back, vga::kGreen);
}

TEST_F(DerkTest, ZiColoursAndRanks) {
  MakeCard(3);
  Runner(1).OUEntryValue = 142;
  Runner(1).OUEntryMark = 'A';
  // Horse 1 has the only value above zero and yet rank 4, so item 35 must take its colour from the
  // stored rank and not from comparing values. Ranks 4 and 5 share silver.
  Runner(1).OUEntryRank = 4;
  Runner(2).OUEntryRank = 5;
  Runner(3).OUEntryRank = 1;
  EXPECT_EQ(U(Cell(18)), "A142");
  EXPECT_EQ(Cell(18).style.back, vga::kFuchsia);
  EXPECT_EQ(Cell(35, 1).style.back, vga::kSilver);
  EXPECT_EQ(Cell(35, 2).style.back, vga::kSilver);
  EXPECT_EQ(Cell(35, 3).style.back, vga::kYellow);
}

TEST_F(DerkTest, AFadedRunnerIsSilverEverywhereButTheRankAndLosesItsRankColours) {
  MakeCard(3);
  O_UD& r = Runner(1);
  r.OUUmaMark[0] = SJ(u8"消");
  r.OUEntryRank = 1;
  r.OUEntryValue = 142;
  // Interval 1, popularity 1 and rank 1 would each give yellow, and the value 142 fuchsia, so the
  // loop shows that fading removes colours that were due.
  r.OUKankaku = 1;
  card_.odds.TanOdds[1] = 35;
  card_.odds.TanNinki[1] = 1;
  s_.fadeMark1 = true;
  for (int item : {1, 2, 4, 12, 13, 17, 18, 35}) {
    const CellPaint p = Cell(item);
    if (item != 1 && item != 2) EXPECT_EQ(p.style.text, vga::kSilver) << item;
    EXPECT_NE(p.style.back, vga::kYellow) << item;
    EXPECT_NE(p.style.back, vga::kFuchsia) << item;
  }
  EXPECT_EQ(Cell(0).style.text, vga::kWhite);
  s_.fadeMark1 = false;
  EXPECT_EQ(Cell(35).style.back, vga::kYellow);
}

TEST_F(DerkTest, ExternalIndexItemsStayEmptyWhileIndexesAreOff) {
  MakeCard(2);
  s_.extIndexes = false;
  for (int item : {21, 107, 108, 109, 110, 111, 112, 113, 114, 177, 178, 179, 180}) {
    EXPECT_EQ(Cell(item).text, "") << item;
  }
  for (const CardExtSlot& slot : card_.indexes.ext) EXPECT_FALSE(slot.read);
  // The larger value is better here, so horse 2 with 80 has rank 1 and horse 1 with 75 has rank 2.
  SetExtSlot({75, 80}, {2, 1}, false);
  EXPECT_EQ(U(Cell(107, 2)), "80");
  EXPECT_EQ(Cell(107, 2).style.back, vga::kYellow);
  EXPECT_EQ(U(Cell(108, 1)), "  2");
  // The difference is the other runner's value minus the runner's own: 80 - 75 = 5 for horse 1 and
  // 75 - 80 = -5 for the leader, so a negative number means ahead.
  EXPECT_EQ(U(Cell(177, 1)), "5");
  EXPECT_EQ(U(Cell(177, 2)), "-5");
}

TEST_F(DerkTest, MiningDifferencesNeedAReferenceRunner) {
  MakeCard(3);
  Runner(1).OUMiningRank = 1;
  Runner(1).OUMiningTime = 9500;
  // With a single predicted time there is nothing to subtract; item 176 stays empty below for the
  // same reason, as only horse 1 has a score.
  EXPECT_EQ(Cell(175).text, "");
  Runner(2).OUMiningRank = 2;
  Runner(2).OUMiningTime = 9650;
  Runner(1).OUTmRank = 1;
  Runner(1).OUTmScore = 600;
  EXPECT_EQ(Cell(176).text, "");
  // Times are in hundredths of a second: 9500 - 9650 = -150 for the leader, and the reverse for
  // horse 2.
  EXPECT_EQ(U(Cell(175, 1)), "-1.50");
  EXPECT_EQ(U(Cell(175, 2)), " 1.50");
}

TEST_F(DerkTest, PreviousRunItemsNeedAValidRunButItemNineteenReadsTheFirstEntry) {
  MakeCard(2);
  O_UD& r = Runner(1);
  OS_UD missing;
  missing.OSStatus = kRunRaceMissing;
  missing.OSCourseFlags = 1;  // dirt, today turf
  missing.OSNyusen = 1;
  missing.OSSyussoTosu = 16;
  missing.OSKyori = 1800;
  r.OURuns = {missing};
  for (int item :
       {26, 27, 31, 54, 55, 57, 58, 70, 72, 76, 77, 82, 125, 131, 133, 138, 169, 170, 193}) {
    EXPECT_EQ(Cell(item).text, "") << item;
  }
  EXPECT_EQ(U(Cell(19)), "( --)");
  // The brackets mark a run on the other surface; with the flags equal to today's they go.
  r.OURuns[0].OSCourseFlags = 0;
  EXPECT_EQ(U(Cell(19)), "  --");
  // Only the status changes here, so it alone decides whether the run's fields reach the other
  // items.
  r.OURuns[0].OSStatus = kRunLoaded;
  EXPECT_EQ(U(Cell(26)), "１着/16");
  EXPECT_EQ(Cell(26).style.back, vga::kYellow);
  // Today's distance minus the previous one: 1600 - 1800.
  EXPECT_EQ(U(Cell(58)), " -200");
}

TEST_F(DerkTest, TwoCommentColumnsShareTheFreeWidthAndThreeKeepTheirs) {
  // Items 38 and 40 are the comment columns; the other two keep 30 and 40, the 70 subtracted
  // below.
  const std::vector<int> defaults = {30, 100, 100, 40};
  std::vector<int> widths = defaults;
  Panel4Resize({4, 38, 40, 12}, widths, defaults, 600, 17, 4, 0);
  // free = 600 - 70 - 17 - 4 - 7 = 502; half 251 each.
  EXPECT_EQ(widths, (std::vector<int>{30, 251, 251, 40}));
  widths = defaults;
  Panel4Resize({4, 38, 40, 12}, widths, defaults, 250, 17, 4, 0);  // half 76
  EXPECT_EQ(widths, defaults);
  // Item 42 makes a third comment column. Even with plenty of room at 900 the widths stay, and
  // they are compared with a copy because Panel4Resize changes its argument in place.
  std::vector<int> three = {30, 100, 100, 100};
  const std::vector<int> threeDefaults = three;
  Panel4Resize({4, 38, 40, 42}, three, threeDefaults, 900, 17, 4, 0);
  EXPECT_EQ(three, threeDefaults);
}

}  // namespace
}  // namespace zelq::test

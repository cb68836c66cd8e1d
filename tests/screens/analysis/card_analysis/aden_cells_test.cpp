// The cells of the card analysis's grids: texts and colours of the items,
// the day tints, the title row and a selection's colours.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_row_cells.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Checks the cells of the card analysis's grids through three free functions: one builds a data
// cell, one a title cell, and one recolours a finished cell for a selection. The fixture holds one
// analysis, one runner and one set of options; a test changes these and asks for the cell again,
// so earlier settings stay in force until the test overwrites them. The last test puts two runners
// behind a row source and compares its rows, titles and hints with what the free functions give.
class CardAnalysisCellsTest : public test::VlmTest {
 protected:
  CardAnalysisCellsTest() {
    a_.YearYY = "24";
    a_.LoadedDays = "240601/240602";
    d_.Place = "05";
    d_.RaceNo = "11";
    d_.MonthDay = "0601";
  }
  // Fixed position for the item tests: row 1 and column 0, without a boundary line. Row 1 is one
  // that stripes leave white.
  AdenCell Cell(int item) { return AdenDataCell(a_, d_, item, 1, 0, true, false, o_); }
  // Cell texts are CP932, so they are converted before being compared with the UTF-8 literals
  // here.
  std::string Text(int item) { return SjisToUtf8(Cell(item).text); }
  CardAnalysis a_;
  TADen d_;
  AdenCellOptions o_;
};

TEST_F(CardAnalysisCellsTest, HorseNumbers) {
  // From 100 on, the tens become a letter so that the number keeps two characters: 112 is 11 tens
  // and 2, hence "B2", and 100 is "A0". Zero means no number yet.
  const std::pair<int, const char*> cases[] = {{112, "B2"}, {100, "A0"}, {0, "未"}, {7, " 7"}};
  for (const auto& [umaban, text] : cases) {
    d_.Umaban = static_cast<std::uint8_t>(umaban);
    EXPECT_EQ(Text(6), text) << umaban;
  }
}

TEST_F(CardAnalysisCellsTest, AScratchedRunnerAndTheFinishingOrders) {
  // Order 100 stands for a scratched runner, not a finishing position. It also turns item 9
  // silver, which order 4 below brings back to maroon.
  d_.Order = 100;
  EXPECT_EQ(Text(13), "消");
  EXPECT_EQ(Cell(13).font, kAdenRed);
  EXPECT_EQ(Cell(9).font, kAdenSilver);
  EXPECT_EQ(Text(108), "消");
  const std::pair<int, Color> backs[] = {{1, kAdenYellow}, {2, kAdenAqua},   {3, kAdenLime},
                                         {4, kAdenSilver}, {5, kAdenSilver}, {6, kAdenWhite}};
  for (const auto& [order, back] : backs) {
    d_.Order = static_cast<std::uint8_t>(order);
    EXPECT_EQ(Cell(13).back, back) << order;
  }
  d_.Order = 4;
  // The finishing order is written with a full-width digit, unlike the padded ASCII of the horse
  // numbers.
  EXPECT_EQ(Text(13), "４");
  EXPECT_EQ(Cell(9).font, kAdenMaroon);
}

TEST_F(CardAnalysisCellsTest, OddsOfOnePointZeroOnStrongRedFrom2008) {
  // Odds are held in tenths, so 10 is shown as 1.0, padded to six characters.
  d_.WinOdds = 10;
  d_.PlaceOddsLow = 10;
  d_.PlaceOddsHigh = 11;
  a_.YearYY = "08";
  EXPECT_EQ(Cell(12).back, kAdenStrongRed);
  EXPECT_EQ(Cell(52).back, kAdenStrongRed);
  EXPECT_EQ(Text(12), "   1.0");
  // Same odds, only the year differs: the strong red gives way to the ordinary white and maroon.
  a_.YearYY = "07";
  EXPECT_EQ(Cell(12).back, kAdenWhite);
  EXPECT_EQ(Cell(12).font, kAdenMaroon);
}

TEST_F(CardAnalysisCellsTest, TheLayoffBetweenRuns) {
  a_.ZenLoaded = true;
  // Between the special values and 10 weeks the cell stays white; 12 weeks passes the first limit
  // and gives lime, 30 passes the second and gives salmon.
  o_.layoffWeeks = 10;
  o_.longLayoffWeeks = 26;
  struct Case {
    int weeks;
    const char* text;
    Color back;
  };
  const Case cases[] = {{12, "  12", kAdenLime}, {30, "  30", kAdenSalmon},
                        {5, "   5", kAdenWhite}, {1, "連闘", kAdenYellow},
                        {0, "初走", kAdenAqua},  {-1, "不明", kAdenWhite}};
  for (const Case& c : cases) {
    d_.Interval = c.weeks;
    EXPECT_EQ(Text(28), c.text) << c.weeks;
    EXPECT_EQ(Cell(28).back, c.back) << c.weeks;
  }
  // The interval is still -1 from the last case, which read "不明" a moment ago, so the empty text
  // comes from the flag alone.
  a_.ZenLoaded = false;  // before the previous runs: empty
  EXPECT_EQ(Text(28), "");
}

TEST_F(CardAnalysisCellsTest, RaceNumbersJockeysAndDayTints) {
  EXPECT_EQ(Cell(1).font, kAdenRed);
  d_.RaceNo = "12";
  EXPECT_EQ(Cell(1).font, kAdenBlue);
  EXPECT_EQ(Cell(48).font, kAdenBlue);
  // With a jockey code of 0 the name decides the colours, and "未定" gets white on black.
  d_.Kisi.KCCode = 0;
  d_.Kisi.KCName = SJ(u8"ナナシ");
  EXPECT_EQ(Cell(17).font, kAdenGreen);
  d_.Kisi.KCName = SJ(u8"未定");
  EXPECT_EQ(Cell(17).font, kAdenWhite);
  EXPECT_EQ(Cell(17).back, kAdenBlack);
  // The tint follows the day's place in LoadedDays: 0601 comes first and stays white, 0602 comes
  // second and turns light cyan.
  for (const int item : {0, 48, 119, 120, 129}) {
    d_.MonthDay = "0601";
    EXPECT_EQ(Cell(item).back, kAdenWhite) << item;
    d_.MonthDay = "0602";
    EXPECT_EQ(Cell(item).back, kAdenLightCyan) << item;
  }
  EXPECT_EQ(Cell(2).back, kAdenWhite);  // not a dated item
}

TEST_F(CardAnalysisCellsTest, TheBurdenOfTheBodyWeightWaitsForAWeight) {
  // Futan is in tenths of a kilogram: 55.0 / 480 is 11.46 percent, shown as 11.5.
  d_.Futan = 550;
  EXPECT_EQ(Text(171), "");
  d_.Weight = 480;
  EXPECT_EQ(Text(171), " 11.5%");
}

TEST_F(CardAnalysisCellsTest, StripesFixedColumnsAndSelection) {
  o_.stripes = true;
  o_.alternate = 0x123456;
  EXPECT_EQ(AdenDataCell(a_, d_, 2, 2, 0, true, false, o_).back, 0x123456u);
  EXPECT_EQ(AdenDataCell(a_, d_, 2, 1, 0, true, false, o_).back, kAdenWhite);
  o_.firstTab = false;
  o_.fixedCols = 2;
  // Columns count from 0, so two fixed columns are 0 and 1, and column 2 is white again. The grey
  // also needs the sixth argument to be true.
  EXPECT_EQ(AdenDataCell(a_, d_, 2, 1, 1, true, false, o_).back, kAdenLightGrey);
  EXPECT_EQ(AdenDataCell(a_, d_, 2, 1, 2, true, false, o_).back, kAdenWhite);
  EXPECT_EQ(AdenDataCell(a_, d_, 2, 1, 1, false, false, o_).back, kAdenWhite);
  AdenCell c = Cell(13);
  // The selection overwrites the colours of the cell passed in, so the second call replaces navy
  // with green.
  AdenSelectCell(c, false);
  EXPECT_EQ(c.back, kAdenNavy);
  EXPECT_EQ(c.font, kAdenWhite);
  AdenSelectCell(c, true);
  EXPECT_EQ(c.back, kAdenGreen);
}

TEST_F(CardAnalysisCellsTest, TheTitleRow) {
  // The sort item's title is inverted to white on black; item 31, pink when idle, goes red
  // instead.
  a_.SortItem = 12;
  EXPECT_EQ(AdenTitleCell(a_, 12, false).back, kAdenBlack);
  EXPECT_EQ(AdenTitleCell(a_, 12, false).font, kAdenWhite);
  EXPECT_EQ(AdenTitleCell(a_, 11, false).back, kAdenSilver);
  EXPECT_EQ(AdenTitleCell(a_, 31, false).back, kAdenPink);
  a_.SortItem = 31;
  EXPECT_EQ(AdenTitleCell(a_, 31, false).back, kAdenRed);
  EXPECT_EQ(AdenTitleCell(a_, 31, false).font, kAdenWhite);
  // Item 38 belongs to external index slot 0 and falls back to a numbered caption while that slot
  // has no title.
  EXPECT_EQ(SjisToUtf8(AdenTitleCell(a_, 38, false).text), "指数1");
  a_.ExtIndexTitle[0] = SJ(u8"スピード");
  EXPECT_EQ(SjisToUtf8(AdenTitleCell(a_, 38, false).text), "スピード");
  EXPECT_EQ(SjisToUtf8(AdenTitleCell(a_, 8, false).text), "印");
  EXPECT_TRUE(AdenTitleCell(a_, 8, true).boundary);
}

TEST_F(CardAnalysisCellsTest, AlignmentAndGraphics) {
  EXPECT_EQ(Cell(5).align, AdenCellAlign::kCentre);
  EXPECT_EQ(Cell(147).align, AdenCellAlign::kCentre);
  EXPECT_EQ(Cell(38).align, AdenCellAlign::kRight);
  EXPECT_EQ(Cell(93).align, AdenCellAlign::kRight);
  EXPECT_EQ(Cell(2).align, AdenCellAlign::kLeft);
  EXPECT_EQ(Cell(178).graphics, AdenCellGraphics::kCourseLabels);
  EXPECT_EQ(Cell(24).fontName, AdenCellFont::kProportional);
  EXPECT_EQ(Cell(2).fontName, AdenCellFont::kScreen);
  EXPECT_EQ(Text(45), "前走を読み込んで下さい");
  EXPECT_EQ(Cell(45).font, kAdenSilver);
  // A comment item in the proportional font only with the main window's
  // comment-font option ([MAIN_WINDOW] WindowFlag 39).
  for (const bool on : {false, true}) {
    Shared().MainWindow.WindowFlag.SetOn(39, on);
    // The options are a snapshot, so they are read again after each change of the flag.
    o_ = AdenCellOptionsFromSettings();
    EXPECT_EQ(Cell(41).fontName, on ? AdenCellFont::kProportional : AdenCellFont::kScreen) << on;
    EXPECT_EQ(Cell(2).fontName, AdenCellFont::kScreen);
  }
}

// A grid's rows: a shown runner a row in the display direction, the items'
// cells and titles with their boundary lines, the row mark and the comment
// hint of comment items only.
TEST_F(CardAnalysisCellsTest, RowSourceShowsTheRunnersInTheDisplayDirection) {
  TADen second = d_;
  d_.Umaban = 3;
  second.Umaban = 7;
  second.Mark = 1;
  a_.Runners = {d_, second};
  // Rows holds indexes into Runners, in ascending order.
  a_.Rows = {0, 1};
  AdenRowCells g(a_, true);
  g.SetOptions(o_);
  g.SetItems({6, 13}, {false, true});
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.ColumnCount(), 2);
  EXPECT_EQ(g.ItemOf(1), 13);
  EXPECT_EQ(g.ItemOf(2), -1);
  EXPECT_EQ(SjisToUtf8(g.Cell(0, 0).text), " 3");
  EXPECT_FALSE(g.RowMarked(0));
  // The row source follows the analysis without being set up again: row 0 now shows runner 1, and
  // the mark moves with the runner.
  a_.SortAscending = false;
  EXPECT_EQ(SjisToUtf8(g.Cell(0, 0).text), " 7");
  EXPECT_TRUE(g.RowMarked(0));
  EXPECT_EQ(g.DataCell(2, 0).text, "");  // beyond the rows

  const AdenCell order = AdenDataCell(a_, second, 13, 1, 1, true, true, o_);
  EXPECT_TRUE(g.DataCell(0, 1).boundary);
  EXPECT_EQ(g.Cell(0, 1).font, order.font);
  EXPECT_EQ(g.Cell(0, 1).back, order.back);
  EXPECT_TRUE(g.TitleOf(1).boundary);
  EXPECT_EQ(g.TitleCell(1)->text, AdenTitleCell(a_, 13, true).text);
  EXPECT_FALSE(g.TitleCell(1)->back.has_value());  // the title header paints it

  EXPECT_FALSE(g.CommentHint(0, 0).has_value());
  g.SetItems({41}, {});
  // Still descending, so row 0 is runner 1, whose index the expected text is asked for.
  EXPECT_EQ(g.CommentHint(0, 0), a_.GetCommentText(41, 1));
}

}  // namespace
}  // namespace zelq

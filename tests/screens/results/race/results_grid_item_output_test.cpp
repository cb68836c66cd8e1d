// Items of the results grid as HTML cells and CSV fields: a stored race's
// result items, the empty cell, and the field counts of items without data.
#include "screens/results/race/results_grid_item_output.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_horse_data.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class GridItemOutputTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreResultRace("2024060805020301", '7', 3);
    ASSERT_TRUE(screen_.OpenRace("05242301"));
    ctx_.sd = &screen_.sd();
    ctx_.load = &screen_.load();
    ctx_.prepare = [this](int runner, int item) { screen_.PrepareItem(runner, item); };
  }
  std::string Csv(int item, int runner, char sep = ',') { return GridItemCsv(ctx_, item, runner, sep); }
  std::string Html(int item, int runner) { return GridItemHtml(ctx_, item, runner); }
  ResultsScreen screen_{nullptr};
  GridItemContext ctx_;
};

TEST_F(GridItemOutputTest, ResultItemsOfAStoredRunner) {
  // Horse 2: second in 1:34.7, popularity 2, odds 2.0, 480 kg.
  struct Case {
    int item;
    const char* csv;
  } cases[] = {{0, "2,0"}, {49, "2,0"}, {2, "2"}, {202, "2"}, {203, "2"}, {204, "0"},
               {9, "1.34.7"}, {16, "2"}, {17, "2.0"}, {18, "480"}, {74, "|"}};
  for (const Case& c : cases) EXPECT_EQ(Csv(c.item, 2), c.csv) << c.item;
  EXPECT_EQ(Csv(4, 2), SJ(u8"ゼルク２"));
  EXPECT_EQ(Csv(0, 2, '\t'), "2\t0");
  EXPECT_EQ(Html(2, 2), "<TD ALIGN=\"right\">2</TD>");
  EXPECT_EQ(Html(74, 1), "<TD>|</TD>");
  EXPECT_EQ(Html(76, 1), "<TD>" + SJ(u8"■") + "</TD>");
}

TEST_F(GridItemOutputTest, ItemsWithoutDataWriteTheEmptyCellAndTheirFieldCount) {
  const std::string empty = "<TD>" + SJ(u8"　") + "</TD>";
  for (int item : {189, 220, 65, 88, 120, 167, 172, 23}) EXPECT_EQ(Html(item, 1), empty) << item;
  // Timed odds without odds: the odds and a blank popularity, both silver.
  EXPECT_EQ(Html(159, 1), "<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"silver\">0.0</FONT></TD>"
                          "<TD ALIGN=\"right\"><FONT COLOR=\"silver\">" + SJ(u8"　") + "</FONT></TD>");
  EXPECT_EQ(Csv(159, 1), "0.0,0");
  EXPECT_EQ(Csv(177, 1), "0.0,0.0,0");
  EXPECT_EQ(Html(2, 0), empty);
  struct Case {
    int item;
    const char* csv;
  } cases[] = {{23, ","}, {65, ","}, {170, ",,,"}, {175, ",,,"}, {172, ""},
               {167, ""}, {189, ""}, {220, ""}, {66, ","}, {164, ","}};
  for (const Case& c : cases) EXPECT_EQ(Csv(c.item, 1), c.csv) << c.item;
  EXPECT_EQ(Csv(170, 1, '\t'), "\t\t\t");
  // The horse has not run since: the latest-run item says so in both fields.
  EXPECT_EQ(Csv(116, 1), SJ(u8"以降未出走") + "," + SJ(u8"以降未出走"));
  EXPECT_NE(Html(116, 1).find(SJ(u8"以降未出走")), std::string::npos);
  EXPECT_NE(Html(116, 1).find("gray"), std::string::npos);
}

// A previous and a next run as the per-horse loader leaves them.
TEST(GridItemRunTest, BracketsHorseNumbersRunnersAndCourses) {
  test::TestVlm env;
  S_SD sd;
  SU_SD& r = sd.Runners[0];
  r.ExtraFlags = kExtraPrevSummary | kExtraPrevDetail | kExtraNextSummary | kExtraNextDetail |
                 kExtraLatestSummary | kExtraLatestDetail;
  r.Prev.PrevId = "202405120502010805";  // horse 5 of 16: bracket 3
  r.Prev.Run.Runners = 16;
  r.Prev.Run.Distance = 1600;
  r.Prev.Run.Corner = {3, 0, 4, 0};
  r.Next.NextId = r.Prev.PrevId;
  r.Next.Run = r.Prev.Run;
  r.Next.Run.CourseFlags = 1;
  r.Latest.Interval = 4;
  r.Latest.RunsAfter = 3;
  GridItemContext ctx;
  ctx.sd = &sd;
  EXPECT_EQ(GridItemCsv(ctx, 167, 1, ','), "3");
  EXPECT_EQ(GridItemCsv(ctx, 172, 1, ','), " 3");
  EXPECT_EQ(GridItemCsv(ctx, 168, 1, ','), "5");
  EXPECT_EQ(GridItemCsv(ctx, 174, 1, ','), "16");
  EXPECT_EQ(GridItemCsv(ctx, 170, 1, ','), "3,,4,");
  EXPECT_EQ(GridItemCsv(ctx, 65, 1, ','), SJ(u8"芝") + ",1600");
  EXPECT_EQ(GridItemCsv(ctx, 88, 1, ','), SJ(u8"ダート") + ",1600");
  EXPECT_EQ(GridItemCsv(ctx, 116, 1, ','), "4,2");
  EXPECT_EQ(GridItemHtml(ctx, 169, 1), "<TD NOWRAP  ALIGN=\"right\">16" + SJ(u8"頭") + "</TD>");
  r.Latest.Interval = 0;
  EXPECT_EQ(GridItemCsv(ctx, 116, 1, ','), SJ(u8"以降未出走") + "," + SJ(u8"以降未出走"));
  r.Latest.Interval = -1;
  EXPECT_EQ(GridItemCsv(ctx, 116, 1, ','), SJ(u8"不明") + "," + SJ(u8"不明"));
}

}  // namespace
}  // namespace zelq

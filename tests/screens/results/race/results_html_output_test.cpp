// The HTML outputs of the results window: the rows of the top-finisher
// lists (dead heats, short fields), the mark column and the spans of the
// closing rows, and names that would otherwise become markup.
#include "screens/results/race/results_html_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_output_options.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

std::string Fixture(const char* name) { return test::ReadAll(std::string(ZELQ_RESULTS_FIXTURES) + "/" + name); }

// A line counts only with "\r\n" on both sides, so text that merely contains it, such as
// "<TR><TD", is passed over. The search goes on from at + 1, not from the end of the match,
// because neighbouring lines share a line break: in "\r\n<TR>\r\n<TR>\r\n" the matches start at 0
// and 6, and the second needs the break that closed the first.
int CountLines(const std::string& text, const std::string& line) {
  int n = 0;
  for (size_t at = text.find("\r\n" + line + "\r\n"); at != std::string::npos;
       at = text.find("\r\n" + line + "\r\n", at + 1)) {
    ++n;
  }
  return n;
}

// A failed ASSERT in StoreRace leaves that function only; the calling test runs on.
class ResultsHtmlTest : public test::VlmTest {
 protected:
  // Race `raceNo` of 東京 2024-06-08 with the confirmed places given (horse
  // n arrives n-th); horse 1 named `firstName` when given.
  void StoreRace(int raceNo, const std::vector<int>& places, const std::string& firstName = {}) {
    TVLM& v = Vlm();
    // Repeated calls in one test are fine: create_directories accepts a folder that already
    // exists.
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    // The race number takes two digits: race 1 gives "2024060805020301", whose last two become the
    // key "05242301". The prefix "052423" below is fixed, so a change of date or course here has
    // to be made there too.
    const std::string id = "20240608050203" + std::string(raceNo < 10 ? "0" : "") + std::to_string(raceNo);
    const int n = static_cast<int>(places.size());
    devtools::JvRecordBuilder ra = test::ResultRa(id, '7', n);
    ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
    for (int h = 1; h <= n; ++h) {
      devtools::JvRecordBuilder se = test::ResultSe(id, '7', h);
      se.Set("KakuteiJyuni", places[static_cast<size_t>(h - 1)]);
      if (h == 1 && !firstName.empty()) se.Set("Bamei", firstName);
      ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    }
    devtools::JvRecordBuilder hr = test::ResultHr(id, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false));
    // Opened last, since the screen takes its data from the records stored above.
    ASSERT_TRUE(screen_.OpenRace("052423" + id.substr(14, 2)));
  }
  // The guide texts are built anew on each call, so the list always belongs to the race opened
  // last, and a flag changed between two calls shows without reopening it.
  std::string TopList(int mode) {
    return WriteTopListHtml(screen_, mode, BuildResultGuideTexts(screen_.sd()));
  }
  ResultsScreen screen_{nullptr};
};

TEST_F(ResultsHtmlTest, RowsOfTheTopListsWithDeadHeatsAndShortFields) {
  struct Case {
    std::vector<int> places;
    int mode;
    int rows;
  };
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7}, 320, 5},
      {{1, 2, 3, 4, 5, 5, 7}, 320, 6},     // a dead heat for fifth
      {{1, 2, 3, 4, 5, 5, 5, 8}, 320, 7},  // a triple dead heat keeps every runner
      {{1, 2, 3, 4}, 320, 5},              // four runners: row 5 stays empty
      {{1, 2, 3, 3, 5}, 321, 4},
      {{1, 2, 3, 4}, 322, 4},
      {{1, 2, 3, 4, 5, 6}, 442, 6},
      {{1, 2, 3, 4, 5, 6}, 310, 0},
  };
  int raceNo = 1;
  for (const Case& c : cases) {
    // Each case gets a race number of its own. Under a shared id, the eight runners of the third
    // case could mix with the four of the next.
    StoreRace(raceNo++, c.places);
    // The last two digits of the mode choose the list: 320 gives 20, 442 gives 42.
    EXPECT_EQ(TopListRowCount(screen_.sd(), c.mode % 100), c.rows) << c.mode << " " << c.places.size();
    // The written rows must agree with the computed count. Only runner rows may stand as a bare
    // "<TR>" line, as the expected 0 for mode 310 shows.
    EXPECT_EQ(CountLines(TopList(c.mode), "<TR>"), c.rows) << c.mode << " " << c.places.size();
  }
}

TEST_F(ResultsHtmlTest, AFourRunnerTopFiveListKeepsAnEmptyFifthRow) {
  StoreRace(1, {1, 2, 3, 4});
  const std::string html = TopList(320);
  const std::string empty = "\r\n<TR>\r\n\r\n</TR>\r\n";
  ASSERT_NE(html.find(empty), std::string::npos) << html;
  // First and last match are the same place, so there is one empty row and no more.
  EXPECT_EQ(html.find(empty), html.rfind(empty));
}

TEST_F(ResultsHtmlTest, TitlesAndClosingRowsFollowTheMarkSetting) {
  StoreRace(1, {1, 2, 3});
  FlagString& flags = ResultsSettings().WindowFlag;
  // SetOn takes each results_out_flag constant plus one; without the offset another flag would be
  // switched.
  flags.SetOn(results_out_flag::kHtmlLap + 1, true);
  flags.SetOn(results_out_flag::kHtmlPayouts + 1, true);
  flags.SetOn(results_out_flag::kHtmlHorseMark + 1, false);
  const std::string off = TopList(320);
  EXPECT_EQ(off.substr(0, HtmlTableTag().size() + 2), HtmlTableTag() + "\r\n");
  EXPECT_NE(off.find(Fixture("top5_titles.html")), std::string::npos) << off;
  const std::string closing = Fixture("top5_closing_rows.html");
  // Without this check a shorter output would wrap the unsigned subtraction below, and substr
  // would throw.
  ASSERT_GE(off.size(), closing.size());
  EXPECT_EQ(off.substr(off.size() - closing.size()), closing);

  // With the mark: its title after 枠馬, one more column on the left.
  flags.SetOn(results_out_flag::kHtmlHorseMark + 1, true);
  const std::string on = TopList(320);
  EXPECT_NE(on.find(SJ(u8"<TH>枠馬</TH><TH>印</TH><TH>馬名</TH>")), std::string::npos);
  // The spans follow the column count. With the mark the list has 17 items: one heading cell plus
  // 16 here, and 1 + 7 plus 1 + 8 for the next two.
  EXPECT_NE(on.find(SJ(u8"ラップ</B></TD><TD COLSPAN=16>")), std::string::npos);
  EXPECT_NE(on.find(SJ(u8"通過</B></TD><TD COLSPAN=7>")), std::string::npos);
  EXPECT_NE(on.find(SJ(u8"上り</B></TD><TD COLSPAN=8>")), std::string::npos);
  EXPECT_EQ(off.find(SJ(u8"<TH>印</TH>")), std::string::npos);

  // Neither setting: no closing rows.
  flags.SetOn(results_out_flag::kHtmlLap + 1, false);
  flags.SetOn(results_out_flag::kHtmlPayouts + 1, false);
  const std::string bare = TopList(320);
  const std::string end = "</TR>\r\n</TABLE><BR>\r\n";
  EXPECT_EQ(bare.substr(bare.size() - end.size()), end);
  // The separate laps and payouts block obeys the same two flags.
  EXPECT_EQ(WriteLapsPayoutsHtml(BuildResultGuideTexts(screen_.sd())), "");
}

TEST_F(ResultsHtmlTest, NamesAreWrittenAsTextNotMarkup) {
  StoreRace(1, {1, 2, 3}, SJ(u8"ゼル<B>&ク"));
  // The match also rules out double escaping: "&amp;lt;" would not contain this text.
  const std::string escaped = SJ(u8"ゼル&lt;B&gt;&amp;ク");
  for (const std::string& html : {WriteResultsHtml(screen_.sd()), TopList(320), TopList(342)}) {
    EXPECT_NE(html.find(escaped), std::string::npos) << html;
    EXPECT_EQ(html.find(SJ(u8"ゼル<B>")), std::string::npos);
  }
}

TEST_F(ResultsHtmlTest, ResultsTableClosesTheJockeyFontAndLeavesOtherAffiliationsPlain) {
  StoreRace(1, {1, 2, 3});
  const std::string html = WriteResultsHtml(screen_.sd());
  // Three runner rows, each a line of its own, before the table's end.
  size_t rows = 0;
  for (size_t at = html.find("\r\n<TR><TD"); at != std::string::npos; at = html.find("\r\n<TR><TD", at + 1)) ++rows;
  EXPECT_EQ(rows, 3u);
  // 14 is the length of the expected ending: 8 for "</TABLE>", 4 for "<BR>" and 2 for the line
  // break.
  EXPECT_EQ(html.substr(html.size() - 14), "</TABLE><BR>\r\n");
  size_t fonts = 0, closes = 0;
  // Searched without ">" so that tags with attributes count as well.
  for (size_t at = html.find("<FONT"); at != std::string::npos; at = html.find("<FONT", at + 1)) ++fonts;
  for (size_t at = html.find("</FONT>"); at != std::string::npos; at = html.find("</FONT>", at + 1)) ++closes;
  EXPECT_EQ(fonts, closes) << html;
}

TEST(ResultsHtmlItems, ListItemSetsAndTheMarkFilter) {
  EXPECT_EQ(FilterHtmlItems(TopListItems(20), false).size(), 16u);
  EXPECT_EQ(FilterHtmlItems(TopListItems(20), true).size(), 17u);
  // The order is compared too, as it is the order of the columns: item 20 stands between 2 and 4.
  EXPECT_EQ(FilterHtmlItems(TopListItems(31), false),
            (std::vector<int>{0, 1, 2, 20, 4, 7, 8, 9, 13, 14, 16, 17, 18, 19}));
  EXPECT_EQ(FilterHtmlItems(TopListItems(37), true).size(), 14u);
  EXPECT_EQ(FilterHtmlItems(TopListItems(44), false),
            (std::vector<int>{0, 1, 2, 20, 4, 7, 8, 9, 16, 18, 23, 28, 26, 24, 25}));
  // List 45 has the same items as list 20.
  EXPECT_EQ(TopListItems(45), TopListItems(20));
}

}  // namespace
}  // namespace zelq

// The meeting analysis's files: the view texts, the average payouts, the
// fixed CSV and the screen images, each compared with its file under
// fixtures/drnk_outputs, over tallies the tests fill by hand.
#include "screens/analysis/meeting/meeting_analysis_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "meeting_analysis_output_fixture.h"
#include "support/fake_common_dialogs.h"
#include "support/temp_dir.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// ZELQ_ANALYSIS_FIXTURES is a macro set outside this code; the std::string around it makes the + a
// string concatenation.
std::string OutputFixture(const std::string& name) {
  return test::ReadAll(std::string(ZELQ_ANALYSIS_FIXTURES) + "/drnk_outputs/" + name);
}

class DrnkOutputTest : public test::DrnkOutputFixture {};

TEST_F(DrnkOutputTest, PersonViewTextsEqualTheirFiles) {
  MeetingAnalysis& a = Analysis();
  // 騎手丙 has no runs: blanks in every average, 10 for 1走当賞金.
  EXPECT_EQ(ViewText(View(), false), OutputFixture("jockey_view.txt"));
  // Asserted, so that a refused change of view stops the test instead of comparing the wrong list.
  ASSERT_TRUE(a.SetView(drnk_view::kOwners));
  // The owner's name is cut to 18 bytes.
  EXPECT_EQ(ViewText(View(), false), OutputFixture("owner_view.txt"));
  // A sire the horse data does not know is named by its number.
  ASSERT_TRUE(a.SetView(drnk_view::kSires));
  EXPECT_EQ(ViewText(View(), false), OutputFixture("sire_view.txt"));
}

// The extra column is wins over top-three places. For the first jockey that is 2 of 2+1+0 = 3, or
// 66.7%, and the 600 before it is the prize of 3000 over 5 runs.
TEST_F(DrnkOutputTest, DeveloperModeAddsTheWinShareOfTheTopThree) {
  const std::string text = ViewText(View(), true);
  EXPECT_NE(text.find(SJ(u8"600万 ") + " 66.7%(   3)\r\n"), std::string::npos);
  // 騎手丙 has no places: 12 blanks.
  EXPECT_NE(text.find(SJ(u8"0万 ") + std::string(10, ' ') + std::string(12, ' ') + "\r\n"),
            std::string::npos);
}

TEST_F(DrnkOutputTest, RaceClassTextInEachSummaryMode) {
  Analysis().SetView(drnk_view::kClasses);
  for (int mode = 0; mode < 4; ++mode) {
    Class().sumMode = mode;
    // ApplySumMode has to follow each change of sumMode, as it brings the class view in line with
    // the mode before the text is made.
    ApplySumMode(Analysis().tallies, Class());
    EXPECT_EQ(ViewText(View(), false), OutputFixture("class_mode" + std::to_string(mode) + ".txt"))
        << "mode " << mode;
  }
}

TEST_F(DrnkOutputTest, CourseOfThreeConditionsGivesOneHeadingAndThreeRows) {
  Analysis().SetView(drnk_view::kClasses);
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one byte after each hit, so n counts every place where the text occurs.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  Class().sumMode = drnk_sum::kByCourse;
  ApplySumMode(Analysis().tallies, Class());
  std::string text = ViewText(View(), false);
  EXPECT_EQ(count(text, SJ(u8"■東京･芝1600m")), 1);
  // One heading for each course: the three Tokyo conditions share theirs, and the Nakayama dirt
  // class has the other.
  EXPECT_EQ(count(text, SJ(u8"■")), 2);
  // Totals by condition span the courses, so both the headings and the course column title must be
  // gone.
  Class().sumMode = drnk_sum::kConditionTotals;
  ApplySumMode(Analysis().tallies, Class());
  text = ViewText(View(), false);
  EXPECT_EQ(count(text, SJ(u8"■")), 0);
  EXPECT_EQ(count(text, SJ(u8"場所･距離")), 0);
}

TEST_F(DrnkOutputTest, PopularityTitlesRunFromFirstToEighthAndWorse) {
  Analysis().SetView(drnk_view::kClasses);
  Class().betTag = drnk_bet::kPopularity;
  Class().sumMode = drnk_sum::kConditionTotals;
  ApplySumMode(Analysis().tallies, Class());
  const std::string text = ViewText(View(), false);
  // The title line is all that is compared; the rows below it are left to the file comparisons.
  const std::string header = text.substr(0, text.find("\r\n"));
  std::string titles;
  for (const char8_t* t : {u8"１人気 ", u8"２人気 ", u8"３人気 ", u8"４人気 ", u8"５人気 ",
                           u8"６人気 ", u8"７人気 ", u8"８人気～"})
    titles += detail::SjisFromU8(t);
  EXPECT_EQ(header, SJ(u8"条件         ﾚｰｽ数 ") + titles);
  Analysis().csvNames = true;
  const std::string csv = FixedCsvText(View());
  // The CSV has the same titles without the padding, and a comma also after the last one.
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            SJ(u8"条件,ﾚｰｽ数,１人気,２人気,３人気,４人気,５人気,６人気,７人気,８人気～,"));
}

TEST_F(DrnkOutputTest, RunnerClassTextOfEachSubView) {
  Analysis().SetView(drnk_view::kRunnerClasses);
  for (int sub = 0; sub < 3; ++sub) {
    // View() is called again for each sub-view, so it picks up the new runnerSub_.
    runnerSub_ = sub;
    EXPECT_EQ(ViewText(View(), false), OutputFixture("runner_sub" + std::to_string(sub) + ".txt"))
        << "sub-view " << sub;
  }
}

TEST_F(DrnkOutputTest, AveragePayoutsAsSharesAndAsCounts) {
  SetAverageTotals();
  // The text covers all bet types while trio is selected; the last check makes sure the selection
  // is the same afterwards. The trio average over all races is 80000 / 8 = 10000 yen.
  Class().betTag = drnk_bet::kTrio;
  EXPECT_EQ(AveragePayoutText(Analysis().tallies, Class()), OutputFixture("average_share.txt"));
  Class().counts = true;
  EXPECT_EQ(AveragePayoutText(Analysis().tallies, Class()), OutputFixture("average_counts.txt"));
  EXPECT_EQ(Class().betTag, drnk_bet::kTrio);
}

TEST_F(DrnkOutputTest, FixedCsvOfEachView) {
  MeetingAnalysis& a = Analysis();
  a.csvNames = true;
  EXPECT_EQ(FixedCsvText(View()), OutputFixture("jockey_fixed.csv"));
  // The options stay set from one comparison to the next, so each step must switch back what the
  // earlier one turned on.
  a.csvNames = false;
  a.outputUnits = true;
  EXPECT_EQ(FixedCsvText(View()), OutputFixture("jockey_fixed_units.csv"));
  a.outputUnits = false;
  a.csvNames = true;
  a.SetView(drnk_view::kClasses);
  ApplySumMode(a.tallies, Class());
  EXPECT_EQ(FixedCsvText(View()), OutputFixture("class_mode0.csv"));
  a.SetView(drnk_view::kRunnerClasses);
  // csvNames is still true here, so this file has both the title line and the units.
  a.outputUnits = true;
  runnerSub_ = 1;
  EXPECT_EQ(FixedCsvText(View()), OutputFixture("runner_sub1.csv"));
}

TEST_F(DrnkOutputTest, CsvTitleLineCountsThePlaceColumns) {
  struct Case {
    int places;
    size_t titles;
  };
  MeetingAnalysis& a = Analysis();
  a.csvNames = true;
  // Each title ends in a comma, so the commas count the titles: 14 fixed ones plus the place
  // columns, 14+4 = 18 and 14+6 = 20.
  for (const Case c : {Case{4, 18}, Case{6, 20}}) {
    a.SetPlaceColumns(c.places);
    const std::string csv = FixedCsvText(View());
    const std::string title = csv.substr(0, csv.find("\r\n"));
    EXPECT_EQ(static_cast<size_t>(std::count(title.begin(), title.end(), ',')), c.titles)
        << c.places;
    EXPECT_EQ(title.back(), ',');
  }
}

TEST_F(DrnkOutputTest, ScreenImagesOfAStarTabWithoutTheRank) {
  MeetingAnalysis& a = Analysis();
  // The angle brackets have a meaning of their own in HTML, so the comment also exercises how the
  // HTML image writes such text.
  ASSERT_TRUE(SetKisiChokComment(0, 1001, SJ(u8"好調 <速い>")));
  // Each item takes three digits, its code plus 100: 115 is item 15, 131 is item 31. The layout
  // must be in place before SetTab, which turns it into itemCodes.
  a.userLayouts[0] = "101102103115128131";
  a.SetTab(kDrnkStarTab);
  ASSERT_EQ(a.itemCodes, (std::vector<int>{1, 2, 3, 15, 28, 31}));
  a.csvNames = true;
  EXPECT_EQ(WriteScreenImage(View(), kDrnkImageCsv), OutputFixture("star1_image.csv"));
  TVLM& v = Vlm();
  // Changed only after the CSV image has been compared, so these flags bear on the HTML image
  // alone.
  v.TextOut.EnvFlag.SetOn(1, false);
  v.TextOut.EnvFlag.SetOn(2, false);
  v.TextOut.EnvFlag.SetOn(15, false);
  // Two different colours, so that a mix-up of the two areas would show in the HTML.
  v.MainWindow.KCMihoFColor = 0xFF0000;
  v.MainWindow.KCRittoFColor = 0x0000FF;
  EXPECT_EQ(WriteScreenImage(View(), kDrnkImageHtml), OutputFixture("star1_image.html"));
}

TEST_F(DrnkOutputTest, FilterNoteOfTheHtmlFooter) {
  MeetingAnalysis& a = Analysis();
  a.SortRows(person_item::kWinRate);
  a.SetAreaFilter(1);
  // The jockey view calls this minimum 騎乗回数; the trainer view below words the same 3 as 出走回数.
  a.SetMinRuns(3);
  EXPECT_EQ(FilterText(a), SJ(u8"ソート状態：勝率順　/　所属限定：関東　/　騎乗回数： 3 回以上"));
  const std::string html = WriteScreenImage(View(), kDrnkImageHtml);
  EXPECT_NE(html.find(FilterText(a) + "<BR>"), std::string::npos);
  // The footer spells out the meeting keys: 24051 is year 24, racecourse 05, meeting 1.
  EXPECT_NE(html.find(SJ(u8"集計対象開催：24年1東 24年2東 <BR>")), std::string::npos);
  a.SetView(drnk_view::kTrainers);
  // With this value the note has no area part, while the sort order and the minimum carry over
  // from the jockey view.
  a.SetAreaFilter(4);
  EXPECT_EQ(FilterText(a), SJ(u8"ソート状態：勝率順　/　出走回数： 3 回以上"));
}

TEST_F(DrnkOutputTest, SectionNames) {
  // Tags 6 and 9 share one name, so a name cannot be turned back into its tag.
  const std::vector<std::pair<int, const char8_t*>> cases = {
      {0, u8"全成績"}, {1, u8"芝"},   {2, u8"ダート"}, {3, u8"１番人気"}, {4, u8"重賞"},
      {5, u8"特別"},   {6, u8"平場"}, {7, u8"２歳戦"}, {8, u8"３歳戦"},   {9, u8"平場"}};
  for (const auto& [tag, name] : cases)
    EXPECT_EQ(SectionName(tag), detail::SjisFromU8(name)) << tag;
}

TEST_F(DrnkOutputTest, CommandsAskTheFileAndSkipEmptyLists) {
  test::TempDir dir;
  test::FakeCommonDialogs dialogs;
  const std::filesystem::path path = dir / "drnk.txt";
  // The lambda stands in for the user's choice and returns the path in code page 932, as the
  // commands expect it.
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(path); };
  ASSERT_TRUE(mnFileOutClick(View(), false));
  EXPECT_EQ(test::ReadAll(path), OutputFixture("jockey_view.txt"));
  // Cancelled: nothing.
  dialogs.onFile = {};
  EXPECT_FALSE(pmCsvOutClick(View()));
  // An empty jockey list writes nothing; the runner-class view writes anyway.
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(dir / "e.csv"); };
  // The busiest jockey has 5 runs, so a minimum of 99 empties the list.
  Analysis().SetMinRuns(99);
  EXPECT_FALSE(pmCsvOutClick(View()));
  Analysis().SetView(drnk_view::kRunnerClasses);
  EXPECT_TRUE(pmCsvOutClick(View()));
  // The image file chooser's title.
  Analysis().SetView(drnk_view::kJockeys);
  dialogs.onFile = [&](const FileChooserRequest&) { return PathToSjis(dir / "i.csv"); };
  EXPECT_TRUE(pmImageOutClick(View(), kDrnkImageCsv));
  // The fake keeps the requests it was given, and the last one belongs to the image command just
  // run.
  EXPECT_EQ(dialogs.files.back().title, SJ(u8"開催分析・画面イメージCSV形式出力ファイル名の指定"));
}

}  // namespace
}  // namespace zelq

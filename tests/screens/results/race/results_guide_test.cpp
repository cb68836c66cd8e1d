// The results window's copies, silks grid, excluded horses, course-group
// labels and tab titles, from races in the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/finish_codes.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_guide_panels.h"
#include "screens/results/race/results_guide_texts.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/results_silks.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// StoreRace returns void because the ASSERT macros need it. A failed ASSERT in there leaves only
// the helper, and the test body goes on.
class ResultsGuideTest : public test::VlmTest {
 protected:
  // A race of runners with the given brackets and owner codes (horse n is
  // the n-th entry), with the RA record changed by `ra` before it is stored.
  static void StoreRace(std::string_view raceId, const std::vector<std::pair<int, int>>& bracketOwner,
                        const std::function<void(JvRecordBuilder&)>& ra = {}) {
    TVLM& v = Vlm();
    // The data folder has to exist before the first record is stored.
    std::filesystem::create_directories(SjisToPath(v.VelmorDir));
    JvRecordBuilder race = test::ResultRa(raceId, '7', static_cast<int>(bracketOwner.size()));
    // An empty function means an unchanged record. The change must come before EntJvRA, since that
    // call takes the record's body as it is then.
    if (ra) ra(race);
    ASSERT_EQ(v.EntJvRA(test::Body(race)), 1);
    for (size_t i = 0; i < bracketOwner.size(); ++i) {
      // Entry i becomes horse i + 1, so the order of the list gives the horse numbers.
      JvRecordBuilder se = test::ResultSe(raceId, '7', static_cast<int>(i + 1));
      se.Set("Wakuban", bracketOwner[i].first).Set("BanusiCode", bracketOwner[i].second);
      ASSERT_TRUE(v.EntJvSE(test::Body(se)));
    }
    JvRecordBuilder hr = test::ResultHr(raceId, '2');
    ASSERT_TRUE(v.EntJvHR(test::Body(hr), false));
  }
};

TEST_F(ResultsGuideTest, PayoutsOfWinAndPlaceOnlyCopyTwoLines) {
  test::StoreResultRace("2024060805020301", '7', 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  const std::string text = PayoutsCopyText(BuildPayoutBoxes(s.sd(), false, false));
  EXPECT_EQ(text.find(SJ(u8"[単　勝] ")), 0u);
  EXPECT_NE(text.find("\r\n" + SJ(u8"[複　勝] ")), std::string::npos);
  size_t lines = 0;
  // Steps two bytes past each match, counting every line end once. Two line ends with one at the
  // very end of the text mean exactly two complete lines.
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
  EXPECT_EQ(lines, 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(ResultsGuideTest, CornersComeInRunningOrderWithTwoDigitNumbers) {
  StoreRace("2024060805020301", {{1, 1}, {1, 2}, {2, 3}}, [](JvRecordBuilder& ra) {
    // The order texts name horses that are not among the three stored runners; they are shown as
    // recorded, without being checked against the entries.
    ra.SetAt("Corner", 0, 3).SetAt("Syukaisu", 0, 1).SetAt("Jyuni", 0, "(1,10)-12-2");
    ra.SetAt("Corner", 1, 4).SetAt("Syukaisu", 1, 1).SetAt("Jyuni", 1, "10,12,(1,2)");
  });
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  EXPECT_EQ(CornerOrderText(s.sd()), SJ(u8"３角 : (1,10)-12-2") + "\r\n" + SJ(u8"４角 : 10,12,(1,2)"));
  // CornerOrderText puts line breaks only between corners, while the copy text also ends with one.
  EXPECT_EQ(CornersCopyText(s.sd()).substr(CornersCopyText(s.sd()).size() - 2), "\r\n");
}

TEST_F(ResultsGuideTest, NoCornersNoNamesSayThereIsNoData) {
  S_SD sd;
  EXPECT_EQ(CornerOrderText(sd), "");
  // An empty order text is fine for display, but the copy functions return a message instead, so a
  // copy is never blank here.
  EXPECT_EQ(CornersCopyText(sd), SJ(u8"データがありません"));
  EXPECT_EQ(AllNamesCopyText(sd, {}), SJ(u8"有効な馬名がありません"));
}

TEST_F(ResultsGuideTest, OwnerBracketsOfTwoAndThreeHorses) {
  // The count runs per owner within one bracket: the second horse of an owner gets 〓 and the third
  // ##. Horse 6 starts again at none although owner 8 has three horses in bracket 2, and horse 8
  // is marked as the second even with horse 7 of another owner in between.
  StoreRace("2024060805020301", {{1, 7}, {1, 7}, {2, 8}, {2, 8}, {2, 8}, {3, 8}, {3, 9}, {3, 8}});
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  const char8_t* const expected[] = {u8"1", u8"〓2〓", u8"3", u8"〓4〓", u8"##5##", u8"6", u8"7", u8"〓8〓"};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(ResultSilksNumberText(s.sd(), n), detail::SjisFromU8(expected[n - 1])) << n;
  }
  // The number row in the bracket's colours; 着順 and 逆順 order the columns.
  const ResultSilksOptions byNumber;
  EXPECT_EQ(ResultSilksCell(s.sd(), 5, 0, 4, byNumber).paint.text, "##5##");
  ResultSilksOptions reversed;
  reversed.byNumber = false;
  reversed.reverse = true;
  // With byNumber off, the list passed in, here horse 2 before horse 1, sets the order, and
  // reverse then flips it. Ending on 2 and not on 1 shows that the list was used and not the horse
  // numbers.
  const std::vector<int> columns = ResultSilksColumns(s.sd(), {2, 1, 3, 4, 5, 6, 7, 8}, reversed);
  ASSERT_EQ(columns.size(), 8u);
  EXPECT_EQ(columns.front(), 8);
  EXPECT_EQ(columns.back(), 2);
  EXPECT_EQ(ResultSilksCell(s.sd(), 1, 1, 0, byNumber).paint.text, ChakuText(1, 0));
}

TEST_F(ResultsGuideTest, NineCourseGroupsShowEightLabelsAndTheRest) {
  test::StoreResultRace("2024060805020301", '7', 3);
  const std::string file = CourseGroupFileName();
  std::filesystem::create_directories(SjisToPath(file).parent_path());
  {
    // The inner block closes the stream, so the file is complete before LoadCourseGroups reads it.
    // Binary mode keeps the written \r\n from being translated.
    std::ofstream out(SjisToPath(file), std::ios::binary);
    // The last field holds two digits and then the short caption: "01GRP1" is shown as "GRP1".
    for (int g = 1; g <= 9; ++g) out << "@G,G00" << g << ",Group" << g << ",0" << g << "GRP" << g << "\r\n";
    // All nine groups get the same course key, so the race matches every one of them. The sixteen
    // zeros after the key do not appear in the hint.
    for (int g = 1; g <= 9; ++g) out << "@T,G00" << g << "05160011" << std::string(16, '0') << "\r\n";
  }
  LoadCourseGroups();
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  const ResultCourseGroupLabels labels = CourseGroupLabelsOf(s.sd());
  ASSERT_EQ(labels.labels.size(), 8u);
  EXPECT_EQ(labels.labels[0].caption, "GRP1");
  EXPECT_EQ(labels.labels[0].hint, "Group1|G001" + std::string("05160011"));
  // Nine matching groups less the eight labels leave one for the overflow text.
  EXPECT_EQ(labels.overflow, SJ(u8"他1件"));
}

TEST_F(ResultsGuideTest, RaceWithoutExclusionRecordsSaysSo) {
  // The head is passed with its bracket still open; the function closes it and, without records,
  // adds the message as a second line.
  const std::vector<std::string> lines = ExcludedHorseLines("(3頭/", {});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "(3頭/)");
  EXPECT_EQ(lines[1], SJ(u8"(このレースの除外情報データがありません)"));
}

TEST_F(ResultsGuideTest, StarTabTitlesAreAskedTrimmedAndCut) {
  test::FakeCommonDialogs dialogs;
  std::string typed;
  // typed is captured by reference, so assigning it later changes the next answer.
  dialogs.onText = [&typed](std::string* text) {
    *text = typed;
    return true;
  };
  typed = "  " + SJ(u8"あいうえおかきくけこさ") + " ";  // 22 bytes
  EXPECT_TRUE(RenameStarTab(2));
  // Tab numbers count from 1 and the titles from 0, so tab 2 is TabTitle[1]. After trimming, the
  // 22 bytes are cut to 20, which drops the last of the eleven two-byte characters.
  EXPECT_EQ(ResultsSettings().TabTitle[1], SJ(u8"あいうえおかきくけこ"));
  // The comparison is made after trimming and cutting, so the same long input counts as no change.
  EXPECT_FALSE(RenameStarTab(2));  // the same title again
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"タブ名の変更"));
}

TEST_F(ResultsGuideTest, TrainingVideosOfTheTwoWeeksBeforeTheRace) {
  test::StoreResultRace("2024060805020301", '7', 3);  // the 8th: the month before is read too
  const auto write = [](const std::string& month, const std::vector<std::string>& lines) {
    const std::string file = CvDataPath(month);
    std::filesystem::create_directories(SjisToPath(file).parent_path());
    std::ofstream out(SjisToPath(file), std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
  };
  // Each line is an eight-digit date followed by the ten-digit horse id. The window reaches back
  // 14 days from June 8, so May 25 is the first day inside and May 24 is outside.
  write("202405", {"202405242021100001", "202405252021100001"});
  write("202406", {"202406082021100002", "202406092021100002", "202406012021199999"});
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242301"));
  std::vector<int> horses;
  const std::vector<std::string> lines = LoadResultTrainingVideos(s.sd(), &horses);
  // The race month's lines, then the month before's; 15 days before, after
  // the race day and another horse are left out.
  EXPECT_EQ(lines, (std::vector<std::string>{"202406082021100002", "202405252021100001"}));
  // Runs parallel to the lines: entry k is the horse number for line k.
  EXPECT_EQ(horses, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace zelq

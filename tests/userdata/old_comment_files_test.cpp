/*
 * Checks how old comment files are named, read and thinned out. Their records are 73 bytes long
 * and start with an 11-character key whose last digit tells forecasts (0, MD files) from results
 * (1, MS files); horse number 00 marks a comment on the race itself. The readers append to the
 * caller's list and drop blank, short or unwanted records. DeleteOldComment rewrites the file
 * without one record, or removes the file when none is left.
 */
#include "userdata/old_comment_files.h"

#include <gtest/gtest.h>

#include "comment_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

class OldCommentFilesTest : public test::CommentTest {
 protected:
  const std::string kMs = SJ(u8"MS12A東.DAT");
  const std::string kMd = SJ(u8"MD12A東.DAT");
};

TEST_F(OldCommentFilesTest, FileNames) {
  // The key splits into course 05, year 12, meeting 3, day A, race 07, horse 12 and the kind
  // digit; only course, year, meeting and kind enter the name.
  EXPECT_EQ(OldCommentFileName("05123A07121"), Name(SJ(u8"MS123東.DAT")));
  EXPECT_EQ(OldCommentFileName("05123A07120"), Name(SJ(u8"MD123東.DAT")));
  EXPECT_EQ(OldCommentFileName("10123A07120"), Name(SJ(u8"MD123小.DAT")));
  EXPECT_EQ(OldCommentFileName("051/.A07121"), Name(SJ(u8"MS1_.東.DAT")));  // no folder climbing
  // One character short, the key has no kind digit, so no name can be made.
  EXPECT_EQ(OldCommentFileName("05123A0712"), "");
  EXPECT_EQ(OldUmaCommentFileName("24"), Name("MU24.DAT"));
}

TEST_F(OldCommentFilesTest, HorseCommentsSkipBlankTexts) {
  // The last entry lacks the full record length and is not read, though it has a key and a text.
  Write("MU24.DAT", test::OldRecord("12345678   first") + test::OldRecord("12345679   ") +
                        test::OldRecord("23456789   " + SJ(u8"二頭目")) + "34567890   short tail");
  std::vector<std::string> list = {"kept"};
  // The first argument counts years back: 0 reads MU24.DAT and 1 would read MU23.DAT.
  EXPECT_TRUE(ReadOldUmaComments(0, &list));
  EXPECT_EQ(list,
            (std::vector<std::string>{"kept", "12345678   first", "23456789   " + SJ(u8"二頭目")}));
  EXPECT_FALSE(ReadOldUmaComments(1, &list));  // no MU23.DAT
}

TEST_F(OldCommentFilesTest, RaceCommentsAndRunnerCommentsOfTheSFiles) {
  Write(kMs, test::OldRecord("0512A312001race note") + test::OldRecord("0512A312051result note") +
                 test::OldRecord("3012A312051local note") + test::OldRecord("0512A3120") +
                 "0512A312071short");
  Write(SJ(u8"MS13A東.DAT"), test::OldRecord("0513A312001other year"));
  std::vector<std::string> races, results;
  ListOldRaceComments(2012, &races);
  EXPECT_EQ(races, (std::vector<std::string>{"0512A312001race note"}));
  ListOldYosKekComments(2012, 1, &results);
  EXPECT_EQ(results, (std::vector<std::string>{"0512A312051result note"}));
  AllowLocalComments(true);
  // The readers append, so the list has to be emptied for the count below to hold.
  results.clear();
  EXPECT_TRUE(ReadOldYosKekFile(Name(kMs), 1, &results));
  EXPECT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1], "3012A312051local note");
  AllowLocalComments(false);
  races.clear();
  ListOldRaceComments(2012, &races);  // still central only
  EXPECT_EQ(races.size(), 1u);
  EXPECT_FALSE(ReadOldYosKekFile(Name("MD99X.DAT"), 0, &results));
}

TEST_F(OldCommentFilesTest, DeletingARecordKeepsTheOthersInOrder) {
  std::string five;
  for (int i = 1; i <= 5; ++i)
    five += test::OldRecord("0512A3120" + std::to_string(i) + "0note " + std::to_string(i));
  Write(kMd, five);
  EXPECT_TRUE(DeleteOldComment("0512A312030", true));
  // The third record lies from 2 * 73 = 146 up to 219; the bytes on both sides are joined
  // unchanged.
  EXPECT_EQ(Read(kMd), five.substr(0, 2 * 73) + five.substr(3 * 73));
  EXPECT_FALSE(DeleteOldComment("0512A312090", true));  // no such record: notice anyway
  EXPECT_EQ(Read(kMd).size(), 4u * 73);
  // The notice carries the key without its kind digit.
  EXPECT_EQ(notices_.entries, (std::vector<std::string>{"518/0 0512A31203", "518/0 0512A31209"}));

  Write(kMs, test::OldRecord("0512A312001only"));
  EXPECT_TRUE(DeleteOldComment("0512A312001", false));
  EXPECT_FALSE(Exists(kMs));                            // its only record: the file goes
  EXPECT_FALSE(DeleteOldComment("0512A312001", true));  // no file: nothing happens
  // The two notices are those of the forecasts above: one deletion was made with notifying off,
  // and the other found no file.
  EXPECT_EQ(notices_.entries.size(), 2u);
}

TEST_F(OldCommentFilesTest, FailedDeletionLeavesTheFile) {
  const std::string two = test::OldRecord("0512A312010one") + test::OldRecord("0512A312020two");
  Write(kMd, two);
  test::FaultyFileSystem fs;
  // Opening for writing is refused, so the new contents cannot be saved and the old file must stay
  // whole, without a notice.
  fs.refuseOpenForWrite = true;
  env_.vlm().set_files(&fs);
  EXPECT_FALSE(DeleteOldComment("0512A312010", true));
  // The fake is a local object, so the application state must not keep pointing to it.
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(Read(kMd), two);
  EXPECT_TRUE(notices_.entries.empty());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SJ(u8"ファイル[") + Name(kMd) + SJ(u8"]の保存ができませんでした"));
}

TEST_F(OldCommentFilesTest, KolTexts) {
  const std::filesystem::path folder = SjisToPath(env_.vlm().KolDataFolder) / "2012";
  std::filesystem::create_directories(folder);
  test::WriteAll(folder / "KC20120406.DAT", "201204060501030112abc\r\n201204060501030207def\r\n");
  test::WriteAll(folder / "KM20120406.DAT", "201204060501030112memo\r\n");
  std::vector<std::string> list = {"kept"};
  // Kind 0 reads the KC files and kind 1 the KM files of the year's folder. Line ends are dropped,
  // and the id stays in front of the text.
  ReadOldKolComments(2012, 0, &list);
  EXPECT_EQ(list,
            (std::vector<std::string>{"kept", "201204060501030112abc", "201204060501030207def"}));
  ReadOldKolComments(2012, 1, &list);
  EXPECT_EQ(list.back(), "201204060501030112memo");
}

}  // namespace
}  // namespace zelq

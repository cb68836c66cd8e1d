// Bulk deletion of comments: the files each kind removes and the ones it
// leaves, the counts of the old formats, and a refused question.
#include "userdata/comment_deletion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "comment_test_env.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "userdata/comment_files.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class CommentDeletionTest : public test::CommentTest {
 protected:
  // The KOL folder is placed below the personal data folder, so the files written under KCOM_DATA/
  // in these tests are the ones the deletion looks at.
  CommentDeletionTest() {
    Vlm().CurYear = 2024;
    Vlm().KolDataFolder = Vlm().PersonalDataFolder + "KCOM_DATA/";
    Vlm().MainWindow.WindowFlag.SetOn(95, false);  // no typed number
  }
  static bool There(const std::string& sjisPath) { return fs::exists(SjisToPath(sjisPath)); }
  std::string Last() { return Messages().empty() ? std::string() : Messages().back(); }
};

TEST_F(CommentDeletionTest, JockeyCommentsGoAllTenFilesTheTrainersStay) {
  // Comments are kept in one file per last digit of the code, so the codes 10 to 19 create all ten
  // jockey files before the deletion runs.
  for (int code = 10; code <= 19; ++code) ASSERT_TRUE(SetKisiChokComment(0, code, "j"));
  ASSERT_TRUE(SetKisiChokComment(1, 20, "t"));
  env_.messenger().Script(Answer::kYes);
  DeleteAllKisiChokComments(0);
  for (int code = 10; code <= 19; ++code)
    EXPECT_FALSE(There(KisiChokCommentFileName(0, code))) << code;
  EXPECT_TRUE(There(KisiChokCommentFileName(1, 20)));
}

TEST_F(CommentDeletionTest, ForecastCommentsGoTheOtherKindsStay) {
  // The forecast and the result share one key and differ only in their kind, 0 and 1. Deleting by
  // key alone would take both, so the result must still be readable afterwards.
  ASSERT_TRUE(SetYosKekComment("0512A31201", "forecast", 0, false));
  ASSERT_TRUE(SetYosKekComment("0512A31201", "result", 1, false));
  ASSERT_TRUE(SetRaceComment("0512A312", "race", false));
  ASSERT_TRUE(SetKolComment("0512A31201", "0101", "kol", 0, false));
  // A refused question changes nothing.
  env_.messenger().Script(Answer::kNo);
  DeleteAllRaceComments(0);
  EXPECT_TRUE(There(YosKekCommentFileName("0512A31201", 0)));
  env_.messenger().Script(Answer::kYes);
  DeleteAllRaceComments(0);
  EXPECT_FALSE(There(YosKekCommentFileName("0512A31201", 0)));
  std::string text;
  EXPECT_TRUE(GetYosKekComment("0512A31201", 1, &text));
  EXPECT_TRUE(GetRaceComment("0512A312", &text));
  EXPECT_TRUE(GetKolComment("0512A31201", "0101", 0, false, &text));
  // The last message has to begin with this text, since find must return position 0. What follows
  // it is left open.
  EXPECT_EQ(Messages()[Messages().size() - 1].find(SJ(u8"ZELQ内の全ての [予想コメント]")), 0u);
}

TEST_F(CommentDeletionTest, OldFormatsAreCountedAsTheyGo) {
  // With no old file present the same command only reports that there is none. The second run,
  // after a file has been written, deletes it and says so.
  env_.messenger().Script(Answer::kYes);
  DeleteOldUmaComments();
  EXPECT_EQ(Last(), SJ(u8"現在、旧馬コメントデータはありません"));
  Write("MU24.DAT", test::OldRecord("24100034   new"));
  env_.messenger().Script(Answer::kYes);
  DeleteOldUmaComments();
  EXPECT_EQ(Last(), SJ(u8"旧馬コメントデータを削除しました"));
  EXPECT_FALSE(Exists("MU24.DAT"));

  // A stakeholder file of 1536 bytes holds three entries.
  Write("KCOM_DATA/2023/KC202301.DAT", std::string(1536, ' '));
  env_.messenger().Script(Answer::kYes);
  DeleteOldKolComments(3);
  EXPECT_EQ(Last(), "3" + SJ(u8" 件の旧KOL関係者コメントを削除しました"));
  EXPECT_FALSE(Exists("KCOM_DATA/2023/KC202301.DAT"));

  // Old forecast records: the valid ones are removed and counted.
  Write(SJ(u8"MD12A東.DAT"), test::OldRecord("0512A312010one") + test::OldRecord("0512A312050two") +
                                 test::OldRecord("0512A399010bad race"));
  env_.messenger().Script(Answer::kYes);
  DeleteOldYKRComments(0);
  EXPECT_EQ(Last(), "2" + SJ(u8" 件の旧予想コメントを削除しました"));
}

}  // namespace
}  // namespace zelq

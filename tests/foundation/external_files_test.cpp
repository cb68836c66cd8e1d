/*
 * Checks how memo files kept outside the program are located, named, listed and created. A kind
 * number picks a folder from settings on the TVLM object, a name from the data becomes one file
 * name in that folder, and a window request or a question follows. Tests point the settings at the
 * environment's directory, call the routine, then look at its return value, the requests recorded
 * in dialogs_ and the messenger's texts. An answer has to be scripted before the call that asks
 * for it.
 */
#include "foundation/external_files.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/fake_common_dialogs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ExternalFilesTest : public test::VlmTest {
 protected:
  // Builds the name without creating the folder, which the missing-folder tests rely on. The final
  // slash lets expected file names be formed by plain concatenation.
  std::string Dir(const std::string& rel) { return PathToSjis(env_.dir() / rel) + "/"; }
  test::FakeCommonDialogs dialogs_;
};

TEST_F(ExternalFilesTest, FoldersOfTheKinds) {
  TVLM& v = env_.vlm();
  v.ExDataDir = "/ex";
  // With no folder of its own set, kind 12 falls back to ExDataDir, and the missing final slash is
  // added.
  EXPECT_EQ(GetExternalFolder(12, "", ""), "/ex/");
  v.ExUma = "/uma/";
  EXPECT_EQ(GetExternalFolder(12, "", ""), "/uma/");
  v.ExSanku = "/sanku";
  // For kind 12 ExSanku wins over ExUma, which is still set here.
  EXPECT_EQ(GetExternalFolder(12, "", ""), "/sanku/");
  EXPECT_EQ(GetExternalFolder(13, "", ""), "/ex/");
  EXPECT_EQ(GetExternalFolder(-1, "", ""), "/ex/");
  v.ExDiary = "/diary/%Y3/";
  // The year comes from the digits 24 in the key, giving 2024; "0601" carries only month and day.
  EXPECT_EQ(GetExternalFolder(8, "00240000", "0601"), "/diary/2024/");
}

TEST_F(ExternalFilesTest, ModeTwoOnlyTests) {
  env_.vlm().ExKishu = Dir("kishu");
  // The name continues after the jockey's name, so the match below has to work on the beginning of
  // the file name.
  test::WriteAll(env_.dir() / "kishu" / (SjisToPath(SJ(u8"武豊")).string() + "_memo.txt"), "x");
  // With no name to look for, the answer is true.
  EXPECT_TRUE(ShowExternalFile("", "", "", 0, nullptr, 2));
  EXPECT_TRUE(ShowExternalFile("", SJ(u8"武豊"), "", 0, nullptr, 2));
  EXPECT_FALSE(ShowExternalFile(SJ(u8"横山"), "", "", 0, nullptr, 2));
  EXPECT_TRUE(dialogs_.external.empty());
}

TEST_F(ExternalFilesTest, TheWindowIsAskedWithTheKindsFolder) {
  env_.vlm().ExPlace = Dir("place");
  OpenPlaceMemo("05", nullptr);
  ASSERT_EQ(dialogs_.external.size(), 1u);
  const ExternalFilesRequest& r = dialogs_.external[0];
  EXPECT_EQ(r.name1, SJ(u8"東京"));
  EXPECT_EQ(r.name2, "PLACE_05");
  EXPECT_EQ(r.mode, 3);
  // The place code 05 fills the first two digits of the key; the remaining digits and the date
  // stay zero.
  EXPECT_EQ(r.raceKey, "05000000");
  EXPECT_EQ(r.mmdd, "0000");
  EXPECT_EQ(r.folder, Dir("place"));
  // Outer blanks are dropped, full-width or not, while the inner full-width blank becomes two
  // half-width ones.
  EXPECT_EQ(ExternalFilesTitle(SJ(u8"　東　京 ")), "[" + SJ(u8"東  京") + SJ(u8"]の関連ファイル一覧"));
}

TEST_F(ExternalFilesTest, ListedFilesBeginWithANameWithoutCase) {
  const std::string dir = Dir("files");
  for (const char* n : {"abc1.txt", "ABC2.TXT", "xabc.txt", "Other.txt"}) {
    test::WriteAll(env_.dir() / "files" / n, "");
  }
  // A folder whose name matches "abc" must stay out of the list of files.
  std::filesystem::create_directories(env_.dir() / "files" / "abcfolder");
  // The empty name is skipped; as a prefix it would also let in xabc.txt. Putting abc1.txt before
  // ABC2.TXT differs from byte order, where capitals come first.
  EXPECT_EQ(FindExternalFiles(dir, {"abc", "", "oth"}),
            (std::vector<std::string>{dir + "abc1.txt", dir + "ABC2.TXT", dir + "Other.txt"}));
  EXPECT_TRUE(FindExternalFiles(Dir("none"), {"a"}).empty());
  bool exists = true;
  // When neither file exists, the first name is the one proposed for a new file.
  EXPECT_EQ(ExternalTextFile(dir, "new", "other", &exists), dir + "new.TXT");
  EXPECT_FALSE(exists);
  test::WriteAll(env_.dir() / "files" / "two.TXT", "");
  // An existing file under the second name is preferred to a missing one under the first.
  EXPECT_EQ(ExternalTextFile(dir, "one", "two", &exists), dir + "two.TXT");
  EXPECT_TRUE(exists);
}

// A name from the data (a horse, a jockey, a race) is one file name in the
// kind's folder whatever it holds.
TEST_F(ExternalFilesTest, NamesBecomeOneFileNameInTheFolder) {
  const std::string dir = Dir("files");
  // Separators become "_", and so do the dots of a name that is nothing but "..". A CP932 lead
  // byte without a valid second byte is replaced along with the byte after it, so 81 2F gives
  // "__". "ソ" is 83 5C, whose second byte equals a backslash, yet it stays whole because
  // characters are judged as pairs.
  const struct {
    std::string name, file;
  } cases[] = {
      {"../../etc/passwd", ".._.._etc_passwd.TXT"},
      {"..", "__.TXT"},
      {"a\\b", "a_b.TXT"},
      {"\x81/..\x81/x", "__..__x.TXT"},
      {"\x81\n", "__.TXT"},
      {SJ(u8"ソダシ"), SJ(u8"ソダシ") + ".TXT"},
  };
  for (const auto& c : cases) {
    // Starting from true shows that the call itself writes false.
    bool exists = true;
    EXPECT_EQ(ExternalTextFile(dir, c.name, "", &exists), dir + c.file) << c.name;
    EXPECT_FALSE(exists);
    EXPECT_EQ(ExternalNamedFile(dir, c.name), dir + c.file) << c.name;
  }
  // A file written under the safe name is found by the name it came from.
  test::WriteAll(env_.dir() / "files" / "a_b.TXT", "");
  EXPECT_EQ(FindExternalFiles(dir, {"a/b"}), (std::vector<std::string>{dir + "a_b.TXT"}));
  bool exists = false;
  EXPECT_EQ(ExternalTextFile(dir, "a/b", "", &exists), dir + "a_b.TXT");
  EXPECT_TRUE(exists);
}

TEST_F(ExternalFilesTest, AMissingDiaryFolderIsNotMadeAndTheFileIsReportedNotCreated) {
  env_.vlm().ExDiary = Dir("no/such/diary");
  // Yes is answered, so the failure comes from the missing folder and not from a refusal.
  env_.messenger().Script(Answer::kYes);
  OpenDiary("240601", nullptr);
  EXPECT_FALSE(std::filesystem::exists(env_.dir() / "no"));
  EXPECT_TRUE(dialogs_.external.empty());
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"日記ファイル[") + Dir("no/such/diary") + "DI240601.TXT" + SJ(u8"]を作成できませんでした"));
}

TEST_F(ExternalFilesTest, DiaryAskedToBeCreated) {
  env_.vlm().ExDiary = Dir("diary");
  // The folder must be there first, because creating a diary does not create its folder.
  std::filesystem::create_directories(env_.dir() / "diary");
  EXPECT_FALSE(DiaryExists("240601"));
  EXPECT_FALSE(DiaryExists("241301"));
  env_.messenger().Script(Answer::kNo);
  OpenDiary("240601", nullptr);
  EXPECT_TRUE(dialogs_.external.empty());
  EXPECT_EQ(env_.messenger().texts().back(),
            " " + SJ(u8"2024年 6月 1日 の日記(本日メモ)ファイルがありません.") + "\r\n" +
                SJ(u8" 新しく作成しますか？ "));
  env_.messenger().Script(Answer::kYes);
  OpenDiary("240601", nullptr);
  EXPECT_TRUE(DiaryExists("240601"));
  ASSERT_EQ(dialogs_.external.size(), 1u);
  EXPECT_EQ(dialogs_.external[0].name1, "DI240601");
  EXPECT_EQ(dialogs_.external[0].name2, "240601");
  EXPECT_EQ(dialogs_.external[0].mode, 3);
  // Comparing the count before and after shows that the next call asks nothing, while the window
  // still opens a second time.
  const size_t asked = env_.messenger().texts().size();
  OpenDiary("240601", nullptr);  // it exists now: no question
  EXPECT_EQ(env_.messenger().texts().size(), asked);
  EXPECT_EQ(dialogs_.external.size(), 2u);
}

}  // namespace
}  // namespace zelq

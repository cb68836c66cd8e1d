/*
 * Checks wildcard matching, queries on files and folders, and folder creation. Names reach the
 * routines as CP932 strings built from paths under the environment's directory, and lookups ignore
 * ASCII case although the names on disk may differ in case. The queries answer a missing file with
 * a special value, while folder creation reports failures and asks its questions through the
 * messenger.
 */
#include "foundation/file_info.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>

#include "foundation/cp932.h"
#include "foundation/folder_ops.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::WriteAll;

class FileInfoTest : public test::VlmTest {
 protected:
  std::string Name(const std::string& rel) const { return PathToSjis(env_.dir() / rel); }
  std::filesystem::path Path(const std::string& rel) const { return env_.dir() / rel; }
};

TEST(FilePattern, WildcardsIgnoreAsciiCaseOnly) {
  struct Case {
    std::string name, pattern;
    bool match;
  } cases[] = {
      {"SE240601.DAT", "*.dat", true},
      {"se240601.dat", "SE*.DAT", true},
      {"SE240601.DAT", "SE??06*", true},
      {"SE2406.DAT", "SE????06*", false},
      {"README", "*.*", true},
      {"README", "*.", false},
      {"a.txt", "a.txt", true},
      {"a.txt", "b.txt", false},
      {"abc", "a*b*c*", true},
      {"", "*", true},
      {"x", "", false},
      // "ア" (83 41) and "ャ" (83 61) differ only by a letter-like second byte.
      {SJ(u8"ア.TXT"), SJ(u8"ャ.TXT"), false},
      {SJ(u8"馬名ア.TXT"), SJ(u8"馬名?.txt"), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
  }
}

TEST_F(FileInfoTest, ScansCountAndSizeIgnoringCase) {
  WriteAll(Path("d/SE240601.DAT"), std::string(10, 'x'));
  // Lower case on disk checks that scans and size lookups do not depend on the case asked for.
  WriteAll(Path("d/se240602.dat"), std::string(20, 'x'));
  WriteAll(Path("d/notes.txt"), "");
  std::filesystem::create_directory(Path("d/SUB"));
  EXPECT_EQ(CountFiles(Name("d/*.dat")), 2);
  // The count includes the SUB folder: three files and one folder make 4. MatchingFileNames below
  // leaves the folder out.
  EXPECT_EQ(CountFiles(Name("d/*.*")), 4);
  EXPECT_EQ(CountFiles(Name("d/*.csv")), 0);
  EXPECT_EQ(CountFiles(Name("missing/*.*")), 0);
  // The order is by byte value, so capital "S" comes before "n" and "n" before small "s".
  EXPECT_EQ(MatchingFileNames(Name("d/*.*")),  // files only, sorted
            (std::vector<std::string>{Name("d/SE240601.DAT"), Name("d/notes.txt"),
                                      Name("d/se240602.dat")}));
  EXPECT_TRUE(MatchingFileNames(Name("missing/*.*")).empty());
  EXPECT_EQ(FileSizeByName(Name("d/SE240601.DAT")), 10);
  EXPECT_EQ(FileSizeByName(Name("d/SE240602.DAT")), 20);  // on disk in lower case
  EXPECT_EQ(FileSizeByName(Name("d/SE*.DAT")), 10);       // the first match
  // A folder counts as found with size 0, whereas a missing name gives -1.
  EXPECT_EQ(FileSizeByName(Name("d/SUB")), 0);
  EXPECT_EQ(FileSizeByName(Name("d/none.dat")), -1);
  EXPECT_EQ(FileSizeByName(""), -1);
}

TEST_F(FileInfoTest, AttributesAndFolders) {
  WriteAll(Path("f.txt"), "x");
  WriteAll(Path(".hidden"), "x");
  // A mask of 0 asks just whether the file exists, hence the false for a missing file further
  // down.
  EXPECT_TRUE(HasFileAttr(Name("f.txt"), 0));
  EXPECT_TRUE(HasFileAttr(Name("f.txt"), kFileAttrArchive));
  EXPECT_FALSE(HasFileAttr(Name("f.txt"), kFileAttrFolder));
  EXPECT_FALSE(HasFileAttr(Name("f.txt"), kFileAttrReadOnly));
  // The leading dot is what makes a file count as hidden.
  EXPECT_TRUE(HasFileAttr(Name(".hidden"), kFileAttrHidden | kFileAttrArchive));
  EXPECT_TRUE(HasFileAttr(PathToSjis(env_.dir().path()), kFileAttrFolder));
  EXPECT_FALSE(HasFileAttr(Name("none"), 0));
  EXPECT_TRUE(FolderExists(PathToSjis(env_.dir().path())));
  EXPECT_TRUE(FolderExists(PathToSjis(env_.dir().path()) + "/"));
  EXPECT_FALSE(FolderExists(Name("f.txt")));
  EXPECT_FALSE(FolderExists(""));
}

TEST_F(FileInfoTest, LastWriteTimeInLocalTime) {
  WriteAll(Path("f.txt"), "x");
  tm local{};
  // struct tm counts years from 1900 and months from 0, so 4 is May. The -1 in tm_isdst lets
  // mktime work out daylight saving, which keeps the hour at 15 in the local zone.
  local.tm_year = 2023 - 1900, local.tm_mon = 4, local.tm_mday = 28;
  local.tm_hour = 15, local.tm_min = 40, local.tm_sec = 5, local.tm_isdst = -1;
  const utimbuf times{mktime(&local), mktime(&local)};
  ASSERT_EQ(utime(Path("f.txt").c_str(), &times), 0);
  const DateTime t = FileDateByName(Name("f.txt"));
  EXPECT_EQ((std::array<int, 6>{t.year, t.month, t.day, t.hour, t.minute, t.second}),
            (std::array<int, 6>{2023, 5, 28, 15, 40, 5}));
  const DateTime none = FileDateByName(Name("none"));
  // A missing file gives 1 January 1601, where Windows file times begin, not an error.
  EXPECT_EQ((std::array<int, 3>{none.year, none.month, none.day}), (std::array<int, 3>{1601, 1, 1}));
}

TEST_F(FileInfoTest, FolderCreation) {
  EXPECT_TRUE(ForceFolder(Name("a/b/c")));
  EXPECT_TRUE(FolderExists(Name("a/b/c")));
  // A plain file in the middle of the path makes creation fail whatever rights the test runs with.
  WriteAll(Path("file"), "x");
  EXPECT_FALSE(ForceFolder(Name("file/sub")));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"フォルダ [ ") + Name("file/sub") + SJ(u8" ] が作成できませんでした"));

  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(AskForceFolder(Name("x/y")));
  // After No, nothing is created, and the call returns false as a failed creation would.
  EXPECT_FALSE(FolderExists(Name("x/y")));
  EXPECT_EQ(env_.messenger().texts().back(),
            SJ(u8"フォルダ [ ") + Name("x/y") + SJ(u8" ] が存在しません．  作成しますか？"));
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(AskForceFolder(Name("x/y")));
  EXPECT_TRUE(FolderExists(Name("x/y")));
  // The count is taken after the folder was made, so an unchanged count proves that the repeated
  // call was silent.
  const size_t asked = env_.messenger().texts().size();
  EXPECT_TRUE(AskForceFolder(Name("x/y")));  // exists: no question
  EXPECT_EQ(env_.messenger().texts().size(), asked);
}

}  // namespace
}  // namespace zelq

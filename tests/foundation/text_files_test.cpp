/*
 * Checks that text files are saved whole or not at all and come back with uniform line ends, on
 * real files in a temporary folder. The code under test gets CP932 names from Name(), while the
 * checks look at the same files through Path(). Failures are staged by handing the environment a
 * faulty file system with set_files() and taking it out with nullptr before the result is
 * examined. The WholeFile tests work one layer below: they pass the file system in directly and
 * get error codes, not messages.
 */
#include "foundation/text_files.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class TextFilesTest : public test::VlmTest {
 protected:
  std::string Name(const std::string& rel) const { return PathToSjis(env_.dir() / rel); }
  std::filesystem::path Path(const std::string& rel) const { return env_.dir() / rel; }
  // What the code under test has told the user, the latest at the back.
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }

  test::FaultyFileSystem faulty_;
};

TEST_F(TextFilesTest, SaveCreatesFoldersAndEndsWithLineBreak) {
  // Neither a nor b exists yet, and the text lacks a final line break, which the save adds.
  ASSERT_TRUE(SaveTextFile(Name("a/b/memo.txt"), SJ(u8"一行目\r\n二行目")));
  EXPECT_EQ(ReadAll(Path("a/b/memo.txt")), SJ(u8"一行目\r\n二行目") + "\r\n");
  // The content goes to a temporary file that is then renamed to the target, so none may be left
  // over.
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Path("a/b/memo.txt"))));
  // An empty name is refused without a message.
  EXPECT_FALSE(SaveTextFile("", "x"));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(TextFilesTest, LoadNormalisesLineBreaks) {
  struct Case {
    std::string bytes, text;
  } cases[] = {
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r\n\r\nc", "a\r\nb\r\n\r\nc\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    WriteAll(Path("in.txt"), c.bytes);
    // Starts as "old" to show that loading replaces the text and does not add to it; a failed load
    // below empties it as well.
    std::string text = "old";
    ASSERT_TRUE(LoadTextFile(Name("in.txt"), &text));
    EXPECT_EQ(text, c.text) << c.bytes;
  }
  std::string text = "old";
  EXPECT_FALSE(LoadTextFile(Name("missing.txt"), &text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(LoadTextFile("", &text));
  EXPECT_FALSE(LoadTextFile(PathToSjis(env_.dir().path()), &text));  // a folder
}

TEST(TextLines, SplitAtCrLfLfOrCrKeepingEveryOtherByte) {
  using Lines = std::vector<std::string_view>;
  // A line end closes a line and opens none: "a\r\n" is one line, "\r\n\r\n" two empty ones. The
  // last case needs its length of 8 because of the zero byte inside, and its 0x81, a CP932 lead
  // byte, must not swallow the CR after it.
  const struct {
    std::string_view text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\n\nb\n", {"a", "", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\r\nb", {"a", "", "b"}},    // LF, then CR LF
      {"a\r\rb\r\n", {"a", "", "b"}},  // CR alone twice
      {"a\r", {"a"}},                   // a CR at the very end
      {std::string_view("x\0y\xff\x81\r\nz", 8), {std::string_view("x\0y\xff\x81", 5), "z"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLineViews(c.text), c.lines) << c.text;
}

TEST_F(TextFilesTest, FailedSaveKeepsOldContentAndIsReported) {
  // A full disk, a folder where nothing may be created, and a failed rename:
  // each is reported, gives false and leaves the old file as it was.
  struct Case {
    const char* what;
    void (*fault)(test::FaultyFileSystem&);
  } cases[] = {
      {"disk full", [](test::FaultyFileSystem& f) { f.writeBudget = 3; }},
      {"read-only folder", [](test::FaultyFileSystem& f) { f.refuseOpenForWrite = true; }},
      {"rename refused", [](test::FaultyFileSystem& f) { f.refuseRename = true; }},
  };
  for (const Case& c : cases) {
    WriteAll(Path("keep.txt"), "old content\r\n");
    // A fresh file system for each case, so that faults do not add up.
    test::FaultyFileSystem fs;
    c.fault(fs);
    env_.vlm().set_files(&fs);
    // The three ways of saving meet the same fault, and each has to leave the old file alone.
    EXPECT_FALSE(SaveTextFile(Name("keep.txt"), "new content that does not fit")) << c.what;
    EXPECT_FALSE(AppendLineToFile(Name("keep.txt"), "another")) << c.what;
    EXPECT_FALSE(SaveStringsToFile({"x", "y"}, Name("keep.txt"))) << c.what;
    env_.vlm().set_files(nullptr);
    EXPECT_EQ(ReadAll(Path("keep.txt")), "old content\r\n") << c.what;
    // The temporary file has to go after a failure too, even when just the rename was refused.
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Path("keep.txt")))) << c.what;
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), SJ(u8"ファイル[") + Name("keep.txt") + SJ(u8"]の保存ができませんでした"));
  }
}

TEST_F(TextFilesTest, FolderThatCannotBeCreated) {
  // A plain file stands where the folder should be: no user can create it.
  WriteAll(Path("block"), "x");
  EXPECT_FALSE(SaveTextFile(Name("block/sub/a.txt"), "x"));
  EXPECT_EQ(Messages().back(), SJ(u8"ファルダ ") + Name("block/sub") + SJ(u8" が作成できません"));
  EXPECT_FALSE(SaveStringsToFile({"x"}, Name("block/sub/a.txt")));
  // SaveStringsToFile words this message with a different particle from SaveTextFile, so the two
  // texts cannot share one constant.
  EXPECT_EQ(Messages().back(), SJ(u8"ファルダ ") + Name("block/sub") + SJ(u8" を作成できません"));
  EXPECT_FALSE(AppendLineToFile(Name("block/sub/a.txt"), "x"));
  EXPECT_EQ(ReadAll(Path("block")), "x");
}

TEST_F(TextFilesTest, AppendLineAddsALastLine) {
  ASSERT_TRUE(AppendLineToFile(Name("log/list.txt"), "first"));
  ASSERT_TRUE(AppendLineToFile(Name("log/list.txt"), "second"));
  EXPECT_EQ(ReadAll(Path("log/list.txt")), "first\r\nsecond\r\n");
  // Appending rewrites the whole file: the lone LF becomes CR LF, and "b" gets the line break it
  // lacked, or "c" would join it on one line.
  WriteAll(Path("nobreak.txt"), "a\nb");
  ASSERT_TRUE(AppendLineToFile(Name("nobreak.txt"), "c"));
  EXPECT_EQ(ReadAll(Path("nobreak.txt")), "a\r\nb\r\nc\r\n");
}

TEST_F(TextFilesTest, AppendLineRefusesToRewriteAnUnreadableFile) {
  WriteAll(Path("keep.txt"), "precious\r\n");
  // If a failed read passed for an empty file, the rewrite would leave "x" as the sole content.
  faulty_.refuseOpenForRead = true;
  env_.vlm().set_files(&faulty_);
  EXPECT_FALSE(AppendLineToFile(Name("keep.txt"), "x"));
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(ReadAll(Path("keep.txt")), "precious\r\n");
}

TEST_F(TextFilesTest, StringsSaveAndAppend) {
  ASSERT_TRUE(SaveStringsToFile({"a", "", SJ(u8"ソ")}, Name("l.txt")));
  EXPECT_EQ(ReadAll(Path("l.txt")), "a\r\n\r\n" + SJ(u8"ソ") + "\r\n");
  ASSERT_TRUE(SaveStringsToFile({}, Name("empty.txt")));
  EXPECT_EQ(ReadAll(Path("empty.txt")), "");

  // The length is given because of the zero byte inside. Reading stops at that byte, so neither
  // "ignored" nor "z" arrives.
  WriteAll(Path("more.txt"), std::string("x\r\ny\0ignored\r\nz", 16));
  std::vector<std::string> lines = {"kept"};
  // True keeps the lines already there, false drops them first. A missing file changes nothing.
  ASSERT_TRUE(AppendFileToStrings(&lines, Name("more.txt"), true));
  EXPECT_EQ(lines, (std::vector<std::string>{"kept", "x", "y"}));
  ASSERT_TRUE(AppendFileToStrings(&lines, Name("l.txt"), false));
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", SJ(u8"ソ")}));
  EXPECT_FALSE(AppendFileToStrings(&lines, Name("missing.txt"), true));
  EXPECT_EQ(lines.size(), 3u);
}

TEST(WholeFile, ReadAndWriteRoundTripLargeContent) {
  test::TempDir dir;
  std::string big(300000, 'x');
  // 7 and 256 share no factor, so these bytes take every value, zero and line ends included; a
  // text conversion on the way would show.
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i & 0xFF);
  ASSERT_TRUE(WriteWholeFile(RealFileSystem(), dir / "big.bin", big).ok());
  std::string back;
  ASSERT_TRUE(ReadWholeFile(RealFileSystem(), dir / "big.bin", &back).ok());
  EXPECT_EQ(back, big);
  EXPECT_EQ(ReadWholeFile(RealFileSystem(), dir / "none", &back).error, IoError::kNotFound);
  // At this layer a missing folder is an error; it is not created as SaveTextFile does.
  EXPECT_EQ(WriteWholeFile(RealFileSystem(), dir / "no/folder/x", "x").error, IoError::kNotFound);
}

TEST(WholeFile, FullDiskIsNoSpace) {
  test::TempDir dir;
  test::WriteAll(dir / "f", "old");
  test::FaultyFileSystem fs;
  // The budget runs out partway through the 100 bytes, before the old file has been replaced.
  fs.writeBudget = 10;
  EXPECT_EQ(WriteWholeFile(fs, dir / "f", std::string(100, 'y')).error, IoError::kNoSpace);
  EXPECT_EQ(test::ReadAll(dir / "f"), "old");
}

}  // namespace
}  // namespace zelq

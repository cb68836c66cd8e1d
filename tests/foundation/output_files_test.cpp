/*
 * Checks how an output text file is opened, filled and closed, and what the user is asked or told
 * on the way. Each test works in the folder of env_, gives the messenger an answer with Script
 * before the call that will ask, and then compares the returned bool with the message, the bytes
 * on disk and the history list. Trouble while writing shows up in the result of Close, not in that
 * of the open call. FaultyFileSystem plays a disk that is full or refuses to open files.
 */
#include "foundation/output_files.h"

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

class OutputFilesTest : public test::VlmTest {
 protected:
  // The functions under test take names as Shift-JIS strings, and messages and history show them
  // in that form. Path gives the same file for direct access to the disk.
  std::string Name(const std::string& rel) const { return PathToSjis(env_.dir() / rel); }
  std::filesystem::path Path(const std::string& rel) const { return env_.dir() / rel; }
  const std::vector<std::string>& History() { return env_.vlm().OutputFileHistory.items; }
  RecordingMessenger& messenger() { return env_.messenger(); }
};

TEST_F(OutputFilesTest, NewFileIsCreatedAndRemembered) {
  OutputTextFile out;
  ASSERT_TRUE(OpenOutputTextFile(Name("new.txt"), &out, 0));
  out.WriteLine(SJ(u8"出馬表"));
  out.Write("tail");
  ASSERT_TRUE(out.Close());
  // WriteLine ends its text with CR LF, while Write adds nothing, so the file stops right after
  // "tail".
  EXPECT_EQ(ReadAll(Path("new.txt")), SJ(u8"出馬表") + "\r\ntail");
  EXPECT_EQ(History(), std::vector<std::string>{Name("new.txt")});
  EXPECT_TRUE(messenger().texts().empty());
  // The status line says where the file went.
  ASSERT_FALSE(env_.progress().texts().empty());
  EXPECT_EQ(env_.progress().texts().back(), Name("new.txt") + SJ(u8" に出力しました"));
}

TEST_F(OutputFilesTest, SameNameChoice) {
  struct Case {
    Answer answer;
    int overwriteDefault;
    bool opened;
    std::string content;
  } cases[] = {
      {Answer::kAppend, 0, true, "old\r\nnew\r\n"},
      {Answer::kOverwrite, 1, true, "new\r\n"},
      {Answer::kCancel, 0, false, "old\r\n"},
      {Answer::kYes, 0, false, "old\r\n"},  // anything else is no choice
  };
  for (const Case& c : cases) {
    // Written anew for each case, because the append and overwrite cases change the file.
    WriteAll(Path("out.txt"), "old\r\n");
    messenger().Script(c.answer);
    OutputTextFile out;
    EXPECT_EQ(OpenOutputTextFile(Name("out.txt"), &out, c.overwriteDefault), c.opened);
    EXPECT_EQ(messenger().lastButtons(), Buttons::kAppendOverwriteCancel);
    // The third argument of the open call chooses the focused button: 1 puts the focus on
    // overwrite, 0 on append.
    EXPECT_EQ(messenger().lastFocus(), c.overwriteDefault == 1 ? Answer::kOverwrite : Answer::kAppend);
    EXPECT_EQ(messenger().texts().back(),
              SJ(u8"同名のファイルが存在します．処理を選択してください．") + "\r\n" + Name("out.txt"));
    // These two calls also run after a refused open; the unchanged "old" then shows that an
    // OutputTextFile that was not opened leaves the existing file alone.
    out.WriteLine("new");
    out.Close();
    EXPECT_EQ(ReadAll(Path("out.txt")), c.content);
  }
}

TEST_F(OutputFilesTest, OverwriteTakesEffectOnlyWhenComplete) {
  WriteAll(Path("out.txt"), "old\r\n");
  {
    messenger().Script(Answer::kOverwrite);
    OutputTextFile out;
    ASSERT_TRUE(OpenOutputTextFile(Name("out.txt"), &out, 1));
    out.WriteLine("half");
    EXPECT_EQ(ReadAll(Path("out.txt")), "old\r\n");  // the old file stays until the end
  }  // closed by the destructor
  EXPECT_EQ(ReadAll(Path("out.txt")), "half\r\n");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Path("out.txt"))));
}

TEST_F(OutputFilesTest, FullDiskIsReportedAndKeepsTheOldFile) {
  test::FaultyFileSystem faulty;
  faulty.writeBudget = 5;
  env_.vlm().set_files(&faulty);
  WriteAll(Path("out.txt"), "old\r\n");
  messenger().Script(Answer::kOverwrite);
  OutputTextFile out;
  ASSERT_TRUE(OpenOutputTextFile(Name("out.txt"), &out, 0));
  // With its CR LF the line needs 100,002 bytes against a budget of 5. The open has already
  // succeeded, so Close is where the caller learns that nothing was saved.
  out.WriteLine(std::string(100000, 'x'));
  EXPECT_FALSE(out.Close());
  EXPECT_EQ(messenger().texts().back(),
            SJ(u8"ファイル[") + Name("out.txt") + SJ(u8"]の保存ができませんでした"));
  EXPECT_EQ(ReadAll(Path("out.txt")), "old\r\n");
  EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Path("out.txt"))));

  // An append that does not fit is reported too.
  faulty.writeBudget = 3;
  messenger().Script(Answer::kAppend);
  ASSERT_TRUE(OpenOutputTextFile(Name("out.txt"), &out, 0));
  out.WriteLine("more than three");
  EXPECT_FALSE(out.Close());
  // faulty is local to this test while env_ belongs to the fixture, so the pointer is withdrawn
  // before faulty goes out of scope.
  env_.vlm().set_files(nullptr);
}

TEST_F(OutputFilesTest, FilesThatCannotBeOpened) {
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForWrite = true;
  env_.vlm().set_files(&faulty);
  OutputTextFile out;
  EXPECT_FALSE(OpenOutputTextFile(Name("ro.txt"), &out, 0));
  EXPECT_EQ(messenger().texts().back(), SJ(u8"ファイル[ ") + Name("ro.txt") + SJ(u8" ]が開けません"));
  EXPECT_FALSE(out.is_open());
  env_.vlm().set_files(nullptr);
  // A refused open must not leave its name in the history.
  EXPECT_TRUE(History().empty());

  // A missing folder is offered for creation; No stops.
  messenger().Script(Answer::kNo);
  EXPECT_FALSE(OpenOutputTextFile(Name("sub/a.txt"), &out, 0));
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(OpenOutputTextFile(Name("sub/a.txt"), &out, 0));
  EXPECT_TRUE(out.Close());
  EXPECT_TRUE(std::filesystem::exists(Path("sub/a.txt")));
}

TEST_F(OutputFilesTest, WorkFileStaysOutOfTheHistory) {
  // The folder has to exist first, or opening the work file would lead to the question about
  // creating it.
  std::filesystem::create_directories(SjisToPath(env_.vlm().VelmorDir));
  EXPECT_EQ(TempFileName1(), env_.vlm().VelmorDir + "%%tmp1%%.dat");
  EXPECT_EQ(TempFileName2(), env_.vlm().VelmorDir + "%%tmp2%%.dat");
  OutputTextFile out;
  ASSERT_TRUE(OpenOutputTextFile(TempFileName1(), &out, 1));
  out.Close();
  ASSERT_TRUE(OpenOutputTextFile(TempFileName2(), &out, 1));
  out.Close();
  // Both files were opened and closed alike, yet just the second is listed: the exception covers
  // the first work file's name alone.
  EXPECT_EQ(History(), std::vector<std::string>{TempFileName2()});
}

TEST_F(OutputFilesTest, HistoryKeepsTheNewest31WithoutDuplicates) {
  // The list holds 31 names with the newest last, so the 32nd addition pushes out f1 and leaves f2
  // in front.
  for (int i = 1; i <= 32; ++i) AddOutputFileHistory(std::string("f") + std::to_string(i));
  ASSERT_EQ(History().size(), 31u);
  EXPECT_EQ(History().front(), "f2");
  EXPECT_EQ(History().back(), "f32");
  // f10 is already listed, so it moves to the end instead of being added again, and no other name
  // drops out.
  AddOutputFileHistory("f10");
  EXPECT_EQ(History().size(), 31u);
  EXPECT_EQ(History().back(), "f10");
  EXPECT_EQ(std::count(History().begin(), History().end(), "f10"), 1);
}

TEST_F(OutputFilesTest, ConfirmOverwrite) {
  EXPECT_TRUE(ConfirmOverwrite(Name("a.pdf")));  // no such file: no question
  EXPECT_TRUE(messenger().texts().empty());
  WriteAll(Path("a.pdf"), "x");
  messenger().Script(Answer::kNo);
  EXPECT_FALSE(ConfirmOverwrite(Name("a.pdf")));
  EXPECT_EQ(messenger().texts().back(),
            "a.pdf\r\n\r\n" + SJ(u8"同名のファイルがあります. 上書きしますか？ "));
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(ConfirmOverwrite(Name("a.pdf")));
  // Two of the three calls returned true for this name, but it is listed once.
  EXPECT_EQ(History(), std::vector<std::string>{Name("a.pdf")});
}

}  // namespace
}  // namespace zelq

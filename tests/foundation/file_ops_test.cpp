/*
 * Checks copying and deleting files, above all what is left on disk and which message appears when
 * a step fails. A copy goes to a temporary file and is renamed over the destination, so a failure
 * part way leaves the old content. Faults are injected by handing faulty_ to the environment; the
 * checks then read the real disk directly. Questions about read-only files are answered from the
 * messenger's script, set before the call.
 */
#include "foundation/file_ops.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "foundation/cp932.h"
#include "foundation/file_info.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class FileOpsTest : public test::VlmTest {
 protected:
  std::string Name(const std::string& rel) const { return PathToSjis(env_.dir() / rel); }
  std::filesystem::path Path(const std::string& rel) const { return env_.dir() / rel; }
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  // The environment keeps a pointer to faulty_, which is destroyed before the inherited env_.
  // Tests that call this therefore set the pointer back to nullptr before they end.
  void UseFaults() { env_.vlm().set_files(&faulty_); }
  // Works on the real file system, so injected faults do not touch the setup. A failed ASSERT
  // leaves just this helper, not the test that called it.
  void MakeReadOnly(const std::string& rel) {
    ASSERT_TRUE(RealFileSystem().SetReadOnly(Path(rel), true).ok());
  }

  test::FaultyFileSystem faulty_;
};

TEST_F(FileOpsTest, CopyWritesWholeFilesAndIntoFolders) {
  std::string big(20000, 'x');  // more than two copy blocks
  // The marks at 8191 and 8192 lie on both sides of a block boundary and the last one on the final
  // byte, so a lost, repeated or cut block changes the comparison.
  big[8191] = 'A', big[8192] = 'B', big[19999] = 'Z';
  WriteAll(Path("src.dat"), big);
  ASSERT_TRUE(CopyFileTo(Name("src.dat"), Name("copy.dat")));
  EXPECT_EQ(ReadAll(Path("copy.dat")), big);
  // An existing folder named without a final "/" gets the source's name.
  std::filesystem::create_directory(Path("out"));
  ASSERT_TRUE(CopyFileTo(Name("src.dat"), Name("out")));
  EXPECT_EQ(ReadAll(Path("out/src.dat")), big);
  // An existing destination is replaced; an empty source gives an empty copy.
  WriteAll(Path("empty.dat"), "");
  // Going from 20000 bytes to none shows that no tail of the earlier content survives.
  ASSERT_TRUE(CopyFileTo(Name("empty.dat"), Name("copy.dat")));
  EXPECT_EQ(ReadAll(Path("copy.dat")), "");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FileOpsTest, CopyOfAMissingSourceLeavesTheDestination) {
  WriteAll(Path("dest.dat"), "keep");
  EXPECT_FALSE(CopyFileTo(Name("missing.dat"), Name("dest.dat")));
  EXPECT_EQ(Messages().back(), SJ(u8"ファイル[") + Name("missing.dat") + SJ(u8"]が開けません"));
  EXPECT_EQ(ReadAll(Path("dest.dat")), "keep");
  // A failed copy must not leave an empty file under a name that was unused before.
  EXPECT_FALSE(CopyFileTo(Name("missing.dat"), Name("new.dat")));
  EXPECT_FALSE(std::filesystem::exists(Path("new.dat")));
}

TEST_F(FileOpsTest, FailedCopyIsReportedAndKeepsTheOldDestination) {
  // Each case breaks a different stage. With 20000 bytes to copy, a budget of 9000 runs out part
  // way; the other two stop the copy at opening and at the final rename.
  struct Case {
    const char* what;
    void (*fault)(test::FaultyFileSystem&);
  } cases[] = {
      {"disk full", [](test::FaultyFileSystem& f) { f.writeBudget = 9000; }},
      {"read-only folder", [](test::FaultyFileSystem& f) { f.refuseOpenForWrite = true; }},
      {"rename refused", [](test::FaultyFileSystem& f) { f.refuseRename = true; }},
  };
  WriteAll(Path("src.dat"), std::string(20000, 'n'));
  for (const Case& c : cases) {
    WriteAll(Path("dest.dat"), "old");
    // A fresh object clears the previous case's fault, so just one is active at a time.
    faulty_ = test::FaultyFileSystem();
    c.fault(faulty_);
    UseFaults();
    EXPECT_FALSE(CopyFileTo(Name("src.dat"), Name("dest.dat"))) << c.what;
    env_.vlm().set_files(nullptr);
    EXPECT_EQ(Messages().back(), SJ(u8"ファイル[") + Name("dest.dat") + SJ(u8"]を作成できません"))
        << c.what;
    EXPECT_EQ(ReadAll(Path("dest.dat")), "old") << c.what;
    // The temporary file must be gone too, also when it was fully written and just the rename
    // failed.
    EXPECT_FALSE(std::filesystem::exists(TemporaryPathFor(Path("dest.dat")))) << c.what;
  }
  // A destination folder that does not exist cannot be written either.
  EXPECT_FALSE(CopyFileTo(Name("src.dat"), Name("nofolder/dest.dat")));
}

TEST_F(FileOpsTest, DeleteAsksForReadOnlyFiles) {
  WriteAll(Path("plain.txt"), "x");
  EXPECT_TRUE(DeleteFileAsk(Name("plain.txt")));
  EXPECT_FALSE(std::filesystem::exists(Path("plain.txt")));

  // The file was deleted just above, so this second call meets a missing file and reports it,
  // unlike the forced deletion.
  EXPECT_FALSE(DeleteFileAsk(Name("plain.txt")));
  EXPECT_EQ(Messages().back(),
            SJ(u8"削除対象ファイル [") + Name("plain.txt") + SJ(u8"] が見つかりません"));

  WriteAll(Path("ro.txt"), "x");
  MakeReadOnly("ro.txt");
  EXPECT_TRUE(HasFileAttr(Name("ro.txt"), kFileAttrReadOnly));
  // The answer must be in place before the call, since the question is asked inside it.
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(DeleteFileAsk(Name("ro.txt")));  // No: not deleted, and said so
  EXPECT_TRUE(std::filesystem::exists(Path("ro.txt")));
  // After No the question is still the last text: no separate failure message follows.
  EXPECT_EQ(Messages().back(), std::string("[") + Name("ro.txt") + SJ(u8"] は読取専用です") + "\r\n" +
                                   SJ(u8"読取専用を解除して削除してもいいですか？"));
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(DeleteFileAsk(Name("ro.txt")));
  EXPECT_FALSE(std::filesystem::exists(Path("ro.txt")));
}

TEST_F(FileOpsTest, FailedDeletionIsReported) {
  WriteAll(Path("f.txt"), "x");
  faulty_.refuseRemove = true;
  UseFaults();
  EXPECT_FALSE(DeleteFileAsk(Name("f.txt")));
  EXPECT_EQ(Messages().back(), std::string("[") + Name("f.txt") + SJ(u8"] が削除できません"));
  DeleteFileForce(Name("f.txt"));
  // One message from each routine: forced deletion asks nothing, but it does report a failure.
  EXPECT_EQ(Messages().size(), 2u);
  env_.vlm().set_files(nullptr);
  EXPECT_TRUE(std::filesystem::exists(Path("f.txt")));
}

TEST_F(FileOpsTest, DeleteForce) {
  WriteAll(Path("ro.txt"), "x");
  MakeReadOnly("ro.txt");
  DeleteFileForce(Name("ro.txt"));
  EXPECT_FALSE(std::filesystem::exists(Path("ro.txt")));
  DeleteFileForce(Name("ro.txt"));  // missing: nothing to say
  // Neither removing the read-only file nor the second call on the missing one produced a question
  // or a message.
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace zelq

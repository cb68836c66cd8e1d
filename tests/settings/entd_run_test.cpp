/*
 * Checks the run that takes archives all the way: each is unpacked from a source folder into the
 * entry folder, the unpacked files are registered in the data folders, and the source is then
 * kept, deleted or moved to an OLD folder as the mode says. PrepareOldFolder() comes first and
 * gives that folder's name, or an empty string if it cannot be made. CanStart() judges mode and
 * folder, and Run() takes the named archives in the order given. keptSources() then lists the
 * sources left in place because of a problem.
 */
#include "settings/entd_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "stored_lzh.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::WriteAll;

class EntdRunTest : public test::VlmTest {
 protected:
  EntdRunTest() {
    Vlm().EntdDir = Vlm().VelmorDir + "RDATA/";
    fs::create_directories(Entry());
    fs::create_directories(Source());
    fs::create_directories(SjisToPath(Vlm().HyDataDir));
  }
  fs::path Entry() { return SjisToPath(Vlm().EntdDir); }
  fs::path Source() { return env_.dir() / "downloads"; }
  std::string SourceName() { return PathToSjis(Source()); }
  fs::path Data() { return SjisToPath(Vlm().VelmorDir); }
  // "a.lzh" in the source folder, holding one standard-time file.
  void PutArchive(const std::string& name = "a.lzh") {
    WriteAll(Source() / name, test::StoredLzh({{"STX2024.DAT", "times"}}));
  }
  // False means either a refused start or a failed run; kept_ is set only if the run started. An
  // empty old asks for the prepared folder, so a test of a folder that could not be made has to
  // build its EntdRun itself.
  bool Run(AfterExtractMode mode, const std::vector<std::string>& names,
           const std::string& old = "") {
    EntdRun run(nullptr, mode, old.empty() ? PrepareOldFolder() : old);
    if (!run.CanStart()) return false;
    const bool ok = run.Run(SourceName(), names);
    kept_ = run.keptSources();
    return ok;
  }
  const std::vector<std::string>& Messages() { return env_.messenger().texts(); }
  std::vector<std::string> kept_;
};

TEST_F(EntdRunTest, EachModeKeepsDeletesOrMovesTheSource) {
  struct Case {
    const char* what;
    AfterExtractMode mode;
    std::vector<Answer> answers;
    bool sourceStays;
    bool inOld;
  };
  const std::vector<Case> cases = {
      {"ask, yes", AfterExtractMode::kAskEach, {Answer::kYes}, false, false},
      {"ask, no", AfterExtractMode::kAskEach, {Answer::kNo}, true, false},
      {"keep", AfterExtractMode::kKeepAll, {}, true, false},
      {"delete", AfterExtractMode::kDeleteAll, {}, false, false},
      {"move", AfterExtractMode::kMoveToOld, {}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Traces of the case before are cleared, since a data file left from it would hide a failed
    // extraction. The archive is written again because some modes remove it.
    fs::remove_all(Entry() / "OLD");
    fs::remove(Data() / "STX2024.DAT");
    PutArchive();
    for (Answer a : c.answers) env_.messenger().Script(a);
    // Messages add up over the cases. The count taken here shows that the asking mode puts exactly
    // one question and the others none.
    const size_t before = Messages().size();
    EXPECT_TRUE(Run(c.mode, {"a.lzh"}));
    EXPECT_EQ(ReadAll(Data() / "STX2024.DAT"), "times");
    EXPECT_EQ(fs::exists(Source() / "a.lzh"), c.sourceStays);
    EXPECT_EQ(fs::exists(Entry() / "OLD/a.lzh"), c.inOld);
    if (c.mode == AfterExtractMode::kAskEach) {
      ASSERT_EQ(Messages().size(), before + 1);
      EXPECT_EQ(Messages().back(), SJ(u8"a.lzh を削除しますか？"));
    } else {
      EXPECT_EQ(Messages().size(), before);
    }
  }
}

// The member turns up neither in the data folder nor in the entry folder, so nothing was unpacked
// at all.
TEST_F(EntdRunTest, CancelProcessesNothing) {
  PutArchive();
  EXPECT_FALSE(Run(AfterExtractMode::kCancel, {"a.lzh"}));
  EXPECT_TRUE(fs::exists(Source() / "a.lzh"));
  EXPECT_FALSE(fs::exists(Data() / "STX2024.DAT"));
  EXPECT_FALSE(fs::exists(Entry() / "STX2024.DAT"));
}

TEST_F(EntdRunTest, MovingWhileListingTheOldFolderKeepsTheFiles) {
  const fs::path old = Entry() / "OLD";
  fs::create_directories(old);
  WriteAll(old / "a.lzh", test::StoredLzh({{"STX2024.DAT", "times"}}));
  // The OLD folder is the source folder here, so the move would put a.lzh onto itself. The archive
  // has to survive that, and its member is registered as usual.
  EntdRun run(nullptr, AfterExtractMode::kMoveToOld, PrepareOldFolder());
  ASSERT_TRUE(run.CanStart());
  EXPECT_TRUE(run.Run(PathToSjis(old), {"a.lzh"}));
  EXPECT_TRUE(fs::exists(old / "a.lzh"));
  EXPECT_EQ(ReadAll(Data() / "STX2024.DAT"), "times");
}

TEST_F(EntdRunTest, AnUnusableOldFolderRefusesMovingFirst) {
  test::FaultyFileSystem faulty;
  faulty.refuseCreateFolders = true;
  // The failing file system is in place only while the folder is prepared. The empty name then
  // carries the failure on to CanStart(), which refuses to move.
  env_.vlm().set_files(&faulty);
  const std::string old = PrepareOldFolder();
  env_.vlm().set_files(nullptr);
  EXPECT_EQ(old, "");
  PutArchive();
  EntdRun run(nullptr, AfterExtractMode::kMoveToOld, old);
  EXPECT_FALSE(run.CanStart());
  EXPECT_EQ(Messages(), std::vector<std::string>{SJ(u8"移動用OLDフォルダが作成できません")});
  // The other modes still run.
  EXPECT_TRUE(EntdRun(nullptr, AfterExtractMode::kKeepAll, old).CanStart());
  // A configured OLD folder is taken as it is.
  Vlm().EntdSaveDir = PathToSjis(env_.dir() / "kept");
  EXPECT_EQ(PrepareOldFolder(), PathToSjis(env_.dir() / "kept") + "/");
  EXPECT_TRUE(fs::is_directory(env_.dir() / "kept"));
}

TEST_F(EntdRunTest, ASourceWhoseExtractionFailedStaysInEveryMode) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::vector<Case> sources = {
      {"damaged", test::StoredLzh({{"STX2024.DAT", "times", true}})},
      {"refused member", test::StoredLzh({{"../STX2024.DAT", "times"}})},
      {"not an archive", "plain text\r\n"},
  };
  for (const Case& c : sources) {
    for (AfterExtractMode mode : {AfterExtractMode::kDeleteAll, AfterExtractMode::kMoveToOld}) {
      SCOPED_TRACE(c.what);
      WriteAll(Source() / "bad.lzh", c.bytes);
      // A bad source does not fail the run: Run() still gives true and the source is reported in
      // kept_ instead. Even the deleting and moving modes leave it in place, so its data is not
      // lost.
      EXPECT_TRUE(Run(mode, {"bad.lzh"}));
      EXPECT_TRUE(fs::exists(Source() / "bad.lzh"));
      EXPECT_FALSE(fs::exists(Entry() / "OLD/bad.lzh"));
      EXPECT_FALSE(fs::exists(Data() / "STX2024.DAT"));
      ASSERT_EQ(kept_.size(), 1u);
      EXPECT_EQ(kept_[0].rfind("bad.lzh : ", 0), 0u);
    }
  }
}

// An archive chosen in the entry folder that holds a member of its own
// name: the member is not extracted over it, and in every mode the archive
// stays as it was, with a note that says why.
TEST_F(EntdRunTest, AnArchiveHoldingItsOwnNameInTheEntryFolderStaysWhole) {
  const std::string bytes =
      test::StoredLzh({{"A.LZH", std::string(120, 'm')}, {"STX2024.DAT", "times"}});
  for (AfterExtractMode mode : {AfterExtractMode::kKeepAll, AfterExtractMode::kDeleteAll}) {
    SCOPED_TRACE(static_cast<int>(mode));
    WriteAll(Entry() / "A.LZH", bytes);
    EntdRun run(nullptr, mode, PrepareOldFolder());
    ASSERT_TRUE(run.CanStart());
    EXPECT_TRUE(run.Run(Vlm().EntdDir, {"A.LZH"}));
    EXPECT_EQ(ReadAll(Entry() / "A.LZH"), bytes);
    // Leaving out the one member does not stop the other from being extracted and registered.
    EXPECT_EQ(ReadAll(Data() / "STX2024.DAT"), "times");
    ASSERT_EQ(run.keptSources().size(), 1u);
    EXPECT_EQ(run.keptSources()[0],
              SJ(u8"A.LZH : 展開しなかったファイル: A.LZH (元ファイルはそのまま残します)"));
  }
}

// Registration covers the entry folder as a whole, not just what this run unpacked, so STX.DAT is
// picked up although the archive holds only NOTE.TXT.
TEST_F(EntdRunTest, AFileLeftInTheEntryFolderIsRegisteredByTheNextRun) {
  WriteAll(Entry() / "STX.DAT", "left by an earlier run");
  WriteAll(Source() / "other.lzh", test::StoredLzh({{"NOTE.TXT", "note"}}));
  EXPECT_TRUE(Run(AfterExtractMode::kKeepAll, {"other.lzh"}));
  EXPECT_EQ(ReadAll(Data() / "STX.DAT"), "left by an earlier run");
  EXPECT_FALSE(fs::exists(Entry() / "STX.DAT"));
  EXPECT_TRUE(fs::exists(Entry() / "NOTE.TXT"));  // of no known kind: stays
}

TEST_F(EntdRunTest, AnErrorOfTheRegistrationEndsTheRunAndLeavesItsSource) {
  PutArchive("a.lzh");
  WriteAll(Source() / "b.lzh", test::StoredLzh({{"KOL_ODS.KD2", std::string(1504, '7')}}));
  test::FaultyFileSystem faulty;
  faulty.failWritesTo = "HY_DATA";
  env_.vlm().set_files(&faulty);
  // b.lzh comes first, and writing its record to the HY_DATA folder fails. The run stops there
  // with the unpacked file still in the entry folder, and although the mode deletes, neither
  // archive is removed.
  const bool ok = Run(AfterExtractMode::kDeleteAll, {"b.lzh", "a.lzh"});
  env_.vlm().set_files(nullptr);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(fs::exists(Source() / "b.lzh"));
  EXPECT_TRUE(fs::exists(Source() / "a.lzh"));  // never reached
  EXPECT_TRUE(fs::exists(Entry() / "KOL_ODS.KD2"));
}

// An empty name is refused with a message. A name whose folder is missing leads to a question: No
// creates nothing and gives false, Yes makes the folder and gives true.
TEST_F(EntdRunTest, TheCommandNeedsAnEntryFolderAndOffersToMakeIt) {
  Vlm().EntdDir.clear();
  EXPECT_FALSE(EnsureEntryFolder());
  EXPECT_EQ(Messages().back(), SJ(u8"解凍・登録用のフォルダが指定されていません"));
  Vlm().EntdDir = PathToSjis(env_.dir() / "new") + "/";
  env_.messenger().Script(Answer::kNo);
  EXPECT_FALSE(EnsureEntryFolder());
  EXPECT_FALSE(fs::exists(env_.dir() / "new"));
  env_.messenger().Script(Answer::kYes);
  EXPECT_TRUE(EnsureEntryFolder());
  EXPECT_TRUE(fs::is_directory(env_.dir() / "new"));
}

}  // namespace
}  // namespace zelq

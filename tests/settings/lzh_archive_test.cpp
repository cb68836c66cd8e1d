#include "settings/lzh_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "stored_lzh.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::StoredLzh;
using test::StoredMember;
using test::WriteAll;

const fs::path kFixtures = ZELQ_SETTINGS_FIXTURES;

class LzhArchiveTest : public test::VlmTest {
 protected:
  LzhArchiveTest() {
    fs::create_directories(Out());
  }
  // The entry folder the members go to, inside a folder of its own, so that
  // anything written beside it shows.
  fs::path Root() { return env_.dir() / "box"; }
  fs::path Out() { return Root() / "RDATA"; }
  std::string OutName() { return PathToSjis(Out()); }
  std::string Archive(const std::string& bytes) {
    const fs::path p = env_.dir() / "a.lzh";
    WriteAll(p, bytes);
    return PathToSjis(p);
  }
  // Every file below the test's box folder, relative to it.
  std::vector<std::string> Tree() {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(Root())) {
      if (e.is_regular_file()) names.push_back(fs::relative(e.path(), Root()).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Archives made once with an LZH archiver (lh5, header levels 1 and 2) give
// back their members byte for byte; the folder of "sub/NOTE.TXT" is dropped.
TEST_F(LzhArchiveTest, ArchiverMadeLh5ArchivesExtractTheirMembersExactly) {
  struct Case {
    const char* archive;
    std::vector<std::string> members;
  };
  for (const Case& c : std::vector<Case>{{"stx.lzh", {"STX.DAT"}},
                                         {"mixed.lzh", {"STX.DAT", "NOTE.TXT"}}}) {
    SCOPED_TRACE(c.archive);
    fs::remove_all(Out());
    fs::create_directories(Out());
    const UnlhaResult r = Unlha(PathToSjis(kFixtures / c.archive), OutName());
    EXPECT_TRUE(r.Complete());
    EXPECT_EQ(r.written, c.members);
    for (const std::string& m : c.members) {
      EXPECT_EQ(ReadAll(Out() / m), ReadAll(kFixtures / m)) << m;
    }
  }
}

// Names that climb out of the entry folder are refused; the others land
// under their last part, made safe.
TEST_F(LzhArchiveTest, MemberNamesChooseTheOutputOnlyInsideTheFolder) {
  struct Case {
    std::string member;
    std::string written;  // empty: nothing written
    bool refused;
  };
  const std::vector<Case> cases = {
      {"../x.DAT", "", true},
      {"/x.DAT", "", true},
      {"a/../../x.DAT", "", true},
      {"..\\x.DAT", "", true},
      {"\\x.DAT", "", true},
      {"C:x.DAT", "", true},
      {"a\xFF..\xFFx.DAT", "", true},
      {"dir/STX2024.DAT", "STX2024.DAT", false},
      {"dir\\sub\\KOL_ODS2.KD3", "KOL_ODS2.KD3", false},
      {"folder/", "", false},
      {"a/./..x", "..x", false},
      // "ソ" ends in the byte of "\": one character, not a separator.
      {"\x83\x5C" "FILE.DAT", "\x83\x5C" "FILE.DAT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    fs::remove_all(Root());
    fs::create_directories(Out());
    const UnlhaResult r = Unlha(Archive(StoredLzh({{c.member, "data\r\n"}})), OutName());
    EXPECT_TRUE(r.isArchive);
    EXPECT_EQ(r.refused.size(), c.refused ? 1u : 0u);
    if (c.written.empty()) {
      EXPECT_TRUE(r.written.empty());
      EXPECT_TRUE(Tree().empty());
    } else {
      EXPECT_EQ(r.written, std::vector<std::string>{c.written});
      EXPECT_EQ(Tree(), std::vector<std::string>{"RDATA/" + SjisToPath(c.written).generic_string()});
      EXPECT_EQ(ReadAll(Out() / SjisToPath(c.written)), "data\r\n");
    }
  }
}

TEST_F(LzhArchiveTest, OneArchiveReportsEveryRefusalAndWritesTheRest) {
  const UnlhaResult r = Unlha(Archive(StoredLzh({{"../x.DAT", "1"},
                                                 {"/x.DAT", "2"},
                                                 {"a/../../x.DAT", "3"},
                                                 {"dir/STX2024.DAT", "4"}})),
                              OutName());
  ASSERT_EQ(r.refused.size(), 3u);
  EXPECT_EQ(r.refused[0].member, "../x.DAT");
  EXPECT_EQ(r.refused[0].why, UnlhaRefusal::Why::kParentPart);
  EXPECT_EQ(r.refused[1].why, UnlhaRefusal::Why::kAbsolute);
  EXPECT_EQ(r.refused[2].member, "a/../../x.DAT");
  EXPECT_EQ(r.written, std::vector<std::string>{"STX2024.DAT"});
  EXPECT_EQ(Tree(), std::vector<std::string>{"RDATA/STX2024.DAT"});
  EXPECT_FALSE(r.Complete());
}

// A name longer than the file system holds is refused as a "../" name is,
// and the members after it are written. Half-width katakana are one byte
// here and three on disk: 86 of them (258 bytes) are too long, 84 (252
// bytes) fit, though not with a temporary file's suffix added.
TEST_F(LzhArchiveTest, ANameTooLongForTheFileSystemIsRefusedAndTheRestWritten) {
  const std::string tooLong(86, '\xB1');  // ｱ
  const std::string fits(84, '\xB1');
  const UnlhaResult r = Unlha(
      Archive(
          StoredLzh({{"A.DAT", "first"}, {tooLong, "long"}, {fits, "fits"}, {"C.DAT", "third"}})),
      OutName());
  EXPECT_TRUE(r.ioError.ok());
  ASSERT_EQ(r.refused.size(), 1u);
  EXPECT_EQ(r.refused[0].member, tooLong);
  EXPECT_EQ(r.refused[0].why, UnlhaRefusal::Why::kNameTooLong);
  EXPECT_EQ(r.written, (std::vector<std::string>{"A.DAT", fits, "C.DAT"}));
  EXPECT_EQ(ReadAll(Out() / SjisToPath(fits)), "fits");
  EXPECT_EQ(Tree().size(), 3u);
  EXPECT_FALSE(r.Complete());
}

// An archive in the folder it is extracted into, holding a member of its
// own name: that member is refused, however the folder is written or
// reached (through a link too), and the archive keeps its bytes; the other
// members are written.
TEST_F(LzhArchiveTest, AMemberOfTheArchivesOwnNameNeverOverwritesIt) {
  const std::string bytes = StoredLzh({{"A.LZH", std::string(120, 'm')}, {"B.DAT", "second"}});
  WriteAll(Out() / "A.LZH", bytes);
  fs::create_directory_symlink(Out(), env_.dir() / "link");
  for (const std::string& folder : {OutName(), OutName() + "/", PathToSjis(Root()) + "/./RDATA//",
                                    PathToSjis(env_.dir() / "link")}) {
    SCOPED_TRACE(folder);
    const UnlhaResult r = Unlha(PathToSjis(Out() / "A.LZH"), folder);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].member, "A.LZH");
    EXPECT_EQ(r.refused[0].why, UnlhaRefusal::Why::kArchiveItself);
    EXPECT_EQ(r.written, std::vector<std::string>{"B.DAT"});
    EXPECT_FALSE(r.Complete());
    EXPECT_EQ(ReadAll(Out() / "A.LZH"), bytes);
  }
}

TEST_F(LzhArchiveTest, ADamagedMemberLeavesNothingAndKeepsAnOlderFile) {
  WriteAll(Out() / "B.DAT", "old");
  const UnlhaResult r = Unlha(
      Archive(StoredLzh({{"A.DAT", "first"}, {"B.DAT", "second", true}, {"C.DAT", "third"}})),
      OutName());
  EXPECT_EQ(r.written, (std::vector<std::string>{"A.DAT", "C.DAT"}));
  EXPECT_EQ(r.damaged, std::vector<std::string>{"B.DAT"});
  EXPECT_FALSE(r.Complete());
  EXPECT_EQ(ReadAll(Out() / "B.DAT"), "old");
  EXPECT_EQ(Tree(), (std::vector<std::string>{"RDATA/A.DAT", "RDATA/B.DAT", "RDATA/C.DAT"}));
}

TEST_F(LzhArchiveTest, AnArchiveCutShortKeepsTheWholeMembersOnly) {
  std::string bytes = StoredLzh({{"A.DAT", "first"}, {"B.DAT", std::string(300, 'b')}});
  bytes.resize(bytes.size() - 100);
  const UnlhaResult r = Unlha(Archive(bytes), OutName());
  EXPECT_EQ(r.written, std::vector<std::string>{"A.DAT"});
  EXPECT_FALSE(r.Complete());
  EXPECT_EQ(Tree(), std::vector<std::string>{"RDATA/A.DAT"});
}

TEST_F(LzhArchiveTest, AFileThatIsNotAnArchiveExtractsNothing) {
  for (const std::string& bytes : {std::string("not an archive at all\r\n"), std::string()}) {
    const UnlhaResult r = Unlha(Archive(bytes), OutName());
    EXPECT_FALSE(r.isArchive);
    EXPECT_TRUE(r.ioError.ok());
    EXPECT_FALSE(r.Complete());
    EXPECT_TRUE(Tree().empty());
  }
}

TEST_F(LzhArchiveTest, ExistingFilesAreReplacedAndDiskFailuresReported) {
  WriteAll(Out() / "A.DAT", "old");
  EXPECT_TRUE(Unlha(Archive(StoredLzh({{"A.DAT", "new"}})), OutName()).Complete());
  EXPECT_EQ(ReadAll(Out() / "A.DAT"), "new");

  test::FaultyFileSystem faulty;
  faulty.writeBudget = 2;
  env_.vlm().set_files(&faulty);
  const UnlhaResult r = Unlha(Archive(StoredLzh({{"A.DAT", "newer"}})), OutName());
  env_.vlm().set_files(nullptr);
  EXPECT_FALSE(r.ioError.ok());
  EXPECT_TRUE(r.written.empty());
  EXPECT_EQ(ReadAll(Out() / "A.DAT"), "new");
  EXPECT_EQ(Tree(), std::vector<std::string>{"RDATA/A.DAT"});

  const UnlhaResult missing = Unlha(PathToSjis(env_.dir() / "none.lzh"), OutName());
  EXPECT_FALSE(missing.ioError.ok());
  EXPECT_FALSE(missing.isArchive);
}

}  // namespace
}  // namespace zelq

/*
 * Takes two list files through a full cycle: InstallUserDataLists reads them into the state behind
 * CheckHorses and Marks, and SaveProgramLists writes that state back. The files must be on disk
 * before the install call, because that is where they are loaded.
 */
#include "userdata/user_lists.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/program_lists.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "userdata/check_lists_state.h"
#include "userdata/marks_state.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class UserListsTest : public test::UserDataTest {
 protected:
  std::filesystem::path Horses() { return env_.dir() / "config" / "CHECKUMA.LST"; }
  std::filesystem::path Indexes() { return env_.dir() / "config" / "ExtIndex.LST"; }
};

TEST_F(UserListsTest, LoadedWhenInstalledAndWrittenAtTheEnd) {
  WriteAll(Horses(), "21000001240601A\r\n");
  WriteAll(Indexes(), "A,x.txt,0,0,1,0,0\r\n");
  InstallUserDataLists();
  ASSERT_EQ(CheckHorses().count(), 1);
  ASSERT_EQ(Marks().ExtIndexList.size(), 1u);
  // The comment lands straight after the record's last character, so the saved line ends in "Ac".
  CheckHorses().SetCheckHorseComment(0, "c");
  Marks().ExtIndexList.push_back("B,y.txt,0,0,1,0,0");
  EXPECT_TRUE(SaveProgramLists());
  EXPECT_EQ(ReadAll(Horses()), "21000001240601Ac\r\n");
  EXPECT_EQ(ReadAll(Indexes()), "A,x.txt,0,0,1,0,0\r\nB,y.txt,0,0,1,0,0\r\n");
}

TEST_F(UserListsTest, FilesThatCouldNotBeReadAreKeptAtTheEnd) {
  WriteAll(Horses(), "21000001240601A\r\n");
  WriteAll(Indexes(), "A,x.txt,0,0,1,0,0\r\n");
  test::FaultyFileSystem faulty;
  faulty.refuseOpenForRead = true;
  vlm().set_files(&faulty);
  InstallUserDataLists();
  // Detached before the save, so refused reads cannot explain the unchanged files. It also keeps
  // vlm() from holding a pointer to the local faulty, which dies before the fixture.
  vlm().set_files(nullptr);
  EXPECT_EQ(CheckHorses().count(), 0);
  EXPECT_TRUE(Marks().ExtIndexList.empty());
  SaveProgramLists();
  EXPECT_EQ(ReadAll(Horses()), "21000001240601A\r\n");
  EXPECT_EQ(ReadAll(Indexes()), "A,x.txt,0,0,1,0,0\r\n");
}

}  // namespace
}  // namespace zelq

/*
 * Checks the two directions between absolute folder paths and their short forms, %FD for the data
 * folder and %FP for the program folder. Both conversions read VelmorDir and ProgramDir from the
 * shared state that the fixture fills, so the tests steer them by changing those fields between
 * calls. Expanding a collapsed path must give back the same path as long as the folders stay as
 * they were.
 */
#include "foundation/folder_macros.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class FolderMacrosTest : public test::VlmTest {
 protected:
  void SetUp() override {
    // Both folders end in a slash, yet the expected expansions have no doubled slash for
    // "%FD/TXT/" and no trailing one for a bare "%FD".
    env_.vlm().ProgramDir = "/home/u/.config/zelq/";
    env_.vlm().VelmorDir = "/home/u/.local/share/zelq/DATA/";
  }
};

TEST_F(FolderMacrosTest, Expand) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"%FD/TXT/", "/home/u/.local/share/zelq/DATA/TXT/"},
      {"%fd/TXT/", "/home/u/.local/share/zelq/DATA/TXT/"},
      {"%FP/lists/", "/home/u/.config/zelq/lists/"},
      {"%FD", "/home/u/.local/share/zelq/DATA"},
      {"%FP", "/home/u/.config/zelq"},
      {"/elsewhere/TXT/", "/elsewhere/TXT/"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandFolderMacros(c.in), c.out) << c.in;
}

TEST_F(FolderMacrosTest, ExpandWithNoDataFolderYet) {
  // While the settings loader reads the data folder itself, none is set.
  env_.vlm().VelmorDir.clear();
  EXPECT_EQ(ExpandFolderMacros("%FP/DATA/"), "/home/u/.config/zelq/DATA/");
  // With no data folder the macro goes together with its slash, which leaves a relative path and
  // not one that starts at the root.
  EXPECT_EQ(ExpandFolderMacros("%FD/TXT/"), "TXT/");
}

TEST_F(FolderMacrosTest, CollapseOnlyWholePrefixesAndRoundTrip) {
  struct Case {
    std::string in;
    bool isDataFolder;
    std::string out;
  } cases[] = {
      {"/home/u/.local/share/zelq/DATA/TXT/", false, "%FD/TXT/"},
      {"/home/u/.local/share/zelq/DATA/", false, "%FD/"},
      {"/home/u/.local/share/zelq/DATA", false, "%FD"},
      {"/home/u/.config/zelq/lists/CHECK.LST", false, "%FP/lists/CHECK.LST"},
      // The data folder itself is never written relative to itself.
      {"/home/u/.local/share/zelq/DATA/", true, "/home/u/.local/share/zelq/DATA/"},
      // Not a prefix, or only part of a longer folder name: unchanged.
      {"/backup/home/u/.config/zelq/x/", false, "/backup/home/u/.config/zelq/x/"},
      {"/home/u/.local/share/zelq/DATA2/TXT/", false, "/home/u/.local/share/zelq/DATA2/TXT/"},
      {"/home/u/.config/zelqX/", false, "/home/u/.config/zelqX/"},
      {"/other/", false, "/other/"},
  };
  for (const Case& c : cases) {
    const std::string collapsed = CollapseFolderMacros(c.in, c.isDataFolder);
    EXPECT_EQ(collapsed, c.out) << c.in;
    // This holds for the unchanged rows too, because a path without a macro expands to itself.
    EXPECT_EQ(ExpandFolderMacros(collapsed), c.in) << c.in;
  }
}

TEST_F(FolderMacrosTest, DataFolderInsideProgramFolder) {
  env_.vlm().VelmorDir = "/home/u/.config/zelq/DATA/";
  // The flag rules out %FD but not %FP, so a data folder can still be stored relative to the
  // program folder. For a folder below it, where both prefixes match, %FD wins.
  EXPECT_EQ(CollapseFolderMacros("/home/u/.config/zelq/DATA/", true), "%FP/DATA/");
  EXPECT_EQ(CollapseFolderMacros("/home/u/.config/zelq/DATA/TXT/", false), "%FD/TXT/");
  // Loading: the data folder is expanded before it is known.
  env_.vlm().VelmorDir.clear();
  EXPECT_EQ(ExpandFolderMacros("%FP/DATA/"), "/home/u/.config/zelq/DATA/");
}

TEST_F(FolderMacrosTest, OptionOffKeepsAbsoluteFolders) {
  // Flag 50 governs collapsing alone: a macro that is already stored must still expand after it is
  // switched off.
  env_.vlm().MainWindow.WindowFlag.SetOn(50, false);
  EXPECT_EQ(CollapseFolderMacros("/home/u/.config/zelq/x/", false), "/home/u/.config/zelq/x/");
  EXPECT_EQ(ExpandFolderMacros("%FP/x/"), "/home/u/.config/zelq/x/");
}

TEST_F(FolderMacrosTest, EmptyOrRootFoldersCollapseNothing) {
  env_.vlm().VelmorDir.clear();
  // "/" is a prefix of every absolute path and an empty folder is a prefix of any string, so
  // matching either would turn unrelated folders into macros.
  env_.vlm().ProgramDir.assign(1, '/');
  EXPECT_EQ(CollapseFolderMacros("/home/u/TXT/", false), "/home/u/TXT/");
}

}  // namespace
}  // namespace zelq

// The launcher's list: adding (libraries refused, no duplicate test), the
// moves, the buttons, the names shown, the list file and how an entry starts.
#include "settings/launch_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/folder_path.h"
#include "foundation/sjis_literal.h"
#include "support/fake_launcher.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// The folder comes from a macro that the build has to define. It holds the expected bytes of a
// saved list.
const fs::path kLaunchFixtures = fs::path(ZELQ_SETTINGS_FIXTURES) / "launch";

// Fills the paths directly and so goes round the check in Add; the short names in the move tests
// need no real files.
LaunchList ListOf(std::vector<std::string> paths) {
  LaunchList l;
  l.paths = std::move(paths);
  return l;
}

TEST(LaunchList, AddsEveryFileButALibraryAndTestsNoDuplicates) {
  struct Case {
    const char* path;
    bool added;
  };
  // Only the extension of the last path part counts, in either case. "/opt/app.dll/run.sh" has the
  // ending on a folder, "notes.dll.txt" ends in .txt, and "/opt/app/dll" has no dot, so all three
  // are added. An empty path is refused.
  const Case cases[] = {
      {"/opt/app/setup.exe", true},  {"/opt/app/SETUP.EXE", true},
      {"/opt/app/core.dll", false},  {"/opt/app/CORE.DLL", false},
      {"/opt/app/Core.Dll", false},  {"/opt/app/dll", true},
      {"/opt/app.dll/run.sh", true}, {"/opt/app/notes.dll.txt", true},
      {"/opt/app/readme", true},     {"", false},
  };
  for (const Case& c : cases) {
    LaunchList l;
    EXPECT_EQ(l.Add(c.path), c.added) << c.path;
    EXPECT_EQ(l.paths.size(), c.added ? 1u : 0u) << c.path;
  }
  // Adding the same path again succeeds and gives a second entry, so code working on the list must
  // not take paths as unique.
  LaunchList twice;
  EXPECT_TRUE(twice.Add("/opt/app/run.sh"));
  EXPECT_TRUE(twice.Add("/opt/app/run.sh"));
  EXPECT_EQ(twice.paths, (std::vector<std::string>{"/opt/app/run.sh", "/opt/app/run.sh"}));
}

TEST(LaunchList, MovesUpDownAndByDragWithinTheList) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; each gets its own
    // fresh list of four.
    int (*move)(LaunchList&);
    int index;
    std::vector<std::string> order;
  };
  // Each move returns the index to select afterwards, which is the moved entry's new place, or the
  // old index if nothing moved. A drag takes the entry out and puts it in at the target index:
  // from 3 to 1, "d" leaves a, b, c and goes in before "b". Target 4 is past the last entry, so
  // the list stays and 1 comes back.
  const Case cases[] = {
      {"up on the first", [](LaunchList& l) { return l.MoveUp(0); }, 0, {"a", "b", "c", "d"}},
      {"down on the last", [](LaunchList& l) { return l.MoveDown(3); }, 3, {"a", "b", "c", "d"}},
      {"up on the third", [](LaunchList& l) { return l.MoveUp(2); }, 1, {"a", "c", "b", "d"}},
      {"down on the first", [](LaunchList& l) { return l.MoveDown(0); }, 1, {"b", "a", "c", "d"}},
      {"drag first to last", [](LaunchList& l) { return l.DragTo(0, 3); }, 3, {"b", "c", "d", "a"}},
      {"drag last to second",
       [](LaunchList& l) { return l.DragTo(3, 1); },
       1,
       {"a", "d", "b", "c"}},
      {"drag onto itself", [](LaunchList& l) { return l.DragTo(2, 2); }, 2, {"a", "b", "c", "d"}},
      {"drag over nothing", [](LaunchList& l) { return l.DragTo(1, 4); }, 1, {"a", "b", "c", "d"}},
      {"up with none selected",
       [](LaunchList& l) { return l.MoveUp(-1); },
       -1,
       {"a", "b", "c", "d"}},
  };
  for (const Case& c : cases) {
    LaunchList l = ListOf({"a", "b", "c", "d"});
    EXPECT_EQ(c.move(l), c.index) << c.what;
    EXPECT_EQ(l.paths, c.order) << c.what;
  }
  // Once "a" is gone the list has one entry, and index 5 must be ignored rather than erase out of
  // range.
  LaunchList l = ListOf({"a", "b"});
  l.Remove(0);
  l.Remove(5);
  EXPECT_EQ(l.paths, (std::vector<std::string>{"b"}));
}

TEST(LaunchList, EnablesDeleteUpAndDownByTheSelection) {
  struct Case {
    int entries, selected;
    bool remove, up, down;
  };
  // Delete needs a selection, up an entry above it and down one below it. With a single entry
  // selected only delete is on, and with -1 all three are off.
  const Case cases[] = {
      {0, -1, false, false, false}, {3, -1, false, false, false}, {3, 0, true, false, true},
      {3, 1, true, true, true},     {3, 2, true, true, false},    {1, 0, true, false, false},
  };
  for (const Case& c : cases) {
    LaunchList l;
    for (int i = 0; i < c.entries; ++i) l.paths.push_back("/f" + std::to_string(i));
    const LaunchList::Buttons b = l.ButtonStates(c.selected);
    EXPECT_EQ(b.remove, c.remove) << c.entries << "/" << c.selected;
    EXPECT_EQ(b.up, c.up) << c.entries << "/" << c.selected;
    EXPECT_EQ(b.down, c.down) << c.entries << "/" << c.selected;
  }
}

TEST(LaunchList, ShowsTheFileNameWithoutFolderAndExtension) {
  // Only the last extension goes, so "archive.tar.gz" shows as "archive.tar". The folder is
  // removed too, so the dot in "v1.2" cannot cut "readme" short.
  const std::pair<std::string, std::string> cases[] = {
      {"/opt/tools/run.sh", "run"},
      {"/home/user/archive.tar.gz", "archive.tar"},
      {"/home/user/v1.2/readme", "readme"},
      {"notes.txt", "notes"},
      {SJ(u8"/home/user/文書/メモ.txt"), SJ(u8"メモ")},
  };
  for (const auto& [path, shown] : cases) EXPECT_EQ(LaunchList::DisplayName(path), shown) << path;
}

TEST(LaunchList, WritesOnePathPerLineAndReadsItBack) {
  test::TestVlm env;
  test::TempDir dir;
  LaunchList l;
  for (const std::string& p : {std::string("/opt/tools/run.sh"), SJ(u8"/home/user/文書/メモ.txt"),
                               std::string("/home/user/report.pdf")}) {
    l.Add(p);
  }
  // The list's methods take file names as Shift-JIS strings, so filesystem paths are converted
  // first.
  const std::string file = PathToSjis(dir / "VLLAUNCH.LST");
  ASSERT_TRUE(l.Save(file));
  // The whole file is compared with the fixture, which fixes the line ends and the encoding of the
  // Japanese name as well as the paths.
  EXPECT_EQ(test::ReadAll(dir / "VLLAUNCH.LST"), test::ReadAll(kLaunchFixtures / "VLLAUNCH.LST"));
  // Blank lines are no entries; the order is the file's.
  std::ofstream(dir / "more.lst", std::ios::binary) << "/b\r\n\r\n/a\r\n";
  LaunchList read;
  read.Load(PathToSjis(dir / "more.lst"));
  EXPECT_EQ(read.paths, (std::vector<std::string>{"/b", "/a"}));
  // A missing file counts as an empty list and succeeds. The same object is loaded again on
  // purpose: the two paths read before must be gone.
  EXPECT_TRUE(read.Load(PathToSjis(dir / "missing.lst")));
  EXPECT_TRUE(read.paths.empty());
  // There but unreadable (here a folder): false, so nobody writes over it.
  fs::create_directories(dir / "folder.lst");
  EXPECT_FALSE(read.Load(PathToSjis(dir / "folder.lst")));
}

TEST(LaunchList, StartsAProgramInItsFolderAndHandsOtherFilesToTheDesktop) {
  test::TestVlm env;
  // The fake is not passed to StartLaunchEntry, yet it records the starts, so it must exist before
  // the first call.
  test::FakeLauncher launcher;
  test::TempDir dir;
  fs::create_directories(dir / "bin");
  const fs::path program = dir / "bin" / "tool.sh";
  std::ofstream(program) << "#!/bin/sh\n";
  // The execute permission is what sets this file apart from notes.txt, which gets none and is
  // opened as a document.
  fs::permissions(program, fs::perms::owner_all);
  const fs::path document = dir / "notes.txt";
  std::ofstream(document) << "x\n";
  EXPECT_TRUE(StartLaunchEntry(PathToSjis(program)));
  EXPECT_TRUE(StartLaunchEntry(PathToSjis(document)));
  // A listed file that is gone is left to the desktop, which says so itself.
  EXPECT_TRUE(StartLaunchEntry(PathToSjis(dir / "gone.exe")));
  // An empty entry fails at once; the exact lists below also show that it reached neither the
  // programs nor the files.
  EXPECT_FALSE(StartLaunchEntry(""));
  EXPECT_EQ(launcher.programs, (std::vector<std::string>{PathToSjis(program)}));
  // The working folder is the program's own, written with a closing slash, and no arguments are
  // passed.
  EXPECT_EQ(launcher.folders, (std::vector<std::string>{PathToSjis(dir / "bin") + "/"}));
  EXPECT_TRUE(launcher.args.at(0).empty());
  EXPECT_EQ(launcher.files,
            (std::vector<std::string>{PathToSjis(document), PathToSjis(dir / "gone.exe")}));
}

TEST(LaunchList, AnExecutableThatDoesNotStartGoesToTheDesktop) {
  // Drives formatted for another system mark documents executable.
  test::TestVlm env;
  test::FakeLauncher launcher;
  // The fake now refuses to start programs, which forces the second way through the desktop.
  launcher.startOk = false;
  test::TempDir dir;
  const fs::path document = dir / "report.pdf";
  std::ofstream(document) << "%PDF\n";
  fs::permissions(document, fs::perms::all);
  // The result is still true, because the file was handed on after the failed start; a caller
  // cannot tell from it which way was taken.
  EXPECT_TRUE(StartLaunchEntry(PathToSjis(document)));
  EXPECT_EQ(launcher.files, (std::vector<std::string>{PathToSjis(document)}));
}

}  // namespace
}  // namespace zelq

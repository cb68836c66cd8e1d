/*
 * Tests how an older ZELQ edition is found and how its settings and data are taken over into the
 * current one. The fixture builds a small Wine prefix in a temporary folder and points WINEPREFIX
 * at it. A test then writes old files, ticks items by number, runs an MvpdRun, and compares the
 * return code, the memo and the current settings. Old files must be in place before the run
 * starts. Memo lines are checked by index: start, source folder, item count and a blank line come
 * first, so the first item's heading is at index 4.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/cp932.h"
#include "foundation/racecourse.h"
#include "foundation/refresh.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "settings/aurx_memo.h"
#include "settings/mvpd_folders.h"
#include "settings/mvpd_run.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"
#include "userdata/added_times.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::WriteAll;

// Creates the parent folders first, since tests name files several folders deep in a prefix that
// is mostly empty. A second call with the same path replaces the contents.
void MvpdPut(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  WriteAll(file, bytes);
}

// Each line, the last one too, gets CR LF after its conversion to Shift-JIS, so an empty literal
// gives a bare line break. It builds both old settings files and expected memo text.
std::string MvpdLines(std::initializer_list<const char8_t*> lines) {
  std::string text;
  for (const char8_t* l : lines) text += detail::SjisFromU8(l) + "\r\n";
  return text;
}

// One race block of the older additional-time file with the runners'
// (mark, value) bytes.
std::string OldFukaBlock(const std::string& raceKey,
                         std::initializer_list<std::pair<int, int>> runners) {
  std::string block(1323, '\0');
  // The key must be exactly 8 bytes: replace() swaps 8 bytes for the whole string, so another
  // length would shift every offset after it.
  block.replace(0, 8, raceKey);
  // Writes the runner count as two digits by adding 100 and dropping the first digit: 5 gives
  // "105", then "05".
  block.replace(94, 2, std::to_string(runners.size() + 100).substr(1));
  // Runner n (from 0) has its two bytes at 412 + 52 * n. The block holds 18 of them: the last
  // starts at 412 + 17 * 52 = 1296, while a 19th would start at 1348, past the 1323 bytes.
  size_t at = 412;
  for (const auto& [mark, value] : runners) {
    block[at] = static_cast<char>(mark);
    block[at + 1] = static_cast<char>(value);
    at += 52;
  }
  return block;
}

// An older edition in a Wine prefix of the temporary folder: the program
// folder on drive C:, the data folder D:\ZELQ\DATA\.
class MvpdTest : public test::VlmTest {
 protected:
  // Everything a path lookup needs is made here: the variable, both drive folders and the links c:
  // and d:. There is no e:, which the tests use for a drive that maps nowhere.
  MvpdTest() {
    const char* before = std::getenv("WINEPREFIX");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    if (before != nullptr) savedPrefix_ = before;
    setenv("WINEPREFIX", PathToSjis(Prefix()).c_str(), 1);
    fs::create_directories(Prefix() / "drive_c");
    fs::create_directories(Prefix() / "ddrive/ZELQ/DATA");
    fs::create_directories(Prefix() / "dosdevices");
    // Link targets are relative to the dosdevices folder that holds the links, so "../drive_c" is
    // the prefix's own drive_c.
    fs::create_directory_symlink("../drive_c", Prefix() / "dosdevices/c:");
    fs::create_directory_symlink("../ddrive", Prefix() / "dosdevices/d:");
    fs::create_directories(SjisToPath(Vlm().ProgramDir));
    // The current edition's lists lie in its own program folder, apart from the old CHECKUMA.LST,
    // so a test can tell which of the two was read or written.
    Vlm().CheckUmaFile = Vlm().ProgramDir + "CHECKUMA.LST";
    Vlm().CheckKettoFile = Vlm().ProgramDir + "CheckKetto.LST";
  }
  // The environment belongs to the whole process, so the earlier value is put back for the tests
  // that follow. An empty saved value counts as none and the variable is removed.
  ~MvpdTest() override {
    if (savedPrefix_.empty()) {
      unsetenv("WINEPREFIX");
    } else {
      setenv("WINEPREFIX", savedPrefix_.c_str(), 1);
    }
  }
  fs::path Prefix() { return env_.dir() / "wine"; }
  fs::path Old() { return Prefix() / "drive_c/Program Files/ZELQ/BRISVALE"; }
  std::string OldName() { return PathToSjis(Old()) + "/"; }
  fs::path Data() { return Prefix() / "ddrive/ZELQ/DATA"; }
  // The same folder as Data(), but spelled through the d: link and with a closing slash, as a
  // mapped Windows path is. Use this form where a test compares text, and Data() for writing
  // files.
  std::string DataName() { return PathToSjis(Prefix()) + "/dosdevices/d:/ZELQ/DATA/"; }
  // Puts both files that mark a folder as the old edition. Calling it again only replaces the
  // settings, which lets a loop try several of them.
  void PutOldEdition(const std::string& ini) {
    MvpdPut(Old() / "brisvale.exe", "MZ");
    MvpdPut(Old() / "BRISVALE.INI", ini);
  }
  // VelmorDir has no closing backslash here. The check list path names a file that exists only
  // after PutOldCheckHorses().
  static std::string IniWithData() {
    return MvpdLines({u8"[VELMOR_ENV]", u8"VelmorDir=D:\\ZELQ\\DATA",
                      u8"CheckUmaFile=C:\\Program Files\\ZELQ\\BRISVALE\\CHECKUMA.LST", u8"[MARK]",
                      u8"CheckTypes=ＡＢ", u8"CheckTypeColors=12", u8"RaceMarks=◎○▲",
                      u8"RaceMarkColors=123", u8"UmaMarks=◎○▲△"});
  }
  void PutOldCheckHorses() {
    MvpdPut(Old() / "CHECKUMA.LST", "20151043190101Aold one\r\n20162201190102B\r\n");
  }
  // Each call uses a fresh MvpdRun, while the current settings and the memo carry over. A result
  // of 0 covers both a finished and a stopped run; the kMvpd error codes mean it could not go on.
  int Run(const std::array<bool, kMvpdItemCount>& checked, AurxMemo* memo,
          const std::function<bool()>& stop = {}) {
    MvpdRun run(OldName(), *memo);
    return run.Run(checked, stop);
  }
  // Items are numbered from 1 as in the tests' lists, the array from 0: Only({15}) sets
  // checked[14]. An item number below 1 or above kMvpdItemCount would index outside the array.
  static std::array<bool, kMvpdItemCount> Only(std::initializer_list<int> items) {
    std::array<bool, kMvpdItemCount> checked{};
    for (int i : items) checked[i - 1] = true;
    return checked;
  }
  std::string savedPrefix_;
};

// Folder "a" has the edition below it, and "b/other" has it beside it. The result keeps the
// spelling on disk ("Brisvale"), drops ".." parts and ends in a slash.
TEST_F(MvpdTest, TheOlderEditionIsFoundInTheFolderBelowOrBesideAsAnAbsolutePath) {
  MvpdPut(env_.dir() / "a/brisvale/brisvale.exe", "MZ");
  MvpdPut(env_.dir() / "a/brisvale/BrisVale.ini", "");
  MvpdPut(env_.dir() / "b/Brisvale/BRISVALE.EXE", "MZ");
  MvpdPut(env_.dir() / "b/Brisvale/brisvale.ini", "");
  fs::create_directories(env_.dir() / "b/other");
  // The program without its settings file is not enough, so "c" resolves to nothing.
  MvpdPut(env_.dir() / "c/brisvale.exe", "MZ");
  const std::string root = PathToSjis(env_.dir().path());
  struct Case {
    std::string folder, resolved;
  };
  const Case cases[] = {
      {root + "/a/brisvale", root + "/a/brisvale/"},
      {root + "/a", root + "/a/brisvale/"},
      {root + "/b/other/", root + "/b/Brisvale/"},
      {root + "/b/other/../other", root + "/b/Brisvale/"},
      {root + "/c/", ""},
      {root + "/none/", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(ResolveOldEditionFolder(c.folder), c.resolved);
    // The view is fed the resolved folder, so an empty one must give found == false and the "not
    // found" text in the edit.
    const DetectedFolderTexts shown = DetectedFolderView(c.resolved);
    EXPECT_EQ(shown.found, !c.resolved.empty());
    EXPECT_EQ(shown.edit,
              c.resolved.empty() ? SJ(u8"(以前のZELQ用のフォルダが見つかりません)") : c.resolved);
  }
}

TEST_F(MvpdTest, NextOnTheStartPageAcceptsOnlyTheOlderEditionsOwnFolder) {
  PutOldEdition("");
  std::string folder;
  EXPECT_EQ(CheckStartFolder("", &folder),
            SJ(u8"以前のZELQをインストールしていたフォルダが指定されていません\r\n\r\n"
               u8"[フォルダ指定]ボタンを押し、ZELQをインストールしたフォルダを指定して下さい。"));
  const std::string wrong =
      SJ(u8"指定したフォルダは、以前のZELQをインストールしていたフォルダではありません\r\n\r\n"
         u8"[フォルダ指定]ボタンを押し、ZELQをインストールしたフォルダを指定して下さい。");
  // The edition lies directly below this folder. ResolveOldEditionFolder would look there, but the
  // start page wants the folder itself.
  EXPECT_EQ(CheckStartFolder(PathToSjis(Old().parent_path()), &folder), wrong);
  fs::remove(Old() / "BRISVALE.INI");
  EXPECT_EQ(CheckStartFolder(PathToSjis(Old()), &folder), wrong);
  // The settings file returns under a lower-case name and is accepted, so the check ignores case.
  // The folder handed back has a closing slash although the one passed in had none.
  MvpdPut(Old() / "brisvale.ini", "");
  EXPECT_EQ(CheckStartFolder(PathToSjis(Old()), &folder), "");
  EXPECT_EQ(folder, OldName());
}

TEST_F(MvpdTest, DetectionTriesProgramFilesThenTheHomeFoldersThenTheUninstaller) {
  // Places are filled from the last one searched to the first and nothing is removed in between,
  // so each new hit shows that its step outranks those already filled. With nothing found, the
  // step still names the last place tried.
  EXPECT_EQ(DetectOldEditionFolder().folder, "");
  EXPECT_EQ(DetectOldEditionFolder().step, "[UnInstaller]");
  // Installed elsewhere: only the uninstall entry names it.
  MvpdPut(Prefix() / "ddrive/Apps/brisvale/brisvale.exe", "MZ");
  MvpdPut(Prefix() / "ddrive/Apps/brisvale/brisvale.ini", "");
  MvpdPut(Prefix() / "system.reg",
          "WINE REGISTRY Version 2\n\n"
          "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\ZELQ] 1600000000\n"
          "\"DisplayName\"=\"ZELQ\"\n"
          "\"UnInstallString\"=\"\\\"D:\\\\apps\\\\BRISVALE\\\\unins000.exe\\\"\"\n");
  OldEditionDetection found = DetectOldEditionFolder();
  EXPECT_EQ(found.step, "[UnInstaller]");
  EXPECT_EQ(found.folder,
            PathToSjis(fs::weakly_canonical(Prefix() / "ddrive/Apps/brisvale")) + "/");
  // The data folder comes before it, Program Files (x86) before that.
  MvpdPut(SjisToPath(Vlm().VelmorDir) / "brisvale/brisvale.exe", "MZ");
  MvpdPut(SjisToPath(Vlm().VelmorDir) / "brisvale/brisvale.ini", "");
  EXPECT_EQ(DetectOldEditionFolder().step, "[My Home Data]");
  MvpdPut(Prefix() / "drive_c/Program Files (x86)/ZELQ/BRISVALE/brisvale.exe", "MZ");
  MvpdPut(Prefix() / "drive_c/Program Files (x86)/ZELQ/BRISVALE/brisvale.ini", "");
  found = DetectOldEditionFolder();
  EXPECT_EQ(found.step, "[Program Files]");
  EXPECT_EQ(found.folder, PathToSjis(Prefix()) + "/drive_c/Program Files (x86)/ZELQ/BRISVALE/");
}

// Only the last part of a path may be missing: NEW.LST maps because its folder exists, while
// NONE\X.LST gives an empty string. So do a drive without a link and a path without a drive. A
// path starting with a slash comes back unchanged.
TEST_F(MvpdTest, WindowsPathsMapThroughTheDriveLinksInAnyCase) {
  const std::string d = PathToSjis(Prefix()) + "/dosdevices/d:/";
  struct Case {
    const char* path;
    std::string mapped;
  };
  const Case cases[] = {
      {"D:\\ZELQ\\DATA\\", d + "ZELQ/DATA/"},
      {"d:\\zelq\\data", d + "ZELQ/DATA"},
      {"D:\\ZELQ\\DATA\\NEW.LST", d + "ZELQ/DATA/NEW.LST"},
      {"D:\\ZELQ\\NONE\\X.LST", ""},
      {"E:\\ZELQ\\", ""},
      {"ZELQ\\DATA", ""},
      {"/home/u/data/", "/home/u/data/"},
  };
  for (const Case& c : cases) EXPECT_EQ(MapWindowsPath(c.path), c.mapped) << c.path;
}

TEST_F(MvpdTest, OnlyHistoriesWithNoneOfTheirFilesWritesTheHeadingAlone) {
  PutOldEdition(IniWithData());
  AurxMemo memo;
  EXPECT_EQ(Run(Only({15}), &memo), 0);
  // The folder name is added outside MvpdLines because it is Shift-JIS already; passing it through
  // the conversion from UTF-8 would change any byte above ASCII.
  const std::string expected =
      MvpdLines({u8"==== データ移行処理の開始 ===="}) + "  " + OldName() +
      SJ(u8" からデータを移行します.") + "\r\n" +
      MvpdLines({u8"  移行指定項目数 : 1", u8"", u8"◆各入力履歴", u8"",
                 u8"全ての処理を終了しました.", u8"==== データ移行処理の終了 ====", u8""});
  EXPECT_EQ(memo.Text(), expected);
}

TEST_F(MvpdTest, AnOldIniWithoutDataFolderEndsTheRunAtTheFirstItemThatNeedsIt) {
  PutOldEdition(MvpdLines(
      {u8"[VELMOR_ENV]", u8"CheckUmaFile=C:\\Program Files\\ZELQ\\BRISVALE\\CHECKUMA.LST"}));
  PutOldCheckHorses();
  AurxMemo memo;
  // Item 1 needs no data folder and completes, item 8 stops the run, and item 15 is never reached.
  // The memo shows it: item 1 takes indexes 4 and 5, item 8 takes 6 and 7, and the closing lines
  // follow.
  EXPECT_EQ(Run(Only({1, 8, 15}), &memo), kMvpdNoDataFolder);
  const std::vector<std::string>& l = memo.lines();
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[4], SJ(u8"◆チェック馬データ"));
  EXPECT_EQ(l[6], SJ(u8"◆レース印・馬印データ"));
  EXPECT_EQ(l[7], SJ(u8"  データフォルダの指定が見つかりませんでした."));
  EXPECT_EQ(l[9], SJ(u8"障害により処理の継続ができないため作業を中止しました."));
  // What item 1 took over stays although the run ended in an error. The current list's path also
  // stays; the one in the old settings is only a source.
  EXPECT_EQ(CheckHorses().count(), 2);
  EXPECT_EQ(Vlm().CheckUmaFile, Vlm().ProgramDir + "CHECKUMA.LST");
}

TEST_F(MvpdTest, ADataFolderThatMapsNowhereIsError102) {
  PutOldEdition(MvpdLines({u8"[VELMOR_ENV]", u8"VelmorDir=E:\\ZELQ\\DATA"}));
  AurxMemo memo;
  EXPECT_EQ(Run(Only({9}), &memo), kMvpdDataFolderMissing);
  EXPECT_EQ(memo.lines()[5], SJ(u8"  指定されているデータフォルダが見つかりませんでした."));
  // The memo quotes the Windows path from the settings, not a mapped one, with the closing
  // backslash added.
  EXPECT_EQ(memo.lines()[6], "  E:\\ZELQ\\DATA\\");
}

// Two of the files differ only in case, so the test needs a file system that tells them apart.
TEST_F(MvpdTest, AFolderListedOnceFindsNamesAsFindNameNoCaseDoes) {
  MvpdPut(Data() / "SDATA" / "191A.DAT", "x");
  MvpdPut(Data() / "SDATA" / "191a.dat", "x");
  MvpdPut(Data() / "SDATA" / "202b.dat", "x");
  const std::string folder = DataName() + "SDATA/";
  const FolderNamesNoCase names(folder);
  // FindNameNoCase is the reference for every name, including "191A.DA", which is only the start
  // of an existing name and must not match it. The fixed expectations below keep both from being
  // wrong in the same way.
  for (const char* want : {"191A.DAT", "191a.dat", "202B.DAT", "202b.dat", "191A.DA", "303C.DAT"}) {
    EXPECT_EQ(names.Find(want), FindNameNoCase(folder, want)) << want;
  }
  EXPECT_EQ(names.Find("202B.DAT"), "202b.dat");
  EXPECT_EQ(names.Find("191a.dat"), "191a.dat");  // the exact name before another case
  EXPECT_EQ(names.Find("303C.DAT"), "");
}

// In a value byte the top bit is the sign and the rest the size: 133 = 128 + 5 gives -5, and 0x80
// is a minus zero, so 0. The fourth runner's 9 is ignored because its mark is 0, not 255. Two
// values remain, hence the 2 in the memo. The 100 zero bytes at the end are too few for another
// 1323-byte block and add nothing.
TEST_F(MvpdTest, MarkedRunnerValuesAreStoredInSignAndMagnitude) {
  PutOldEdition(IniWithData());
  // Tokyo 2019, first meeting, day 1, race 5.
  MvpdPut(Data() / "sdata" / SjisToPath("191" + PlaceLetter(5) + ".dat"),
          OldFukaBlock("05191105", {{255, 133}, {255, 5}, {255, 0x80}, {0, 9}, {255, 0}}) +
              std::string(100, '\0'));
  Vlm().CurYear = 2019;
  // Set to a race beforehand so that the empty value after the run proves it was cleared.
  Vlm().ChangedTimeRaceKey = "05191105";
  struct Notices final : RefreshReceiver {
    void OnRefresh(int code, intptr_t) override { codes.push_back(code); }
    std::vector<int> codes;
  } notices;
  // The receiver is a local object registered by its address, so it has to be removed before the
  // test returns.
  Vlm().receivers().Add(&notices);
  AurxMemo memo;
  EXPECT_EQ(Run(Only({16}), &memo), 0);
  Vlm().receivers().Remove(&notices);
  // Told once, for any race.
  EXPECT_EQ(notices.codes, std::vector<int>{kRefreshAddedTime});
  EXPECT_EQ(Vlm().ChangedTimeRaceKey, "");
  // The last two digits are the runner number, added to the 8-digit race key of the block.
  EXPECT_EQ(GetFukaTime("0519110501"), -5);
  EXPECT_EQ(GetFukaTime("0519110502"), 5);
  for (const char* none : {"0519110503", "0519110504", "0519110505"}) {
    EXPECT_EQ(GetFukaTime(none), 0) << none;
  }
  // Four lines follow the last item's text (blank, finished, end, blank), so size() - 5 is the
  // last line an item wrote.
  EXPECT_EQ(memo.lines()[memo.lines().size() - 5], SJ(u8"    東京 １(2件)"));
}

TEST_F(MvpdTest, SettingsItemsCompleteTheOldValues) {
  // CheckTypes has 5 of its 36 characters here, and places 6 to 36 are filled from the standard
  // list, so "Ｃ" appears twice in the result. The colours are filled up with "0" in the same way.
  // There are no RaceMarks lines at all: the current value must stay and the memo says so.
  PutOldEdition(
      MvpdLines({u8"[MARK]", u8"CheckTypes=Ｃ１２３４", u8"CheckTypeColors=0", u8"UmaMarks=◎○"}));
  MarkSettings& mark = Vlm().Mark;
  mark.RaceMarks = "kept";
  AurxMemo memo;
  EXPECT_EQ(Run(Only({2, 6, 7}), &memo), 0);
  EXPECT_EQ(mark.CheckTypes,
            SJ(u8"Ｃ１２３４５６７８９ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"));
  EXPECT_EQ(mark.CheckTypeColors, std::string(36, '0'));
  EXPECT_EQ(mark.UmaMarks, SJ(u8"◎○"));
  // The old edition has one set of horse marks, which goes into all three of the current ones.
  EXPECT_EQ(mark.UmaMarks2, SJ(u8"◎○"));
  EXPECT_EQ(mark.UmaMarks3, SJ(u8"◎○"));
  EXPECT_EQ(mark.RaceMarks, "kept");
  EXPECT_EQ(memo.lines()[8], SJ(u8"  レース印の設定データが見つかりませんでした."));
  EXPECT_EQ(memo.lines()[9], SJ(u8"  レース印の色設定データが見つかりませんでした."));
}

TEST_F(MvpdTest, AStopEndsTheRunBeforeTheNextItem) {
  PutOldEdition(IniWithData());
  AurxMemo memo;
  int asked = 0;
  // The stop question comes before each item, ticked or not. Six answers of false let items 1 to 6
  // through, and the seventh, before item 7, ends the run with item 6 done.
  EXPECT_EQ(Run(Only({6, 7}), &memo, [&] { return ++asked > 6; }), 0);
  EXPECT_EQ(Vlm().Mark.RaceMarks, SJ(u8"◎○▲"));
  EXPECT_NE(Vlm().Mark.UmaMarks, SJ(u8"◎○▲△"));
  EXPECT_EQ(memo.lines()[memo.lines().size() - 3], SJ(u8"処理を中断しました."));
}

TEST_F(MvpdTest, AMissingOrUnreadableOldCheckListKeepsTheCurrentOne) {
  PutOldEdition(IniWithData());
  // The old settings name a check list that was never written, while the current list has one
  // horse. The run must neither empty the list in memory nor rewrite its file.
  MvpdPut(SjisToPath(Vlm().CheckUmaFile), "20100001190101Anow\r\n");
  CheckHorses().LoadCheckHorseList();
  ASSERT_EQ(CheckHorses().count(), 1);
  AurxMemo memo;
  EXPECT_EQ(Run(Only({1}), &memo), 0);
  EXPECT_EQ(memo.lines()[5], SJ(u8"  データが見つかりませんでした."));
  EXPECT_EQ(CheckHorses().count(), 1);
  EXPECT_FALSE(CheckHorses().fileKept());
  EXPECT_EQ(ReadAll(SjisToPath(Vlm().CheckUmaFile)), "20100001190101Anow\r\n");
}

// An old settings file that names a device or a named pipe as the check
// list: nothing is read (a read would never end) and the list stays.
TEST_F(MvpdTest, AnOldCheckListThatIsNoRegularFileIsNotRead) {
  MvpdPut(SjisToPath(Vlm().CheckUmaFile), "20100001190101Anow\r\n");
  CheckHorses().LoadCheckHorseList();
  fs::create_directories(Old());
  fs::create_symlink("/dev/zero", Old() / "ZERO.LST");
  // Opening a pipe for reading waits for a writer and none comes here, so a run that opened it
  // would hang the test instead of failing it.
  ASSERT_EQ(mkfifo(PathToSjis(Old() / "PIPE.LST").c_str(), 0600), 0);
  for (const char8_t* name : {u8"ZERO.LST", u8"PIPE.LST"}) {
    PutOldEdition(MvpdLines({u8"[VELMOR_ENV]", u8"VelmorDir=D:\\ZELQ\\DATA"}) +
                  "CheckUmaFile=C:\\Program Files\\ZELQ\\BRISVALE\\" + detail::SjisFromU8(name) +
                  "\r\n");
    AurxMemo memo;
    EXPECT_EQ(Run(Only({1}), &memo), 0);
    EXPECT_EQ(memo.lines()[5], SJ(u8"  データが見つかりませんでした."))
        << reinterpret_cast<const char*>(name);
    EXPECT_EQ(CheckHorses().count(), 1);
  }
  EXPECT_FALSE(MvpdRun::ReadableOldFile(PathToSjis(Old() / "PIPE.LST")));
  EXPECT_FALSE(MvpdRun::ReadableOldFile("/dev/zero"));
  // The counterpart to the two refusals: an ordinary file passes.
  EXPECT_TRUE(MvpdRun::ReadableOldFile(Vlm().CheckUmaFile));
}

// Old mark settings of any size are cut to what the settings hold.
TEST_F(MvpdTest, OversizedOldMarkSettingsAreCutToTheirSettings) {
  // The loop adds two bytes a turn and ends at 10000. The limits are in bytes: 72 is 36
  // double-byte characters. In the last check an "x" shifts them by one, so 35 characters fill 71
  // bytes and the next would need 73; it is dropped whole, leaving 70 bytes of types.
  std::string types;
  while (types.size() < 9999) types += SJ(u8"Ａ");
  const std::string raceMarks(1 << 20, 'x');
  PutOldEdition(MvpdLines({u8"[MARK]"}) + "CheckTypes=" + types +
                "\r\nCheckTypeColors=" + std::string(5000, '1') + "\r\nRaceMarks=" + raceMarks +
                "\r\nRaceMarkColors=" + std::string(5000, '2') + "\r\nUmaMarks=" + types + "\r\n");
  AurxMemo memo;
  EXPECT_EQ(Run(Only({2, 6, 7}), &memo), 0);
  const MarkSettings& mark = Vlm().Mark;
  EXPECT_EQ(mark.CheckTypes, types.substr(0, 72));
  EXPECT_EQ(mark.CheckTypeColors, std::string(36, '1'));
  EXPECT_EQ(mark.RaceMarks, raceMarks.substr(0, 400));
  EXPECT_EQ(mark.RaceMarkColors, std::string(100, '2'));
  EXPECT_EQ(mark.UmaMarks, types.substr(0, 200));
  EXPECT_EQ(mark.UmaMarks3, types.substr(0, 200));
  // A cut never splits a double-byte character.
  EXPECT_EQ(MvpdRun::BoundMarkValue("CheckTypes", "x" + types), "x" + types.substr(0, 70));
}

// "中止" stops an item between the files it copies.
TEST_F(MvpdTest, AStopEndsACopyBetweenItsFiles) {
  PutOldEdition(IniWithData());
  for (const char* name : {"UM2401.DAT", "UM2402.DAT", "UM2403.DAT"})
    MvpdPut(Data() / "MDATA" / name, "x");
  AurxMemo memo;
  int asked = 0;
  // The checks before the seven items ahead, its own, then its first file.
  EXPECT_EQ(Run(Only({8}), &memo, [&] { return ++asked > 9; }), 0);
  // Directory order is not fixed, so the test counts the copies instead of naming one. The tenth
  // question, before the second file, is the first answered with true.
  int copied = 0;
  for (const auto& e : fs::directory_iterator(SjisToPath(Vlm().PersonalDataFolder)))
    copied += e.path().filename().string().starts_with("UM24") ? 1 : 0;
  EXPECT_EQ(copied, 1);
  EXPECT_EQ(memo.lines()[memo.lines().size() - 3], SJ(u8"処理を中断しました."));
}

TEST_F(MvpdTest, AFullRunWritesTheMemoAndTakesTheDataOver) {
  PutOldEdition(IniWithData());
  PutOldCheckHorses();
  // Several names are in a case of their own (vlbamei.lst, md191.dat), so the run has to find them
  // without regard to case. md191.dat arrives as MD191.DAT.
  MvpdPut(Old() / "CHECK_KI.LST", "kisi\r\n");
  MvpdPut(Old() / "VLDIR.LST", "/old/dir/\r\n");
  MvpdPut(Old() / "vlbamei.lst", "OLD HORSE\r\n");
  MvpdPut(Old() / "VLCOLORS.LST", "ColorA=123456\r\n");
  MvpdPut(Data() / "MDATA/UM191.DAT", "um");
  MvpdPut(Data() / "MDATA/md191.dat", "md");
  MvpdPut(Data() / "MDATA/PD2019.CSV", "pd");
  MvpdPut(Data() / "KCOM_DATA/2019/KC2019A.DAT", "kc");
  MvpdPut(Data() / "SDATA" / SjisToPath("191" + PlaceLetter(5) + ".DAT"),
          OldFukaBlock("05191105", {{255, 133}, {0, 0}, {255, 7}}));
  Vlm().CurYear = 2020;
  AurxMemo memo;
  std::array<bool, kMvpdItemCount> all;
  all.fill(true);
  EXPECT_EQ(Run(all, &memo), 0);

  std::string expected =
      Utf8ToSjis(ReadAll(fs::path(ZELQ_SETTINGS_FIXTURES) / "mvpd/full_run_memo.txt"));
  // The expected memo is kept as UTF-8 with marks for the folders, which differ in each run. Each
  // search starts again from the beginning, so a folder name containing its own mark would never
  // let the loop end.
  for (const auto& [mark, value] : {std::pair{std::string("{S}"), OldName()},
                                    {std::string("{D}"), DataName()},
                                    {std::string("{MY}"), Vlm().PersonalDataFolder},
                                    {std::string("{KC}"), Vlm().KolDataFolder}}) {
    for (size_t at; (at = expected.find(mark)) != std::string::npos;)
      expected.replace(at, mark.size(), value);
  }
  // Turns LF into CR LF. After the insertion the LF sits at at + 1, so adding 2 moves past it; a
  // smaller step would find the same LF again.
  for (size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2)
    expected.insert(at, "\r");
  EXPECT_EQ(memo.Text(), expected);

  EXPECT_EQ(CheckHorses().count(), 2);
  EXPECT_EQ(ReadAll(SjisToPath(Vlm().CheckKiFile)), "kisi\r\n");
  EXPECT_EQ(ReadAll(SjisToPath(Vlm().PersonalDataFolder + "MD191.DAT")), "md");
  EXPECT_EQ(ReadAll(SjisToPath(Vlm().KolDataFolder + "2019/KC2019A.DAT")), "kc");
  EXPECT_EQ(Vlm().BameiHistory.items, std::vector<std::string>{"OLD HORSE"});
  EXPECT_EQ(ReadAll(SjisToPath(Vlm().ProgramDir + "VLCOLORS.LST")), "ColorA=123456\r\n");
  EXPECT_EQ(GetFukaTime("0519110503"), 7);
  // Two colours come from the old settings, and the other 34 of the 36 are filled with "0".
  EXPECT_EQ(Vlm().Mark.CheckTypeColors, "12" + std::string(34, '0'));
}

}  // namespace
}  // namespace zelq

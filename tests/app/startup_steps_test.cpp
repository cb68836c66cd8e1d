/*
 * Checks the steps between program start and main window: setting up and checking the data folder,
 * reading the command line, naming the instance lock and describing the stored data. The functions
 * under test take no state object; they work on the current TVLM, which the fixture provides and
 * the tests read back through v(). Folder names are passed as CP932 strings, while the tests look
 * at the disk through std::filesystem paths. The folder check meets its user through a scripted
 * dialog.
 */
#include "app/startup_steps.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_folder_setup.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/calendar_fixture.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

class StartupStepsTest : public test::VlmTest {
 protected:
  TVLM& v() { return env_.vlm(); }
  std::string Folder(const std::string& rel) { return PathToSjis(env_.dir() / rel); }
};

TEST_F(StartupStepsTest, SetupCreatesTheWholeLayoutBelowANewDeepFolder) {
  const std::string d = Folder("a/b/c");  // no trailing separator
  ASSERT_TRUE(SetupDataFolder(d));
  for (std::string_view sub : DataSubFolders()) {
    EXPECT_TRUE(fs::is_directory(env_.dir() / "a/b/c" / std::string(sub))) << sub;
  }
  // The given name has no separator at its end, so setup has to add one before the subfolder names
  // are joined on.
  EXPECT_EQ(v().VelmorDir, d + "/");
  EXPECT_EQ(v().SeDataDir, d + "/SE_DATA/");
  EXPECT_EQ(v().PmemDir, d + "/MY_DATA/");
  EXPECT_EQ(v().PersonalDataFolder, d + "/MY_DATA/");
  EXPECT_EQ(v().TextOutDir, d + "/TXT/");
  EXPECT_EQ(v().TextInDir, d + "/TXT/");
  EXPECT_EQ(v().ExDataDir, d + "/EX_DATA/");
  EXPECT_EQ(v().EntdDir, d + "/RDATA/");
  EXPECT_EQ(v().KolDataFolder, d + "/KCOM_DATA/");
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(StartupStepsTest, SetupOfAFolderWithRacesOnlyAddsTextAndExternalFolders) {
  // An SE_DATA folder marks the data folder as one in use, so setup leaves the absent store
  // folders absent and adds just TXT and EX_DATA.
  fs::create_directories(env_.dir() / "old/SE_DATA");
  ASSERT_TRUE(SetupDataFolder(Folder("old/")));
  EXPECT_FALSE(fs::exists(env_.dir() / "old/KCOM_DATA"));
  EXPECT_FALSE(fs::exists(env_.dir() / "old/UM_DATA"));
  EXPECT_TRUE(fs::is_directory(env_.dir() / "old/TXT"));
  EXPECT_TRUE(fs::is_directory(env_.dir() / "old/EX_DATA"));
  EXPECT_EQ(v().VelmorDir, Folder("old/"));
}

TEST_F(StartupStepsTest, FailedSetupIsShownAndKeepsTheFolders) {
  test::FaultyFileSystem faulty;
  faulty.refuseCreateFolders = true;
  v().set_files(&faulty);
  const std::string before = v().VelmorDir;
  EXPECT_FALSE(SetupDataFolder(Folder("new")));
  // The faulty file system is a local of this test and env_ outlives it, so the pointer must be
  // taken back before the test ends.
  v().set_files(nullptr);
  EXPECT_EQ(v().VelmorDir, before);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_NE(env_.messenger().texts()[0].find(SJ(u8"が作成できませんでした")), std::string::npos);
}

// Plays the user in the folder dialog. A non-empty choice goes through the real SetupDataFolder,
// so the check that follows sees folders on disk; an empty one returns false as a cancel does.
// Each call's proposed folder is recorded in asked.
class ScriptedFolderDialog final : public DataFolderDialog {
 public:
  std::string choose;  // empty: cancel
  std::vector<std::string> asked;
  // Counts the calls that switch the notice on; switching it off adds nothing.
  int creating = 0;
  bool ChooseDataFolder(const std::string& initial) override {
    asked.push_back(initial);
    return !choose.empty() && SetupDataFolder(choose);
  }
  void ShowCreating(bool on) override { creating += on ? 1 : 0; }
};

// Without settings a missing folder is created and the dialog stays unused. With settings that
// name a missing folder, one message is shown and the dialog is asked once, and its answer decides
// the result.
TEST_F(StartupStepsTest, DataFolderCheckByCase) {
  struct Case {
    const char* name;
    bool settingsFound;
    bool seDataThere;
    const char* choose;  // the dialog's answer, "" cancels
    bool result;
    size_t messages;
    size_t asked;
    int creating;
  };
  const Case cases[] = {
      {"first start creates silently", false, false, "", true, 0, 0, 1},
      {"existing data folder", true, true, "", true, 0, 0, 0},
      {"missing folder, cancelled", true, false, "", false, 1, 1, 0},
      {"missing folder, chosen", true, false, "chosen", true, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a state and folder of its own, so folders made by one case cannot satisfy the
    // next.
    test::TestVlm env;
    const std::string data = PathToSjis(env.dir() / "DATA") + "/";
    if (c.seDataThere) fs::create_directories(env.dir() / "DATA/SE_DATA");
    ScriptedFolderDialog dialog;
    if (*c.choose) dialog.choose = PathToSjis(env.dir() / c.choose);
    EXPECT_EQ(CheckDataFolder(c.settingsFound, dialog), c.result);
    EXPECT_EQ(env.messenger().texts().size(), c.messages);
    ASSERT_EQ(dialog.asked.size(), c.asked);
    if (c.asked) {
      // The dialog is offered the folder that was looked for, not an empty start.
      EXPECT_EQ(dialog.asked[0], data);
    }
    EXPECT_EQ(dialog.creating, c.creating);
    // Log lines are held until this decision, so it has to come before the file is read. The
    // not-found line must appear exactly when the check failed.
    ASSERT_TRUE(env.vlm().DecideStartupLog(true));
    const std::string log = test::ReadAll(env.dir() / "config/StartUp.log");
    EXPECT_EQ(log.find("Data Folder Not Found.") != std::string::npos, !c.result);
  }
}

TEST_F(StartupStepsTest, OnlyASettingsFileWithADataFolderCountsForTheCheck) {
  EXPECT_FALSE(SettingsNameDataFolder());
  fs::create_directories(env_.dir() / "config");
  test::WriteAll(env_.dir() / "config/ZELQ.INI", "[ENTD]\r\nJvDataDir=/x/\r\n");
  EXPECT_FALSE(SettingsNameDataFolder());
  // The test does not create /d/: a named folder is enough, whether or not it is there.
  test::WriteAll(env_.dir() / "config/ZELQ.INI", "[VELMOR_ENV]\r\nVelmorDir=/d/\r\n");
  EXPECT_TRUE(SettingsNameDataFolder());
}

TEST_F(StartupStepsTest, CommandLineSwitchesInAnyCase) {
  ReadCommandLine({"-NOPAT", "other"});
  EXPECT_TRUE(v().NoOnlineBetting);
  EXPECT_FALSE(v().DeveloperMode);
  ReadCommandLine({"-Developer"});
  EXPECT_TRUE(v().DeveloperMode);
  // The second call replaces the stored arguments of the first instead of adding to them.
  EXPECT_EQ(v().CommandLine, std::vector<std::string>{"-Developer"});
}

TEST_F(StartupStepsTest, LockNameFromTheProgramFolder) {
  // The path is put in upper case and each slash becomes an underscore, while the dot stays. The
  // double underscore is the prefix's own followed by the one from the leading slash.
  EXPECT_EQ(InstanceLockName("/home/u/.config/zelq/"), "ZELQ_Mutex__HOME_U_.CONFIG_ZELQ_");
}

TEST_F(StartupStepsTest, DataVolumeTellsNoDataThenTheMeetingDays) {
  fs::create_directories(env_.dir() / "DATA");
  LoadStartupTables();
  std::string text = DataVolumeText();
  EXPECT_NE(text.find(SJ(u8"データフォルダ : ") + v().VelmorDir), std::string::npos);
  EXPECT_NE(text.find(SJ(u8"登録されているデータはありません")), std::string::npos);

  // Two racecourses on 2024-01-07: still one meeting day.
  test::StoreCalendarDays(
      {"2023122806050801", "2024010606010101", "2024010706010201", "2024010708010201"});
  text = DataVolumeText();
  EXPECT_EQ(text.find(SJ(u8"登録されているデータはありません")), std::string::npos);
  // The first eight digits of each key are the date: 20231228, 20240106 and 20240107 twice, so
  // four keys give three days, and the newest is shown.
  EXPECT_NE(text.find(SJ(u8"登録済みの開催日 : 3日 (最新 2024/01/07)")), std::string::npos)
      << SjisToUtf8(text);
}

}  // namespace
}  // namespace zelq

/*
 * Checks the start-up log, whose lines arrive before it is known whether they are wanted. The log
 * line comes first, then the settings load that brings the switch, then DecideStartupLog, which
 * writes the held lines or leaves the disk untouched. Later lines follow that decision. The last
 * test drives a StartupLog alone over a file system that refuses writes.
 */
#include "app/startup_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::VlmTest;
using test::WriteAll;

class StartupLogTest : public VlmTest {
 protected:
  std::filesystem::path LogPath() { return SjisToPath(env_.vlm().ProgramDir + "StartUp.log"); }
  // Index 33 is character 34 of the flag string. The first line is logged before LoadIniFile, so
  // it has to be held until the decision.
  void StartWithFlag34(char c) {
    std::string flag = kMainWindowFlagDefault;
    flag[33] = c;
    WriteAll(SjisToPath(env_.vlm().IniFilePath()), "[MAIN_WINDOW]\r\nWindowFlag=" + flag + "\r\n");
    env_.vlm().LogStartup("==== START UP LOG ====");
    env_.vlm().LoadIniFile();
  }
};

TEST_F(StartupLogTest, NothingIsWrittenWhenTheLogIsOffAndNotAsked) {
  StartWithFlag34('0');
  // True means no failure here, not that a log was written.
  EXPECT_TRUE(env_.vlm().DecideStartupLog(false));
  env_.vlm().LogStartup("Check JV-Link");
  EXPECT_FALSE(std::filesystem::exists(LogPath()));
}

TEST_F(StartupLogTest, WithTheSwitchOnEveryLineIsKeptFromTheStart) {
  env_.clock().Set(DateTime{2026, 1, 5, 7, 8, 9, 45});
  StartWithFlag34('1');
  ASSERT_TRUE(env_.vlm().DecideStartupLog(false));
  env_.vlm().LogStartup("Check JV-Link");
  const std::string log = ReadAll(LogPath());
  EXPECT_EQ(log,
            "2026/01/05 07:08:09.045   ==== START UP LOG ====\r\n"
            "2026/01/05 07:08:09.045   ---Start LoadIniFile---\r\n"
            "2026/01/05 07:08:09.045   ---End LoadIniFile---\r\n"
            "2026/01/05 07:08:09.045   Check JV-Link\r\n");
}

TEST_F(StartupLogTest, AskedAtTheStartItIsWrittenWhateverTheSwitch) {
  StartWithFlag34('0');
  WriteAll(LogPath(), "an older log\r\n");
  ASSERT_TRUE(env_.vlm().DecideStartupLog(true));
  const std::string log = ReadAll(LogPath());
  // The file is replaced, not appended to.
  EXPECT_EQ(log.find("older"), std::string::npos);
  EXPECT_NE(log.find("   ---End LoadIniFile---\r\n"), std::string::npos);
}

TEST(StartupLog, ReportsALogThatCannotBeWritten) {
  test::TempDir dir;
  FixedClock clock(DateTime{2026, 1, 5});
  test::FaultyFileSystem fs;
  StartupLog log(clock);
  log.Log("a");
  ASSERT_TRUE(log.Decide(true, fs, dir / "StartUp.log"));
  fs.refuseOpenForWrite = true;
  // The log was opened without trouble above, so a failure on a later line must be reported too.
  EXPECT_FALSE(log.Log("b"));
  StartupLog second(clock);
  EXPECT_FALSE(second.Decide(true, fs, dir / "other" / "StartUp.log"));
}

}  // namespace
}  // namespace zelq

// Data registration runs killed with SIGKILL at points spread over the run
// (inside the commits of batches too) and run again: the data folder ends
// byte for byte as one uninterrupted run leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/startup_steps.h"
#include "app/tvlm.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "intake/local_jv_link.h"
#include "intake/registration_log.h"
#include "intake/registration_run.h"
#include "store/registration_batch.h"
#include "support/killing_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// The logs carry the clock and the counts of each run; the store does not.
const std::set<std::string> kLogs = {"Setup.log", "SetupAbort.Log"};

class JvRegistrationKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = RegistrationBatch::BatchBytes();
    // Small batches, so that a small season commits many times.
    RegistrationBatch::BatchBytes() = 128 << 10;
    // A killed process loses nothing the system was given (no syncs needed).
    RegistrationBatch::DurableCommits() = false;
    std::string error;
    ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), devtools::GenerateSeason(2023, {1, true}),
                                            older_.path(), &error))
        << error;
    for (const int year : {2023, 2024}) {
      ASSERT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(), devtools::GenerateSeason(year, {1, true}),
                                              both_.path(), &error))
          << error;
    }
  }
  void TearDown() override {
    RegistrationBatch::BatchBytes() = saved_;
    RegistrationBatch::DurableCommits() = true;
  }

  static fs::path Data(test::TestVlm& env) { return env.dir() / "DATA"; }

  // A run of `mode` from the kept from-time `from` over the JV-Data folder,
  // as a new zelq-tool jv-register process makes it; the process is killed
  // at change `killAt` of the files (0: never).
  RegistrationResult Run(test::TestVlm& env, const fs::path& jv, int mode, const std::string& from,
                         long killAt, long* changes = nullptr) {
    test::KillingFileSystem files(killAt);
    fs::create_directories(Data(env));
    TVLM& v = env.vlm();
    v.set_files(&files);
    v.JvDataDir = PathToSjis(jv) + "/";
    auto link = std::make_shared<LocalJvLink>(RealFileSystem(), jv);
    v.SetJvLink(link);
    v.JvLink.FromDate = from;
    LoadStartupTables();
    RegistrationRequest request;
    request.mode = mode;
    RegistrationRun run(v, *link);
    const RegistrationResult r = run.Run(request);
    v.set_files(nullptr);
    if (changes) *changes = files.changes();
    return r;
  }

  // Kills the run at points spread over it, runs it again each time and
  // compares the data folder with the uninterrupted run's. `prepare` fills a
  // new data folder before the runs.
  void KillAndRunAgain(const fs::path& jv, int mode, const std::string& from,
                       const std::function<void(test::TestVlm&)>& prepare) {
    long changes = 0;
    RegistrationResult whole;
    std::map<std::string, std::string> expected;
    {
      test::TestVlm env;
      prepare(env);
      whole = Run(env, jv, mode, from, 0, &changes);
      ASSERT_TRUE(whole.completed);
      ASSERT_EQ(whole.failed, 0);
      expected = test::FolderTree(Data(env), kLogs);
    }
    ASSERT_GT(changes, 20);
    int resumed = 0, inAFile = 0;
    for (const long at : {1L, 3L, changes / 9, changes / 4, changes / 2, changes * 4 / 5, changes - 1}) {
      SCOPED_TRACE("killed at change " + std::to_string(at));
      test::TestVlm env;
      prepare(env);
      ASSERT_TRUE(test::KilledInChild([&] { Run(env, jv, mode, from, at); }));
      const RegistrationResume note = LoadRegistrationResume(env.vlm());
      if (note.partRecords > 0) ++inAFile;
      const RegistrationResult again = Run(env, jv, mode, from, 0);
      EXPECT_TRUE(again.completed);
      EXPECT_EQ(again.failed, 0);
      EXPECT_EQ(again.fromTime, whole.fromTime);
      test::ExpectSameFiles(test::FolderTree(Data(env), kLogs), expected);
      // A run killed after its first commits is gone on with, not redone.
      if (test::ReadAll(Data(env) / "Setup.log").find("Resume: ") != std::string::npos) {
        ++resumed;
        EXPECT_LT(again.registered, whole.registered);
      }
    }
    EXPECT_GE(resumed, 3);
    EXPECT_GE(inAFile, 1);
  }

  test::TempDir older_, both_;  // the 2023 season; the 2023 and 2024 seasons
  size_t saved_ = 0;
};

TEST_F(JvRegistrationKillTest, AKilledSetupRunRunAgainEqualsAnUninterruptedRun) {
  KillAndRunAgain(older_.path(), kRegSetup, "", [](test::TestVlm&) {});
}

TEST_F(JvRegistrationKillTest, AKilledDifferentialRunRunAgainEqualsAnUninterruptedRun) {
  // The 2023 season set up once; each differential run adds 2024 to a copy.
  test::TempDir base;
  std::string from;
  {
    test::TestVlm env;
    const RegistrationResult setup = Run(env, older_.path(), kRegSetup, "", 0);
    ASSERT_TRUE(setup.completed);
    from = setup.fromTime;
    fs::copy(Data(env), base.path() / "DATA", fs::copy_options::recursive);
  }
  ASSERT_FALSE(from.empty());
  KillAndRunAgain(both_.path(), kRegDifferential, from, [&](test::TestVlm& env) {
    fs::copy(base.path() / "DATA", Data(env), fs::copy_options::recursive);
  });
}

TEST(RegistrationResumeNote, KeepsTheFileARunWasInTheMiddleOf) {
  test::TestVlm env;
  const fs::path file = env.dir() / "DATA" / "SetupResume.txt";
  fs::create_directories(file.parent_path());
  const RegistrationResume note{kRegSetup, "19860101000000", {"RACE/RA1_x.txt", "DIFF/UM_y.txt"},
                                "RACE/SE1_x.txt", 17};
  ASSERT_TRUE(SaveRegistrationResume(env.vlm(), note));
  EXPECT_EQ(test::ReadAll(file),
            "3\r\n19860101000000\r\nDIFF/UM_y.txt\r\nRACE/RA1_x.txt\r\nRACE/SE1_x.txt\t17\r\n");
  const RegistrationResume back = LoadRegistrationResume(env.vlm());
  EXPECT_EQ(back.mode, kRegSetup);
  EXPECT_EQ(back.files, note.files);
  EXPECT_EQ(back.partFile, "RACE/SE1_x.txt");
  EXPECT_EQ(back.partRecords, 17);
  // A count that cannot be read: that file is read whole again.
  test::WriteAll(file, "3\r\n19860101000000\r\nRACE/SE1_x.txt\tx\r\n");
  const RegistrationResume damaged = LoadRegistrationResume(env.vlm());
  EXPECT_TRUE(damaged.files.empty());
  EXPECT_TRUE(damaged.partFile.empty());
  EXPECT_EQ(damaged.partRecords, 0);
}

}  // namespace
}  // namespace zelq

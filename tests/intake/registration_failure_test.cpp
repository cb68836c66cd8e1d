// Registration over a store whose files of one family cannot be written: the
// failure is reported with the store's message, counted, the kept from-time
// stays (run after run while the fault lasts), the window would see one
// summary, and the next run after the fault is cleared stores the records,
// with every update they bring (calendar, indexes, race histories), as one
// uninterrupted run does.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/tvlm.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "intake/local_jv_link.h"
#include "intake/registration_run.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeptFrom = "20000101000000";

// The small season as a local JV-Link folder, written once.
const fs::path& JvFolder() {
  static test::TempDir dir;
  static const bool written = [] {
    std::string error;
    const bool ok = devtools::WriteSeasonFolder(
        RealFileSystem(), devtools::GenerateSeason(2024, {1, true}), dir.path(), &error);
    EXPECT_TRUE(ok) << error;
    return ok;
  }();
  (void)written;
  return dir.path();
}

// Every file of a data folder but the run's logs, by relative path.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  static const std::set<std::string> kLogs = {"Setup.log", "SetupAbort.Log", "SetupResume.txt"};
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file() && !kLogs.count(e.path().filename().string())) {
      files[fs::relative(e.path(), folder).generic_string()] = test::ReadAll(e.path());
    }
  }
  return files;
}

// A differential run from kKeptFrom into a data folder of its own.
class DifferentialStore {
 public:
  DifferentialStore() {
    fs::create_directories(data());
    vlm().SetDataFolder(PathToSjis(data()));
    vlm().JvLink.FromDate = kKeptFrom;
    link_ = std::make_shared<LocalJvLink>(RealFileSystem(), JvFolder());
    vlm().SetJvLink(link_);
  }
  TVLM& vlm() { return env_.vlm(); }
  RecordingMessenger& messenger() { return env_.messenger(); }
  fs::path data() const { return env_.dir() / "DATA"; }
  RegistrationResult Run() {
    RegistrationRequest request;
    request.mode = kRegDifferential;
    RegistrationRun run(vlm(), *link_);
    return run.Run(request);
  }
  std::string Log(const char* name) const {
    const fs::path p = data() / name;
    return fs::exists(p) ? test::ReadAll(p) : std::string();
  }

 private:
  test::TestVlm env_;
  std::shared_ptr<LocalJvLink> link_;
};

const std::map<std::string, std::string>& CleanFolder() {
  static const std::map<std::string, std::string> files = [] {
    DifferentialStore s;
    EXPECT_EQ(s.Run().failed, 0);
    return FolderFiles(s.data());
  }();
  return files;
}

struct Family {
  const char* name;
  const char* pathPart;  // every file of the family has it in its path
};

class FailingFamilyTest : public ::testing::TestWithParam<Family> {};

TEST_P(FailingFamilyTest, IsReportedCountedKeepsTheFromTimeAndTheNextRunStoresIt) {
  const Family& f = GetParam();
  const std::map<std::string, std::string>& clean = CleanFolder();
  DifferentialStore s;
  test::FaultyFileSystem faulty;
  faulty.failWritesTo = f.pathPart;
  s.vlm().set_files(&faulty);
  const RegistrationResult failed = s.Run();
  s.vlm().set_files(nullptr);
  EXPECT_GT(failed.failed, 0) << f.name;
  EXPECT_GT(failed.errors, 0) << f.name;
  EXPECT_EQ(failed.fromTime, kKeptFrom) << f.name;
  EXPECT_EQ(s.vlm().JvLink.FromDate, kKeptFrom) << f.name;
  // The log names the file with the store's message; the window got one
  // summary of the errors, not one message each.
  const std::string log = s.Log("Setup.log") + s.Log("SetupAbort.Log");
  EXPECT_NE(log.find(f.pathPart), std::string::npos) << f.name;
  // In words, and each failing file once.
  EXPECT_NE(log.find("(Input/output error)"), std::string::npos) << f.name;
  std::set<std::string> told;
  for (size_t at = log.find("Error "); at != std::string::npos; at = log.find("Error ", at + 1)) {
    const size_t text = log.find(": ", at);
    const std::string error = log.substr(text, log.find("\r\n", log.find("\r\n", text) + 2) - text);
    EXPECT_TRUE(told.insert(error).second) << f.name << ": told twice: " << error;
  }
  EXPECT_NE(log.find(" failed, "), std::string::npos) << f.name;
  int errorMessages = 0;
  for (size_t i = 0; i < s.messenger().texts().size(); ++i) {
    if (s.messenger().kinds()[i] == MessageKind::kError) ++errorMessages;
  }
  EXPECT_EQ(errorMessages, 1) << f.name;
  EXPECT_NE(s.messenger().texts().back().find(SJ(u8"件のエラーがありました")), std::string::npos)
      << f.name;

  // Run again while the fault lasts: what the first run stored is no reason
  // to pass the records whose updates it could not make.
  s.vlm().set_files(&faulty);
  const RegistrationResult still = s.Run();
  s.vlm().set_files(nullptr);
  EXPECT_FALSE(still.completed && still.failed == 0) << f.name;
  EXPECT_EQ(still.fromTime, kKeptFrom) << f.name;

  const RegistrationResult again = s.Run();
  EXPECT_TRUE(again.completed) << f.name;
  EXPECT_EQ(again.failed, 0) << f.name;
  EXPECT_NE(again.fromTime, kKeptFrom) << f.name;
  const std::map<std::string, std::string> files = FolderFiles(s.data());
  for (const auto& [path, bytes] : clean) {
    const auto it = files.find(path);
    ASSERT_NE(it, files.end()) << f.name << " " << path;
    EXPECT_TRUE(it->second == bytes) << f.name << " " << path;
  }
  EXPECT_EQ(files.size(), clean.size()) << f.name;
}

TEST(RegistrationEnd, AFailedWriteOfTheLogOrTheSettingsIsShownWithTheFileAndWhy) {
  for (const char* file : {"Setup.log", "ZELQ.INI"}) {
    DifferentialStore s;
    test::FaultyFileSystem faulty;
    faulty.failWritesTo = file;
    s.vlm().set_files(&faulty);
    const RegistrationResult r = s.Run();
    s.vlm().set_files(nullptr);
    EXPECT_EQ(r.failed, 0) << file;
    bool shown = false;
    for (const std::string& text : s.messenger().texts()) {
      if (text.find(file) != std::string::npos &&
          text.find(SJ(u8"]の保存ができませんでした") + "\r\nInput/output error") != std::string::npos) {
        shown = true;
      }
    }
    EXPECT_TRUE(shown) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(
    StoreFamilies, FailingFamilyTest,
    ::testing::Values(Family{"races", "/SR"}, Family{"runners", "/SU"}, Family{"payouts", "/SH"},
                      Family{"schedule", "/SCHD"}, Family{"votes", "HY_DATA"},
                      Family{"horses", "/UM2"}, Family{"horseIndex", "/UD2"},
                      Family{"histories", "/UR2"}, Family{"offspring", "/SK2"},
                      Family{"breeding", "KT_DATA/KT"}, Family{"mareNames", "KT_DATA/INDEX"},
                      Family{"owners", "OW_DATA"}, Family{"breeders", "BR_DATA"},
                      Family{"jockeys", "ZEL_KISI"}, Family{"trainers", "ZEL_CHOK"},
                      Family{"shortNames", "/KISI.DAT"}, Family{"calendar", "CALENDAR.DAT"}),
    [](const ::testing::TestParamInfo<Family>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace zelq

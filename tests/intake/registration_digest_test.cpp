// The bytes a registration leaves in the data folder: every file's size and
// 64-bit FNV-1a hash, compared with the list in registration_digest.txt. The
// list was made by the per-record write path before registration wrote in
// batches, so an uninterrupted run of today's write path must give the same
// data folder byte for byte.
//
// To write the list anew (only after a deliberate change of a store file's
// bytes), run the test with ZELQ_WRITE_DIGEST=<file>.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_folder_writer.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/file_system.h"
#include "foundation/text_files.h"
#include "intake/local_jv_link.h"
#include "intake/registration_run.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

uint64_t Fnv1a(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// "<case> <relative path> <size> <hash>" lines of every file of the folder
// but the run's logs, sorted by path.
std::vector<std::string> FolderDigest(const std::string& name, const fs::path& folder) {
  static const std::set<std::string> kLogs = {"Setup.log", "SetupAbort.Log", "SetupResume.txt"};
  std::vector<std::string> lines;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || kLogs.count(e.path().filename().string())) continue;
    const std::string bytes = test::ReadAll(e.path());
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(bytes)));
    lines.push_back(name + " " + fs::relative(e.path(), folder).generic_string() + " " +
                    std::to_string(bytes.size()) + " " + hash);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> SeasonLines(int year, bool small) {
  const devtools::GeneratedSeason season = devtools::GenerateSeason(year, {1, small});
  EXPECT_TRUE(season.problem.empty()) << season.problem;
  std::string all;
  for (const devtools::JvDataFile& f : season.files) all += f.records;
  return SplitTextLines(all);
}

// Registration from files, as zelq-tool register does it, of the seasons in
// turn into one new data folder.
std::vector<std::string> RegisteredFromFiles(const std::string& name, const std::vector<int>& years,
                                             bool small) {
  test::TestVlm env;
  const fs::path data = env.dir() / "DATA";
  fs::create_directories(data);
  TVLM& v = env.vlm();
  v.SetDataFolder(PathToSjis(data));
  for (int year : years) v.RegisterFromFile(SeasonLines(year, small));
  v.CloseStoreFiles();
  return FolderDigest(name, data);
}

// A setup registration over a local JV-Data folder of the small season.
std::vector<std::string> RegisteredBySetup(const std::string& name) {
  test::TestVlm env;
  const fs::path data = env.dir() / "DATA", jv = env.dir() / "JV_DATA";
  fs::create_directories(data);
  TVLM& v = env.vlm();
  v.SetDataFolder(PathToSjis(data));
  std::string error;
  EXPECT_TRUE(devtools::WriteSeasonFolder(RealFileSystem(),
                                          devtools::GenerateSeason(2024, {1, true}), jv, &error))
      << error;
  auto link = std::make_shared<LocalJvLink>(RealFileSystem(), jv);
  v.SetJvLink(link);
  RegistrationRequest request;
  request.mode = kRegSetup;
  RegistrationRun run(v, *link);
  EXPECT_TRUE(run.Run(request).completed);
  return FolderDigest(name, data);
}

std::vector<std::string> ExpectedLines(const std::string& name) {
  std::ifstream in(std::string(ZELQ_INTAKE_TEST_DIR) + "/registration_digest.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(name + " ")) lines.push_back(line);
  }
  return lines;
}

void Check(const std::string& name, const std::vector<std::string>& got) {
  if (const char* out = std::getenv("ZELQ_WRITE_DIGEST")) {
    std::ofstream file(out, std::ios::app);
    for (const std::string& l : got) file << l << "\n";
    return;
  }
  const std::vector<std::string> expected = ExpectedLines(name);
  ASSERT_FALSE(expected.empty()) << name;
  EXPECT_EQ(got, expected);
}

TEST(RegistrationDigest, ASmallSeasonFromAFile) {
  Check("file-small-2024", RegisteredFromFiles("file-small-2024", {2024}, true));
}

TEST(RegistrationDigest, FourSmallSeasonsFromFilesIntoOneFolder) {
  Check("file-four-small", RegisteredFromFiles("file-four-small", {2021, 2022, 2023, 2024}, true));
}

TEST(RegistrationDigest, ASetupRunOverALocalJvLinkFolder) {
  Check("jv-setup-small-2024", RegisteredBySetup("jv-setup-small-2024"));
}

TEST(RegistrationDigest, AWholeSeasonFromAFile) {
#ifndef NDEBUG
  GTEST_SKIP() << "a whole season is checked by the optimised build";
#endif
  Check("file-full-2024", RegisteredFromFiles("file-full-2024", {2024}, false));
}

}  // namespace
}  // namespace zelq

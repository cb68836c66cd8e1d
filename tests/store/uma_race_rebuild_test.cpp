// The race-history rebuild from the stored runner records.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "store/developer_commands.h"
#include "support/fake_common_dialogs.h"
#include "support/faulty_file_system.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;

// The race-history files below the horse folder, by relative path.
std::map<std::string, std::string> Histories(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name.starts_with("UR")) {
      files[fs::relative(e.path(), root).string()] = ReadAll(e.path());
    }
  }
  return files;
}

class UmaRaceRebuildTest : public test::VlmTest {
 protected:
  UmaRaceRebuildTest() {
    env_.clock().Set({2024, 12, 28, 10, 0, 0, 0});
    vlm().UpdateToday();
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    std::vector<std::string> lines;
    for (const auto& file : season.files) {
      devtools::ForEachRecord(file, [&](std::string_view r) {
        lines.emplace_back(r.substr(0, r.size() - 2));
        if (file.kind == "UM") keys_.emplace_back(r.substr(13, 8));
      });
    }
    vlm().RegisterFromFile(lines);
    registered_ = Histories(UmData());
  }
  TVLM& vlm() { return env_.vlm(); }
  fs::path UmData() const { return env_.dir() / "DATA" / "UM_DATA"; }
  // Every horse's runs, newest first.
  std::map<std::string, std::string> Runs() {
    std::map<std::string, std::string> runs;
    for (const std::string& key : keys_) vlm().GetUmaRaceKeys(key, runs[key]);
    return runs;
  }

  std::vector<std::string> keys_;
  std::map<std::string, std::string> registered_;
};

TEST_F(UmaRaceRebuildTest, RebuiltHistoriesEqualTheRegisteredOnes) {
  ASSERT_FALSE(registered_.empty());
  const std::map<std::string, std::string> runs = Runs();
  size_t withRuns = 0;
  for (const auto& [key, ids] : runs) withRuns += !ids.empty();
  ASSERT_GT(withRuns, 50u);

  // Damaged first blocks (the counts cleared) come back as registered.
  for (const auto& [rel, bytes] : registered_) {
    if (!rel.ends_with("0.DAT")) continue;
    std::string damaged = bytes;
    for (size_t at = 3; at < damaged.size(); at += 256) damaged[at] = 0;
    test::WriteAll(UmData() / rel, damaged);
  }
  EXPECT_TRUE(vlm().RebuildUmaRaceIndex(2000, 2022));
  EXPECT_EQ(Histories(UmData()), registered_);
  EXPECT_EQ(Runs(), runs);

  // From nothing: the same runs for every horse.
  for (const auto& [rel, bytes] : registered_) fs::remove(UmData() / rel);
  EXPECT_TRUE(vlm().RebuildUmaRaceIndex(2000, 2022));
  EXPECT_EQ(Runs(), runs);
}

// A rebuild that fails part way (the disk fills) leaves every file whole:
// each history reads as before or as rebuilt, and a second rebuild
// completes the work.
TEST_F(UmaRaceRebuildTest, ARebuildCutShortIsCompletedByTheNextOne) {
  const std::map<std::string, std::string> runs = Runs();
  for (const auto& [rel, bytes] : registered_) {
    if (rel.ends_with("0.DAT")) test::WriteAll(UmData() / rel, std::string(bytes.size(), '\0'));
  }
  test::FaultyFileSystem faulty;
  faulty.writeBudget = 256 * 100;
  vlm().set_files(&faulty);
  EXPECT_FALSE(vlm().RebuildUmaRaceIndex(2000, 2022));
  vlm().set_files(nullptr);
  const std::map<std::string, std::string> partly = Histories(UmData());
  EXPECT_EQ(partly.size(), registered_.size());
  EXPECT_NE(partly, registered_);
  for (const auto& [key, ids] : Runs()) EXPECT_TRUE(ids.empty() || ids == runs.at(key)) << key;

  EXPECT_TRUE(vlm().RebuildUmaRaceIndex(2000, 2022));
  EXPECT_EQ(Histories(UmData()), registered_);
}

// The developer command asks for a range of ages and rebuilds the birth
// years they give; refused while child windows are open or when cancelled.
TEST_F(UmaRaceRebuildTest, TheCommandRebuildsTheChosenAges) {
  const std::map<std::string, std::string> runs = Runs();
  for (const auto& [rel, bytes] : registered_) fs::remove(UmData() / rel);
  test::FakeCommonDialogs dialogs;
  RestructUmaRaceIndexCommand(true);
  RestructUmaRaceIndexCommand(false);  // cancelled
  EXPECT_TRUE(Histories(UmData()).empty());
  ASSERT_EQ(dialogs.ranges.size(), 1u);
  EXPECT_EQ(dialogs.ranges[0].high, 2024 - 1970);

  dialogs.onRange = [](RangeInputRequest& r) {
    r.low = 2;
    r.high = 24;
    return true;
  };
  RestructUmaRaceIndexCommand(false);
  EXPECT_EQ(Runs(), runs);
}

}  // namespace
}  // namespace zelq

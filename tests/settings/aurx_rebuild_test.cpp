// The rebuild of the race histories from the stored runner records, walked
// record by record as the dialog does it, on a generated season.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "devtools/season_generator.h"
#include "foundation/sjis_literal.h"
#include "settings/aurx_block_order.h"
#include "settings/aurx_memo.h"
#include "settings/aurx_rebuild.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// The race-history files below the horse folder, by relative path.
std::map<std::string, std::string> Histories(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name.starts_with("UR")) {
      files[fs::relative(e.path(), root).string()] = test::ReadAll(e.path());
    }
  }
  return files;
}

// The wait window: "中断" pressed at the given poll (0 never).
class StopAt final : public WaitView {
 public:
  explicit StopAt(int poll) : poll_(poll) {}
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {
    if (++polls == poll_ && session != nullptr) session->PressStop();
  }
  int polls = 0;
  WaitSession* session = nullptr;

 private:
  int poll_;
};

// One season registered once for the suite; each test starts from a copy
// of its data folder.
class AurxRebuildTest : public test::VlmTest {
 protected:
  static void SetUpTestSuite() {
    const devtools::GeneratedSeason season = devtools::GenerateSeason(2024, {1, true});
    lines_ = new std::vector<std::string>;
    for (const auto& file : season.files) {
      devtools::ForEachRecord(file, [&](std::string_view r) { lines_->emplace_back(r.substr(0, r.size() - 2)); });
    }
    data_ = new test::TempDir;
    test::TestVlm env;
    env.clock().Set(kNow);
    env.vlm().UpdateToday();
    env.vlm().RegisterFromFile(*lines_);
    env.vlm().CloseStoreFiles();
    fs::copy(env.dir() / "DATA", data_->path() / "DATA", fs::copy_options::recursive);
  }
  static void TearDownTestSuite() {
    delete lines_;
    delete data_;
  }

  AurxRebuildTest() {
    env_.clock().Set(kNow);
    vlm().UpdateToday();
    fs::copy(data_->path() / "DATA", env_.dir() / "DATA", fs::copy_options::recursive);
    vlm().LoadCalendar();
    registered_ = Histories(UmData());
  }
  TVLM& vlm() { return env_.vlm(); }
  fs::path UmData() const { return env_.dir() / "DATA" / "UM_DATA"; }
  // A stored result of the season (a runner record of a slot file).
  std::string StoredRunner() const {
    for (const std::string& l : *lines_) {
      if (l.starts_with("SE")) return l + "\r\n";
    }
    return {};
  }

  static constexpr DateTime kNow{2024, 12, 28, 10, 0, 0, 0};
  static std::vector<std::string>* lines_;
  static test::TempDir* data_;
  std::map<std::string, std::string> registered_;
  AurxMemo memo_;
};
std::vector<std::string>* AurxRebuildTest::lines_ = nullptr;
test::TempDir* AurxRebuildTest::data_ = nullptr;

TEST_F(AurxRebuildTest, ARebuildFromNothingGivesTheRegisteredFiles) {
  ASSERT_GT(registered_.size(), 3u);
  // Damaged first blocks come back as registered.
  for (const auto& [rel, bytes] : registered_) {
    if (rel.ends_with("0.DAT")) test::WriteAll(UmData() / rel, std::string(bytes.size(), '\0'));
  }
  StopAt view(0);
  WaitSession wait(view, false);
  env_.messenger().Script(Answer::kYes);
  env_.messenger().Script(Answer::kYes);
  AurxRebuild rebuild(memo_, wait, {2, 12}, false);
  EXPECT_TRUE(rebuild.Run());
  EXPECT_EQ(Histories(UmData()), registered_);
  const std::vector<std::string>& l = memo_.lines();
  ASSERT_GT(l.size(), 4u);
  EXPECT_TRUE(l[0].starts_with(SJ(u8"◆馬データインデックスの再構成処理の開始 (10:00:00)"))) << l[0];
  EXPECT_EQ(l[1], SJ(u8"---- 既存ファイルの削除 ----"));
  EXPECT_TRUE(l.back().starts_with(SJ(u8"◆処理が終了しました ("))) << l.back();
  bool counted = false;
  for (const std::string& line : l) counted = counted || line.starts_with(SJ(u8"  処理件数 "));
  EXPECT_TRUE(counted);
}

TEST_F(AurxRebuildTest, AStoppedRebuildLeavesTheOldFiles) {
  StopAt view(2);  // after the first meeting's day blocks
  WaitSession wait(view, false);
  view.session = &wait;
  env_.messenger().Script(Answer::kYes);
  env_.messenger().Script(Answer::kYes);
  AurxRebuild rebuild(memo_, wait, {2, 12}, false);
  EXPECT_FALSE(rebuild.Run());
  EXPECT_TRUE(rebuild.stopped());
  EXPECT_EQ(view.polls, 2);
  // The first meeting's day blocks went through before the stop.
  size_t meetings = 0;
  for (const std::string& l : memo_.lines()) meetings += l.find(SJ(u8"回")) != std::string::npos;
  EXPECT_EQ(meetings, 1u);
  EXPECT_EQ(Histories(UmData()), registered_);
}

TEST_F(AurxRebuildTest, NoAnswerRebuildsNothing) {
  StopAt view(0);
  WaitSession wait(view, false);
  for (const Answer second : {Answer::kNo}) {
    env_.messenger().Script(Answer::kNo);
    AurxRebuild first(memo_, wait, {2, 12}, false);
    EXPECT_FALSE(first.Run());
    env_.messenger().Script(Answer::kYes);
    env_.messenger().Script(second);
    AurxRebuild both(memo_, wait, {2, 12}, false);
    EXPECT_FALSE(both.Run());
  }
  EXPECT_EQ(Histories(UmData()), registered_);
}

// One runner record at a time, added to the existing files.
TEST_F(AurxRebuildTest, EachRecordCountsAsTheDialogCountsIt) {
  const std::string se = StoredRunner();
  ASSERT_FALSE(se.empty());
  const std::string key = se.substr(32, 8);
  std::string before;
  vlm().GetUmaRaceKeys(key, before);
  ASSERT_FALSE(before.empty());
  const int age = 2024 - std::stoi(se.substr(30, 4));
  std::string deletion = se;
  deletion[2] = '0';
  struct Case {
    const char* what;
    std::string record;
    int low, high;
    int seen, processed;
    bool runRemains;
  };
  const Case cases[] = {
      {"a slot of zeros", std::string(555, '\0'), 2, 99, 0, 0, true},
      {"another kind", "RA" + se.substr(2), 2, 99, 0, 0, true},
      {"a horse outside the ages", se, age + 1, 99, 1, 0, true},
      {"a stored run again", se, age, age, 1, 1, true},
      {"a deletion", deletion, age, age, 1, 1, false},
      {"the run back", se, 2, age, 1, 1, true},
  };
  StopAt view(0);
  WaitSession wait(view, false);
  for (const Case& c : cases) {
    AurxRebuild rebuild(memo_, wait, {c.low, c.high}, true);
    EXPECT_TRUE(rebuild.IndexRunnerRecord(c.record)) << c.what;
    EXPECT_EQ(rebuild.seen(), c.seen) << c.what;
    EXPECT_EQ(rebuild.processed(), c.processed) << c.what;
    std::string runs;
    vlm().GetUmaRaceKeys(key, runs);
    EXPECT_EQ(runs.find(se.substr(11, 16) + se.substr(28, 2)) != std::string::npos, c.runRemains) << c.what;
  }
}

// Added to the existing files, the rebuild changes nothing of a whole store.
TEST_F(AurxRebuildTest, KeepingTheFilesAddsOnlyWhatIsMissing) {
  StopAt view(0);
  WaitSession wait(view, false);
  env_.messenger().Script(Answer::kYes);
  AurxRebuild rebuild(memo_, wait, {2, 12}, true);
  EXPECT_TRUE(rebuild.Run());
  EXPECT_EQ(Histories(UmData()), registered_);
  EXPECT_NE(memo_.lines()[1], SJ(u8"---- 既存ファイルの削除 ----"));
}

TEST(AurxBlockOrderTest, HorsesKeepTheirOldBlockNumbers) {
  const auto block = [](char serial, char n) {
    std::string b(256, '\0');
    b[2] = serial;
    b[3] = n;
    return b;
  };
  const auto entry = [](char serial, char blockNo) { return std::string{0, 0, serial, blockNo, 0}; };
  // Built: horses 7, 5, 9 in that order; 5 has a continuation block.
  const UmaRaceFileSet built{block(7, 1) + block(5, 50) + block(9, 2), block(5, 1),
                             entry(7, 0) + entry(5, 1) + entry(9, 2)};
  // Before: 5 in block 0, 8 (gone) in block 1, 7 in block 2.
  const UmaRaceFileSet kept = KeepOldBlockNumbers(built, entry(5, 0) + entry(8, 1) + entry(7, 2), "");
  EXPECT_EQ(kept.first, block(5, 50) + block(7, 1) + block(9, 2));
  EXPECT_EQ(kept.index, entry(5, 0) + entry(7, 1) + entry(9, 2));
  EXPECT_EQ(kept.more, block(5, 1));
  // Without old files the built order stays.
  const UmaRaceFileSet same = KeepOldBlockNumbers(built, "", "");
  EXPECT_EQ(same.first, built.first);
  EXPECT_EQ(same.index, built.index);
}

}  // namespace
}  // namespace zelq

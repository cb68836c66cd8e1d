#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/startup_steps.h"
#include "devtools/season_generator.h"
#include "foundation/batch_file_system.h"
#include "foundation/cp932.h"
#include "foundation/whole_file.h"
#include "store/registration_batch.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

// The real file system, counting the changes made through it; the process
// kills itself with SIGKILL at change number `killAt` (0: never).
class KillingFileSystem final : public FileSystem {
 public:
  explicit KillingFileSystem(long killAt) : killAt_(killAt) {}
  long changes() const { return changes_; }

  void Change() {
    if (++changes_ == killAt_) ::kill(::getpid(), SIGKILL);
  }

  class Writable final : public WritableFile {
   public:
    Writable(KillingFileSystem& owner, std::unique_ptr<WritableFile> f) : owner_(owner), f_(std::move(f)) {}
    IoStatus Append(std::string_view b) override {
      owner_.Change();
      return f_->Append(b);
    }
    IoStatus Close() override { return f_->Close(); }

   private:
    KillingFileSystem& owner_;
    std::unique_ptr<WritableFile> f_;
  };
  class Random final : public RandomAccessFile {
   public:
    Random(KillingFileSystem& owner, std::unique_ptr<RandomAccessFile> f) : owner_(owner), f_(std::move(f)) {}
    IoStatus ReadAt(int64_t o, size_t n, std::string* out) override { return f_->ReadAt(o, n, out); }
    IoStatus WriteAt(int64_t o, std::string_view b) override {
      owner_.Change();
      return f_->WriteAt(o, b);
    }
    IoStatus Size(int64_t* s) override { return f_->Size(s); }
    IoStatus Close() override { return f_->Close(); }

   private:
    KillingFileSystem& owner_;
    std::unique_ptr<RandomAccessFile> f_;
  };

  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    return base_.OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const fs::path& p, WriteMode mode, std::unique_ptr<WritableFile>* out) override {
    Change();
    std::unique_ptr<WritableFile> f;
    const IoStatus s = base_.OpenForWrite(p, mode, &f);
    if (s.ok()) *out = std::make_unique<Writable>(*this, std::move(f));
    return s;
  }
  IoStatus OpenRandomAccess(const fs::path& p, AccessMode mode,
                            std::unique_ptr<RandomAccessFile>* out) override {
    std::unique_ptr<RandomAccessFile> f;
    const IoStatus s = base_.OpenRandomAccess(p, mode, &f);
    if (s.ok()) *out = std::make_unique<Random>(*this, std::move(f));
    return s;
  }
  IoStatus Rename(const fs::path& from, const fs::path& to) override {
    Change();
    return base_.Rename(from, to);
  }
  IoStatus Remove(const fs::path& p) override {
    Change();
    return base_.Remove(p);
  }
  IoStatus CreateFolders(const fs::path& p) override { return base_.CreateFolders(p); }
  FileStat Stat(const fs::path& p) override { return base_.Stat(p); }
  IoStatus SetReadOnly(const fs::path& p, bool r) override { return base_.SetReadOnly(p, r); }
  IoStatus ListFolder(const fs::path& p, std::vector<std::string>* names) override {
    return base_.ListFolder(p, names);
  }

 private:
  FileSystem& base_ = RealFileSystem();
  long killAt_;
  long changes_ = 0;
};

// Every file under the folder, by its path inside it, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = test::ReadAll(e.path());
  }
  return files;
}

// The same files with the same bytes; the differing ones named.
void ExpectSameFiles(const std::map<std::string, std::string>& got,
                     const std::map<std::string, std::string>& expected) {
  for (const auto& [name, bytes] : expected) {
    if (!got.count(name)) ADD_FAILURE() << "missing " << name;
    else if (got.at(name) != bytes) ADD_FAILURE() << "differs " << name;
  }
  for (const auto& entry : got) {
    if (!expected.count(entry.first)) ADD_FAILURE() << "left over " << entry.first;
  }
}

// Small batches, so that a small season commits many times.
class RegistrationKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const devtools::JvDataFile& f : devtools::GenerateSeason(2024, {1, true}).files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { text_ += r; });
    }
    saved_ = RegistrationBatch::BatchBytes();
    RegistrationBatch::BatchBytes() = 256 << 10;
  }
  void TearDown() override { RegistrationBatch::BatchBytes() = saved_; }

  std::vector<std::string_view> Lines() const {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text_.size();) {
      size_t end = text_.find("\r\n", at);
      if (end == std::string::npos) end = text_.size();
      lines.push_back(std::string_view(text_).substr(at, end - at));
      at = end + 2;
    }
    return lines;
  }
  // Registers the season; the number of changes made to the files.
  long Register(test::TestVlm& env, long killAt) {
    KillingFileSystem files(killAt);
    env.vlm().set_files(&files);
    // As a new zelq-tool process starts: the masters' tables from the files.
    LoadStartupTables();
    const auto r = env.vlm().RegisterRecordLines(Lines(), "season");
    env.vlm().set_files(nullptr);
    EXPECT_EQ(r.failed, 0);
    return files.changes();
  }
  fs::path DataFolder(test::TestVlm& env) { return SjisToPath(env.vlm().VelmorDir); }

  std::string text_;
  size_t saved_ = 0;
};

TEST_F(RegistrationKillTest, AKilledRunRegisteredAgainEqualsAnUninterruptedRun) {
  long changes = 0;
  std::map<std::string, std::string> expected;
  {
    test::TestVlm whole;
    changes = Register(whole, 0);
    expected = Tree(DataFolder(whole));
  }
  ASSERT_GT(changes, 20);
  ASSERT_FALSE(expected.empty());
  // Points spread over the run, the first changes of a commit among them.
  for (const long at : {1L, 3L, changes / 7, changes / 3, changes * 3 / 5, changes - 1}) {
    SCOPED_TRACE("killed at change " + std::to_string(at));
    test::TestVlm env;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Register(env, at);
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    Register(env, 0);
    ExpectSameFiles(Tree(DataFolder(env)), expected);
  }
}

TEST_F(RegistrationKillTest, RegisteringTheSameRecordsAgainChangesNoFile) {
  test::TestVlm env;
  Register(env, 0);
  const auto once = Tree(DataFolder(env));
  Register(env, 0);
  ExpectSameFiles(Tree(DataFolder(env)), once);
}

TEST_F(RegistrationKillTest, RecordsOfABatchThatCannotBeCommittedCountAsFailedAndChangeNoFile) {
  test::TestVlm env;
  test::FaultyFileSystem faulty;
  faulty.refuseRename = true;  // the journal is never made current
  env.vlm().set_files(&faulty);
  const auto r = env.vlm().RegisterRecordLines(Lines(), "season");
  env.vlm().set_files(nullptr);
  EXPECT_EQ(r.registered, 0);
  EXPECT_GT(r.failed, 0);
  EXPECT_GT(r.errors, 0);
  const fs::path data = DataFolder(env);
  const auto left = fs::exists(data) ? Tree(data) : std::map<std::string, std::string>{};
  for (const auto& entry : left) ADD_FAILURE() << "written " << entry.first;
}

}  // namespace
}  // namespace zelq

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/startup_steps.h"
#include "devtools/season_generator.h"
#include "foundation/batch_file_system.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"
#include "store/line_resume.h"
#include "store/registration_batch.h"
#include "store/store_file.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"
#include "support/faulty_file_system.h"
#include "support/killing_file_system.h"
#include "support/power_loss_file_system.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ExpectSameFiles;
using test::KillingFileSystem;

std::map<std::string, std::string> Tree(const fs::path& folder) { return test::FolderTree(folder); }

// Small batches, so that a small season commits many times.
class RegistrationKillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const devtools::JvDataFile& f : devtools::GenerateSeason(2024, {1, true}).files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { text_ += r; });
    }
    saved_ = RegistrationBatch::BatchBytes();
    RegistrationBatch::BatchBytes() = 256 << 10;
    // A killed process loses nothing the system was given: the syncs are
    // for power losses, which their own test makes.
    RegistrationBatch::DurableCommits() = false;
  }
  void TearDown() override {
    RegistrationBatch::BatchBytes() = saved_;
    RegistrationBatch::DurableCommits() = true;
  }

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
  // Registers the season's text (or `text`) as the file "season"; the
  // number of changes made to the files. The result is kept in last_.
  // With `file`, that file is registered instead, read once as zelq-tool
  // register reads it.
  long Register(test::TestVlm& env, long killAt, std::string_view text = {}, const fs::path& file = {}) {
    KillingFileSystem files(killAt);
    env.vlm().set_files(&files);
    // As a new zelq-tool process starts: the masters' tables from the files.
    LoadStartupTables();
    last_ = file.empty() ? env.vlm().RegisterRecordText(text.empty() ? text_ : text, "season")
                         : env.vlm().RegisterRecordFile(PathToSjis(file));
    env.vlm().set_files(nullptr);
    EXPECT_EQ(last_.failed, 0);
    return files.changes();
  }
  // The line after which the last run resumed; 0 when it started at line 1.
  int ResumedAfter() const {
    for (const std::string& line : last_.log) {
      const size_t end = line.find(": resumed after this line");
      if (end == std::string::npos) continue;
      const size_t number = line.rfind(':', end - 1) + 1;  // after "<source>:"
      return std::stoi(line.substr(number, end - number));
    }
    return 0;
  }
  fs::path DataFolder(test::TestVlm& env) { return SjisToPath(env.vlm().VelmorDir); }

  std::string text_;
  size_t saved_ = 0;
  DispatchPart::LineRegistration last_;
};

TEST_F(RegistrationKillTest, AKilledRunRegisteredAgainEqualsAnUninterruptedRun) {
  long changes = 0;
  std::map<std::string, std::string> expected;
  DispatchPart::LineRegistration uninterrupted;
  {
    test::TestVlm whole;
    changes = Register(whole, 0);
    uninterrupted = last_;
    expected = Tree(DataFolder(whole));
  }
  ASSERT_GT(changes, 20);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected.count(kLineResumeName), 0u);
  int resumed = 0;
  // Points spread over the run, the first changes of a commit among them.
  for (const long at : {1L, 3L, changes / 7, changes / 3, changes * 3 / 5, changes - 1}) {
    SCOPED_TRACE("killed at change " + std::to_string(at));
    test::TestVlm env;
    ASSERT_TRUE(test::KilledInChild([&] { Register(env, at); }));
    Register(env, 0);
    ExpectSameFiles(Tree(DataFolder(env)), expected);
    // The second run went on after the killed one's last committed batch,
    // and its counts are those of the whole file.
    if (ResumedAfter() > 0) ++resumed;
    EXPECT_LT(ResumedAfter(), uninterrupted.lines);
    EXPECT_EQ(last_.lines, uninterrupted.lines);
    EXPECT_EQ(last_.registered, uninterrupted.registered);
    EXPECT_EQ(last_.refused, uninterrupted.refused);
  }
  // Kills after the first commits leave a point to resume from.
  EXPECT_GE(resumed, 3);
}

// A file read once, each line registered as it is read, resumes after a
// kill as a text does, and leaves the store the text leaves.
TEST_F(RegistrationKillTest, AKilledRunOfAFileReadOnceIsResumedAndEqualsTheTextsRun) {
  test::TempDir input;
  const fs::path file = input / "season.txt";
  test::WriteAll(file, text_);
  std::map<std::string, std::string> expected;
  long changes = 0;
  DispatchPart::LineRegistration uninterrupted;
  {
    test::TestVlm whole;
    changes = Register(whole, 0);
    uninterrupted = last_;
    expected = Tree(DataFolder(whole));
  }
  {
    test::TestVlm once;
    Register(once, 0, {}, file);
    ExpectSameFiles(Tree(DataFolder(once)), expected);
    EXPECT_EQ(last_.lines, uninterrupted.lines);
    EXPECT_EQ(last_.registered, uninterrupted.registered);
  }
  int resumed = 0;
  for (const long at : {1L, changes / 3, changes * 3 / 5, changes - 1}) {
    SCOPED_TRACE("killed at change " + std::to_string(at));
    test::TestVlm env;
    ASSERT_TRUE(test::KilledInChild([&] { Register(env, at, {}, file); }));
    Register(env, 0, {}, file);
    ExpectSameFiles(Tree(DataFolder(env)), expected);
    if (ResumedAfter() > 0) ++resumed;
    EXPECT_EQ(last_.lines, uninterrupted.lines);
    EXPECT_EQ(last_.registered, uninterrupted.registered);
    EXPECT_EQ(last_.refused, uninterrupted.refused);
  }
  EXPECT_GE(resumed, 2);
}

// The working folder while it lives.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  ~WorkingFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST_F(RegistrationKillTest, AKilledRunIsFinishedInItsDataFolderFromAnyWorkingFolder) {
  long changes = 0;
  std::map<std::string, std::string> expected;
  test::TempDir elsewhere;  // a working folder with a store of its own in "DATA"
  {
    test::TestVlm whole;
    changes = Register(whole, 0);
    expected = Tree(DataFolder(whole));
    fs::copy(DataFolder(whole), elsewhere / "DATA", fs::copy_options::recursive);
    test::WriteAll(elsewhere / "DATA" / "OWN.TXT", "another store");
  }
  const auto untouched = Tree(elsewhere.path());
  for (const long at : {changes / 3, changes * 3 / 5, changes - 1}) {
    SCOPED_TRACE("killed at change " + std::to_string(at));
    test::TestVlm env;
    // Started inside the folder that holds the data folder, named "DATA"...
    ASSERT_TRUE(test::KilledInChild([&] {
      WorkingFolder cwd(env.dir().path());
      env.vlm().SetDataFolder("DATA/");
      Register(env, at);
    }));
    // ... and run again from the other folder, naming it from there.
    {
      WorkingFolder cwd(elsewhere.path());
      env.vlm().SetDataFolder(PathToSjis(fs::relative(env.dir() / "DATA", elsewhere.path())) + "/");
      Register(env, 0);
    }
    env.vlm().SetDataFolder(PathToSjis(env.dir() / "DATA") + "/");
    ExpectSameFiles(Tree(DataFolder(env)), expected);
    ExpectSameFiles(Tree(elsewhere.path()), untouched);
  }
}

// The machine's file system, which stops the process at its first rename
// (a batch's commit point) until told to go on through a pipe.
class PausingFileSystem final : public FileSystem {
 public:
  PausingFileSystem(int paused, int goOn) : paused_(paused), goOn_(goOn) {}
  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    return real_.OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const fs::path& p, WriteMode m, std::unique_ptr<WritableFile>* out) override {
    return real_.OpenForWrite(p, m, out);
  }
  IoStatus OpenRandomAccess(const fs::path& p, AccessMode m,
                            std::unique_ptr<RandomAccessFile>* out) override {
    return real_.OpenRandomAccess(p, m, out);
  }
  IoStatus Rename(const fs::path& from, const fs::path& to) override {
    if (!once_) {
      once_ = true;
      char c = 'p';
      EXPECT_EQ(::write(paused_, &c, 1), 1);
      EXPECT_EQ(::read(goOn_, &c, 1), 1);
    }
    return real_.Rename(from, to);
  }
  IoStatus Remove(const fs::path& p) override { return real_.Remove(p); }
  IoStatus CreateFolders(const fs::path& p) override { return real_.CreateFolders(p); }
  FileStat Stat(const fs::path& p) override { return real_.Stat(p); }
  IoStatus SetReadOnly(const fs::path& p, bool r) override { return real_.SetReadOnly(p, r); }
  IoStatus ListFolder(const fs::path& p, std::vector<std::string>* names) override {
    return real_.ListFolder(p, names);
  }

 private:
  FileSystem& real_ = RealFileSystem();
  int paused_, goOn_;
  bool once_ = false;
};

// A registration of `text` in a forked process, stopped at its first batch's
// commit point (the journal and the files the batch created are there, not
// yet committed) until Finish lets it go on.
class PausedWriter {
 public:
  PausedWriter(test::TestVlm& env, const std::string& text) {
    if (::pipe(paused_) != 0 || ::pipe(goOn_) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      PausingFileSystem files(paused_[1], goOn_[0]);
      env.vlm().set_files(&files);
      LoadStartupTables();
      const auto r = env.vlm().RegisterRecordText(text, "season");
      ::_exit(r.failed == 0 && r.registered > 0 ? 0 : 1);
    }
    char c = 0;
    stopped_ = pid_ > 0 && ::read(paused_[0], &c, 1) == 1;
  }
  ~PausedWriter() {
    for (const int fd : {paused_[0], paused_[1], goOn_[0], goOn_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }
  bool stopped() const { return stopped_; }
  pid_t pid() const { return pid_; }
  // Lets the writer finish; true when its run registered without a failure.
  bool Finish() {
    char c = 'g';
    int status = 0;
    return ::write(goOn_[1], &c, 1) == 1 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }

 private:
  int paused_[2] = {-1, -1}, goOn_[2] = {-1, -1};
  pid_t pid_ = -1;
  bool stopped_ = false;
};

TEST_F(RegistrationKillTest, ASecondWriterOfTheFolderIsRefusedAndWritesNothing) {
  std::map<std::string, std::string> expected;
  {
    test::TestVlm whole;
    Register(whole, 0);
    expected = Tree(DataFolder(whole));
  }
  test::TestVlm env;
  // The first writer, stopped in the middle of its run.
  PausedWriter writer(env, text_);
  ASSERT_TRUE(writer.stopped());
  const pid_t first = writer.pid();
  const auto before = Tree(DataFolder(env));
  // The second writer, while the first holds the folder.
  const auto second = env.vlm().RegisterRecordText(text_, "season");
  EXPECT_EQ(second.registered, 0);
  EXPECT_EQ(second.failed, second.lines);
  ExpectSameFiles(Tree(DataFolder(env)), before);
  ASSERT_FALSE(env.messenger().texts().empty());
  const std::string message = env.messenger().texts().back();
  EXPECT_NE(message.find(env.vlm().VelmorDir), std::string::npos) << SjisToUtf8(message);
  EXPECT_NE(message.find("(" + std::to_string(first) + " "), std::string::npos) << SjisToUtf8(message);
  EXPECT_TRUE(writer.Finish());
  // The store is that of the first run alone; afterwards the folder is free.
  ExpectSameFiles(Tree(DataFolder(env)), expected);
  Register(env, 0);
  ExpectSameFiles(Tree(DataFolder(env)), expected);
}

TEST_F(RegistrationKillTest, TheProgramStartedDuringAToolsCommitLeavesTheFolderAlone) {
  std::map<std::string, std::string> expected;
  {
    test::TestVlm whole;
    Register(whole, 0);
    expected = Tree(DataFolder(whole));
  }
  test::TestVlm env;
  // The tool, stopped at the commit point of its first batch.
  PausedWriter writer(env, text_);
  ASSERT_TRUE(writer.stopped());
  const pid_t tool = writer.pid();
  // A horse year folder of the wrong century, which the start moves when it may.
  const fs::path wrongYear = SjisToPath(env.vlm().UmDataDir) / "2040" / "UM20401.DAT";
  fs::create_directories(wrongYear.parent_path());
  test::WriteAll(wrongYear, "horse");
  const auto before = Tree(DataFolder(env));
  ASSERT_TRUE(before.count("ZELQJRNL.DAT.new")) << "the tool stopped elsewhere";

  // The program starts on the folder meanwhile.
  EXPECT_FALSE(SetUpStore());
  ExpectSameFiles(Tree(DataFolder(env)), before);
  ASSERT_FALSE(env.messenger().texts().empty());
  const std::string message = env.messenger().texts().back();
  EXPECT_NE(message.find(env.vlm().VelmorDir), std::string::npos) << SjisToUtf8(message);
  EXPECT_NE(message.find(SJ(u8"他のプログラム(") + std::to_string(tool) + " "), std::string::npos)
      << SjisToUtf8(message);
  EXPECT_NE(message.find(SJ(u8"がデータを登録中です")), std::string::npos) << SjisToUtf8(message);
  // Nor does its exit write the young-sire list made from the store half
  // registered, which later starts would read instead of building it again.
  env.vlm().YoungSireList = {"0005,003,002,00001234,"};
  fs::create_directories(SjisToPath(env.vlm().KtDataDir));
  const auto atExit = Tree(DataFolder(env));
  EXPECT_FALSE(SaveYoungSireListAsWriter(false));
  EXPECT_FALSE(SaveYoungSireListAsWriter(true));
  ExpectSameFiles(Tree(DataFolder(env)), atExit);

  EXPECT_TRUE(writer.Finish());
  // A run that started as the writer saves it; one that did not, never.
  const fs::path youngSires = SjisToPath(YoungSireListPath(env.vlm().CurYear));
  EXPECT_FALSE(SaveYoungSireListAsWriter(false));
  EXPECT_FALSE(fs::exists(youngSires));
  EXPECT_TRUE(SaveYoungSireListAsWriter(true));
  EXPECT_TRUE(fs::exists(youngSires));
  fs::remove(youngSires);
  // The tool's run is whole; a start on the free folder repairs it.
  auto withWrongYear = expected;
  withWrongYear[fs::relative(wrongYear, DataFolder(env)).generic_string()] = "horse";
  ExpectSameFiles(Tree(DataFolder(env)), withWrongYear);
  EXPECT_TRUE(SetUpStore());
  EXPECT_FALSE(fs::exists(wrongYear));
  EXPECT_TRUE(fs::exists(wrongYear.parent_path().parent_path() / "1940" / "UM19401.DAT"));
}

TEST_F(RegistrationKillTest, AKilledRunOfOtherLinesUnderTheSameNameStartsAgainFromLineOne) {
  long changes = 0;
  DispatchPart::LineRegistration uninterrupted;
  {
    test::TestVlm whole;
    changes = Register(whole, 0);
    uninterrupted = last_;
  }
  test::TestVlm env;
  ASSERT_TRUE(test::KilledInChild([&] { Register(env, changes / 2); }));
  LineResumeNote note;
  ASSERT_TRUE(ParseLineResume(test::ReadAll(DataFolder(env) / kLineResumeName), &note));
  EXPECT_EQ(note.source, "season");
  // The make date of the first record with a writer made unreadable: the
  // lines before the resume point are not the note's any more.
  const std::vector<std::string_view> lines = Lines();
  size_t at = 0;
  int line = 1;
  while (lines[static_cast<size_t>(line - 1)].starts_with("YS")) {
    at += lines[static_cast<size_t>(line - 1)].size() + 2;
    ++line;
  }
  ASSERT_LT(line, note.lines);
  std::string changed = text_;
  changed.replace(at + 3, 8, "2024AB01");
  Register(env, 0, changed);
  EXPECT_EQ(ResumedAfter(), 0);
  EXPECT_EQ(last_.refused, 1);
  EXPECT_EQ(last_.registered, uninterrupted.registered - 1);
  ASSERT_FALSE(last_.log.empty());
  const std::string refused = "season:" + std::to_string(line) + ": refused, malformed make date";
  EXPECT_EQ(last_.log.front().substr(0, refused.size()), refused);
  EXPECT_FALSE(fs::exists(DataFolder(env) / kLineResumeName));
}

TEST_F(RegistrationKillTest, ANoteOfAnotherSourceIsNotTakenAndAFinishedRunRemovesIt) {
  test::TestVlm env;
  fs::create_directories(DataFolder(env));
  const LineResumeNote other{"other", 10, 0, 10, 0, 0};
  test::WriteAll(DataFolder(env) / kLineResumeName, LineResumeBytes(other));
  Register(env, 0);
  EXPECT_EQ(ResumedAfter(), 0);
  EXPECT_EQ(last_.refused, 0);
  EXPECT_FALSE(fs::exists(DataFolder(env) / kLineResumeName));
}

TEST_F(RegistrationKillTest, RegisteringTheSameRecordsAgainChangesNoFile) {
  test::TestVlm env;
  Register(env, 0);
  const auto once = Tree(DataFolder(env));
  Register(env, 0);
  ExpectSameFiles(Tree(DataFolder(env)), once);
}

TEST_F(RegistrationKillTest, VoteSlotsWithoutVotesTakeNoRoomOnTheDisk) {
  RegistrationBatch::DurableCommits() = true;
  // Batches of a run's own size: a vote file is written whole by the batch
  // that makes it (one later changed in places is written in those pages).
  RegistrationBatch::BatchBytes() = saved_;
  test::TestVlm env;
  Register(env, 0);
  const fs::path votes = DataFolder(env) / "HY_DATA";
  int64_t length = 0, allocated = 0;
  for (const auto& e : fs::recursive_directory_iterator(votes)) {
    if (!e.is_regular_file()) continue;
    length += static_cast<int64_t>(e.file_size());
    allocated += test::AllocatedBytes(e.path());
  }
  ASSERT_GT(length, 1 << 20);
  if (!test::HolesPossible(votes)) GTEST_SKIP() << "this file system leaves no holes";
  // Most of a vote file is slots of races not run and combinations no
  // race had.
  EXPECT_LT(allocated, length / 3) << allocated << " of " << length;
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

TEST_F(RegistrationKillTest, ARecordWhoseCalendarDayCannotBeStoredIsStoredByTheNextRunWhole) {
  std::string older;
  for (const devtools::JvDataFile& f : devtools::GenerateSeason(2023, {1, true}).files) {
    devtools::ForEachRecord(f, [&](std::string_view r) { older += r; });
  }
  std::map<std::string, std::string> expected;
  {
    test::TestVlm clean;
    Register(clean, 0, older);
    Register(clean, 0);
    expected = Tree(DataFolder(clean));
  }
  test::TestVlm env;
  Register(env, 0, older);
  ASSERT_TRUE(fs::exists(DataFolder(env) / "CALENDAR.DAT"));
  // The calendar cannot be read while the newer season's results arrive:
  // their races are not stored without their meeting days, run after run.
  test::FaultyFileSystem faulty;
  faulty.readBudget = 0;
  faulty.budgetedReads = "CALENDAR.DAT";
  for (int run = 0; run < 2; ++run) {
    env.vlm().set_files(&faulty);
    const auto r = env.vlm().RegisterRecordText(text_, "season");
    env.vlm().set_files(nullptr);
    EXPECT_GT(r.failed, 0);
    EXPECT_GT(r.errors, 0);
  }
  Register(env, 0);
  ExpectSameFiles(Tree(DataFolder(env)), expected);
}

TEST_F(RegistrationKillTest, APowerLossLeavesTheStoreAsOfACommitAndTheNextRunGoesOnFromIt) {
  RegistrationBatch::DurableCommits() = true;
  std::map<std::string, std::string> expected;
  std::vector<std::map<std::string, std::string>> commits = {{}};  // the folder after each commit
  long changes = 0;
  {
    test::TestVlm whole;
    fs::create_directories(DataFolder(whole));
    test::PowerLossFileSystem files(DataFolder(whole), 0);
    files.removed = [&](const std::string& name) {
      if (name == "ZELQJRNL.DAT") commits.push_back(Tree(DataFolder(whole)));
    };
    whole.vlm().set_files(&files);
    LoadStartupTables();
    EXPECT_EQ(whole.vlm().RegisterRecordText(text_, "season").failed, 0);
    whole.vlm().set_files(nullptr);
    changes = files.changes();
    expected = Tree(DataFolder(whole));
  }
  ASSERT_GT(changes, 20);
  int resumed = 0;
  for (const long at : {3L, changes / 7, changes / 3, changes / 2, changes * 3 / 5, changes * 4 / 5,
                        changes - 1}) {
    SCOPED_TRACE("power lost at change " + std::to_string(at));
    test::TestVlm env;
    fs::create_directories(DataFolder(env));
    ASSERT_TRUE(test::KilledInChild([&] {
      test::PowerLossFileSystem files(DataFolder(env), at);
      env.vlm().set_files(&files);
      LoadStartupTables();
      env.vlm().RegisterRecordText(text_, "season");
    }));
    // What the disk kept is a commit...
    ASSERT_TRUE(SettleUnfinishedCommit(env.vlm()));
    const auto kept = Tree(DataFolder(env));
    EXPECT_NE(std::find(commits.begin(), commits.end(), kept), commits.end());
    // ... and the next run goes on after it to the files of an uninterrupted run.
    Register(env, 0);
    ExpectSameFiles(Tree(DataFolder(env)), expected);
    if (ResumedAfter() > 0) ++resumed;
  }
  EXPECT_GE(resumed, 3);
}

// Inside a run's batch a held copy of a horse file is not checked against
// the file at every use; every change made through the batch still shows,
// also one its writers do not report to the copy.
TEST(RegistrationBatchFiles, HeldHorseFileCopiesFollowEveryChangeMadeThroughTheBatch) {
  test::TestVlm env;
  StoreState& vlm = env.vlm();
  const fs::path file = env.dir() / "DATA" / "KEYS.IDX";
  fs::create_directories(file.parent_path());
  test::WriteAll(file, "AAAABBBB");
  RegistrationBatch batch(vlm);
  ASSERT_TRUE(batch.active());
  const std::string name = PathToSjis(file);
  const auto held = [&] {
    IoStatus status;
    const UmaFileCache::File* f = vlm.UmaFiles().Get(UmaFileCache::Kind::kKeyedIndex, name, &status, 4);
    return f ? std::string(f->bytes()) : std::string("(none)");
  };
  EXPECT_EQ(held(), "AAAABBBB");
  EXPECT_EQ(held(), "AAAABBBB");
  ASSERT_TRUE(WriteWholeFile(vlm.files(), file, "CCCCDDDDEEEE").ok());  // not reported
  EXPECT_EQ(held(), "CCCCDDDDEEEE");
  {
    StoreFile f;
    ASSERT_TRUE(f.Open(name, AccessMode::kReadWrite).ok());
    ASSERT_TRUE(f.WriteAt(4, "XXXX"));
  }
  EXPECT_EQ(held(), "CCCCXXXXEEEE");
  ASSERT_TRUE(vlm.files().Remove(file).ok());
  EXPECT_EQ(held(), "(none)");
  int registered = 0, failed = 0;
  EXPECT_TRUE(batch.Finish(registered, failed));
  EXPECT_FALSE(fs::exists(file));
}

TEST(LineResumeNote, IsTakenOnlyWhole) {
  const std::string good = "ZELQRESM2\r\nC:\\JV\\season.txt\r\n1200\r\n00ff00ff00ff00fa\r\n1100 90 10\r\n";
  LineResumeNote note;
  ASSERT_TRUE(ParseLineResume(good, &note));
  EXPECT_EQ(note.source, "C:\\JV\\season.txt");
  EXPECT_EQ(note.lines, 1200);
  EXPECT_EQ(note.hash, 0x00ff00ff00ff00faull);
  EXPECT_EQ(note.registered, 1100);
  EXPECT_EQ(note.refused, 90);
  EXPECT_EQ(note.failed, 10);
  EXPECT_EQ(LineResumeBytes(note), good);
  const struct {
    const char* why;
    std::string bytes;
  } bad[] = {
      {"cut short", good.substr(0, good.size() - 1)},
      {"a line missing", good.substr(0, good.rfind("1100"))},
      {"other magic", "ZELQRESM3" + good.substr(9)},
      {"an earlier program's note, of another hash", "ZELQRESM1" + good.substr(9)},
      {"no lines done", "ZELQRESM2\r\nx\r\n0\r\n00ff00ff00ff00fa\r\n0 0 0\r\n"},
      {"a hash of 15 digits", "ZELQRESM2\r\nx\r\n5\r\n0ff00ff00ff00fa\r\n1 1 1\r\n"},
      {"upper-case hash", "ZELQRESM2\r\nx\r\n5\r\n00FF00FF00FF00FA\r\n1 1 1\r\n"},
      {"a count above the lines", "ZELQRESM2\r\nx\r\n5\r\n00ff00ff00ff00fa\r\n6 0 0\r\n"},
      {"a count not a number", "ZELQRESM2\r\nx\r\n5\r\n00ff00ff00ff00fa\r\n1 x 0\r\n"},
      {"empty", ""},
  };
  for (const auto& b : bad) EXPECT_FALSE(ParseLineResume(b.bytes, &note)) << b.why;
}

}  // namespace
}  // namespace zelq

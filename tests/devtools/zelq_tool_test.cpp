/*
 * Runs the zelq-tool commands inside the test process and checks their exit code, their output
 * text and what they leave on disk. Tests that touch the disk work in a temporary folder of their
 * own, so they share no state and can run in any order. Several are chains: generate or
 * generate-folder makes a season, and register or jv-register then stores it in a data folder.
 * Exit codes separate a bad command line (kToolBadUsage) from a file or folder that cannot be used
 * (kToolFailed). One test forks a second process to hold the writer lock of a data folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <set>
#include <sstream>

#include "devtools/season_standard_times.h"
#include "foundation/folder_lock.h"
#include "foundation/jv_layouts_master.h"
#include "support/temp_dir.h"
#include "tools/headless_vlm.h"
#include "tools/tool_command.h"

namespace zelq::tools {
namespace {

namespace fs = std::filesystem;

// What one command run left behind: its exit code and the full text of its two output streams.
struct Outcome {
  int code;
  std::string out, err;
};

// Calls RunZelqTool directly, without starting a program. The args begin with the command name,
// not with a program name, and both streams are captured, so a test can print the error text when
// a check fails.
Outcome Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunZelqTool(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(ZelqTool, GenerateWritesASeasonFile) {
  test::TempDir dir;
  const std::string file = (dir / "season.txt").string();
  const Outcome r = Tool({"generate", "--year", "2024", "--out", file, "--small"});
  ASSERT_EQ(r.code, kToolOk) << r.err;
  // A small season has two weekends of two days at two racecourses with 12 races a day: 2 * 2 * 2
  // * 12 = 96.
  EXPECT_NE(r.out.find("96 races"), std::string::npos) << r.out;
  const std::string bytes = test::ReadAll(file);
  EXPECT_EQ(bytes.substr(0, 2), "YS");
  // The last record is closed by a line end too, so files of whole records can be joined or split
  // at CRLF.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  // The CRLF in the search text ties RA7 to the start of a line; the same letters in the middle of
  // a record would not count.
  EXPECT_NE(bytes.find("\r\nRA7"), std::string::npos);
  // The seed picks the season.
  const std::string other = (dir / "other.txt").string();
  ASSERT_EQ(Tool({"generate", "--seed", "2", "--small", "--year", "2024", "--out", other}).code,
            kToolOk);
  EXPECT_NE(test::ReadAll(other), bytes);
}

TEST(ZelqTool, GenerateFolderWritesStoredFiles) {
  test::TempDir dir;
  const Outcome r =
      Tool({"generate-folder", "--year", "2023", "--out", dir.path().string(), "--small"});
  ASSERT_EQ(r.code, kToolOk) << r.err;
  EXPECT_TRUE(fs::is_directory(dir.path() / "stored/RACE"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "stored/DIFF"));
  EXPECT_TRUE(fs::is_directory(dir.path() / "stored/BLOD"));
}

// A span is one world: the file holds every season in turn, and the folder
// the stored files of each.
TEST(ZelqTool, GenerateWritesConsecutiveSeasons) {
  test::TempDir dir;
  const std::string file = (dir / "seasons.txt").string();
  const Outcome r = Tool({"generate", "--from", "2022", "--to", "2023", "--small", "--out", file});
  ASSERT_EQ(r.code, kToolOk) << r.err;
  // Two seasons of two weekends at two racecourses, 12 races a day (192),
  // and each season's international race abroad.
  EXPECT_NE(r.out.find("194 races"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("2022-2023"), std::string::npos) << r.out;
  const std::string bytes = test::ReadAll(file);
  EXPECT_EQ(bytes.substr(0, 2), "YS");
  // This must stop the test: find gives npos, the largest value, when the text is absent, and the
  // order check below would then pass for a file without a 2023 season.
  ASSERT_NE(bytes.find("RA72023"), std::string::npos);
  // The last 2022 race comes before the first 2023 race, so the seasons follow each other and are
  // not mixed.
  EXPECT_LT(bytes.rfind("RA72022"), bytes.find("RA72023"));
  // The temporary name used while writing must be gone once the command has succeeded.
  EXPECT_FALSE(fs::exists(file + ".zelq-tmp"));
  // Masters sent again are counted as masters, not as further horses.
  size_t masters = 0;
  std::set<std::string> horses;
  for (size_t at = 0; at < bytes.size();) {
    // Without a further CRLF find returns npos, and min cuts that to the end of the file, so a
    // last record without a line end is still read and the loop ends.
    const size_t end = std::min(bytes.find("\r\n", at), bytes.size());
    const std::string_view record = std::string_view(bytes).substr(at, end - at);
    if (record.starts_with("UM")) {
      ++masters;
      // The set keeps each KettoNum once, while masters counts every UM record, so a horse sent in
      // both seasons adds two masters and one horse.
      horses.emplace(jv::UmView(record)[jv::Um::KettoNum]);
    }
    at = end + 2;
  }
  // At least one horse must have been sent more than once. With equal counts the message check
  // below could not tell whether the tool had swapped the two numbers.
  ASSERT_LT(horses.size(), masters);
  EXPECT_NE(r.out.find(std::to_string(horses.size()) + " horses and " + std::to_string(masters) +
                       " horse masters"),
            std::string::npos)
      << r.out;

  const fs::path folder = dir / "jv";
  ASSERT_EQ(Tool({"generate-folder", "--from", "2022", "--to", "2023", "--small", "--out",
                  folder.string()})
                .code,
            kToolOk);
  std::map<std::string, int> years;
  // Characters 2 to 5 of a stored file's name are its year, after a two-letter kind, so the map
  // ends up with one entry for each season found.
  for (const auto& e : fs::directory_iterator(folder / "stored/DIFF"))
    ++years[e.path().filename().string().substr(2, 4)];
  EXPECT_EQ(years.size(), 2u);
  EXPECT_TRUE(fs::is_directory(folder / "stored/HOSE"));
}

TEST(ZelqTool, BadArgumentsFailWithAMessage) {
  test::TempDir dir;
  const std::string out = (dir / "x.txt").string();
  // The message is a fragment searched for in the error stream, so the wording around it may
  // change without touching the table.
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "usage"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"generate"}, "--year is required"},
      {{"generate", "--year", "2024"}, "--out is required"},
      {{"generate", "--year", "20x4", "--out", out}, "--year must be"},
      {{"generate", "--year", "1989", "--out", out}, "--year must be"},
      {{"generate", "--year", "2100", "--out", out}, "--year must be"},
      {{"generate", "--out", out, "--year"}, "--year needs a value"},
      {{"generate", "--year", "2024", "--year", "2023", "--out", out}, "given twice"},
      {{"generate", "--year", "2024", "--out", out, "--large"}, "unknown argument '--large'"},
      {{"generate", "--year", "2024", "--out", out, "--seed", "-1"}, "--seed must be"},
      {{"generate", "--year", "2024", "--out", ""}, "--out must not be empty"},
      {{"generate-folder", "--year", "2024"}, "--out is required"},
      {{"generate", "--from", "2020", "--out", out}, "--from and --to go together"},
      {{"generate", "--year", "2020", "--from", "2020", "--to", "2021", "--out", out}, "not both"},
      {{"generate", "--from", "2021", "--to", "2020", "--out", out},
       "--to must not be before --from"},
      {{"generate", "--from", "1980", "--to", "2020", "--out", out}, "--from must be a year"},
  };
  for (const Case& c : cases) {
    const Outcome r = Tool(c.args);
    EXPECT_EQ(r.code, kToolBadUsage) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  // Most cases pass this path as --out. None of them may create it, so the arguments have to be
  // checked before the target is opened.
  EXPECT_FALSE(fs::exists(out));
}

TEST(ZelqTool, UnwritableTargetFails) {
  test::TempDir dir;
  const std::string file = (dir / "no" / "such" / "folder" / "x.txt").string();
  const Outcome r = Tool({"generate", "--year", "2024", "--small", "--out", file});
  EXPECT_EQ(r.code, kToolFailed);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
  // A span of seasons must report an unwritable target in the same way as a single year does.
  const Outcome span =
      Tool({"generate", "--from", "2023", "--to", "2024", "--small", "--out", file});
  EXPECT_EQ(span.code, kToolFailed);
  EXPECT_NE(span.err.find("cannot write"), std::string::npos) << span.err;
  // A regular file stands where generate-folder needs a folder, so the folder cannot be made.
  test::WriteAll(dir / "file", "x");
  const Outcome f =
      Tool({"generate-folder", "--year", "2024", "--small", "--out", (dir / "file").string()});
  EXPECT_EQ(f.code, kToolFailed);
  EXPECT_NE(f.err.find("cannot create folder"), std::string::npos) << f.err;
}

// The sample's standard times: every race of the generated season has its
// course's time in the data folder's standard-time file, as the program
// reads it.
TEST(ZelqTool, GenerateFolderWritesTheStandardTimesOfItsCourses) {
  test::TempDir dir;
  // The year before the current one in UTC, so a run in 2025 generates 2024. The command and the
  // tally below must use the same year.
  const int year = static_cast<int>(
      std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(
                                      std::chrono::system_clock::now()))
          .year()) - 1;
  const std::string data = (dir / "DATA").string();
  const Outcome r = Tool({"generate-folder", "--year", std::to_string(year), "--small", "--out",
                          (dir / "jv").string(), "--standard-times", data});
  ASSERT_EQ(r.code, kToolOk) << r.err;
  devtools::StandardTimeTally tally;
  // The expected times come from generating the season a second time. This relies on the generator
  // giving the same season for the same options, and on the command using the default seed when
  // none is named.
  tally.Add(devtools::GenerateSeason(year, devtools::SeasonOptions{.small = true}));
  const std::map<std::string, int> times = tally.Times();
  // One entry for each of the 96 races, not one for each course: races of the same course have
  // separate keys with the same time.
  ASSERT_EQ(times.size(), 96u);
  std::ostringstream messages;
  HeadlessVlm session(data, messages);
  // The tables must be loaded from the data folder before GetRaceStx is asked for a time.
  session.vlm().LoadStxTables();
  for (const auto& [key, time] : times) {
    // Two zeros would satisfy the equality below, so the time has to be positive as well.
    EXPECT_GT(time, 0) << key;
    EXPECT_EQ(session.vlm().GetRaceStx(key), time) << key;
  }
  // Reading the file back must not have made the session report anything.
  EXPECT_EQ(messages.str(), "");

  // A data folder that cannot be made fails the command.
  test::WriteAll(dir / "file", "x");
  const Outcome f = Tool({"generate-folder", "--year", std::to_string(year), "--small", "--out",
                          (dir / "jv2").string(), "--standard-times", (dir / "file").string()});
  EXPECT_EQ(f.code, kToolFailed);
  EXPECT_NE(f.err.find("zelq-tool generate-folder: "), std::string::npos) << f.err;
}

TEST(ZelqTool, RegisterStoresFilesIntoADataFolder) {
  test::TempDir dir;
  fs::create_directories(dir / "DATA");
  const std::string season = (dir / "season.txt").string();
  ASSERT_EQ(Tool({"generate", "--year", "2024", "--small", "--out", season}).code, kToolOk);
  // One line of an unknown record kind and one empty line. Both are counted, which gives the "0 of
  // 2" below, and neither makes the command fail.
  test::WriteAll(dir / "few.txt", "QQ bad line\r\n\r\n");
  const Outcome r = Tool(
      {"register", "--data-folder", (dir / "DATA").string(), season, (dir / "few.txt").string()});
  ASSERT_EQ(r.code, kToolOk) << r.err;
  EXPECT_NE(r.out.find("few.txt: 0 of 2 lines registered"), std::string::npos) << r.out;
  // Starts the backward search before the final line end and so finds the one in front of the last
  // line. The total line begins one character later, and stoll reads the number it opens with.
  const size_t total = r.out.rfind('\n', r.out.size() - 2);
  const long long registered = std::stoll(r.out.substr(total + 1));
  EXPECT_GT(registered, 0) << r.out;
  EXPECT_TRUE(fs::exists(dir / "DATA" / "ZEL_KISI.DAT"));
  EXPECT_TRUE(fs::exists(dir / "DATA" / "KISI.DAT"));
}

// Every file of a folder with its bytes, by relative path.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  // Directories themselves are skipped, so an empty subfolder does not show up in a comparison of
  // two results.
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (e.is_regular_file())
      files[fs::relative(e.path(), folder).string()] = test::ReadAll(e.path());
  }
  return files;
}

TEST(ZelqTool, RegisteringAFileTwiceLeavesTheStoreOfOneRun) {
  test::TempDir dir;
  const std::string season = (dir / "season.txt").string();
  ASSERT_EQ(Tool({"generate", "--year", "2024", "--small", "--out", season}).code, kToolOk);
  fs::create_directories(dir / "once");
  fs::create_directories(dir / "twice");
  ASSERT_EQ(Tool({"register", "--data-folder", (dir / "once").string(), season}).code, kToolOk);
  for (int i = 0; i < 2; ++i) {
    const Outcome r = Tool({"register", "--data-folder", (dir / "twice").string(), season});
    ASSERT_EQ(r.code, kToolOk) << r.err;
  }
  const auto once = FolderFiles(dir / "once");
  const auto twice = FolderFiles(dir / "twice");
  // Guards against two nearly empty folders passing as equal.
  EXPECT_GT(once.size(), 10u);
  // Equal sizes, together with every path of one folder being found in the other, prove that both
  // hold the same set of files.
  ASSERT_EQ(twice.size(), once.size());
  // The comparison sits inside EXPECT_TRUE so that a failure prints the path and not the bytes of
  // two data files.
  for (const auto& [path, bytes] : once) EXPECT_TRUE(twice.at(path) == bytes) << path;
}

TEST(ZelqTool, RegisterNamesRefusedLinesAndFailsWhenAStoreFileCannotBeWritten) {
  test::TempDir dir;
  const std::string season = (dir / "season.txt").string();
  ASSERT_EQ(Tool({"generate", "--year", "2024", "--small", "--out", season}).code, kToolOk);
  const std::string bytes = test::ReadAll(season);
  // Skips the CRLF that was searched for along with UM, so the offset points at the record's first
  // character.
  const size_t um = bytes.find("\r\nUM") + 2;
  // A horse record one byte short, then a good one, with LF line ends.
  const std::string good = bytes.substr(um, bytes.find("\r\n", um) - um);
  test::WriteAll(dir / "few.txt", good.substr(0, good.size() - 1) + "\n" + good + "\n");
  fs::create_directories(dir / "DATA");
  const Outcome few =
      Tool({"register", "--data-folder", (dir / "DATA").string(), (dir / "few.txt").string()});
  // A refused line is reported but does not fail the command; a record that could not be stored
  // does, as the second half of this test shows.
  EXPECT_EQ(few.code, kToolOk) << few.err;
  EXPECT_NE(few.out.find("few.txt: 1 of 2 lines registered, 1 refused, 0 failed"),
            std::string::npos)
      << few.out;
  EXPECT_NE(few.err.find("few.txt:1: refused, shorter than its layout: UM"), std::string::npos)
      << few.err;

  // The jockey master replaced by a folder: its records cannot be stored.
  fs::create_directories(dir / "BROKEN" / "ZEL_KISI.DAT");
  const Outcome broken = Tool({"register", "--data-folder", (dir / "BROKEN").string(), season});
  EXPECT_EQ(broken.code, kToolFailed);
  // The leading space matters: " 10 failed" does not contain " 0 failed", so the check trips on a
  // count of zero and not on any count ending in 0.
  EXPECT_EQ(broken.out.find(" 0 failed"), std::string::npos) << broken.out;
  EXPECT_NE(broken.err.find("ZEL_KISI.DAT"), std::string::npos) << broken.err;
}

TEST(ZelqTool, WritingCommandsRefuseAFolderAnotherProcessWrites) {
  test::TempDir dir;
  const std::string season = (dir / "season.txt").string(), data = (dir / "data").string();
  const std::string jv = (dir / "jv").string();
  ASSERT_EQ(Tool({"generate", "--year", "2024", "--small", "--out", season}).code, kToolOk);
  ASSERT_EQ(Tool({"generate-folder", "--year", "2024", "--small", "--out", jv}).code, kToolOk);
  fs::create_directories(data);
  // Another process writing the folder (a registration of the window).
  int ready[2];
  // The pipe carries one byte from the child once it has tried to take the lock, so the parent
  // does not run the commands too early.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // The lock lives on the child's stack. The endless pause below keeps it from being released
    // until the child is killed.
    FolderWriterLock lock;
    const char c = lock.Take(data) == FolderWriterLock::Outcome::kTaken ? 'y' : 'n';
    // _exit leaves the child at once, without running the exit handlers and flushing the buffers
    // it copied from the test process.
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char c = 0;
  // Blocks until the child has reported; 'y' means that it holds the lock.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  const std::vector<std::vector<std::string>> commands = {
      {"register", "--data-folder", data, season},
      {"jv-register", "--jv-folder", jv, "--data-folder", data, "--mode", "setup"}};
  for (const auto& args : commands) {
    const Outcome r = Tool(args);
    EXPECT_EQ(r.code, kToolFailed) << args[0];
    EXPECT_NE(r.err.find("data folder '" + data + "' is being written by process " +
                         std::to_string(other)),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    // Checked while the child still holds the lock, so this also shows that the lock itself keeps
    // no file in the data folder.
    EXPECT_TRUE(fs::is_empty(data)) << args[0];
  }
  ::kill(other, SIGKILL);
  ::waitpid(other, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // The same command that was refused succeeds once the child is dead and reaped: the lock goes
  // with its process and needs no cleaning up.
  EXPECT_EQ(Tool(commands[0]).code, kToolOk);
}

TEST(ZelqTool, RegisterRefusesMissingFilesAndFolders) {
  test::TempDir dir;
  // An empty file that does exist, so that each case fails for its own reason and not for want of
  // an input.
  test::WriteAll(dir / "x.txt", "");
  const std::string data = dir.path().string(), file = (dir / "x.txt").string();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"register", file}, kToolBadUsage, "--data-folder is required"},
      {{"register", "--data-folder", data}, kToolBadUsage, "name at least one JV-Data file"},
      {{"register", "--data-folder", (dir / "none").string(), file}, kToolFailed, "does not exist"},
      {{"register", "--data-folder", data, file, (dir / "none.txt").string()},
       kToolFailed,
       "none.txt' does not exist"},
      {{"register", "--data-folder", data, "--small", file}, kToolBadUsage, "unknown argument"},
  };
  // Mistakes in the command line give kToolBadUsage; well-formed arguments that name a missing
  // file or folder give kToolFailed.
  for (const Case& c : cases) {
    const Outcome r = Tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ZelqTool, JvRegisterRegistersAGeneratedFolderAndThenOnlyWhatIsNew) {
  test::TempDir dir;
  const std::string jv = (dir / "jv").string(), data = (dir / "data").string();
  std::filesystem::create_directories(data);
  ASSERT_EQ(Tool({"generate-folder", "--year", "2024", "--out", jv, "--small"}).code, kToolOk);

  const Outcome setup =
      Tool({"jv-register", "--jv-folder", jv, "--data-folder", data, "--mode", "setup"});
  ASSERT_EQ(setup.code, kToolOk) << setup.err;
  // The line ends on both sides make this a whole line, so a count such as 196 or 960 would not
  // match.
  EXPECT_NE(setup.out.find("\nRA 96\n"), std::string::npos) << setup.out;
  EXPECT_NE(setup.out.find(" 0 refused"), std::string::npos) << setup.out;
  // The WIN5 of the season's two Sundays.
  EXPECT_NE(setup.out.find("\nWF 2\n"), std::string::npos) << setup.out;
  for (const char* day : {"WF240107.DAT", "WF240114.DAT"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "W5_DATA" / "2024" / day)) << day;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "Setup.log"));
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "ZELQ.INI"));

  const Outcome again =
      Tool({"jv-register", "--jv-folder", jv, "--data-folder", data, "--mode", "differential"});
  ASSERT_EQ(again.code, kToolOk) << again.err;
  // A position of 0 means that the output opens with these counts: the folder has not changed
  // since the setup run, so no file is taken again.
  EXPECT_EQ(again.out.find("0 registered, 0 refused, 0 failed, 0 files"), 0u) << again.out;
}

TEST(ZelqTool, JvRegisterFailsWhileAStoreFileCannotBeWrittenAndKeepsTheFromTime) {
  test::TempDir dir;
  const std::string jv = (dir / "jv").string(), data = (dir / "data").string();
  ASSERT_EQ(Tool({"generate-folder", "--year", "2024", "--out", jv, "--small"}).code, kToolOk);
  // The trainer master replaced by a folder: its records cannot be stored.
  std::filesystem::create_directories(dir / "data" / "ZEL_CHOK.DAT");
  const std::vector<std::string> args = {"jv-register", "--jv-folder", jv,     "--data-folder",
                                         data,          "--mode",      "setup"};
  const Outcome failed = Tool(args);
  EXPECT_EQ(failed.code, kToolFailed);
  EXPECT_EQ(failed.out.find(" 0 failed"), std::string::npos) << failed.out;
  // A run with failed records must not move the from-time on, or a later differential run could
  // pass over the records that were not stored.
  EXPECT_NE(failed.out.find("next from-time (none)"), std::string::npos) << failed.out;
  EXPECT_NE(failed.err.find("could not be stored"), std::string::npos) << failed.err;

  // remove deletes a directory only when it is empty and throws otherwise, so this line also fails
  // if something was written inside it.
  std::filesystem::remove(dir / "data" / "ZEL_CHOK.DAT");
  const Outcome again = Tool(args);
  ASSERT_EQ(again.code, kToolOk) << again.err;
  EXPECT_NE(again.out.find(" 0 failed"), std::string::npos) << again.out;
  // With the obstacle gone, the same arguments store everything, and now a from-time is set.
  EXPECT_EQ(again.out.find("next from-time (none)"), std::string::npos) << again.out;
}

TEST(ZelqTool, JvRegisterRefusesBadArguments) {
  test::TempDir dir;
  // The folder exists but is empty. It passes as a data folder, while as a JV folder it lacks both
  // the stored and the realtime subfolder, which is what the last case checks.
  const std::string d = dir.path().string();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"jv-register", "--jv-folder", d, "--data-folder", d}, kToolBadUsage, "--mode is required"},
      {{"jv-register", "--jv-folder", d, "--data-folder", d, "--mode", "fast"},
       kToolBadUsage,
       "--mode must be"},
      {{"jv-register", "--jv-folder", d, "--data-folder", d + "/none", "--mode", "setup"},
       kToolFailed,
       "does not exist"},
      {{"jv-register", "--jv-folder", d, "--data-folder", d, "--mode", "setup"},
       kToolFailed,
       "holds no stored or realtime folder"},
  };
  for (const Case& c : cases) {
    const Outcome r = Tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(ZelqTool, HelpListsEveryCommand) {
  const Outcome r = Tool({"--help"});
  EXPECT_EQ(r.code, kToolOk);
  // The names come from the command table itself, so a command added there is checked without a
  // change to this test.
  for (const ToolCommand& c : ToolCommands()) EXPECT_NE(r.out.find(c.name), std::string::npos);
}

}  // namespace
}  // namespace zelq::tools

/*
 * Drives the command line tool in-process, from generating a season folder to registering it in a
 * data folder, and checks exit codes and messages. Tool() captures both output streams, so a test
 * sees what a user would. The good path registers the same folder twice, and the second run must
 * find nothing new.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace zelq::tools {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunZelqTool(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(JvRegisterCommand, RegistersAGeneratedFolderAndThenOnlyWhatIsNew) {
  test::TempDir dir;
  const std::string jv = (dir / "jv").string(), data = (dir / "data").string();
  // The data folder has to exist beforehand: the command refuses a missing one, as the
  // bad-argument cases show.
  std::filesystem::create_directories(data);
  ASSERT_EQ(Tool({"generate-folder", "--year", "2024", "--out", jv, "--small"}).code, kToolOk);

  const Outcome setup = Tool({"jv-register", "--jv-folder", jv, "--data-folder", data, "--mode", "setup"});
  ASSERT_EQ(setup.code, kToolOk) << setup.err;
  // The line breaks on both sides keep 96 from matching inside a longer number such as 960.
  EXPECT_NE(setup.out.find("\nRA 96\n"), std::string::npos) << setup.out;
  // The leading blank matters: without it "10 refused" would match too.
  EXPECT_NE(setup.out.find(" 0 refused"), std::string::npos) << setup.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "Setup.log"));
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "ZELQ.INI"));

  const Outcome again =
      Tool({"jv-register", "--jv-folder", jv, "--data-folder", data, "--mode", "differential"});
  ASSERT_EQ(again.code, kToolOk) << again.err;
  // Position 0 means that the output starts with this text, not merely that it contains it.
  EXPECT_EQ(again.out.find("0 registered, 0 refused, 0 files"), 0u) << again.out;
}

TEST(JvRegisterCommand, BadArgumentsFailWithAMessage) {
  test::TempDir dir;
  const std::string d = dir.path().string();
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  } cases[] = {
      {{"jv-register", "--jv-folder", d, "--data-folder", d}, kToolBadUsage, "--mode is required"},
      {{"jv-register", "--jv-folder", d, "--data-folder", d, "--mode", "fast"}, kToolBadUsage,
       "--mode must be"},
      {{"jv-register", "--jv-folder", d, "--data-folder", d + "/none", "--mode", "setup"},
       kToolFailed, "does not exist"},
      {{"jv-register", "--jv-folder", d, "--data-folder", d, "--mode", "setup"}, kToolFailed,
       "holds no stored or realtime folder"},
  };
  // The last case passes an existing but empty folder, so it gets past the path checks and fails
  // on the contents.
  for (const Case& c : cases) {
    const Outcome r = Tool(c.args);
    EXPECT_EQ(r.code, c.code) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace zelq::tools

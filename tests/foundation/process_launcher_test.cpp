/*
 * Checks how a command line is cut into a program and its arguments, and how it is then handed to
 * the installed launcher. A recording launcher stands in for the real one, so no process starts
 * and the test itself decides when the program ends. The launcher is shared state that each test
 * must restore.
 */
#include "foundation/process_launcher.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(SplitCommandLine, BlanksSeparateQuotesGroup) {
  const struct {
    std::string line;
    std::vector<std::string> parts;
  } cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  \"/opt/my prog\"  \"x y\" z ", {"/opt/my prog", "x y", "z"}},
      {"p \"\"", {"p", ""}},
      {"p a;rm -rf $(x)&", {"p", "a;rm", "-rf", "$(x)&"}},
      {"", {}},
      {"   ", {}},
  };
  // Shell signs such as ; and $( ) stay ordinary characters, and an empty pair of quotes still
  // yields an argument.
  for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.parts) << c.line;
}

struct Recorder : ProcessLauncher {
  bool StartProgram(const std::string& p, const std::vector<std::string>& a,
                    std::function<void(int)> f) override {
    program = p;
    args = a;
    finished = std::move(f);
    return ok;
  }
  bool StartProgramIn(const std::string&, const std::string&) override { return false; }
  bool OpenUrl(const std::string&) override { return false; }
  bool OpenLocalFile(const std::string&) override { return false; }
  std::string program;
  std::vector<std::string> args;
  std::function<void(int)> finished;
  bool ok = true;
};

TEST(RunProgramAndWait, StartsWithAnArgumentListAndReturnsAtOnce) {
  Recorder r;
  // The earlier launcher is kept because r dies with this test and must not stay installed.
  ProcessLauncher* before = SetLauncher(&r);
  int ended = -1;
  EXPECT_TRUE(RunProgramAndWait("tool \"a b\" c", [&](int code) { ended = code; }));
  EXPECT_EQ(r.program, "tool");
  EXPECT_EQ(r.args, (std::vector<std::string>{"a b", "c"}));
  EXPECT_EQ(ended, -1);  // still running: the caller was not held up
  // Ending the program by hand shows that the exit code reaches the caller's callback.
  r.finished(3);
  EXPECT_EQ(ended, 3);
  EXPECT_FALSE(RunProgramAndWait("  "));
  r.ok = false;
  EXPECT_FALSE(RunProgramAndWait("missing"));
  SetLauncher(before);
  EXPECT_FALSE(RunProgramAndWait("tool"));  // no launcher: nothing starts
}

}  // namespace
}  // namespace zelq

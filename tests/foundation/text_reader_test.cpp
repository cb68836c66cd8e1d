/*
 * Checks reading a log line by line, skipping ahead to a line by its beginning, and recognising
 * the heading of a race meeting. The fixture writes the bytes to a real file, opens it through
 * InputTextFile and pulls lines until ReadTextLine gives false. That false means the end of the
 * file or a failed read alike, so CloseTextFile has to be asked afterwards which it was; the last
 * test stages such a failure with its own file system.
 */
#include "foundation/text_reader.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/temp_dir.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class TextReaderTest : public test::VlmTest {
 protected:
  // Gives back the name in CP932, the form Open takes. Each call replaces the same log.txt.
  std::string Write(const std::string& bytes) {
    const auto path = env_.dir() / "log.txt";
    test::WriteAll(path, bytes);
    return PathToSjis(path);
  }
  // Reads the file to its end and also checks that the end is reported and the close succeeds, so
  // each use covers the whole life of a reader.
  std::vector<std::string> Lines(const std::string& bytes) {
    InputTextFile f;
    EXPECT_TRUE(f.Open(Write(bytes)));
    std::vector<std::string> lines;
    for (std::string line; ReadTextLine(f, &line);) lines.push_back(line);
    EXPECT_TRUE(f.AtEnd());
    EXPECT_TRUE(CloseTextFile(f));
    return lines;
  }
};

TEST_F(TextReaderTest, ReadsLinesWithEveryLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(Lines("a\r\n\r\nb\r\n"), (V{"a", "", "b"}));
  EXPECT_EQ(Lines(""), V{});
  // A line longer than one read, and a CR LF split between two reads.
  const std::string longLine(8191, 'x');
  // The CR is byte 8192 and the LF byte 8193. Taken as two line ends, they would put an empty line
  // before "z".
  EXPECT_EQ(Lines(longLine + "\r\nz"), (V{longLine, "z"}));
  EXPECT_EQ(Lines(std::string(20000, 'y') + "\n"), (V{std::string(20000, 'y')}));
}

TEST_F(TextReaderTest, MissingOrClosedFileReadsNothing) {
  InputTextFile f;
  EXPECT_FALSE(f.Open(PathToSjis(env_.dir() / "none.txt")));
  EXPECT_FALSE(f.Open(""));
  std::string line = "old";
  // Reading without an open file fails quietly and clears the old line.
  EXPECT_FALSE(ReadTextLine(f, &line));
  EXPECT_EQ(line, "");
  EXPECT_EQ(SkipToLineStartingWith("-", f), "");
}

TEST_F(TextReaderTest, SkipToLineFoldsCaseAndDropsRunnerIds) {
  const std::string sep(42, '-');
  InputTextFile f;
  ASSERT_TRUE(f.Open(Write("head\r\n" + sep + "\r\nRX202406010501010101abcDEF tail\r\nnothing\r\n")));
  // Each search goes on from where the one before stopped, so the order of these calls follows the
  // order of the lines.
  EXPECT_EQ(SkipToLineStartingWith(sep, f), sep);
  // The RX and its 18 digits are dropped before comparing, and the line comes back without them
  // but in its own case.
  EXPECT_EQ(SkipToLineStartingWith("ABCdef", f), "abcDEF tail");
  EXPECT_EQ(SkipToLineStartingWith("zzz", f), "");  // to the end
  std::string line;
  // The search that found nothing has used up the rest of the file.
  EXPECT_FALSE(ReadTextLine(f, &line));
  EXPECT_TRUE(CloseTextFile(f));
}

TEST_F(TextReaderTest, MatchesTheMeetingHeading) {
  // Nakayama (06), 2024, meeting 1, day 2, race 11.
  const std::string key = "0624120B";
  // rest is what follows the first "[", so "[x[y" leaves "x[y", and it is empty without a bracket.
  // Full-width digits, leading zeros and spaces do not matter. A date may be absent, but one that
  // is there has to be January 5.
  struct Case {
    std::string line;
    bool match;
    std::string rest;
  } cases[] = {
      {SJ(u8"中山2024年1回2日目 [予想A]"), true, SJ(u8"予想A]")},
      {SJ(u8"　 中山 ２０２４年 １回 ２日目"), true, ""},
      {SJ(u8"中山2024年01回02日目 1月5日 [x[y"), true, "x[y"},
      {SJ(u8"中山２０２４年１回２日目１月５日[z"), true, "z"},
      {SJ(u8"中山2024年1回2日目 1月6日 [x"), false, ""},   // another day
      {SJ(u8"中山2024年1回3日目 [x"), false, ""},
      {SJ(u8"中山24年1回2日目 [x"), false, ""},            // two-digit year
      {SJ(u8"東京2024年1回2日目 [x"), false, ""},
      {SJ(u8"中山2024年1回"), false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    std::string line = c.line;
    EXPECT_EQ(MatchKaisaiHeaderLine(line, key, "01", "05"), c.match) << c.line;
    // A line that does not match must come back unchanged.
    EXPECT_EQ(line, c.match ? c.rest : c.line) << c.line;
  }
  // Logs of some programs carry the two-digit year: read only when asked for.
  struct TwoDigit {
    std::string line;
    bool match;
  } twoDigit[] = {
      {SJ(u8"中山24年1回2日目 1月5日 [p"), true},
      {SJ(u8" 中山 ２４年１回２日目[p"), true},
      {SJ(u8"中山2024年1回2日目 [p"), true},
      {SJ(u8"中山25年1回2日目 [p"), false},   // another year
      {SJ(u8"中山024年1回2日目 [p"), false},  // neither form
      {SJ(u8"中山4年1回2日目 [p"), false},
  };
  for (const TwoDigit& c : twoDigit) {
    std::string line = c.line;
    // This mode accepts the year as 2024 or 24 and nothing in between: three digits or one are
    // refused.
    EXPECT_EQ(MatchKaisaiHeaderLine(line, key, "01", "05", HeadingYear::FourOrTwoDigits), c.match)
        << c.line;
    EXPECT_EQ(line, c.match ? "p" : c.line) << c.line;
  }
  // This heading fits the full key; it is refused because "06" is too short to hold the year,
  // meeting and day.
  std::string shortKey = SJ(u8"中山2024年1回2日目");
  EXPECT_FALSE(MatchKaisaiHeaderLine(shortKey, "06", "01", "05"));
}

// A file system whose opened files fail on their first read.
class FailingReads final : public FileSystem {
 public:
  // Opening works for a file that exists, so the failure comes at the first read; a missing file
  // still gives ENOENT as usual.
  IoStatus OpenForRead(const std::filesystem::path& p, std::unique_ptr<SequentialFile>* out) override {
    struct Broken final : SequentialFile {
      IoStatus Read(size_t, std::string* s) override {
        s->clear();
        return IoStatus::FromErrno(EIO);
      }
    };
    if (!RealFileSystem().Stat(p).exists) return IoStatus::FromErrno(ENOENT);
    *out = std::make_unique<Broken>();
    return IoStatus::Ok();
  }
  // From here on each call goes to the real file system unchanged.
  IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode m,
                        std::unique_ptr<WritableFile>* out) override {
    return RealFileSystem().OpenForWrite(p, m, out);
  }
  IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode m,
                            std::unique_ptr<RandomAccessFile>* out) override {
    return RealFileSystem().OpenRandomAccess(p, m, out);
  }
  IoStatus Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
    return RealFileSystem().Rename(a, b);
  }
  IoStatus Remove(const std::filesystem::path& p) override { return RealFileSystem().Remove(p); }
  IoStatus CreateFolders(const std::filesystem::path& p) override { return RealFileSystem().CreateFolders(p); }
  FileStat Stat(const std::filesystem::path& p) override { return RealFileSystem().Stat(p); }
  IoStatus SetReadOnly(const std::filesystem::path& p, bool r) override {
    return RealFileSystem().SetReadOnly(p, r);
  }
  IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* n) override {
    return RealFileSystem().ListFolder(p, n);
  }
};

TEST_F(TextReaderTest, FailedReadIsReportedAtClose) {
  const std::string name = Write("a\r\nb\r\n");
  FailingReads failing;
  env_.vlm().set_files(&failing);
  InputTextFile f;
  ASSERT_TRUE(f.Open(name));
  std::string line;
  // To the caller this looks like the end of the file; just the false from the close tells them
  // apart.
  EXPECT_FALSE(ReadTextLine(f, &line));
  EXPECT_FALSE(CloseTextFile(f));
  // The environment holds a pointer to the local object and has to let go of it before the test
  // returns.
  env_.vlm().set_files(nullptr);
}

}  // namespace
}  // namespace zelq

#include "foundation/line_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/byte_buffer.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

std::vector<std::string> ReadLines(FileSystem& fs, const std::filesystem::path& p, size_t piece,
                                   IoStatus* status = nullptr) {
  LineFileReader reader(fs, p, piece);
  std::vector<std::string> lines;
  if (!reader.Open().ok()) return {"<not opened>"};
  std::string_view line;
  while (reader.Next(&line)) lines.emplace_back(line);
  if (status != nullptr) *status = reader.status();
  return lines;
}

TEST(LineFileReader, SplitsAsTheWholeTextIsSplitWhereverThePiecesEnd) {
  // Every piece size puts a piece end somewhere else: between CR and LF,
  // right after a CR at the end of the file, inside a line.
  const std::string_view texts[] = {
      "",
      "a",
      "a\r\n",
      "a\r\nb",
      "a\n\nb\n",
      "a\rb\r",
      "\r\n\r\n",
      "a\n\r\nb",
      "a\r\rb\r\n",
      "a\r",
      std::string_view("x\0y\xff\x81\r\nz", 8),
      "H1line one is long\r\nSEtwo\r\n\r\nthree without an end",
  };
  test::TempDir dir;
  for (const std::string_view text : texts) {
    test::WriteAll(dir / "f.txt", std::string(text));
    std::vector<std::string> expected;
    for (const std::string_view v : SplitTextLineViews(text)) expected.emplace_back(v);
    // The machine's file system, and another over it (here one that fails
    // nothing).
    test::FaultyFileSystem other;
    for (FileSystem* fs : {&RealFileSystem(), static_cast<FileSystem*>(&other)}) {
      for (const size_t piece : {1, 2, 3, 5, 4096, 0}) {
        EXPECT_EQ(ReadLines(*fs, dir / "f.txt", piece), expected)
            << "text " << text << ", piece " << piece << (fs == &other ? ", other" : ", machine's");
      }
      int count = -1;
      ASSERT_TRUE(CountFileLines(*fs, dir / "f.txt", &count).ok());
      EXPECT_EQ(count, static_cast<int>(expected.size())) << text;
    }
  }
}

TEST(LineFileReader, WalksPiecesOfManyLinesAndLinesLongerThanAPiece) {
  // Lines of every length up to several pieces, their ends mixed, so pieces
  // start inside lines and between CR and LF.
  std::string text;
  const std::string_view ends[] = {"\r\n", "\n", "\r"};
  for (int i = 0; i < 400; ++i) {
    text.append(static_cast<size_t>(i * 977 % 23000), static_cast<char>('A' + i % 26));
    text.append(ends[i % 3]);
  }
  test::TempDir dir;
  test::WriteAll(dir / "f.txt", text);
  std::vector<std::string> expected;
  for (const std::string_view v : SplitTextLineViews(text)) expected.emplace_back(v);
  test::FaultyFileSystem other;
  for (FileSystem* fs : {&RealFileSystem(), static_cast<FileSystem*>(&other)}) {
    for (const size_t piece : {size_t{4096}, size_t{5000}, size_t{3}, size_t{0}}) {
      EXPECT_EQ(ReadLines(*fs, dir / "f.txt", piece), expected) << piece;
    }
  }
}

TEST(LineFileReader, AFileThatShrinksWhileReadFailsAndOneThatGrowsIsReadOn) {
  test::TempDir dir;
  const std::string line(999, 'x');
  std::string text;
  for (int i = 0; i < 10; ++i) text += line + "\r\n";
  test::WriteAll(dir / "f.txt", text);
  std::string_view got;
  {
    LineFileReader reader(RealFileSystem(), dir / "f.txt", 4096);
    ASSERT_TRUE(reader.Open().ok());
    ASSERT_TRUE(reader.Next(&got));
    // Cut inside the 7th line, past the piece the reader holds: the whole
    // lines before the cut are given, the cut one is not.
    std::filesystem::resize_file(dir / "f.txt", 6 * 1001 + 500);
    std::vector<std::string> rest;
    while (reader.Next(&got)) rest.emplace_back(got);
    EXPECT_FALSE(reader.status().ok());
    EXPECT_EQ(rest, std::vector<std::string>(5, line));
  }
  test::WriteAll(dir / "f.txt", text);
  {
    LineFileReader reader(RealFileSystem(), dir / "f.txt", 4096);
    ASSERT_TRUE(reader.Open().ok());
    ASSERT_TRUE(reader.Next(&got));
    std::filesystem::resize_file(dir / "f.txt", text.size() + 7);
    int lines = 1;
    while (reader.Next(&got)) ++lines;
    EXPECT_EQ(lines, 11);
    EXPECT_EQ(got.size(), 7u);  // the grown part: zero bytes
  }
}

TEST(LineFileReader, OpenAgainStartsOverAndMissingFileIsNotFound) {
  test::TempDir dir;
  test::WriteAll(dir / "f.txt", "one\r\ntwo\r\n");
  LineFileReader reader(RealFileSystem(), dir / "f.txt", 2);
  ASSERT_TRUE(reader.Open().ok());
  std::string_view line;
  ASSERT_TRUE(reader.Next(&line));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(reader.Open().ok());
  ASSERT_TRUE(reader.Next(&line));
  EXPECT_EQ(line, "one");

  LineFileReader missing(RealFileSystem(), dir / "none.txt");
  EXPECT_EQ(missing.Open().error, IoError::kNotFound);
  EXPECT_FALSE(missing.Next(&line));
  int count = 0;
  EXPECT_EQ(CountFileLines(RealFileSystem(), dir / "none.txt", &count).error, IoError::kNotFound);
  LineFileReader folder(RealFileSystem(), dir.path());
  EXPECT_FALSE(folder.Open().ok());
  EXPECT_FALSE(folder.Next(&line));
}

TEST(LineFileReader, EachOpenWalksTheFileAsItIsThen) {
  // An unchanged file walked again gives the same lines; a file changed,
  // grown or replaced since is read as it is now.
  std::string text;
  const std::string_view ends[] = {"\r\n", "\n", "\r"};
  for (int i = 0; text.size() < (size_t{37} << 20); ++i) {
    text.append(static_cast<size_t>(i * 7919 % 150000), static_cast<char>('a' + i % 26));
    text.append(ends[i % 3]);
  }
  text += "last";
  std::vector<std::string> expected;
  for (const std::string_view v : SplitTextLineViews(text)) expected.emplace_back(v);
  test::TempDir dir;
  const std::filesystem::path f = dir / "f.txt";
  test::WriteAll(f, text);
  LineFileReader reader(RealFileSystem(), f);
  auto walk = [&reader] {
    std::vector<std::string> lines;
    if (!reader.Open().ok()) return std::vector<std::string>{"<not opened>"};
    std::string_view line;
    while (reader.Next(&line)) lines.emplace_back(line);
    return lines;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(walk(), expected) << "walk " << i;

  // The same size, other bytes.
  text[5] = '\n';
  test::WriteAll(f, text);
  expected.clear();
  for (const std::string_view v : SplitTextLineViews(text)) expected.emplace_back(v);
  ASSERT_EQ(walk(), expected);
  EXPECT_EQ(walk(), expected);
  // Grown.
  text += "\r\nmore";
  test::WriteAll(f, text);
  expected.back() = "last";
  expected.emplace_back("more");
  EXPECT_EQ(walk(), expected);
  // Replaced by another file.
  test::WriteAll(dir / "g.txt", "other\r\nfile");
  std::filesystem::rename(dir / "g.txt", f);
  EXPECT_EQ(walk(), (std::vector<std::string>{"other", "file"}));
}

TEST(LineFileReader, ASystemFileOfNoSizeIsReadAllTheSame) {
  // The system's own files tell a size of 0 and have lines all the same.
  const std::filesystem::path status = "/proc/self/status";
  if (!std::filesystem::exists(status)) GTEST_SKIP() << "no " << status;
  const std::vector<std::string> lines = ReadLines(RealFileSystem(), status, 0);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_TRUE(lines.front().starts_with("Name:")) << lines.front();
}

TEST(LineFileReader, AFileCutWhileReadEndsWithAFailure) {
  test::TempDir dir;
  const std::string line(199, 'y');
  std::string text;
  for (int i = 0; i < 100000; ++i) text += line + "\r\n";  // 20 MB
  test::WriteAll(dir / "f.txt", text);
  constexpr size_t kPiece = size_t{64} << 10;
  for (const bool again : {false, true}) {
    LineFileReader reader(RealFileSystem(), dir / "f.txt", kPiece);
    ASSERT_TRUE(reader.Open().ok());
    std::string_view got;
    if (again) {
      // The second walk of the file, as a registration makes it.
      while (reader.Next(&got)) {
      }
      ASSERT_TRUE(reader.Open().ok());
    }
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(reader.Next(&got));
    // Another program writes the file anew.
    std::filesystem::resize_file(dir / "f.txt", 0);
    EXPECT_EQ(got, line);  // a line already given stays as it was
    // At most the lines of the piece read before the cut come, then the failure.
    int more = 0;
    while (reader.Next(&got)) ++more;
    EXPECT_FALSE(reader.status().ok()) << again;
    EXPECT_LE(static_cast<size_t>(more) * (line.size() + 2), kPiece) << again;
    test::WriteAll(dir / "f.txt", text);
  }
}

TEST(LineFileReader, AFailedReadEndsTheLinesWithTheFailure) {
  test::TempDir dir;
  test::WriteAll(dir / "f.txt", "one\r\ntwo\r\nthree\r\n");
  test::FaultyFileSystem fs;
  fs.readBudget = 7;  // "one", CR LF and "tw"
  IoStatus status;
  EXPECT_EQ(ReadLines(fs, dir / "f.txt", 3, &status), std::vector<std::string>{"one"});
  EXPECT_FALSE(status.ok());
}

TEST(ByteBuffer, KeepsItsBytesWhileGrowingFromHeapToMappedMemory) {
  ByteBuffer b;
  std::string expected;
  // Appends of uneven sizes run past the heap's limit and several remaps.
  for (int i = 0; expected.size() < (size_t{9} << 20); ++i) {
    const std::string piece(static_cast<size_t>(1000 + i * 37 % 5000), static_cast<char>('a' + i % 26));
    b.append(piece);
    expected += piece;
  }
  ASSERT_EQ(b.view(), expected);
  // Its own bytes appended while it grows.
  b.append(b.view().substr(0, 3 << 20));
  expected += expected.substr(0, 3 << 20);
  EXPECT_EQ(b.view(), expected);

  // Bytes a resize adds are zero, also where earlier bytes were cleared.
  b.clear();
  b.append("xyz");
  b.resize(5 << 20);
  EXPECT_EQ(b.view().substr(0, 3), "xyz");
  EXPECT_EQ(b.view().find_first_not_of('\0', 3), std::string_view::npos);

  ByteBuffer moved = std::move(b);
  EXPECT_EQ(moved.size(), size_t{5} << 20);
  EXPECT_TRUE(b.empty());
  moved.release();
  EXPECT_TRUE(moved.empty());
  moved.assign("again");
  EXPECT_EQ(moved.view(), "again");
}

TEST(ByteBuffer, GrowsIntoMemoryOtherBuffersGaveBack) {
  // Released large buffers are kept; a buffer growing after them is made of
  // their pages, also in several pieces, and keeps its own bytes each time.
  for (int round = 0; round < 2; ++round) {
    std::vector<ByteBuffer> given(5);
    for (size_t i = 0; i < given.size(); ++i) given[i].resize((i + 1) * (size_t{1} << 20) + 7);
    for (ByteBuffer& b : given) b.release();
    ByteBuffer grown;
    std::string expected;
    for (int i = 0; expected.size() < (size_t{20} << 20); ++i) {
      const std::string piece(size_t{300000} + static_cast<size_t>(i) * 77, static_cast<char>('A' + i % 26));
      grown.append(piece);
      expected += piece;
    }
    EXPECT_EQ(grown.view(), expected);
    grown.resize(expected.size() + 5);
    EXPECT_EQ(grown.view().substr(expected.size()), std::string_view("\0\0\0\0\0", 5));
  }
  ByteBuffer::ReleaseKept();
}

TEST(ByteBuffer, ReadsAWholeFileIntoItself) {
  test::TempDir dir;
  std::string big((size_t{3} << 20) + 11, 'x');
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>(i & 0xFF);
  test::WriteAll(dir / "big.bin", big);
  ByteBuffer back;
  back.append("stale");
  ASSERT_TRUE(ReadWholeFile(RealFileSystem(), dir / "big.bin", &back).ok());
  EXPECT_EQ(back.view(), big);
  // A large file is mapped: writing into the buffer leaves the file as it
  // was, and growing past it keeps every byte, also its own appended.
  ByteBuffer again;
  ASSERT_TRUE(ReadWholeFile(RealFileSystem(), dir / "big.bin", &again).ok());
  again.append(again.view().substr(5, 100));
  EXPECT_EQ(again.view(), big + big.substr(5, 100));
  back.data()[0] = '!';
  back.resize(big.size() + 3);
  EXPECT_EQ(test::ReadAll(dir / "big.bin"), big);
  back.append(std::string(size_t{2} << 20, 'z'));
  EXPECT_EQ(back.view().substr(1, big.size() - 1), std::string_view(big).substr(1));
  EXPECT_EQ(back.view()[0], '!');
  EXPECT_EQ(back.view().substr(big.size(), 3), std::string_view("\0\0\0", 3));
  EXPECT_EQ(back.size(), big.size() + 3 + (size_t{2} << 20));

  EXPECT_EQ(ReadWholeFile(RealFileSystem(), dir / "none", &back).error, IoError::kNotFound);
  EXPECT_TRUE(back.empty());
  // A small one is read; one that fits its last page exactly grows the same.
  for (const size_t size : {size_t{100}, size_t{64} << 10, size_t{4096} * 40}) {
    test::WriteAll(dir / "f.bin", big.substr(0, size));
    ASSERT_TRUE(ReadWholeFile(RealFileSystem(), dir / "f.bin", &back).ok());
    back.append("++");
    EXPECT_EQ(back.view(), big.substr(0, size) + "++") << size;
  }
}

}  // namespace
}  // namespace zelq

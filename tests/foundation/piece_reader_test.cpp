#include "foundation/piece_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zelq {
namespace {

using test::WriteAll;

// A file whose byte at i tells i (and the file's mark), so that a piece from
// the wrong place or the wrong file shows.
std::string Numbered(size_t n, char mark) {
  std::string s(n, '\0');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7 + static_cast<size_t>(mark)) % 251);
  return s;
}

std::unique_ptr<PieceReader> Open(const std::filesystem::path& p) {
  return std::make_unique<PieceReader>(RealFileSystem(), p);
}

TEST(PieceReaderTest, PiecesAreTheFilesBytesWhereverTheyLieAndFewerAtItsEnd) {
  test::TempDir dir;
  const std::string bytes = Numbered(100000, 'a');
  WriteAll(dir / "A.DAT", bytes);
  auto reader = Open(dir / "A.DAT");
  struct Case {
    int64_t at;
    size_t n;
  };
  const Case cases[] = {
      {0, 555},       {555, 555},       {4000, 200},      // within a window, then across a page
      {32760, 100},   {65530, 8192},    {20, 8193},       // across windows, a piece past a window
      {99990, 555},   {100000, 10},     {120000, 10},     // at the end and after it
      {0, 0},         {40000, 70000},                     // none, a large piece
  };
  // In order (read a window at a time), then backwards by a fresh reader
  // (each piece's own pages).
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) reader = Open(dir / "A.DAT");
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[pass == 0 ? i : std::size(cases) - 1 - i];
      std::string out = "old";
      ASSERT_TRUE(reader->ReadAt(c.at, c.n, &out).ok()) << c.at;
      const size_t from = std::min(static_cast<size_t>(c.at), bytes.size());
      EXPECT_EQ(out, bytes.substr(from, c.n)) << pass << " " << c.at << " " << c.n;
    }
  }
}

TEST(PieceReaderTest, ManyFilesReadInTurnNeverShowEachOthersBytes) {
  test::TempDir dir;
  std::vector<std::string> contents;
  std::vector<std::unique_ptr<PieceReader>> readers;
  for (char mark = 'a'; mark < 'a' + 12; ++mark) {
    contents.push_back(Numbered(50000 + static_cast<size_t>(mark), mark));
    const auto p = dir / (std::string(1, mark) + ".DAT");
    WriteAll(p, contents.back());
    readers.push_back(Open(p));
  }
  // More files than windows, each read where the one before was.
  for (int round = 0; round < 3; ++round) {
    for (size_t f = 0; f < readers.size(); ++f) {
      const int64_t at = round * 20000 + static_cast<int64_t>(f) * 10;
      std::string out;
      ASSERT_TRUE(readers[f]->ReadAt(at, 555, &out).ok());
      EXPECT_EQ(out, contents[f].substr(static_cast<size_t>(at), 555)) << f << " " << round;
    }
  }
  // More readers than keep their files open read as well, each its own.
  std::vector<std::unique_ptr<PieceReader>> many;
  for (int i = 0; i < PieceReader::kMaxOpenFiles + 20; ++i) many.push_back(Open(dir / "b.DAT"));
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < many.size(); ++i) {
      std::string out;
      ASSERT_TRUE(many[i]->ReadAt(static_cast<int64_t>(i) * 100, 9000, &out).ok());
      EXPECT_EQ(out, contents[1].substr(i * 100, 9000)) << i;
    }
  }
  // A missing file is an error, not an empty piece.
  std::string out;
  EXPECT_EQ(Open(dir / "NONE.DAT")->ReadAt(0, 10, &out).error, IoError::kNotFound);
  // A reader made after another is gone never takes its windows.
  readers[0].reset();
  WriteAll(dir / "NEW.DAT", std::string(1000, 'n'));
  auto fresh = Open(dir / "NEW.DAT");
  ASSERT_TRUE(fresh->ReadAt(0, 10, &out).ok());
  EXPECT_EQ(out, std::string(10, 'n'));
}

}  // namespace
}  // namespace zelq

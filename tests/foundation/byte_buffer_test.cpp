#include "foundation/byte_buffer.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "foundation/whole_file.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

bool AllZero(std::string_view bytes) {
  return bytes.find_first_not_of('\0') == std::string_view::npos;
}

// The pages of the buffer's bytes that the system has given memory.
size_t ResidentPages(const ByteBuffer& b) {
  const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(b.data()) / page * page;
  const size_t length = reinterpret_cast<uintptr_t>(b.data()) + b.size() - start;
  std::vector<unsigned char> resident((length + page - 1) / page);
  EXPECT_EQ(::mincore(reinterpret_cast<void*>(start), length, resident.data()), 0);
  size_t n = 0;
  for (const unsigned char r : resident) n += r & 1;
  return n;
}

TEST(ByteBufferTest, BytesAddedByAGrowthAreZeroWhateverTheMemoryHeldBefore) {
  // Small (heap) and large (mapped) buffers, each filled, emptied and grown
  // again, and a new buffer made of the memory a filled one gave back.
  for (const size_t n : {size_t{1000}, size_t{200} << 10, size_t{5} << 20}) {
    ByteBuffer b;
    b.append(std::string(n, 'x'));
    b.clear();
    b.resize(n + 4096);
    EXPECT_TRUE(AllZero(b.view())) << n;
    b.overwrite(n / 2, "ab");
    EXPECT_EQ(b.view().substr(n / 2 - 1, 4), std::string_view("\0ab\0", 4)) << n;
    b.release();
    ByteBuffer filled;
    filled.append(std::string(n, 'y'));
    filled.release();
    ByteBuffer next;
    next.append("head");
    next.reserve(n * 2);  // made of the kept memory where it is mapped
    next.resize(n * 2);
    EXPECT_EQ(next.view().substr(0, 4), "head") << n;
    EXPECT_TRUE(AllZero(next.view().substr(4))) << n;
  }
  ByteBuffer::ReleaseKept();
}

long MinorFaults() {
  rusage usage{};
  EXPECT_EQ(::getrusage(RUSAGE_THREAD, &usage), 0);
  return usage.ru_minflt;
}

TEST(ByteBufferTest, MemoryWrittenBeforeServesTheNextBufferThoughASparseOneWasGivenBackFirst) {
  ByteBuffer::ReleaseKept();
  const std::string piece(size_t{64} << 10, 'd');
  const size_t dense = size_t{8} << 20;
  const auto fill = [&](ByteBuffer& b) {
    while (b.size() < dense) b.append(piece);
  };
  ByteBuffer first;
  fill(first);
  // A file grown far by zeros and written in two places (a vote-count
  // file): its pages never touched are no memory to keep, and must not
  // take the room of the dense buffer's.
  ByteBuffer sparse;
  sparse.append("s");
  sparse.resize(size_t{126} << 20);
  sparse.overwrite(size_t{100} << 20, "x");
  sparse.release();
  first.release();
  const long before = MinorFaults();
  ByteBuffer second;
  fill(second);
  EXPECT_LT(MinorFaults() - before, 512) << "of its 2,048 pages, these were touched afresh";
  EXPECT_EQ(second.size(), dense);
  EXPECT_EQ(second.view().find_first_not_of('d'), std::string_view::npos);
  second.resize(dense + 4096);
  EXPECT_TRUE(AllZero(second.view().substr(dense)));
  ByteBuffer::ReleaseKept();
}

TEST(ByteBufferTest, AGrowingBufferKeepsItsPlaceAndBytesThoughMadeOfKeptPieces) {
  // Appends past the heap's share, from fresh memory and from memory that
  // buffers of other sizes gave back (its kept pieces moved into the new
  // buffer as it grows): the bytes never move, so they are never copied.
  ByteBuffer::ReleaseKept();
  for (const bool kept : {false, true}) {
    if (kept) {
      for (const size_t n : {size_t{300} << 10, size_t{1} << 20, size_t{3} << 20}) {
        ByteBuffer given;
        given.append(std::string(n, 'g'));
        given.release();
      }
    }
    ByteBuffer b;
    std::string expected;
    const char* place = nullptr;
    for (int i = 0; b.size() < (size_t{12} << 20); ++i) {
      const std::string piece(size_t{40} << 10, static_cast<char>('a' + i % 26));
      b.append(piece);
      expected += piece;
      if (place == nullptr && b.size() >= (size_t{128} << 10)) place = b.view().data();
    }
    EXPECT_EQ(b.view().data(), place) << kept;
    EXPECT_TRUE(b.view() == expected) << kept;
    b.resize(b.size() + 5000);
    EXPECT_TRUE(AllZero(b.view().substr(expected.size()))) << kept;
  }
  ByteBuffer::ReleaseKept();
}

TEST(ByteBufferTest, ZerosOfALargeGrowthTakeNoMemoryUntilWritten) {
  ByteBuffer b;
  b.append(std::string(100, 'h'));
  b.resize(size_t{32} << 20);
  b.overwrite(size_t{16} << 20, "mid");
  b.resize(size_t{48} << 20);
  // The head's page, the written one and few others, not 12,288 pages.
  EXPECT_LT(ResidentPages(b), 64u);
  EXPECT_EQ(b.view().substr(size_t{16} << 20, 3), "mid");
  EXPECT_TRUE(AllZero(b.view().substr(100, (size_t{16} << 20) - 100)));
}

TEST(ByteBufferTest, ASmallFileIsReadWholeOverWhatTheBufferHeld) {
  test::TempDir dir;
  for (const size_t size : {size_t{0}, size_t{1}, size_t{5000}}) {
    const std::string bytes(size, 'f');
    test::WriteAll(dir / "small.bin", bytes);
    ByteBuffer b;
    b.append(std::string(10000, 's'));
    ASSERT_TRUE(ReadWholeFile(RealFileSystem(), dir / "small.bin", &b).ok()) << size;
    EXPECT_EQ(b.view(), bytes) << size;
  }
}

}  // namespace
}  // namespace zelq

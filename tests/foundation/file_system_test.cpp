#include "foundation/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/byte_buffer.h"

#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::TempDir;
using test::WriteAll;

TEST(RandomAccessFileTest, OpensByModeAndRefusesFolders) {
  TempDir dir;
  WriteAll(dir / "old.dat", "abc");
  struct Case {
    const char* name;
    AccessMode mode;
    IoError error;
  } cases[] = {
      {"old.dat", AccessMode::kRead, IoError::kNone},
      {"old.dat", AccessMode::kReadWrite, IoError::kNone},
      {"missing.dat", AccessMode::kRead, IoError::kNotFound},
      {"missing.dat", AccessMode::kReadWrite, IoError::kNotFound},
      {"new.dat", AccessMode::kCreate, IoError::kNone},
      {"", AccessMode::kRead, IoError::kOther},  // the folder itself
  };
  for (const Case& c : cases) {
    std::unique_ptr<RandomAccessFile> f;
    const IoStatus s = RealFileSystem().OpenRandomAccess(dir / c.name, c.mode, &f);
    EXPECT_EQ(s.error, c.error) << c.name;
    EXPECT_EQ(f != nullptr, s.ok()) << c.name;
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "new.dat"));
  EXPECT_EQ(ReadAll(dir / "old.dat"), "abc");  // kCreate and kReadWrite keep content
}

TEST(RandomAccessFileTest, ReadsAndWritesAtPositions) {
  TempDir dir;
  std::unique_ptr<RandomAccessFile> f;
  ASSERT_TRUE(RealFileSystem().OpenRandomAccess(dir / "f.dat", AccessMode::kCreate, &f).ok());
  ASSERT_TRUE(f->WriteAt(0, "0123456789").ok());
  ASSERT_TRUE(f->WriteAt(4, "ab").ok());   // in place
  ASSERT_TRUE(f->WriteAt(12, "XY").ok());  // past the end: a gap of zero bytes
  int64_t size = 0;
  ASSERT_TRUE(f->Size(&size).ok());
  EXPECT_EQ(size, 14);
  std::string got;
  ASSERT_TRUE(f->ReadAt(3, 4, &got).ok());
  EXPECT_EQ(got, "3ab6");
  ASSERT_TRUE(f->ReadAt(10, 100, &got).ok());  // short at the end
  EXPECT_EQ(got, std::string("\0\0XY", 4));
  ASSERT_TRUE(f->ReadAt(50, 4, &got).ok());
  EXPECT_EQ(got, "");
  EXPECT_TRUE(f->Close().ok());
  EXPECT_EQ(ReadAll(dir / "f.dat"), std::string("0123ab6789\0\0XY", 14));
}

// ReadInto gives the bytes ReadAt gives, into a buffer left as it is past
// them: the system's file and a wrapping one that only has ReadAt.
TEST(RandomAccessFileTest, ReadsIntoABufferAsReadAtReads) {
  TempDir dir;
  WriteAll(dir / "f.dat", "0123456789");
  test::FaultyFileSystem wrapping;
  for (FileSystem* fs : {&RealFileSystem(), static_cast<FileSystem*>(&wrapping)}) {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(fs->OpenRandomAccess(dir / "f.dat", AccessMode::kRead, &f).ok());
    const struct {
      int64_t at;
      size_t n;
      std::string want;
    } cases[] = {{2, 3, "234"}, {7, 10, "789"}, {10, 4, ""}, {40, 4, ""}, {0, 0, ""}};
    for (const auto& c : cases) {
      std::string buffer(12, '*');
      size_t got = 99;
      ASSERT_TRUE(f->ReadInto(c.at, c.n, buffer.data(), &got).ok()) << c.at;
      EXPECT_EQ(buffer.substr(0, got), c.want) << c.at;
      EXPECT_EQ(buffer.substr(got), std::string(12 - got, '*')) << c.at;
    }
  }
}

TEST(RandomAccessFileTest, FaultyFileSystemRefusesAndFillsUp) {
  TempDir dir;
  test::FaultyFileSystem fs;
  std::unique_ptr<RandomAccessFile> f;
  fs.refuseOpenForWrite = true;
  EXPECT_EQ(fs.OpenRandomAccess(dir / "f.dat", AccessMode::kCreate, &f).error, IoError::kDenied);
  EXPECT_TRUE(fs.OpenRandomAccess(dir / "f.dat", AccessMode::kRead, &f).error ==
              IoError::kNotFound);
  fs.refuseOpenForWrite = false;
  fs.writeBudget = 6;
  ASSERT_TRUE(fs.OpenRandomAccess(dir / "f.dat", AccessMode::kCreate, &f).ok());
  EXPECT_TRUE(f->WriteAt(0, "abcd").ok());
  EXPECT_EQ(f->WriteAt(4, "efgh").error, IoError::kNoSpace);  // a full disk writes what fits
  f->Close();
  EXPECT_EQ(ReadAll(dir / "f.dat"), "abcdef");
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// A file system in memory, full, holding a file with holes: loading the file
// whole gives its bytes (zeros in the holes) or an error, never a fault.
// Needs a mount of its own (a private mount namespace); skipped where the
// system does not allow one.
TEST(LoadWholeTest, AFileWithHolesOnAFullFileSystemInMemoryIsReadOrRefused) {
  test::TempDir dir;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=512k") != 0) {
      ::_exit(77);
    }
    const std::filesystem::path sparse = dir / "H1SPARSE.DAT";
    int fd = ::open(sparse.c_str(), O_CREAT | O_RDWR, 0600);
    if (fd < 0 || ::ftruncate(fd, 1 << 20) != 0 || ::pwrite(fd, "x", 1, 0) != 1) ::_exit(2);
    ::close(fd);
    // Every page of the file system taken.
    fd = ::open((dir / "FILL").c_str(), O_CREAT | O_WRONLY, 0600);
    const std::string page(4096, 'f');
    while (::write(fd, page.data(), page.size()) > 0) {
    }
    ::close(fd);
    ByteBuffer bytes;
    const IoStatus s = RealFileSystem().LoadWhole(sparse, &bytes);
    if (!s.ok()) ::_exit(0);
    size_t nonZero = 0;
    for (size_t i = 0; i < bytes.size(); ++i) nonZero += bytes.data()[i] != 0;
    ::_exit(bytes.size() == (1u << 20) && nonZero == 1 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount of its own here";
  EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace zelq

#include "foundation/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/temp_dir.h"

namespace zelq {
namespace {

// A child process that takes the folder's lock, says so through a pipe and
// waits to be killed.
pid_t ChildHoldingTheLock(const std::filesystem::path& folder) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    FolderWriterLock lock;
    const char c = lock.Take(folder) == FolderWriterLock::Outcome::kTaken ? 'y' : 'n';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char c = 0;
  const bool taken = ::read(ready[0], &c, 1) == 1 && c == 'y';
  ::close(ready[0]);
  ::close(ready[1]);
  return taken ? child : -1;
}

TEST(FolderWriterLock, OneProcessAtATimeTheHolderNamedAndFreedWhenItDies) {
  test::TempDir dir;
  const std::filesystem::path folder = dir / "DATA";
  {
    // Taken again inside one process (a run inside a rebuild), let go by the last.
    FolderWriterLock outer, inner;
    ASSERT_EQ(outer.Take(folder), FolderWriterLock::Outcome::kTaken);
    ASSERT_EQ(inner.Take(folder.string() + "/"), FolderWriterLock::Outcome::kTaken);
    inner.Release();
    EXPECT_TRUE(outer.held());
  }
  // Nothing is added to the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  const pid_t child = ChildHoldingTheLock(folder);
  ASSERT_GT(child, 0);
  FolderWriterLock lock;
  std::string holder;
  EXPECT_EQ(lock.Take(folder, &holder), FolderWriterLock::Outcome::kHeldElsewhere);
  EXPECT_FALSE(lock.held());
  EXPECT_EQ(holder.substr(0, std::to_string(child).size() + 1), std::to_string(child) + " ") << holder;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(lock.Take(folder, &holder), FolderWriterLock::Outcome::kTaken);
}

}  // namespace
}  // namespace zelq

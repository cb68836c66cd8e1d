/*
 * Forks a child that takes a folder's writer lock and keeps it until killed; the parent learns the
 * outcome from one byte on a pipe.
 */
#include "support/folder_lock_holder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/folder_lock.h"

namespace zelq::test {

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

void EndChild(pid_t child) {
  // kill() with 0 would signal the caller's own process group, and with -1 every process it may
  // signal.
  if (child <= 0) return;
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace zelq::test

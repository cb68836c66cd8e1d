#pragma once
// Another process holding a folder's writer lock, as a registration run by
// another program does.

#include <sys/types.h>

#include <filesystem>

namespace zelq::test {

// A child process that takes the folder's lock, says so through a pipe and
// waits to be ended; -1 when it could not take it.
pid_t ChildHoldingTheLock(const std::filesystem::path& folder);
// Kills the child and waits for it.
void EndChild(pid_t child);

}  // namespace zelq::test

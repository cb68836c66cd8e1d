#include "foundation/folder_lock.h"

#include <gtest/gtest.h>

#include <string>

#include "support/folder_lock_holder.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using test::ChildHoldingTheLock;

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
  test::EndChild(child);
  EXPECT_EQ(lock.Take(folder, &holder), FolderWriterLock::Outcome::kTaken);
}

}  // namespace
}  // namespace zelq

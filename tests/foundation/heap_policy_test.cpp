#include "foundation/heap_policy.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace zelq {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define ZELQ_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZELQ_OWN_ALLOCATOR 1
#endif

TEST(HeapReserveTest, TouchesBlockByBlockThenGivesAllBack) {
  HeapReserve reserve(size_t{3} << 20);
  int steps = 0;
  while (reserve.TouchNext()) ++steps;
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(reserve.touched(), size_t{3} << 20);
  EXPECT_FALSE(reserve.TouchNext());
}

// The program's heap keeps a reserve it was handed back, also after a
// registration run kept and then let go of its freed memory (the system's
// defaults would map the megabyte blocks apart and give them back at once).
TEST(HeapPolicyTest, TheProgramsHeapKeepsTheReserveAfterARun) {
#ifdef ZELQ_OWN_ALLOCATOR
  GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#else
  UseResidentHeap();
  KeepFreedHeap(true);
  KeepFreedHeap(false);
  {
    HeapReserve reserve(size_t{8} << 20);
    while (reserve.TouchNext()) {
    }
  }
  EXPECT_GE(mallinfo2().fordblks, size_t{8} << 20);
#endif
}

}  // namespace
}  // namespace zelq

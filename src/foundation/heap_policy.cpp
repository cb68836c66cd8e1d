#include "foundation/heap_policy.h"

#include <malloc.h>

#include <cstdlib>

namespace zelq {
namespace {

bool g_resident = false;

void SetResting() {
  if (g_resident) {
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
  } else {
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    mallopt(M_TOP_PAD, 0);
  }
}

}  // namespace

void UseResidentHeap() {
  g_resident = true;
  SetResting();
}

void KeepFreedHeap(bool keep) {
  if (!keep) {
    SetResting();
    return;
  }
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_TOP_PAD, 64 << 20);
}

HeapReserve::HeapReserve(size_t bytes, size_t block)
    : bytes_(bytes), block_(block == 0 ? 1 : block) {}

HeapReserve::~HeapReserve() { Release(); }

bool HeapReserve::TouchNext() {
  if (touched_ >= bytes_) {
    Release();
    return false;
  }
  void* p = std::malloc(block_);
  if (p == nullptr) {
    // No memory to spare: nothing is held back for later.
    touched_ = bytes_;
    Release();
    return false;
  }
  // A write in every page makes the system give the block its pages now.
  for (size_t at = 0; at < block_; at += 4096) static_cast<volatile char*>(p)[at] = 0;
  blocks_.push_back(p);
  touched_ += block_;
  return true;
}

void HeapReserve::Release() {
  for (void* p : blocks_) std::free(p);
  blocks_.clear();
}

}  // namespace zelq

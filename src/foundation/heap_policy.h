#pragma once
// How the program's heap takes memory from the system and gives it back.
// On the virtual machines the program runs on, a page of memory touched for
// the first time costs a page fault of several microseconds: a heap that
// gives back what was freed and asks for it again pays that again and again
// (a window's widgets, a run's file images).

#include <cstddef>
#include <vector>

namespace zelq {

// The desktop program's heap: blocks of up to 4 MB come from the heap rather
// than from mappings of their own, and the heap keeps up to 64 MB freed at
// its top, growing 16 MB at a time.
void UseResidentHeap();

// While a registration run holds file images: the heap keeps all it frees
// and grows 64 MB at a time. `false` goes back to the program's heap when
// UseResidentHeap was called, else to the system's defaults.
void KeepFreedHeap(bool keep);

// Touches fresh heap a block at a time and frees it all at the end, for the
// heap to keep (UseResidentHeap): what is asked for next comes from pages
// already touched. Frees what it holds when destroyed.
class HeapReserve {
 public:
  explicit HeapReserve(size_t bytes, size_t block = size_t{1} << 20);
  ~HeapReserve();
  HeapReserve(const HeapReserve&) = delete;
  HeapReserve& operator=(const HeapReserve&) = delete;

  // Touches the next block; false when every block is touched (and then
  // all are freed).
  bool TouchNext();
  size_t touched() const { return touched_; }

 private:
  void Release();

  size_t bytes_, block_;
  size_t touched_ = 0;
  std::vector<void*> blocks_;
};

}  // namespace zelq

#pragma once
// A growable run of bytes for whole files held in memory: the file images of
// a registration batch and the input file of a registration. Small buffers
// (below 64 KB) live on the heap. Larger ones are mapped memory with address
// room to grow in (32 MB, or twice their size), never copied while they
// grow inside it: a copy on every doubling would touch the bytes again
// (a year's registration copied 100 MB so), and fresh memory costs a page
// fault per page on a virtual machine (so what is given back is kept,
// below).
// A buffer can also hold a file mapped (MapFile): reading it costs no copy,
// and at its first change it moves to memory of its own (one copy, instead
// of a fault for every page written). Until then it sees the file as it
// is: the file must not shrink while it is held (the store's files only
// grow in place; they are replaced by renames).
// Mapped memory given back is kept (up to 128 MB of pages that were
// touched; the pages never touched go back to the system) for the next
// large buffers, so the batches of a run after the first fill memory that
// is there already: a new or growing buffer is made of kept pieces moved
// into place (their pages remapped, not copied; a larger piece is split);
// ReleaseKept gives the memory to the system at the end of a run.
// Zero bytes added by resize are not written where the memory has never
// been touched (fresh mapped memory reads as zero): a file grown to a
// length it mostly leaves empty (a vote-count file) then costs memory only
// for the pages written, and such a growth takes fresh memory, not kept.
// Allocation failure throws std::bad_alloc, as a std::string would.

#include <cstddef>
#include <string_view>

namespace zelq {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;
  ByteBuffer(ByteBuffer&& other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& other) noexcept;
  ~ByteBuffer();

  const char* data() const { return data_; }
  // For writing the bytes in place (all of them may be written).
  char* data() {
    Own();
    Touched(size_);
    return data_;
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {data_, size_}; }
  operator std::string_view() const { return view(); }

  // Room for n bytes in all without moving them again.
  void reserve(size_t n);
  // Bytes added by a larger size are zero.
  void resize(size_t n);
  void append(std::string_view bytes);
  void assign(std::string_view bytes);
  // Writes `bytes` over those at `at` (at + bytes.size() <= size()).
  void overwrite(size_t at, std::string_view bytes);
  // Empty; the memory is kept for the bytes that come next.
  void clear() {
    Own();
    size_ = 0;
  }
  // Empty, and the memory given back.
  void release();
  // Holds the `size` bytes of the open file `fd` mapped copy-on-write (the
  // descriptor may be closed afterwards); false, and empty, when the system
  // cannot map it.
  bool MapFile(int fd, size_t size);

  // The free room after the bytes, for a reader filling it in place; grow()
  // counts what it put there.
  char* room() {
    Own();
    Touched(capacity_);
    return data_ + size_;
  }
  size_t roomSize() const { return capacity_ - size_; }
  void grow(size_t n) { size_ += n; }

  // Gives the kept memory of released buffers back to the system.
  static void ReleaseKept();

 private:
  enum class Memory { kHeap, kMapped, kFile };
  // `kept`: the memory added may be made of kept pieces (else it is fresh).
  void Allocate(size_t capacity, bool kept = true);
  void Reserve(size_t n, bool kept);
  // A mapped file moves to memory of its own before it is changed.
  void Own() {
    if (memory_ == Memory::kFile) Allocate(capacity_);
  }
  // The memory below `end` may have been written.
  void Touched(size_t end) {
    if (end > untouchedFrom_) untouchedFrom_ = end;
  }

  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  // The address room of mapped memory (capacity_ on, unusable until the
  // buffer grows into it), or capacity_.
  size_t room_ = 0;
  // From here to capacity_ the memory has never been written: it reads as
  // zero bytes (fresh mapped memory only; heap and kept memory count as
  // written).
  size_t untouchedFrom_ = 0;
  Memory memory_ = Memory::kHeap;
};

}  // namespace zelq

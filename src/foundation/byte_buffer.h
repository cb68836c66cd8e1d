#pragma once
// A growable run of bytes for whole files held in memory: the file images of
// a registration batch and the input file of a registration. Small buffers
// live on the heap. Large ones are mapped memory that asks the system for
// huge pages and grows by remapping, never by copying: filling a hundred
// megabytes through 4 KB page faults costs more on a virtual machine than
// the bytes themselves, and a copy on every doubling doubles that again.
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
  char* data() { return data_; }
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
  // Empty; the memory is kept for the bytes that come next.
  void clear() { size_ = 0; }
  // Empty, and the memory given back.
  void release();

  // The free room after the bytes, for a reader filling it in place; grow()
  // counts what it put there.
  char* room() { return data_ + size_; }
  size_t roomSize() const { return capacity_ - size_; }
  void grow(size_t n) { size_ += n; }

 private:
  void Allocate(size_t capacity);

  char* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  bool mapped_ = false;
};

}  // namespace zelq

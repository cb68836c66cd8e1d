#include "foundation/byte_buffer.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace zelq {
namespace {

constexpr size_t kHugePage = size_t{2} << 20;
// From here on a buffer is mapped memory.
constexpr size_t kMapFrom = size_t{1} << 20;

size_t RoundUp(size_t n, size_t unit) { return (n + unit - 1) / unit * unit; }

char* MapBytes(size_t capacity) {
  void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  // Only advice: without huge pages the buffer works the same, more slowly.
  ::madvise(p, capacity, MADV_HUGEPAGE);
  return static_cast<char*>(p);
}

}  // namespace

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, false)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, false);
  }
  return *this;
}

ByteBuffer::~ByteBuffer() { release(); }

void ByteBuffer::release() {
  if (mapped_) {
    ::munmap(data_, capacity_);
  } else {
    std::free(data_);
  }
  data_ = nullptr;
  size_ = capacity_ = 0;
  mapped_ = false;
}

void ByteBuffer::Allocate(size_t capacity) {
  if (capacity < kMapFrom) {
    void* p = std::realloc(data_, capacity);
    if (p == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(p);
  } else if (mapped_) {
    void* p = ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE);
    if (p == MAP_FAILED) throw std::bad_alloc();
    ::madvise(p, capacity, MADV_HUGEPAGE);
    data_ = static_cast<char*>(p);
  } else {
    char* p = MapBytes(capacity);
    if (size_ > 0) std::memcpy(p, data_, size_);
    std::free(data_);
    data_ = p;
    mapped_ = true;
  }
  capacity_ = capacity;
}

void ByteBuffer::reserve(size_t n) {
  if (n <= capacity_) return;
  // Doubling keeps a run of appends linear; mapped buffers grow in whole huge pages.
  size_t capacity = std::max(n, capacity_ * 2);
  capacity = capacity < kMapFrom ? std::max<size_t>(capacity, 64) : RoundUp(capacity, kHugePage);
  Allocate(capacity);
}

void ByteBuffer::resize(size_t n) {
  if (n > size_) {
    reserve(n);
    std::memset(data_ + size_, 0, n - size_);
  }
  size_ = n;
}

void ByteBuffer::append(std::string_view bytes) {
  if (bytes.empty()) return;
  if (size_ + bytes.size() > capacity_ && bytes.data() >= data_ && bytes.data() < data_ + size_) {
    // Bytes of this buffer: the growth may move them.
    const size_t from = static_cast<size_t>(bytes.data() - data_);
    reserve(size_ + bytes.size());
    bytes = std::string_view(data_ + from, bytes.size());
  }
  reserve(size_ + bytes.size());
  std::memmove(data_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
}

void ByteBuffer::assign(std::string_view bytes) {
  clear();
  append(bytes);
}

}  // namespace zelq

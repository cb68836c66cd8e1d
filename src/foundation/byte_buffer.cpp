#include "foundation/byte_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace zelq {
namespace {

// Mapped buffers are whole multiples of this from kMapStep on, of kMapFrom
// below.
constexpr size_t kMapStep = size_t{2} << 20;
// From here on a buffer is mapped memory.
constexpr size_t kMapFrom = size_t{64} << 10;
// From here on a buffer grown by zero bytes is: they cost no memory there
// until written.
constexpr size_t kMapZerosFrom = size_t{64} << 10;
// The address room a mapped buffer is given to grow in, at least: growing
// inside it moves nothing (remapping a buffer made partly of kept pieces is
// not possible, and it was copied). Room that is not used costs no memory.
constexpr size_t kMapRoom = size_t{32} << 20;

size_t RoundUp(size_t n, size_t unit) { return (n + unit - 1) / unit * unit; }

size_t MappedCapacity(size_t n) {
  n = std::max(n, kMapFrom);
  return RoundUp(n, n < kMapStep ? kMapFrom : kMapStep);
}

size_t PageBytes() {
  static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

// Mapped regions given back, by capacity.
class KeptRegions {
 public:
  // Takes the largest kept region of at most n bytes, else the smallest of
  // more (to be split); nullptr when none is kept.
  char* Take(size_t n, size_t* capacity) {
    std::lock_guard<std::mutex> hold(lock_);
    if (regions_.empty()) return nullptr;
    auto it = regions_.upper_bound(n);
    if (it != regions_.begin()) --it;
    char* p = it->second;
    *capacity = it->first;
    held_ -= it->first;
    regions_.erase(it);
    return p;
  }
  // Moves kept pages into [range + from, range + to), a part of a mapping
  // not touched yet: they take the place of new ones, without a copy. A
  // region larger than the part left is split, the rest kept: buffers grow
  // a step at a time, and the regions given back are whole buffers. Gives
  // where the pages moved in end.
  size_t Fill(char* range, size_t from, size_t to) {
    size_t capacity = 0;
    while (from < to) {
      char* piece = Take(to - from, &capacity);
      if (piece == nullptr) break;
      const size_t used = std::min(capacity, to - from);
      if (::mremap(piece, used, used, MREMAP_MAYMOVE | MREMAP_FIXED, range + from) == MAP_FAILED) {
        // The system may have let go of the target before the move failed:
        // fresh memory goes back there, so the range stays whole.
        ::mmap(range + from, used, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED,
               -1, 0);
        ::munmap(piece, capacity);
        break;
      }
      if (used < capacity) Keep(piece + used, capacity - used);
      from += used;
    }
    return from;
  }
  // Keeps the pages of a buffer given back that hold memory (those written,
  // or read) and gives the others to the system: a region mostly never
  // touched (a vote-count file grown by zeros) would take the room of
  // memory worth keeping and save no fault when used again. No page from
  // `touchedEnd` on was touched.
  void Give(char* p, size_t capacity, size_t touchedEnd) {
    const size_t page = PageBytes();
    const size_t end = std::min(capacity, RoundUp(touchedEnd, page));
    if (end < capacity) ::munmap(p + end, capacity - end);
    if (end == 0) return;
    std::lock_guard<std::mutex> hold(lock_);
    resident_.resize(end / page);
    if (::mincore(p, end, resident_.data()) != 0) {
      ::munmap(p, end);
      return;
    }
    for (size_t from = 0; from < resident_.size();) {
      const bool in = (resident_[from] & 1) != 0;
      size_t to = from + 1;
      while (to < resident_.size() && ((resident_[to] & 1) != 0) == in) ++to;
      char* run = p + from * page;
      const size_t bytes = (to - from) * page;
      if (in && bytes >= kKeptRunFrom && held_ + bytes <= kKeptBytes) {
        regions_.emplace(bytes, run);
        held_ += bytes;
      } else {
        ::munmap(run, bytes);
      }
      from = to;
    }
  }
  // The part of a region that Fill left.
  void Keep(char* p, size_t bytes) {
    std::lock_guard<std::mutex> hold(lock_);
    regions_.emplace(bytes, p);
    held_ += bytes;
  }
  void Clear() {
    std::lock_guard<std::mutex> hold(lock_);
    for (const auto& [capacity, p] : regions_) ::munmap(p, capacity);
    regions_.clear();
    held_ = 0;
  }

 private:
  // Of memory that pages were touched in (the bytes held count only those).
  static constexpr size_t kKeptBytes = size_t{128} << 20;
  // Shorter runs of touched pages (the scattered slots of a vote-count
  // file) are given back: kept, they fill the unwritten room of the next
  // buffers and raise the memory held more than they save faults.
  static constexpr size_t kKeptRunFrom = size_t{64} << 10;
  std::mutex lock_;
  std::multimap<size_t, char*> regions_;
  size_t held_ = 0;
  std::vector<unsigned char> resident_;  // mincore's answer, one byte a page
};

// Never destroyed: a buffer of an object that outlives the other statics (a
// store kept for a whole run, destroyed at exit) still gives its pages back.
KeptRegions& Kept() {
  static KeptRegions* const kept = new KeptRegions;
  return *kept;
}

// Address room for a mapped buffer to grow in without moving: only its
// first `capacity` bytes can be used; the rest costs no memory, nor counts
// as memory promised, until opened for use.
char* MapRoom(size_t room, size_t capacity) {
  void* p = ::mmap(nullptr, room, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  // No huge pages asked for: where the system makes them only on request,
  // it compacts memory for each at its first touch, and a season's
  // registration spent twice the time in the kernel (0.5-0.6 s against
  // 0.2-0.3 s, measured side by side) for no gain in the reading and
  // writing of the bytes.
  if (::mprotect(p, capacity, PROT_READ | PROT_WRITE) != 0) {
    ::munmap(p, room);
    throw std::bad_alloc();
  }
  return static_cast<char*>(p);
}

// Opens more of a buffer's room for use.
bool OpenRoom(char* from, size_t bytes) {
  return ::mprotect(from, bytes, PROT_READ | PROT_WRITE) == 0;
}

}  // namespace

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      room_(std::exchange(other.room_, 0)),
      untouchedFrom_(std::exchange(other.untouchedFrom_, 0)),
      memory_(std::exchange(other.memory_, Memory::kHeap)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    room_ = std::exchange(other.room_, 0);
    untouchedFrom_ = std::exchange(other.untouchedFrom_, 0);
    memory_ = std::exchange(other.memory_, Memory::kHeap);
  }
  return *this;
}

ByteBuffer::~ByteBuffer() { release(); }

void ByteBuffer::ReleaseKept() { Kept().Clear(); }

void ByteBuffer::release() {
  switch (memory_) {
    case Memory::kHeap:
      std::free(data_);
      break;
    case Memory::kMapped:
      Kept().Give(data_, room_, untouchedFrom_);
      break;
    case Memory::kFile:
      ::munmap(data_, room_);
      break;
  }
  data_ = nullptr;
  size_ = capacity_ = room_ = untouchedFrom_ = 0;
  memory_ = Memory::kHeap;
}

bool ByteBuffer::MapFile(int fd, size_t size) {
  release();
  if (size == 0) return true;
  void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
  if (p == MAP_FAILED) return false;
  // The pages are mapped as they are first read (the system maps a few
  // neighbours with each): a registration compares only the slots it
  // writes, and mapping every page at once made the system fill the holes
  // of the vote-count files with zeroed pages just to compare them.
  data_ = static_cast<char*>(p);
  size_ = size;
  // Up to the end of the last page: past it the mapping has no memory.
  capacity_ = room_ = RoundUp(size, PageBytes());
  untouchedFrom_ = capacity_;
  memory_ = Memory::kFile;
  return true;
}

void ByteBuffer::Allocate(size_t capacity, bool kept) {
  Memory memory = Memory::kHeap;
  char* p = nullptr;
  size_t untouched = 0;  // of the new memory, from here on
  size_t room = 0;
  if (capacity < (kept ? kMapFrom : kMapZerosFrom) && memory_ != Memory::kMapped) {
    // On the heap: grown in place where the allocator can.
    p = static_cast<char*>(std::realloc(memory_ == Memory::kHeap ? data_ : nullptr, capacity));
    if (p == nullptr) throw std::bad_alloc();
    untouched = capacity;
    if (memory_ == Memory::kHeap) {
      data_ = p;
      capacity_ = room_ = untouchedFrom_ = capacity;
      return;
    }
    room = capacity;
  } else {
    capacity = MappedCapacity(capacity);
    if (memory_ == Memory::kMapped && capacity <= room_) {
      // Grown inside its room: nothing moves, and the new part is made of
      // kept pages where there are some. (A buffer made of such parts could
      // not be remapped whole: it would be copied.)
      if (!OpenRoom(data_ + capacity_, capacity - capacity_)) throw std::bad_alloc();
      const size_t filled = kept ? Kept().Fill(data_, capacity_, capacity) : capacity_;
      if (filled > capacity_) untouchedFrom_ = filled;
      capacity_ = capacity;
      return;
    }
    room = std::max(kMapRoom, memory_ == Memory::kMapped ? 2 * capacity : capacity);
    if (memory_ == Memory::kMapped) {
      // Past its room: remapped whole where it is one mapping (its pages
      // move, their bytes are not copied), with room again after it.
      void* q = ::mremap(data_, room_, room, MREMAP_MAYMOVE);
      if (q != MAP_FAILED) {
        char* const moved = static_cast<char*>(q);
        if (!OpenRoom(moved + capacity_, capacity - capacity_) ||
            ::mprotect(moved + capacity, room - capacity, PROT_NONE) != 0) {
          data_ = moved;
          room_ = room;
          throw std::bad_alloc();
        }
        const size_t filled = kept ? Kept().Fill(moved, capacity_, capacity) : capacity_;
        if (filled > capacity_) untouchedFrom_ = filled;
        data_ = moved;
        capacity_ = capacity;
        room_ = room;
        return;
      }
    }
    p = MapRoom(room, capacity);
    untouched = kept ? Kept().Fill(p, 0, capacity) : 0;
    memory = Memory::kMapped;
  }
  // The bytes move into the new memory (a mapped file, or heap bytes
  // growing past the heap's share, or a mapped buffer past its room).
  if (size_ > 0) std::memcpy(p, data_, size_);
  const size_t size = size_;
  release();
  data_ = p;
  size_ = size;
  capacity_ = capacity;
  room_ = room;
  untouchedFrom_ = std::max(untouched, size);
  memory_ = memory;
}

void ByteBuffer::Reserve(size_t n, bool kept) {
  if (n <= capacity_) return;
  // Doubling keeps a run of appends linear.
  size_t capacity = std::max(n, capacity_ * 2);
  capacity = capacity < (kept ? kMapFrom : kMapZerosFrom) ? std::max<size_t>(capacity, 64)
                                                          : MappedCapacity(capacity);
  Allocate(capacity, kept);
}

void ByteBuffer::reserve(size_t n) { Reserve(n, true); }

void ByteBuffer::resize(size_t n) {
  Own();
  if (n > size_) {
    // Grown by zero bytes: fresh memory needs no writing, and the pages of
    // zeros that are never written cost nothing.
    Reserve(n, false);
    const size_t written = std::min(n, untouchedFrom_);
    if (written > size_) std::memset(data_ + size_, 0, written - size_);
  }
  size_ = n;
}

void ByteBuffer::append(std::string_view bytes) {
  if (bytes.empty()) return;
  // Bytes of this buffer: the growth may move them.
  const bool own = data_ != nullptr && bytes.data() >= data_ && bytes.data() < data_ + size_;
  const size_t from = own ? static_cast<size_t>(bytes.data() - data_) : 0;
  Own();
  reserve(size_ + bytes.size());
  if (own) bytes = std::string_view(data_ + from, bytes.size());
  std::memmove(data_ + size_, bytes.data(), bytes.size());
  size_ += bytes.size();
  Touched(size_);
}

void ByteBuffer::overwrite(size_t at, std::string_view bytes) {
  if (bytes.empty()) return;
  // Bytes of this buffer move with it when it leaves a mapped file.
  const bool own = data_ != nullptr && bytes.data() >= data_ && bytes.data() < data_ + size_;
  const size_t from = own ? static_cast<size_t>(bytes.data() - data_) : 0;
  Own();
  if (own) bytes = std::string_view(data_ + from, bytes.size());
  std::memmove(data_ + at, bytes.data(), bytes.size());
  Touched(at + bytes.size());
}

void ByteBuffer::assign(std::string_view bytes) {
  clear();
  append(bytes);
}

}  // namespace zelq

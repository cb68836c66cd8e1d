#include "foundation/piece_reader.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include "foundation/whole_file.h"

namespace zelq {
namespace {

constexpr size_t kWindowBytes = 32 << 10;
constexpr size_t kWindowAlign = 4096;

std::atomic<uint64_t> nextReaderId{1};
// The readers with an open file, the last used first.
std::mutex openMutex;
std::list<PieceReader*> openReaders;

struct Window {
  uint64_t reader = 0;
  int64_t at = 0;
  size_t asked = 0;  // fewer bytes than asked: the file ends there
  // kWindowBytes of room, made at the window's first read and read into
  // again as it is: a string resized to each read's length would be filled
  // with zeros first wherever it grew (a whole window after a short read).
  std::unique_ptr<char[]> room;
  size_t size = 0;
  uint64_t lastUse = 0;

  std::string_view bytes() const { return {room.get(), size}; }
  // Whether the window holds the piece, or all of it the file has.
  bool Holds(uint64_t id, int64_t offset, size_t n) const {
    if (reader != id || offset < at) return false;
    const auto end = at + static_cast<int64_t>(size);
    return offset + static_cast<int64_t>(n) <= end || (size < asked && offset <= end);
  }
};

struct Windows {
  std::array<Window, 32> windows;
  uint64_t clock = 0;
};

}  // namespace

PieceReader::PieceReader(FileSystem& fs, std::filesystem::path path)
    : fs_(fs), path_(std::move(path)), id_(nextReaderId.fetch_add(1, std::memory_order_relaxed)) {}

PieceReader::~PieceReader() {
  const std::lock_guard lock(openMutex);
  if (file_) openReaders.erase(openAt_);
}

IoStatus PieceReader::ReadFile(int64_t offset, size_t n, std::string* out) {
  // Held through the read: another thread's reader may close this file.
  const std::lock_guard lock(openMutex);
  const IoStatus s = OpenFile();
  return s.ok() ? file_->ReadAt(offset, n, out) : s;
}

IoStatus PieceReader::ReadFileInto(int64_t offset, size_t n, char* into, size_t* got) {
  const std::lock_guard lock(openMutex);
  *got = 0;
  const IoStatus s = OpenFile();
  return s.ok() ? file_->ReadInto(offset, n, into, got) : s;
}

IoStatus PieceReader::OpenFile() {
  if (file_) {
    openReaders.splice(openReaders.begin(), openReaders, openAt_);
  } else {
    const IoStatus s = fs_.OpenRandomAccess(path_, AccessMode::kRead, &file_);
    if (!s.ok()) return s;
    openAt_ = openReaders.insert(openReaders.begin(), this);
    if (openReaders.size() > static_cast<size_t>(kMaxOpenFiles)) {
      openReaders.back()->file_.reset();
      openReaders.pop_back();
    }
  }
  ++fileReads_;
  return IoStatus::Ok();
}

IoStatus PieceReader::ReadWhole(ByteBuffer* out) { return ReadWholeFile(fs_, path_, out); }

IoStatus PieceReader::ReadAt(int64_t offset, size_t n, std::string* out) {
  if (n > kWindowPiece || offset < 0) return ReadFile(offset, n, out);
  thread_local Windows pool;
  Window* window = nullptr;
  for (Window& w : pool.windows) {
    if (w.Holds(id_, offset, n)) {
      window = &w;
      break;
    }
  }
  if (window == nullptr) {
    window = &pool.windows[0];
    for (Window& w : pool.windows) {
      if (w.lastUse < window->lastUse) window = &w;
    }
    // From the piece's page: a whole window where the file is read near
    // where it was last (a meeting's slots one after another), else the
    // pages of the piece (slots looked up here and there).
    const int64_t end = offset + static_cast<int64_t>(n);
    const auto whole = static_cast<int64_t>(kWindowBytes);
    const bool near = lastEnd_ >= 0 && offset >= lastEnd_ - whole && offset <= lastEnd_ + whole;
    int64_t at = offset / kWindowAlign * kWindowAlign;
    int64_t length = near ? whole : (end - at + kWindowAlign - 1) / kWindowAlign * kWindowAlign;
    if (end > at + length) {
      at = offset;
      length = whole;
    }
    window->reader = 0;
    if (!window->room) window->room.reset(new char[kWindowBytes]);
    const IoStatus s =
        ReadFileInto(at, static_cast<size_t>(length), window->room.get(), &window->size);
    if (!s.ok()) return s;
    window->reader = id_;
    window->at = at;
    window->asked = static_cast<size_t>(length);
  }
  window->lastUse = ++pool.clock;
  lastEnd_ = offset + static_cast<int64_t>(n);
  const auto from = static_cast<size_t>(offset - window->at);
  out->assign(window->bytes().substr(std::min(from, window->size), n));
  return IoStatus::Ok();
}

}  // namespace zelq

#include "foundation/line_file_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/text_files.h"

namespace zelq {
namespace {

// A mapped window's walk faults its pages in, the system mapping several
// neighbours with each, at a fraction of what a read() copy costs; the window
// bounds the memory the mapping holds.
constexpr size_t kLineWindowBytes = size_t{16} << 20;
// A file up to this size is mapped whole, so that a second walk (a
// registration counts the lines, then registers them) finds its pages mapped
// already instead of faulting them in again; that walk gives the pages back
// a window at a time as it leaves them.
constexpr int64_t kWholeMapBytes = int64_t{128} << 20;
// Pieces of a few hundred kilobytes stay in the processor's cache between
// their read and the walk of their lines.
constexpr size_t kLinePieceBytes = size_t{256} << 10;

}  // namespace

LineFileReader::LineFileReader(FileSystem& fs, std::filesystem::path path, size_t piece)
    : fs_(fs), path_(std::move(path)), piece_(piece) {}

LineFileReader::~LineFileReader() { Close(); }

void LineFileReader::Unmap() {
  watch_.Stop();
  if (window_ != nullptr) ::munmap(window_ + released_, windowSize_ - released_);
  window_ = nullptr;
  windowSize_ = 0;
  released_ = 0;
  releasing_ = false;
}

void LineFileReader::Close() {
  Unmap();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  file_.reset();
}

bool LineFileReader::WalkAgain() {
  if (window_ == nullptr || windowStart_ != 0 || released_ != 0) return false;
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
  // The same file, unchanged since it was mapped, and the mapping holds it whole.
  const bool same = ::fstat(fd, &st) == 0 && st.st_dev == mapped_.st_dev && st.st_ino == mapped_.st_ino &&
                    st.st_size == mapped_.st_size && st.st_mtim.tv_sec == mapped_.st_mtim.tv_sec &&
                    st.st_mtim.tv_nsec == mapped_.st_mtim.tv_nsec &&
                    static_cast<int64_t>(windowSize_) == st.st_size;
  if (!same) {
    ::close(fd);
    return false;
  }
  ::close(fd_);
  fd_ = fd;
  watch_.Watch(window_, windowSize_);
  bytes_ = std::string_view(window_, windowSize_);
  begin_ = 0;
  windowAt_ = 0;
  end_ = true;
  releasing_ = true;
  status_ = IoStatus::Ok();
  return true;
}

void LineFileReader::ReleaseWalked() {
  static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t walked = begin_ / page * page;
  ::munmap(window_ + released_, walked - released_);
  released_ = walked;
}

IoStatus LineFileReader::Open() {
  if (WalkAgain()) return status_;
  Close();
  buffer_.clear();
  bytes_ = {};
  begin_ = 0;
  windowAt_ = 0;
  end_ = false;
  if (fs_.MapsFiles() && watch_.Ready()) {
    fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return status_ = IoStatus::FromErrno(errno);
    struct stat st{};
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) return status_ = IoStatus::Ok();
    // A folder is refused below; a pipe, a device and a file of no size
    // (also one of the system's own that has bytes all the same) are read.
    ::close(fd_);
    fd_ = -1;
  }
  status_ = fs_.OpenForRead(path_, &file_);
  return status_;
}

bool LineFileReader::Fill() {
  if (end_ || !status_.ok() || (fd_ < 0 && !file_)) return false;
  return fd_ >= 0 ? MapMore() : ReadMore();
}

bool LineFileReader::ReadMore() {
  // What is not taken moves to the front; the buffer grows only for a line
  // longer than itself.
  const size_t left = bytes_.size() - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, left);
    buffer_.resize(left);
    begin_ = 0;
  }
  buffer_.reserve(left + (piece_ == 0 ? kLinePieceBytes : piece_));
  size_t got = 0;
  status_ = file_->ReadInto(buffer_.room(), buffer_.roomSize(), &got);
  if (status_.ok()) buffer_.grow(got);
  bytes_ = buffer_.view();
  if (status_.ok() && got == 0) end_ = true;
  return status_.ok() && got > 0;
}

bool LineFileReader::MapMore() {
  // The next window starts at the page of the first byte not taken and
  // reaches past the bytes at hand (twice as far for a line longer than a
  // window). The file's size is asked each time, so a file that grew is
  // read on and one that shrank ends where it ends now.
  const int64_t from = windowAt_ + static_cast<int64_t>(begin_);
  const int64_t known = windowAt_ + static_cast<int64_t>(bytes_.size());
  struct stat st{};
  if (::fstat(fd_, &st) != 0) {
    status_ = IoStatus::FromErrno(errno);
    return false;
  }
  if (st.st_size <= known) {
    end_ = true;
    return false;
  }
  static const int64_t page = ::sysconf(_SC_PAGESIZE);
  const int64_t start = from / page * page;
  const int64_t window = piece_ != 0               ? static_cast<int64_t>(piece_)
                         : st.st_size <= kWholeMapBytes ? st.st_size
                                                        : static_cast<int64_t>(kLineWindowBytes);
  const int64_t wanted = std::max<int64_t>(window, 2 * (known - start));
  const size_t size = static_cast<size_t>(std::min<int64_t>(wanted, st.st_size - start));
  void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd_, start);
  if (p == MAP_FAILED && window_ == nullptr) {
    // A file system that cannot map its files is read from the start.
    ::close(fd_);
    fd_ = -1;
    status_ = fs_.OpenForRead(path_, &file_);
    return status_.ok() && ReadMore();
  }
  if (p == MAP_FAILED) {
    status_ = IoStatus::FromErrno(errno);
    return false;
  }
  Unmap();
  window_ = static_cast<char*>(p);
  windowSize_ = size;
  watch_.Watch(window_, windowSize_);
  windowStart_ = start;
  mapped_ = st;
  const size_t skip = static_cast<size_t>(from - start);
  bytes_ = std::string_view(window_ + skip, size - skip);
  windowAt_ = from;
  begin_ = 0;
  end_ = start + static_cast<int64_t>(size) >= st.st_size;
  return true;
}

bool LineFileReader::Next(std::string_view* line) {
  // The line given before is no longer in use.
  if (releasing_ && begin_ - released_ >= kLineWindowBytes) ReleaseWalked();
  for (;;) {
    const std::string_view piece = bytes_.substr(begin_);
    std::string_view rest = piece;
    const std::string_view taken = TakeTextLine(&rest);
    const size_t used = piece.size() - rest.size();
    // Open: the piece ends inside the line, or right after a CR that may be
    // the first half of a CR LF. At the end of the file it is whole.
    const bool open = used == taken.size() || (rest.empty() && piece[used - 1] == '\r');
    if (!piece.empty() && (!open || end_)) {
      begin_ += used;
      if (window_ == nullptr) {
        *line = taken;
        return true;
      }
      line_.assign(taken);
      if (watch_.Lost()) {
        status_ = IoStatus::FromErrno(EIO);
        return false;
      }
      *line = line_;
      return true;
    }
    if (!Fill() && (!status_.ok() || piece.empty())) return false;
  }
}

IoStatus CountFileLines(FileSystem& fs, const std::filesystem::path& path, int* count) {
  *count = 0;
  LineFileReader reader(fs, path);
  if (const IoStatus s = reader.Open(); !s.ok()) return s;
  std::string_view line;
  while (reader.Next(&line)) ++*count;
  return reader.status();
}

}  // namespace zelq

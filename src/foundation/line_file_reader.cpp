#include "foundation/line_file_reader.h"

#include <cstring>

namespace zelq {
LineFileReader::LineFileReader(FileSystem& fs, std::filesystem::path path, size_t piece)
    : fs_(fs), path_(std::move(path)), piece_(piece == 0 ? 1 : piece) {}

IoStatus LineFileReader::Open() {
  file_.reset();
  buffer_.clear();
  begin_ = 0;
  end_ = false;
  status_ = fs_.OpenForRead(path_, &file_);
  return status_;
}

bool LineFileReader::Fill() {
  if (end_ || !file_ || !status_.ok()) return false;
  // What is not taken moves to the front; the buffer grows only for a line
  // longer than itself.
  const size_t left = buffer_.size() - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, left);
    buffer_.resize(left);
    begin_ = 0;
  }
  buffer_.reserve(left + piece_);
  size_t got = 0;
  status_ = file_->ReadInto(buffer_.room(), buffer_.roomSize(), &got);
  if (!status_.ok()) return false;
  if (got == 0) {
    end_ = true;
    return false;
  }
  buffer_.grow(got);
  return true;
}

bool LineFileReader::Next(std::string_view* line) {
  for (;;) {
    const char* const begin = buffer_.data() + begin_;
    const size_t size = buffer_.size() - begin_;
    const void* lf = size > 0 ? std::memchr(begin, '\n', size) : nullptr;
    const size_t lfAt = lf ? static_cast<size_t>(static_cast<const char*>(lf) - begin) : size;
    const void* cr = lfAt > 0 ? std::memchr(begin, '\r', lfAt) : nullptr;
    const size_t at = cr ? static_cast<size_t>(static_cast<const char*>(cr) - begin) : lfAt;
    // A CR last in the piece may be the first half of a CR LF.
    const bool whole = at < size && !(begin[at] == '\r' && at + 1 == size && !end_);
    if (whole) {
      *line = std::string_view(begin, at);
      begin_ += begin[at] == '\r' && at + 1 < size && begin[at + 1] == '\n' ? at + 2 : at + 1;
      return true;
    }
    if (!Fill()) {
      if (!status_.ok() || size == 0) return false;
      if (at < size) continue;  // the CR was the last byte of the file
      // The last line, without a line end.
      *line = std::string_view(buffer_.data() + begin_, size);
      begin_ += size;
      return true;
    }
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

#include "foundation/line_file_reader.h"

#include <cstring>

#include "foundation/text_files.h"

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
  if (!file_) end_ = true;
  if (end_ || !status_.ok()) return false;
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
    const std::string_view piece = buffer_.view().substr(begin_);
    std::string_view rest = piece;
    const std::string_view taken = TakeTextLine(&rest);
    const size_t used = piece.size() - rest.size();
    // Open: the piece ends inside the line, or right after a CR that may be
    // the first half of a CR LF. At the end of the file it is whole.
    const bool open = used == taken.size() || (rest.empty() && piece[used - 1] == '\r');
    if (!piece.empty() && (!open || end_)) {
      *line = taken;
      begin_ += used;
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

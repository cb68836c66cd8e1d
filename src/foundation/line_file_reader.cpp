#include "foundation/line_file_reader.h"

#include <cerrno>
#include <cstring>

#include "foundation/text_files.h"

namespace zelq {
namespace {

// Pieces of a few hundred kilobytes stay in the processor's cache between
// their read and the walk of their lines; a piece mapped instead costs the
// system a page table update for each of its pages on a virtual machine,
// more than the read's copy.
constexpr size_t kLinePieceBytes = size_t{256} << 10;

}  // namespace

LineFileReader::LineFileReader(FileSystem& fs, std::filesystem::path path, size_t piece)
    : fs_(fs), path_(std::move(path)), piece_(piece) {}

IoStatus LineFileReader::Open() {
  file_.reset();
  buffer_.clear();
  begin_ = 0;
  end_ = false;
  read_ = 0;
  status_ = fs_.OpenForRead(path_, &file_);
  // The size a file cut meanwhile is told by; the system's own files tell
  // 0 and are read to their end.
  opened_ = status_.ok() ? fs_.Stat(path_).size : 0;
  return status_;
}

bool LineFileReader::ReadMore() {
  if (end_ || !status_.ok() || !file_) return false;
  // What is not taken moves to the front; the buffer grows only for a line
  // longer than itself.
  const size_t left = buffer_.size() - begin_;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, left);
    buffer_.resize(left);
    begin_ = 0;
  }
  const size_t piece = piece_ == 0 ? kLinePieceBytes : piece_;
  buffer_.reserve(left + piece);
  size_t got = 0;
  status_ = file_->ReadInto(buffer_.room(), piece, &got);
  if (!status_.ok()) return false;
  buffer_.grow(got);
  read_ += static_cast<int64_t>(got);
  if (got > 0) return true;
  end_ = true;
  if (read_ < opened_) status_ = IoStatus::FromErrno(EIO);
  return false;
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
      begin_ += used;
      *line = taken;
      return true;
    }
    if (!ReadMore() && (!status_.ok() || buffer_.size() == begin_)) return false;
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

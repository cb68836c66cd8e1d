#pragma once
// The lines of a text file read in pieces, for files too large to hold
// whole (a registration's input: a season is some 100 MB). Lines end at
// CR LF, LF or CR, as TakeTextLine splits them, also where a piece of the
// file ends between the CR and the LF.
// The file is read into one buffer used over and over, a few hundred
// kilobytes that stay in the processor's cache, and its lines are views
// into it. The buffer grows only for a line longer than itself.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "foundation/byte_buffer.h"
#include "foundation/file_system.h"

namespace zelq {

class LineFileReader {
 public:
  // `piece`: the bytes read at a time, 0 for the default (tests use tiny
  // pieces).
  LineFileReader(FileSystem& fs, std::filesystem::path path, size_t piece = 0);
  LineFileReader(const LineFileReader&) = delete;
  LineFileReader& operator=(const LineFileReader&) = delete;

  // (Re)opens the file at its first line, as the file is now.
  IoStatus Open();
  // The next line without its line end, a view valid until the next call;
  // false at the end of the file or after a failed read (status()). A file
  // that ends before the size it had when opened was cut by another program
  // while read: that is a failed read, not an early end.
  bool Next(std::string_view* line);
  const IoStatus& status() const { return status_; }
  // The file's size when opened and the bytes read since (a walk's progress).
  int64_t size() const { return opened_; }
  int64_t bytesRead() const { return read_; }

 private:
  // Reads bytes after what is not taken yet; false at the end or on failure.
  bool ReadMore();

  FileSystem& fs_;
  std::filesystem::path path_;
  size_t piece_;
  std::unique_ptr<SequentialFile> file_;
  ByteBuffer buffer_;
  size_t begin_ = 0;     // the first byte of the buffer not taken
  bool end_ = false;     // the file has no more bytes
  int64_t opened_ = 0;   // the file's size when opened
  int64_t read_ = 0;     // the bytes read since
  IoStatus status_;
};

// The number of lines of the file, as LineFileReader walks them.
IoStatus CountFileLines(FileSystem& fs, const std::filesystem::path& path, int* count);

}  // namespace zelq

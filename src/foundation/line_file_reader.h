#pragma once
// The lines of a text file read in pieces, for files too large to hold
// whole (a registration's input: a season is some 100 MB). Lines end at
// CR LF, LF or CR, as TakeTextLine splits them, also where a piece of the
// file ends between the CR and the LF. One buffer is used over and over, so
// walking a file costs its reading and no fresh memory.

#include <filesystem>
#include <memory>
#include <string_view>

#include "foundation/byte_buffer.h"
#include "foundation/file_system.h"

namespace zelq {

class LineFileReader {
 public:
  // `piece`: the bytes read at a time (tests read in tiny pieces).
  LineFileReader(FileSystem& fs, std::filesystem::path path, size_t piece = size_t{4} << 20);

  // (Re)opens the file at its first line.
  IoStatus Open();
  // The next line without its line end, a view valid until the next call;
  // false at the end of the file or after a failed read (status()).
  bool Next(std::string_view* line);
  const IoStatus& status() const { return status_; }

 private:
  // Reads more after what is not taken yet; false at the end or on failure.
  bool Fill();

  FileSystem& fs_;
  std::filesystem::path path_;
  std::unique_ptr<SequentialFile> file_;
  size_t piece_;
  ByteBuffer buffer_;
  size_t begin_ = 0;  // the first byte not taken
  bool end_ = false;  // the file has no more bytes
  IoStatus status_;
};

// The number of lines of the file, as LineFileReader walks them.
IoStatus CountFileLines(FileSystem& fs, const std::filesystem::path& path, int* count);

}  // namespace zelq

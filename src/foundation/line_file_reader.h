#pragma once
// The lines of a text file read in pieces, for files too large to hold
// whole (a registration's input: a season is some 100 MB). Lines end at
// CR LF, LF or CR, as TakeTextLine splits them, also where a piece of the
// file ends between the CR and the LF.
// A file of the machine's file system is mapped a window at a time and its
// lines are views into the mapping: no copy into a buffer, and memory bound
// by the window however large the file. A file up to 128 MB is mapped whole
// and kept mapped when it is opened again unchanged, so the second walk
// takes no page faults; that walk gives the pages back as it leaves them. Other file systems (tests) are read
// in pieces into one buffer used over and over.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/byte_buffer.h"
#include "foundation/file_system.h"
#include "foundation/mapped_read_guard.h"

namespace zelq {

class LineFileReader {
 public:
  // `piece`: the bytes read or mapped at a time, 0 for the defaults (tests
  // use tiny pieces).
  LineFileReader(FileSystem& fs, std::filesystem::path path, size_t piece = 0);
  ~LineFileReader();
  LineFileReader(const LineFileReader&) = delete;
  LineFileReader& operator=(const LineFileReader&) = delete;

  // (Re)opens the file at its first line.
  IoStatus Open();
  // The next line without its line end, a view valid until the next call;
  // false at the end of the file or after a failed read (status()).
  bool Next(std::string_view* line);
  const IoStatus& status() const { return status_; }

 private:
  // Makes bytes after what is not taken yet available; false at the end or
  // on failure.
  bool Fill();
  bool ReadMore();
  bool MapMore();
  // Open of a file mapped whole and unchanged since: its walk starts again
  // in the same mapping.
  bool WalkAgain();
  void ReleaseWalked();
  void Unmap();
  void Close();

  FileSystem& fs_;
  std::filesystem::path path_;
  size_t piece_;
  std::string_view bytes_;  // the bytes at hand: of the buffer or the window
  size_t begin_ = 0;        // the first of them not taken
  bool end_ = false;        // the file has no more bytes
  IoStatus status_;
  // Read in pieces.
  std::unique_ptr<SequentialFile> file_;
  ByteBuffer buffer_;
  // Mapped: the file, the window's mapping, the place in the file of the
  // bytes at hand and of the mapping, the file's facts when it was mapped,
  // and the bytes at the mapping's front given back in a second walk.
  int fd_ = -1;
  char* window_ = nullptr;
  size_t windowSize_ = 0;
  int64_t windowAt_ = 0;
  int64_t windowStart_ = 0;
  struct stat mapped_{};
  size_t released_ = 0;
  bool releasing_ = false;
  // A line of the mapping is given as a copy made while the mapping is
  // watched, so a file cut short by another program meanwhile is reported
  // (status()) rather than read as zeros or stopping the program.
  MappedReadWatch watch_;
  std::string line_;
};

// The number of lines of the file, as LineFileReader walks them.
IoStatus CountFileLines(FileSystem& fs, const std::filesystem::path& path, int* count);

}  // namespace zelq

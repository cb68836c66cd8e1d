#pragma once
// Pieces of a file that does not change while it is read, read with
// positioned reads instead of mapping it. Small pieces come through windows
// of the file kept per thread (shared by every file read so): the slots of
// a meeting file are read one after another, and one read of a window
// answers many of them; a piece far from the one before takes only its own
// pages (horse files are looked up here and there). Mapping a stored file
// to compare a few of its records cost a page fault for every page looked
// at, and a fault costs more than a read on a virtual machine; the windows'
// memory is reused, so it faults once.
// The file is opened at the first read that needs it and kept open; past
// kMaxOpenFiles readers (a batch may look into thousands of files) the one
// that read least recently closes its file, to open it again when needed.

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "foundation/file_system.h"

namespace zelq {

class PieceReader {
 public:
  // Pieces up to this length come through a window.
  static constexpr size_t kWindowPiece = 8 << 10;
  // Readers that keep their file open, at most.
  static constexpr int kMaxOpenFiles = 256;

  PieceReader(FileSystem& fs, std::filesystem::path path);
  ~PieceReader();
  PieceReader(const PieceReader&) = delete;
  PieceReader& operator=(const PieceReader&) = delete;

  // Up to n bytes at `offset` into *out (replacing its content); fewer at
  // the end of the file.
  IoStatus ReadAt(int64_t offset, size_t n, std::string* out);
  // The reads of the file itself so far (pieces not found in a window).
  int fileReads() const { return fileReads_; }
  // The whole file, read at once (whole_file.h).
  IoStatus ReadWhole(ByteBuffer* out);

 private:
  IoStatus ReadFile(int64_t offset, size_t n, std::string* out);
  IoStatus ReadFileInto(int64_t offset, size_t n, char* into, size_t* got);
  // Opens the file if it is not (closing the least recent reader's past
  // kMaxOpenFiles) and counts a read. REQUIRES: openMutex held.
  IoStatus OpenFile();

  FileSystem& fs_;
  std::filesystem::path path_;
  std::unique_ptr<RandomAccessFile> file_;
  std::list<PieceReader*>::iterator openAt_;  // in the readers with open files
  uint64_t id_;  // names the file's windows: never used again for another
  int fileReads_ = 0;
  int64_t lastEnd_ = -1;  // where the last small piece ended
};

}  // namespace zelq

#pragma once
// One comment line of a comment store and the whole-file steps every store
// shares: find a key's comment, replace it, remove it. The line format is
// described in comment_files.h. Each call reads the file it needs and, when
// it changes something, writes the whole file again through a temporary file
// and a rename, so a failed write leaves the old file as it was.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// How a store writes its lines: the key's length and whether the text
// follows as a CSV field after a comma (else the raw text follows the key).
struct CommentLineLayout {
  size_t keyLength = 0;
  bool csv = true;
};

// The text with CR, LF, NUL and DLE written as two-byte DLE sequences, and
// back (a DLE followed by any other byte is kept as it is).
std::string EncodeCommentText(std::string_view text);
std::string DecodeCommentText(std::string_view stored);

// The stored line of a key and a comment text.
std::string MakeCommentLine(std::string_view key, std::string_view text,
                            const CommentLineLayout& layout);
// The comment of a stored line: false for a CSV line with fewer than two
// fields.
bool CommentOfLine(std::string_view line, const CommentLineLayout& layout, std::string* text);

// The comment of the first line of the file that starts with `key`. False,
// with *text empty, when the file is missing or unreadable, or no line
// matches, or the matching line holds no comment.
bool ReadComment(std::string_view fileName, std::string_view key, const CommentLineLayout& layout,
                 std::string* text);

// Removes the first line of `key` and appends `line`; a missing file is
// created with its folders holding only that line. False, after the save
// failure has been shown, when the file cannot be read or written.
bool ReplaceCommentLine(std::string_view fileName, std::string_view key, std::string_view line);

// Removes the first line of `key` (a file left without lines stays as an
// empty file). True when a line was removed and the file written; false when
// the file is missing or no line matches, and, after the failure has been
// shown, when it cannot be read or written.
bool RemoveCommentLine(std::string_view fileName, std::string_view key);

// A run of changes written once per file: while a batch is open, the reads
// and changes of its current file (Use) go to a copy of the file's lines,
// which Flush (or Use of another file, or the end of the batch) writes whole
// through a temporary file and a rename when it changed. Other files are
// read and written as always. Bulk imports open one, so that a day's file is
// not written again for each of its lines. One batch at a time.
class CommentFileBatch {
 public:
  CommentFileBatch();
  // Flushes; a failure is shown.
  ~CommentFileBatch();
  CommentFileBatch(const CommentFileBatch&) = delete;
  CommentFileBatch& operator=(const CommentFileBatch&) = delete;

  // Makes `fileName` the current file, the one before flushed first. False,
  // after the failure was shown, when that write failed or the new file
  // exists but cannot be read; no file is current then. A batch opened while
  // another is open holds no file.
  bool Use(std::string_view fileName);
  // Writes the current file's copy when it changed; false after a shown
  // failure (the file keeps what it held before).
  bool Flush();

  // For the line routines above: the open batch's copy of `fileName`, or
  // nullptr when no batch holds that file.
  struct Copy {
    std::vector<std::string> lines;
    bool exists = false;
    bool changed = false;
  };
  static Copy* CopyOf(std::string_view fileName);

 private:
  std::string file_;
  Copy copy_;
  bool holding_ = false;
};

}  // namespace zelq

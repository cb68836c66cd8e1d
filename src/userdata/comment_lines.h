#pragma once
// One comment line of a comment store and the whole-file steps every store
// shares: find a key's comment, replace it, remove it. The line format is
// described in comment_files.h. Each call reads the file it needs and, when
// it changes something, writes the whole file again through a temporary file
// and a rename, so a failed write leaves the old file as it was.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
// and changes of the files it holds (Use) go to copies of their lines,
// which Flush (or the end of the batch) writes whole, each through a
// temporary file and a rename, when they changed. Other files are read and
// written as always. Bulk imports open one, so that a file is written once
// however its lines come in the input (a day's runners, or two meetings
// in turn), and a key is found in a copy without a scan of its lines: the
// import's time follows its input, not the size of the files. One batch at
// a time.
class CommentFileBatch {
 public:
  CommentFileBatch();
  // Flushes; a failure is shown.
  ~CommentFileBatch();
  CommentFileBatch(const CommentFileBatch&) = delete;
  CommentFileBatch& operator=(const CommentFileBatch&) = delete;

  // Makes the batch hold `fileName` (read the first time). False, after the
  // failure was shown, when the file exists but cannot be read; the batch
  // does not hold it then. A batch opened while another is open holds no
  // file.
  bool Use(std::string_view fileName);
  // Writes the copies that changed, in the order their files were first
  // used. At the first failure (shown) it stops and gives false: that file
  // and the ones after it keep what they held, and reads go to them again.
  bool Flush();

  // One file's lines as the batch holds them.
  class Copy {
   public:
    bool exists = false;
    bool changed = false;

    void Load(std::vector<std::string> lines);
    // The first line that starts with `key` (not empty), or nullptr.
    const std::string* Find(std::string_view key);
    // Removes the first line of `key`; true when there was one.
    bool Erase(std::string_view key);
    void Append(std::string line);
    // The lines left, in their order.
    std::vector<std::string> Lines() const;

   private:
    // The numbers of the lines whose first `length` bytes are `key`, in
    // order; erased lines are dropped from the front when met.
    std::deque<size_t>* LinesOf(std::string_view key);

    std::vector<std::string> lines_;
    std::vector<bool> erased_;
    size_t erasedCount_ = 0;
    // Per key length (a store's keys have one), the lines by their key.
    std::unordered_map<size_t, std::unordered_map<std::string, std::deque<size_t>>> byKey_;
  };
  // For the line routines above: the open batch's copy of `fileName`, or
  // nullptr when no batch holds that file.
  static Copy* CopyOf(std::string_view fileName);

 private:
  struct Held {
    std::string name;
    Copy copy;
  };
  std::vector<std::unique_ptr<Held>> held_;  // in the order of first use
  std::unordered_map<std::string, Held*> byName_;
};

}  // namespace zelq

#pragma once
// Reading other tools' text files line by line (program logs, bet logs):
// an input text file opened through the FileSystem interface, its lines
// (ending with CR LF, LF or CR), and two helpers for the meeting logs whose
// races sit under headings such as "中山2024年1回2日目 1月5日 [...]".

#include <memory>
#include <string>
#include <string_view>

#include "foundation/file_system.h"

namespace zelq {

class InputTextFile {
 public:
  InputTextFile() = default;
  InputTextFile(const InputTextFile&) = delete;
  InputTextFile& operator=(const InputTextFile&) = delete;

  // Opens a code page 932 name for reading; false when it cannot be opened.
  bool Open(std::string_view fileName);
  bool is_open() const { return file_ != nullptr; }
  // True once every line was read (or a read failed).
  bool AtEnd();

 private:
  friend bool ReadTextLine(InputTextFile& file, std::string* line);
  friend bool CloseTextFile(InputTextFile& file);
  bool Fill();

  std::unique_ptr<SequentialFile> file_;
  std::string buffer_;
  size_t pos_ = 0;
  bool eof_ = false;
  IoStatus status_;
};

// The next line without its line end; false at the end of the file, after
// a failed read and for a file that is not open.
bool ReadTextLine(InputTextFile& file, std::string* line);

// Closes the file; false when a read of it failed.
bool CloseTextFile(InputTextFile& file);

// Reads lines until one begins with the prefix (ASCII letters compared in
// upper case) and returns it; empty at the end of the file. A line that
// begins with a runner id ("RX" and its 18 characters) is compared, and
// returned, without the id.
std::string SkipToLineStartingWith(std::string_view prefix, InputTextFile& file);

// Which years a meeting heading may carry.
enum class HeadingYear { FourDigits, FourOrTwoDigits };

// True when the line begins, after blanks, with the meeting heading of the
// race: course name, year + "年" (four digits, or with `FourOrTwoDigits` also
// the two-digit year that some programs write), meeting + "回", day of the
// meeting + "日目", optionally followed by month + "月" and day + "日" (which
// must then be mmdd's); digits half- or full-width, blanks allowed between
// the parts. On a match the line becomes the text after the heading's first
// "[" (empty when there is none); otherwise it stays as it was.
bool MatchKaisaiHeaderLine(std::string& line, std::string_view raceKey, std::string_view mm,
                           std::string_view dd, HeadingYear years = HeadingYear::FourDigits);

}  // namespace zelq

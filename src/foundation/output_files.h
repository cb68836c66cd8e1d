#pragma once
// Output text files with the append-or-overwrite choice, the output-file
// history and the two work-file names. Names are code page 932 paths.
//
// An output file that replaces an existing one is written beside it and put
// in its place only when it is closed without a failed write, so a failed or
// abandoned output never destroys the old file. An appended file gets its
// lines at its end; every write is checked.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/file_system.h"

namespace zelq {

class OutputTextFile {
 public:
  OutputTextFile() = default;
  OutputTextFile(const OutputTextFile&) = delete;
  OutputTextFile& operator=(const OutputTextFile&) = delete;
  // Closes the file when it is still open (see Close).
  ~OutputTextFile();

  bool is_open() const { return file_ != nullptr; }
  // A write has failed (later writes are dropped): a writer of many races
  // stops here instead of going on into a cut file.
  bool failed() const { return !status_.ok(); }
  // Bytes as they are / a line followed by CR LF. A failed write is kept and
  // reported by Close; later writes are dropped.
  void Write(std::string_view bytes);
  void WriteLine(std::string_view line);
  // Finishes the file (a replacing file takes the old one's place now). A
  // failed write is shown ("ファイル[<name>]の保存ができませんでした") and gives
  // false; a replaced file then keeps its old content. A file written whole
  // is named in the status line ("<name> に出力しました").
  bool Close();
  // Drops the output: a replacing file leaves the old one as it was; an
  // appended file keeps what was written before.
  void Abandon();

 private:
  friend bool OpenOutputTextFile(std::string_view, OutputTextFile*, int);

  std::string name_;
  std::filesystem::path path_;
  bool replacing_ = false;
  std::unique_ptr<WritableFile> file_;
  IoStatus status_;
};

// Opens an output text file. A name with a folder part needs the folder
// (AskForceFolder). An existing file asks "同名ファイル処理選択": append,
// overwrite (the focused button when overwriteDefault is 1, else append) or
// cancel (false). A file that cannot be opened shows
// "ファイル[ <name> ]が開けません" and gives false. Every file opened, except the
// work file TempFileName1(), goes into the output-file history.
bool OpenOutputTextFile(std::string_view fileName, OutputTextFile* file, int overwriteDefault);
// overwriteDefault for an output that replaces its file without asking.
inline constexpr int kOutputReplaceSilently = 2;

// True to write the file: when it exists, asks its name without folder +
// "同名のファイルがあります. 上書きしますか？ " (No gives false). A name that may
// be written goes into the output-file history.
bool ConfirmOverwrite(std::string_view fileName);

// Moves (or adds) the name to the end of the history and keeps the newest 31.
void AddOutputFileHistory(std::string_view fileName);

// The work files: the data folder + "%%tmp1%%.dat" / "%%tmp2%%.dat".
std::string TempFileName1();
std::string TempFileName2();

}  // namespace zelq

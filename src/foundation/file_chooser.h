#pragma once
// The file chooser "ファイル選択" and the routines that open it. Modes: 0 input
// text file, 1 program file, 2 output text file, 3 input file in a fixed
// folder, 4 output file with a filter, 5 input file with a filter; -3 and -5
// are 3 and 5 that also require the file to exist.
//
// A filter is written as the original writes it, caption and patterns in
// turn, separated by "|": "CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*".
// Names are code page 932 paths.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/common_dialogs.h"

namespace zelq {

struct FileFilter {
  std::string caption;
  std::vector<std::string> patterns;  // "*.csv", "*.*"
  bool operator==(const FileFilter&) const = default;
};
std::vector<FileFilter> ParseFileFilter(std::string_view filter);

// The rules of the chooser, shared by its window and the tests.
class FileChooserModel {
 public:
  explicit FileChooserModel(FileChooserRequest request);

  const FileChooserRequest& request() const { return request_; }
  int mode() const { return request_.mode < 0 ? -request_.mode : request_.mode; }
  // The title given, else "出力ファイル名の指定" (modes 2 and 4) or "ファイル選択".
  std::string Title() const;
  bool IsOutput() const { return mode() == 2 || mode() == 4; }
  bool FolderFixed() const { return mode() == 3; }
  bool MustExist() const { return request_.mode == -3 || request_.mode == -5; }
  std::vector<FileFilter> Filters() const { return ParseFileFilter(request_.filter); }

  // The full name of what the user typed: a name without a folder part goes
  // into `folder`.
  std::string FullName(std::string_view typed, std::string_view folder) const;
  // What keeps the dialog open when OK is pressed on the full name:
  // "ファイル名を指定して下さい", "フォルダが見つかりません" or
  // "ファイルが見つかりません : " + name; empty when it may close.
  std::string CheckOnOk(std::string_view fullName) const;
  // What the dialog returns for an accepted name: AddDefaultExt applied.
  std::string Result(std::string_view fullName) const;
  // The clipboard button: the clipboard's lines saved as the work file
  // TempFileName2(), whose name is the result. On failure the result is
  // empty and *message says why.
  std::string ClipboardFile(std::string* message) const;

 private:
  FileChooserRequest request_;
};

// With the option "出力ファイル名の入力時に、所定の拡張子を自動的に付加する"
// (character 42 of WindowFlag, section MAIN_WINDOW) on, both texts not blank
// and a name without extension: the trimmed name and the trimmed extension.
// Otherwise the name unchanged.
std::string AddDefaultExt(std::string_view name, std::string_view extension);

// The chooser in a mode; inputs start in the text input folder, outputs in
// the text output folder. Empty when cancelled. An output name chosen goes
// to the front of the input history "出力ファイル" (OutputFileNameHistory).
std::string SelectFile(int mode, std::string_view title, bool showClipboardButton);
std::string SelectFileInFolder(std::string_view title, std::string_view folder,
                               std::string_view filter, bool showClipboardButton);
std::string SelectFileEx(std::string_view title, std::string_view folder,
                         std::string_view filter, bool showClipboardButton);
// `initialName`: the name the chooser offers first.
std::string SelectFileOwned(std::string_view title, std::string_view folder,
                            std::string_view filter, bool showClipboardButton, void* owner,
                            std::string_view initialName = {});
std::string SelectTextOutputFile(std::string_view title, std::string_view initialName);
std::string SelectOutputFile(std::string_view title, std::string_view initialName,
                             std::string_view filter, std::string_view defaultExtension);
std::string SelectHtmlOutputFile(std::string_view title, std::string_view initialName);
std::string SelectCsvOutputFile(std::string_view title, std::string_view initialName);
std::string SelectPdfOutputFile(std::string_view title, std::string_view initialName);

// The folder browser: the chosen folder with a final "/", or the initial
// folder unchanged when cancelled.
std::string SelectFolder(std::string_view initialFolder, std::string_view caption);

// The race-card file chooser from the key given (or the one chosen last);
// remembers the key it ends on. Empty when cancelled.
std::string SelectDenFile(std::string_view key);

}  // namespace zelq

#pragma once
// Registration of a JV-Data text file: the core of the developer command
// "ファイルからのデータ登録" and of zelq-tool register. A JV-Data text file
// holds one record a line (code page 932, CR LF; LF and CR alone are taken
// as well).
//
// The command's menu handler shows the open-file dialog titled
// RegisterFileDialogTitle() in the text output folder (TextOutDir) and hands
// the chosen file to RegisterTextFile; cancelling ends the command.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// "ソースファイルの指定".
std::string RegisterFileDialogTitle();

// The whole file (code page 932 name), read once. False, with the failure
// shown as "ファイル[<name>]が開けません", when the file cannot be read.
bool LoadRecordText(std::string_view fileName, std::string* text);

// The record lines of a file, split at CR LF, LF or CR; bytes of any value
// stay in their line. False as LoadRecordText.
bool LoadRecordLines(std::string_view fileName, std::vector<std::string>* lines);

// Registers the file's lines through DispatchPart::RegisterRecordFile,
// showing "ファイル:<name>の登録を開始します[ <lines> 件]." once they are
// counted, and then "<count> 件のデータを登録しました". Gives the count, or
// -1 when the file could not be read.
int RegisterTextFile(std::string_view fileName);

}  // namespace zelq

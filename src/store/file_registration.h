#pragma once
// Registration of a JV-Data text file: the core of the developer command
// "ファイルからのデータ登録" and of zelq-tool register. A JV-Data text file
// holds one record a line (code page 932, CR LF).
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

// The record lines of a file (code page 932 name), split at CR LF, LF or CR;
// bytes of any value stay in their line. False, with the failure shown as
// "ファイル[<name>]が開けません", when the file cannot be read.
bool LoadRecordLines(std::string_view fileName, std::vector<std::string>* lines);

// Loads the file, shows "ファイル:<name>の登録を開始します[ <lines> 件].",
// registers the lines through DispatchPart::RegisterFromFile and shows
// "<count> 件のデータを登録しました". Gives the count, or -1 when the file
// could not be read.
int RegisterTextFile(std::string_view fileName);

}  // namespace zelq

#pragma once
// Failure messages that several file routines show (code page 932 names).

#include <string_view>

namespace zelq {

struct IoStatus;

// "ファイル[<name>]の保存ができませんでした": a file could not be written whole.
void ShowSaveFailure(std::string_view fileName);
// The same followed by the system's text of the failure on a second line.
void ShowSaveFailure(std::string_view fileName, const IoStatus& status);

}  // namespace zelq

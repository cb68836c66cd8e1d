#pragma once
// Failure messages that several file routines show (code page 932 names).

#include <string_view>

namespace zelq {

// "ファイル[<name>]の保存ができませんでした": a file could not be written whole.
void ShowSaveFailure(std::string_view fileName);

}  // namespace zelq

#pragma once
// Storing the text of the program's text editors (the string editor, the
// diaries) into its file: the other screens learn of it through the refresh
// broadcast.

#include <string_view>

namespace zelq {

// Writes the editor's text (lines ending in LF, CR LF or CR) into the file,
// each line followed by CR LF, creating the folder when missing; then records
// the name (LastEditedFile) and broadcasts kRefreshTextFile. A failure shows
// "ファイル[<name>]の保存ができませんでした", gives false, leaves the old file as it
// was and broadcasts nothing.
bool SaveEditedTextFile(std::string_view fileName, std::string_view text);

// Deletes the editor's file without asking (read-only or not), then records
// the name and broadcasts kRefreshTextFile; a file that is not there is left
// alone and nothing is broadcast.
void DeleteEditedTextFile(std::string_view fileName);

}  // namespace zelq

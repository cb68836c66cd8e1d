#pragma once
// Copying and deleting files by name (code page 932 paths). Failures are
// shown through the application state's messenger and give false.

#include <string_view>

namespace zelq {

// Copies the source to the destination (made absolute; an existing folder
// gets the source's file name inside it). The copy is written beside the
// destination and renamed over it at the end, so a failed copy (also a full
// disk) leaves an existing destination as it was. Messages:
// "ファイル[<source>]が開けません" when the source cannot be read,
// "ファイル[<destination>]を作成できません" when the copy cannot be written.
// No time stamp or attribute of the source is kept.
bool CopyFileTo(std::string_view source, std::string_view destination);

// Deletes a file. Missing: "削除対象ファイル [<name>] が見つかりません" and false.
// Read-only: asks whether to clear the read-only state and delete; No gives
// false (nothing deleted), Yes deletes. A failed deletion shows
// "[<name>] が削除できません" and gives false. True only when deleted.
bool DeleteFileAsk(std::string_view name);

// Deletes an existing file without asking, read-only or not; a failure shows
// "[<name>] が削除できません". A missing file is no failure.
void DeleteFileForce(std::string_view name);

}  // namespace zelq

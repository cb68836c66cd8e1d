/*
 * Reads a check list's file whole through the application's file system and keeps up to four older
 * copies beside it. LoadListFile builds on ReadListFile and turns an unreadable file into a flag
 * for the list and a message for the user. File names arrive as code page 932 text and pass
 * through SjisToPath before each access.
 */
#include "userdata/check_lists_files.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"

namespace zelq {

ListFileState ReadListFile(std::string_view fileName, std::string* text) {
  text->clear();
  FileSystem& fs = Vlm().files();
  const auto path = SjisToPath(fileName);
  // Asked first, so that a missing file is told apart from one that exists but fails to read.
  if (!fs.Stat(path).exists) return ListFileState::kMissing;
  return ReadWholeFile(fs, path, text).ok() ? ListFileState::kRead : ListFileState::kUnreadable;
}

ListFileState LoadListFile(std::string_view fileName, std::string* text, bool* kept) {
  const ListFileState state = ReadListFile(fileName, text);
  *kept = state == ListFileState::kUnreadable;
  if (*kept) ShowListFileKept(fileName);
  return state;
}

std::string ListBackupName(std::string_view fileName, int n) {
  const size_t slash = fileName.rfind('/');
  const size_t dot = fileName.rfind('.');
  // A dot counts only after the last slash: "data.v2/LIST" becomes "data.v2/LIST.BK1", not
  // "data.BK1".
  const bool hasExtension =
      dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
  std::string name(fileName.substr(0, hasExtension ? dot : fileName.size()));
  return name + ".BK" + std::to_string(n);
}

bool RotateListBackups(std::string_view fileName) {
  FileSystem& fs = Vlm().files();
  bool ok = true;
  const auto oldest = SjisToPath(ListBackupName(fileName, 4));
  if (fs.Stat(oldest).exists) ok = fs.Remove(oldest).ok();
  // Runs from 3 down to 1 so that each target name has just been vacated; the first failure ends
  // the moves and skips the copy.
  for (int n = 3; n >= 1 && ok; --n) {
    const auto from = SjisToPath(ListBackupName(fileName, n));
    if (fs.Stat(from).exists) ok = fs.Rename(from, SjisToPath(ListBackupName(fileName, n + 1))).ok();
  }
  std::string bytes;
  return ok && ReadWholeFile(fs, SjisToPath(fileName), &bytes).ok() &&
         WriteWholeFile(fs, SjisToPath(ListBackupName(fileName, 1)), bytes).ok();
}

void ShowListFileKept(std::string_view fileName) {
  Vlm().messenger().Show(SJ(u8"ファイル[") + std::string(fileName) +
                             SJ(u8"]が読めません. このファイルは書き換えずに残します"),
                         MessageKind::kError);
}

}  // namespace zelq

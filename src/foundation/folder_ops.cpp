/*
 * Tests and creates folders through the shared file service, converting code page 932 names to
 * paths. The functions build on one another: AskForceFolder asks only when the folder is not
 * there, then relies on ForceFolder, which reports a failed quiet creation.
 */
#include "foundation/folder_ops.h"

#include <string>

#include "foundation/cp932.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {

bool FolderExists(std::string_view name) {
  // An empty name counts as no folder and never reaches the file service.
  if (name.empty()) return false;
  const FileStat st = Shared().files().Stat(SjisToPath(name));
  return st.exists && st.isFolder;
}

bool CreateFolderQuietly(std::string_view name) {
  if (name.empty()) return false;
  return Shared().files().CreateFolders(SjisToPath(name)).ok();
}

bool ForceFolder(std::string_view name) {
  if (CreateFolderQuietly(name)) return true;
  Shared().messenger().Show(
      SJ(u8"フォルダ [ ") + std::string(name) + SJ(u8" ] が作成できませんでした"),
      MessageKind::kError);
  return false;
}

bool AskForceFolder(std::string_view name) {
  if (FolderExists(name)) return true;
  const std::string q = SJ(u8"フォルダ [ ") + std::string(name) + SJ(u8" ] が存在しません．  ") +
                        SJ(u8"作成しますか？");
  if (Shared().messenger().Ask(q, Buttons::kYesNo) != Answer::kYes) return false;
  return ForceFolder(name);
}

}  // namespace zelq

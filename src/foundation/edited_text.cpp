/*
 * Saves or deletes an editor's file, then records its name and broadcasts. The name is set first,
 * so that a screen reacting to the broadcast already finds it.
 */
#include "foundation/edited_text.h"

#include "foundation/cp932.h"
#include "foundation/file_info.h"
#include "foundation/file_messages.h"
#include "foundation/file_ops.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/form_broadcast.h"
#include "foundation/shared_state.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"

namespace zelq {

bool SaveEditedTextFile(std::string_view fileName, std::string_view text) {
  SharedState& v = Shared();
  const std::string folder = RemoveBackslash(FolderPart(fileName));
  // The chain stops at the first failure, so nothing is written when the folder cannot be made; a
  // name without a folder part skips that step. Splitting and rejoining gives the lines one kind
  // of ending.
  const bool saved =
      !fileName.empty() && (folder.empty() || CreateFolderQuietly(folder)) &&
      WriteWholeFile(v.files(), SjisToPath(fileName), JoinTextLines(SplitTextLines(text))).ok();
  if (!saved) {
    ShowSaveFailure(fileName);
    return false;
  }
  v.LastEditedFile = std::string(fileName);
  BroadcastFormMessage(kRefreshTextFile);
  return true;
}

void DeleteEditedTextFile(std::string_view fileName) {
  if (fileName.empty() || FileSizeByName(fileName) < 0) return;
  DeleteFileForce(fileName);
  Shared().LastEditedFile = std::string(fileName);
  BroadcastFormMessage(kRefreshTextFile);
}

}  // namespace zelq

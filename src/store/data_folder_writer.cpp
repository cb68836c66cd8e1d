/*
 * Construction tries for the writer lock of the store's data folder and leaves the outcome in
 * held_, which a caller must check through held() before it writes. The two message builders share
 * one frame and differ only in their wording.
 */
#include "store/data_folder_writer.h"

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "store/store_file.h"
#include "store/store_state.h"

namespace zelq {

DataFolderWriter::DataFolderWriter(StoreState& vlm) {
  // With no folder set, held_ becomes true without a lock, so held() tells that writing may go on,
  // not that lock_ was taken.
  if (vlm.VelmorDir.empty()) {
    held_ = true;
    return;
  }
  std::string holder;
  IoStatus status;
  switch (lock_.Take(SjisToPath(vlm.VelmorDir), &holder, &status)) {
    case FolderWriterLock::Outcome::kTaken:
      held_ = true;
      break;
    // held_ keeps its initial false here and in the failed case; only the message differs.
    case FolderWriterLock::Outcome::kHeldElsewhere:
      vlm.messenger().Show(FolderBusyText(vlm.VelmorDir, holder), MessageKind::kError);
      break;
    case FolderWriterLock::Outcome::kFailed:
      ShowStoreIoError(vlm.VelmorDir, status);
      break;
  }
}

namespace {

// "データフォルダ <folder> <whom>(<holder>)<doing>" and the line of what was
// left undone.
std::string FolderHeldText(std::string_view folder, std::string_view holder, const std::string& whom,
                           const std::string& doing, const std::string& notDone) {
  std::string text = SJ(u8"データフォルダ ") + std::string(folder) + whom;
  // An empty holder drops the brackets as well, so the text never shows "()".
  if (!holder.empty()) text += "(" + std::string(holder) + ")";
  return text + doing + "\r\n" + notDone;
}

}  // namespace

std::string FolderBusyText(std::string_view folder, std::string_view holder) {
  return FolderHeldText(folder, holder, SJ(u8" は他のプロセス"), SJ(u8"が書き込み中です"),
                        SJ(u8"書き込みは行いませんでした"));
}

std::string FolderRegisteringText(std::string_view folder, std::string_view holder) {
  return FolderHeldText(folder, holder, SJ(u8" には他のプログラム"), SJ(u8"がデータを登録中です"),
                        SJ(u8"起動時のデータフォルダの修復は行いませんでした"));
}

}  // namespace zelq

#include "store/data_folder_writer.h"

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "store/store_file.h"
#include "store/store_state.h"

namespace zelq {

DataFolderWriter::DataFolderWriter(StoreState& vlm) {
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
    case FolderWriterLock::Outcome::kHeldElsewhere:
      vlm.messenger().Show(FolderBusyText(vlm.VelmorDir, holder), MessageKind::kError);
      break;
    case FolderWriterLock::Outcome::kFailed:
      ShowStoreIoError(vlm.VelmorDir, status);
      break;
  }
}

std::string FolderBusyText(std::string_view folder, std::string_view holder) {
  std::string text = SJ(u8"データフォルダ ") + std::string(folder) + SJ(u8" は他のプロセス");
  if (!holder.empty()) text += "(" + std::string(holder) + ")";
  return text + SJ(u8"が書き込み中です") + "\r\n" + SJ(u8"書き込みは行いませんでした");
}

std::string FolderRegisteringText(std::string_view folder, std::string_view holder) {
  std::string text = SJ(u8"データフォルダ ") + std::string(folder) + SJ(u8" には他のプログラム");
  if (!holder.empty()) text += "(" + std::string(holder) + ")";
  return text + SJ(u8"がデータを登録中です") + "\r\n" + SJ(u8"起動時のデータフォルダの修復は行いませんでした");
}

}  // namespace zelq

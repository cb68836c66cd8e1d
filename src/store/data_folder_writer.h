#pragma once
// The one writer of a data folder: registrations, rebuilds and every tool
// command that writes hold the folder's writer lock (foundation/folder_lock.h)
// while they write. A writer that finds another process holding it shows a
// message naming the folder and that process and writes nothing.

#include <string>
#include <string_view>

#include "foundation/folder_lock.h"

namespace zelq {

class StoreState;

class DataFolderWriter {
 public:
  // Takes the lock of the store's data folder (nothing to take while there
  // is none); shows the message when it cannot be taken.
  explicit DataFolderWriter(StoreState& vlm);
  DataFolderWriter(const DataFolderWriter&) = delete;
  DataFolderWriter& operator=(const DataFolderWriter&) = delete;

  // Whether the holder may write.
  bool held() const { return held_; }

 private:
  FolderWriterLock lock_;
  bool held_ = false;
};

// "データフォルダ <folder> は他のプロセス(<holder>)が書き込み中です", CR LF,
// "書き込みは行いませんでした" (code page 932; no brackets when the holder is
// not known).
std::string FolderBusyText(std::string_view folder, std::string_view holder);

// "データフォルダ <folder> には他のプログラム(<holder>)がデータを登録中です",
// CR LF, "起動時のデータフォルダの修復は行いませんでした": the program's start
// while another writer holds the folder.
std::string FolderRegisteringText(std::string_view folder, std::string_view holder);

}  // namespace zelq
